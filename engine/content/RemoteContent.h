#pragma once

#include <map>

#include "engine/scene/World.h"

namespace engine {

struct Transfer;

// A bundle that is in use, with its root template. Empty when the load failed.
struct ContentHandle {
    explicit operator bool() const { return static_cast<bool>(asset); }

    std::string key;
    Prefab asset;
};

// Content that is downloaded instead of installed. A catalogue gives each key a bundle: its location, size and hash.
// Bundles are cached in the data folder under their hash, and checked against it whenever they are used.
class RemoteContent final : public System {
public:
    // How the game reaches its content server.
    struct Hooks {
        std::function<std::string()> catalogueUrl;
        // The address from which to fetch a location that the catalogue names.
        std::function<std::string(const std::string& location)> rewrite;
        // Called when an address is refused as expired. If it gives true, the fetch is tried once more.
        std::function<Task<bool>()> renew;
    };

    explicit RemoteContent(World& world) : world_(world) {}

    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // Replaces the catalogue held, unless it fails, and drops what the new one does not name from the cache.
    Task<bool> LoadCatalogue();
    std::vector<std::string> Keys() const;
    // Empty for an unknown key.
    std::string LocationOf(const std::string& key) const;

    // The bytes that the cache lacks.
    size_t DownloadSize(const std::vector<std::string>& keys) const;
    // Brings the bundles into the cache side by side, reporting from 0 to 1 once a frame. False if any failed.
    Task<bool> Download(std::vector<std::string> keys, std::function<void(float)> onProgress);

    // Makes the bundle's resources available, first fetching the catalogue and the bundle if need be. They stay until
    // every load of the key has been released.
    Task<ContentHandle> Load(std::string key);
    void Release(const ContentHandle& handle);

private:
    struct Entry {
        std::string location, hash;
        size_t size = 0;
    };
    using Send = std::function<std::shared_ptr<const Transfer>()>;

    std::string CachePath(const Entry& entry) const;
    void PruneCache() const;
    std::shared_ptr<const Transfer> Request(const Entry& entry);
    // Waits for the transfer, and sends it again if it was refused as expired and the addresses could be renewed.
    Task<std::shared_ptr<const Transfer>> Complete(std::shared_ptr<const Transfer> transfer, Send send);
    // The bundle's bytes if they match its hash, in which case they are cached too.
    Task<std::optional<std::string>> Receive(Entry entry, std::shared_ptr<const Transfer> transfer);

    World& world_;
    Hooks hooks_;
    std::map<std::string, Entry> catalogue_;
    std::map<std::string, int> loads_;
};

}  // namespace engine
