/*
 * Packs resource files into one byte string and reads them back, refusing input that breaks off
 * early. Writing and reading share one length-prefixed piece, used first for a name and then for
 * its content. The hash functions give and recognise the text form of a digest.
 */
#include "engine/content/Bundle.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace engine::bundle {
namespace {

// After the mark come each file's name and its bytes, each behind its length in four bytes, lowest first.
constexpr std::string_view kMark = "LGB1";
constexpr size_t kLengthBytes = 4;

void Put(std::string& archive, std::string_view piece) {
    // A length of 300 is written as the bytes 44, 1, 0, 0.
    for (size_t i = 0; i < kLengthBytes; ++i) archive += static_cast<char>(piece.size() >> 8 * i);
    archive += piece;
}

std::optional<std::string_view> Take(std::string_view& archive) {
    if (archive.size() < kLengthBytes) return std::nullopt;
    size_t length = 0;
    // Without the unsigned cast, bytes from 128 up could turn negative and spoil the higher bits.
    for (size_t i = 0; i < kLengthBytes; ++i) length |= size_t{static_cast<unsigned char>(archive[i])} << 8 * i;
    if (archive.size() - kLengthBytes < length) return std::nullopt;
    const std::string_view piece = archive.substr(kLengthBytes, length);
    archive.remove_prefix(kLengthBytes + length);
    return piece;
}

}  // namespace

std::string Pack(const Resources::Files& files) {
    std::string archive(kMark);
    for (const auto& [name, bytes] : files) {
        Put(archive, name);
        Put(archive, bytes);
    }
    return archive;
}

std::optional<Resources::Files> Unpack(std::string_view bytes) {
    if (!bytes.starts_with(kMark)) return std::nullopt;
    bytes.remove_prefix(kMark.size());
    Resources::Files files;
    while (!bytes.empty()) {
        const auto name = Take(bytes);
        // An archive that ends after a name fails here, while an empty file still yields a piece
        // of length zero.
        const auto content = Take(bytes);
        if (!name || !content) return std::nullopt;
        files.emplace(*name, *content);
    }
    return files;
}

std::string Hash(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool IsHash(std::string_view text) {
    // Only 64 hex digits pass, so the text cannot hold a slash or a dot.
    return text.size() == 2 * SHA256_DIGEST_LENGTH &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace engine::bundle
