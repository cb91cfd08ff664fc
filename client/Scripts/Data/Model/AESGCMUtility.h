#pragma once

#include <optional>
#include <string>
#include <string_view>

// The payload cipher of the identity file and the game data. Despite the name it is AES in CBC mode with PKCS#7
// padding: a payload is the Base64 text of a random initialisation vector followed by the cipher text.
class AESGCMUtility {
public:
    explicit AESGCMUtility(std::string_view base64Key);

    // Whether the key is Base64 for 16, 24 or 32 bytes. Encrypt throws without such a key.
    bool IsValid() const;

    std::string Encrypt(std::string_view plainText) const;
    // Nothing for a text that is not a payload made with this key.
    std::optional<std::string> Decrypt(std::string_view cipherText) const;

private:
    std::string key;
};
