#include "client/Scripts/Data/Model/AESGCMUtility.h"

#include <openssl/evp.h>

#include <memory>

#include "client/Scripts/Data/Model/Crypto.h"

namespace {

constexpr std::size_t kBlockBytes = 16;

enum Direction { kDecrypt = 0, kEncrypt = 1 };

const EVP_CIPHER* CipherFor(const std::string& key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

std::optional<std::string> Run(Direction direction, const std::string& key, std::string_view vector,
                               std::string_view input) {
    const auto bytes = [](std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); };
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string output(input.size() + kBlockBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    if (!context || !CipherFor(key) ||
        !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, bytes(key), bytes(vector), direction) ||
        !EVP_CipherUpdate(context.get(), out, &body, bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

AESGCMUtility::AESGCMUtility(std::string_view base64Key) : key(Crypto::FromBase64(base64Key).value_or("")) {}

bool AESGCMUtility::IsValid() const { return CipherFor(key) != nullptr; }

std::string AESGCMUtility::Encrypt(std::string_view plainText) const {
    const std::string vector = Crypto::RandomBytes(kBlockBytes);
    return Crypto::ToBase64(vector + Run(kEncrypt, key, vector, plainText).value());
}

std::optional<std::string> AESGCMUtility::Decrypt(std::string_view cipherText) const {
    const std::optional<std::string> bytes = Crypto::FromBase64(cipherText);
    if (!bytes || bytes->size() < 2 * kBlockBytes) return std::nullopt;
    const std::string_view payload = *bytes;
    return Run(kDecrypt, key, payload.substr(0, kBlockBytes), payload.substr(kBlockBytes));
}
