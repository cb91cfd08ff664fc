#pragma once

namespace server {

// Thrown by an endpoint that will not do what was asked. Nothing of the request is kept, and the reply carries
// success false and this result_code.
struct Refusal {
    const char* code;
};

// The codes of this server beyond those that the client acts on (DataInfo::ResultCode).
inline constexpr const char* kMalformed = "2001";
inline constexpr const char* kBadSignature = "2002";
inline constexpr const char* kMaintenance = "2003";
inline constexpr const char* kCannotAfford = "2004";
inline constexpr const char* kNotOwned = "2005";
inline constexpr const char* kAlreadyHad = "2006";
inline constexpr const char* kNotEarned = "2007";
inline constexpr const char* kLimitReached = "2008";
inline constexpr const char* kServerFault = "2999";

inline void Require(bool condition, const char* code) {
    if (!condition) throw Refusal{code};
}

// The row that a look-up found.
template <class Row>
Row& Found(Row* row, const char* code) {
    Require(row != nullptr, code);
    return *row;
}

}  // namespace server
