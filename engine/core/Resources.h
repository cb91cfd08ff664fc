#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/Value.h"

namespace engine {

// The built content, by name: the files below one folder, and those of the bundles mounted over it. What has been
// loaded is kept and shared. A loadable type T provides
//
//     static std::shared_ptr<T> Load(Resources&, const std::string& name);  // Throws ContentError, naming the file.
class Resources {
public:
    using Files = std::map<std::string, std::string, std::less<>>;

    explicit Resources(std::string directory) : directory_(std::move(directory)) {}

    bool Exists(const std::string& file) const;
    // Both throw ContentError when the file is missing.
    std::string Read(const std::string& file) const;
    Value ReadJson(const std::string& file) const { return Value::ParseJson(Read(file), file); }

    // Throws ContentError.
    template <class T>
    std::shared_ptr<T> Load(const std::string& name) {
        const Key key{typeid(T), name};
        if (const auto found = loaded_.find(key); found != loaded_.end())
            return std::static_pointer_cast<T>(found->second);
        std::shared_ptr<T> resource = T::Load(*this, name);
        loaded_[key] = resource;
        return resource;
    }

    // Warns and gives null where Load would throw.
    template <class T>
    std::shared_ptr<T> TryLoad(const std::string& name) {
        try {
            return Load<T>(name);
        } catch (const ContentError& error) {
            Report(error);
            return nullptr;
        }
    }

    // Makes files visible whose names all begin with `folder`, such as "remote/Level1/".
    void Mount(const std::string& folder, Files files);
    // Also forgets what was loaded under names in that folder; whoever still holds such a resource may go on using it.
    void Unmount(const std::string& folder);

    // Files below this folder are seen only when mounted, although the builder leaves them on disk for the server.
    void HideOnDisk(std::string folder) { hidden_ = std::move(folder); }

    // Tells the listener the name of each file that is read from disk.
    void OnRead(std::function<void(const std::string&)> listener) { onRead_ = std::move(listener); }

private:
    using Key = std::pair<std::type_index, std::string>;

    static void Report(const ContentError& error);
    std::optional<std::string> DiskPath(const std::string& file) const;

    std::string directory_;
    std::string hidden_;
    Files mounted_;
    std::function<void(const std::string&)> onRead_;
    std::map<Key, std::shared_ptr<void>> loaded_;
};

// The file behind a resource name: "<folder>/<name><extension>", except that the names of remote content, which begin
// with "remote/", already hold their folder.
std::string ResourceFile(std::string_view folder, std::string_view name, std::string_view extension);

// A resource named by a field. It is loaded when first used; one that fails to load warns once and reads as null.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(Resources& resources, std::string name) : resources_(&resources), name_(std::move(name)) {}

    const std::shared_ptr<T>& Shared() const {
        if (resources_) resource_ = std::exchange(resources_, nullptr)->template TryLoad<T>(name_);
        return resource_;
    }
    T* Get() const { return Shared().get(); }

    // Whether a resource is named at all.
    explicit operator bool() const { return !name_.empty(); }
    const std::string& name() const { return name_; }
    bool operator==(const Asset& other) const { return name_ == other.name_; }

private:
    mutable Resources* resources_ = nullptr;
    mutable std::shared_ptr<T> resource_;
    std::string name_;
};

}  // namespace engine
