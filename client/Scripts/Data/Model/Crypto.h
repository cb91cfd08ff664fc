#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The primitives behind the payload cipher, the request signature and the server's tokens. Bytes travel in strings.
namespace Crypto {

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);
std::string ToHex(std::string_view bytes);

// From the system's secure source.
std::string RandomBytes(std::size_t count);

std::string Sha256Hex(std::string_view message);
std::string HmacSha256Hex(std::string_view key, std::string_view message);

// Takes the same time wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);

// The value of the header "X-Signature".
std::string RequestSignature(std::string_view timestamp, std::string_view version, std::string_view secret);

}  // namespace Crypto
