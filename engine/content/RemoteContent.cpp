/*
 * Fetches a catalogue of bundles, keeps their bytes in a disk cache named by hash, and mounts them
 * as resources while they are in use. Downloading only fills the cache; loading reads from it,
 * falls back to the network, then unpacks and mounts. Both take network bytes through the same
 * hash check before caching them. A count of loads per key decides when a bundle is unmounted.
 */
#include "engine/content/RemoteContent.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/Bundle.h"
#include "engine/core/Files.h"
#include "engine/net/Http.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kForbidden = 403;
// 256 MiB, which still fits an int.
constexpr int kLargestBundle = 256 << 20;

std::string FolderOf(const std::string& key) { return bundle::kFolder + key + '/'; }

std::string CacheFolder(const World& world) { return world.environment().dataDirectory + "/cache/"; }

}  // namespace

Task<bool> RemoteContent::LoadCatalogue() {
    if (!hooks_.catalogueUrl) co_return false;
    // The address is asked for on each call, so a second try after renewal uses the new one.
    const Send send = [this] { return world_.Get<Http>().Send({.url = hooks_.catalogueUrl()}); };
    const std::shared_ptr<const Transfer> transfer = co_await Complete(send(), send);
    if (!transfer->succeeded) co_return false;

    // Filled on the side, so that a bad row leaves the held catalogue as it was.
    std::map<std::string, Entry> catalogue;
    try {
        const Value source = Value::ParseJson(transfer->body, "catalogue");
        for (const Value& row : source.At("bundles").Items()) {
            const int size = row.At("size").AsInt();
            const Entry entry{row.At("location").AsText(), row.At("hash").AsText(), static_cast<size_t>(size)};
            // The hash becomes a file name.
            if (!bundle::IsHash(entry.hash) || size <= 0 || size > kLargestBundle) co_return false;
            // If a key appears twice, the first row stays.
            catalogue.emplace(row.At("key").AsText(), entry);
        }
    } catch (const ContentError&) {
        co_return false;
    }
    catalogue_ = std::move(catalogue);
    // Must follow the assignment, because pruning keeps what catalogue_ names.
    PruneCache();
    co_return true;
}

std::vector<std::string> RemoteContent::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : catalogue_) keys.push_back(key);
    return keys;
}

std::string RemoteContent::LocationOf(const std::string& key) const {
    return catalogue_.contains(key) ? catalogue_.at(key).location : "";
}

size_t RemoteContent::DownloadSize(const std::vector<std::string>& keys) const {
    size_t bytes = 0;
    for (const std::string& key : keys) {
        const auto found = catalogue_.find(key);
        if (found == catalogue_.end()) continue;
        std::error_code missing;
        // A missing file gives the largest possible size, which matches no entry, so it counts as
        // lacking. Only the size is compared here; Load checks the hash.
        if (fs::file_size(CachePath(found->second), missing) != found->second.size) bytes += found->second.size;
    }
    return bytes;
}

Task<bool> RemoteContent::Download(std::vector<std::string> keys, std::function<void(float)> onProgress) {
    std::vector<std::pair<Entry, std::shared_ptr<const Transfer>>> downloads;
    const size_t total = DownloadSize(keys);
    for (const std::string& key : keys) {
        // All requests start before the first wait, so they run side by side. Unknown keys have
        // size 0 and are skipped without making the result false.
        if (DownloadSize({key}) > 0) downloads.emplace_back(catalogue_.at(key), Request(catalogue_.at(key)));
    }
    const auto report = [&] {
        size_t received = 0;
        bool done = true;
        for (const auto& [entry, transfer] : downloads) {
            // Capped, since a refusal's text may exceed the bundle. With 100 of 100 and 100 of 300
            // bytes in, progress is 0.5.
            received += std::min(transfer->body.size(), entry.size);
            done &= transfer->done;
        }
        onProgress(total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 1);
        return done;
    };
    while (!report()) co_await NextFrame();

    bool succeeded = true;
    for (const auto& download : downloads) {
        // Goes on after a failure, so that the other bundles still reach the cache. A resend after
        // renewal happens here, after the last progress report.
        const std::optional<std::string> bytes = co_await Receive(download.first, download.second);
        succeeded &= bytes.has_value();
    }
    co_return succeeded;
}

Task<ContentHandle> RemoteContent::Load(std::string key) {
    if (!loads_.contains(key)) {
        if (catalogue_.empty()) co_await LoadCatalogue();
        if (!catalogue_.contains(key)) co_return ContentHandle();
        const Entry entry = catalogue_.at(key);
        std::optional<std::string> bytes = ReadFile(CachePath(entry));
        // A damaged cache file is treated like a missing one, and Receive replaces it.
        if (!bytes || bundle::Hash(*bytes) != entry.hash) bytes = co_await Receive(entry, Request(entry));
        std::optional<Resources::Files> files = bytes ? bundle::Unpack(*bytes) : std::nullopt;
        if (!files) co_return ContentHandle();
        world_.resources().Mount(FolderOf(key), std::move(*files));
    }
    // Counted before the template is looked up, so that the Release below undoes this load and
    // unmounts the bundle if nobody else holds it.
    ++loads_[key];
    ContentHandle handle;
    handle.key = key;
    handle.asset = Prefab(world_.resources(), FolderOf(key) + key);
    if (handle.asset.Get()) co_return handle;
    Release(handle);
    co_return ContentHandle();
}

void RemoteContent::Release(const ContentHandle& handle) {
    const auto found = loads_.find(handle.key);
    // An empty handle finds no count and does nothing. With two loads, the first release leaves 1
    // and keeps the mount.
    if (found == loads_.end() || --found->second > 0) return;
    world_.resources().Unmount(FolderOf(handle.key));
    loads_.erase(found);
}

std::string RemoteContent::CachePath(const Entry& entry) const { return CacheFolder(world_) + entry.hash; }

void RemoteContent::PruneCache() const {
    // With the error code, a cache folder that does not exist yet reads as empty instead of
    // throwing.
    std::error_code ignored;
    for (const fs::directory_entry& file : fs::directory_iterator(CacheFolder(world_), ignored)) {
        const std::string name = file.path().filename();
        const auto isNamed = [&](const auto& row) { return row.second.hash == name; };
        // Files whose names are not hashes are left alone.
        if (bundle::IsHash(name) && std::ranges::none_of(catalogue_, isNamed)) fs::remove(file.path(), ignored);
    }
}

std::shared_ptr<const Transfer> RemoteContent::Request(const Entry& entry) {
    // A refusal's text may be longer than a small bundle.
    const size_t limit = std::max(entry.size, HttpRequest().maxReplyBytes);
    return world_.Get<Http>().Send({.url = hooks_.rewrite(entry.location), .maxReplyBytes = limit});
}

Task<std::shared_ptr<const Transfer>> RemoteContent::Complete(std::shared_ptr<const Transfer> transfer, Send send) {
    co_await Until([&] { return transfer->done; });
    if (transfer->status != kForbidden) co_return transfer;
    const bool renewed = co_await hooks_.renew();
    if (renewed) transfer = send();
    // Returns at once when renewal failed, as the refused transfer is already done. A second
    // refusal is handed back without another try.
    co_await Until([&] { return transfer->done; });
    co_return transfer;
}

// The entry is taken by value because the catalogue may be replaced during the wait, and send
// refers to it.
Task<std::optional<std::string>> RemoteContent::Receive(Entry entry, std::shared_ptr<const Transfer> transfer) {
    const Send send = [this, &entry] { return Request(entry); };
    transfer = co_await Complete(transfer, send);
    if (!transfer->succeeded || bundle::Hash(transfer->body) != entry.hash) co_return std::nullopt;
    // A cache that cannot be written only means that the bundle is fetched again next time.
    ReplaceFile(CachePath(entry), transfer->body);
    co_return transfer->body;
}

}  // namespace engine
