#pragma once

#include <climits>
#include <map>
#include <string>

namespace server {

// A request to the game's API, taken out of its HTTP. Reading a form field that is missing, is not UTF-8, is not a
// number or is out of range refuses the request as malformed.
struct Request {
    const std::string& Text(const std::string& field) const;
    int Int(const std::string& field, int least = 0, int most = INT_MAX) const;
    float Float(const std::string& field, float least, float most) const;
    bool Flag(const std::string& field) const { return Int(field, 0, 1) == 1; }

    std::string origin;  // This server's base URL as the client knows it.
    std::string region;
    std::string clientAddress;

    std::string playUserId;
    std::string userToken;
    std::string timestamp;
    std::string version;
    std::string signature;

    std::map<std::string, std::string> form;
};

}  // namespace server
