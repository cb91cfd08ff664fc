#pragma once

#include <map>
#include <optional>
#include <string>

#include "tools/content/JobContext.h"

namespace builder {

// The results of earlier jobs, kept by content hash. Every file in it is written atomically, so several build trees
// may share one cache at the same time. Deleting it is always safe.
class Cache {
public:
    // From resource name to content hash.
    using Outputs = std::map<std::string, std::string>;

    explicit Cache(std::string dir) : dir_(std::move(dir)) {}

    // What the job made when it last saw the files as they are now.
    std::optional<Outputs> Find(const std::string& jobKey, const Workspace& workspace) const;
    Outputs Store(const std::string& jobKey, const Workspace& workspace, const JobContext& finished) const;
    // Makes the file at `path` hold that content. False when the cache has lost it.
    bool Restore(const std::string& hash, const std::string& path) const;

private:
    std::string PathOf(const std::string& hash, const char* extension) const;

    std::string dir_;
};

}  // namespace builder
