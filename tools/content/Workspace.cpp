/*
 * Keeps the names of both trees and answers questions about them. The sources are listed once, at
 * construction, so a file added later is not seen; the built names grow through AddBuilt. Hashes
 * are worked out when first asked for and shared by all jobs under a mutex.
 */
#include "tools/content/Workspace.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/Files.h"
#include "tools/content/Storage.h"

namespace builder {

namespace fs = std::filesystem;

Workspace::Workspace(std::string sourceDir, std::string outDir)
    : sourceDir_(std::move(sourceDir)), outDir_(std::move(outDir)) {
    if (!fs::is_directory(sourceDir_)) throw std::runtime_error(sourceDir_ + ": no such folder");
    for (const auto& entry : fs::recursive_directory_iterator(sourceDir_)) {
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden) {
            sources_.insert(entry.path().lexically_relative(sourceDir_).generic_string());
        }
    }
}

std::vector<std::string> Workspace::List(Tree tree, const std::string& folder, const std::string& suffix) const {
    // The slash keeps "texts/en" from also matching "texts/en-GB/a.yaml".
    const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + '/';
    const auto& names = Names(tree);
    std::vector<std::string> found;
    // In a sorted set all names with one prefix stand together, so the walk can stop at the first
    // that differs.
    for (auto name = names.lower_bound(prefix); name != names.end() && name->starts_with(prefix); ++name) {
        if (name->ends_with(suffix)) found.push_back(*name);
    }
    return found;
}

bool Workspace::Has(Tree tree, const std::string& name) const { return Names(tree).contains(name); }

std::string Workspace::PathOf(Tree tree, const std::string& name) const {
    return (fs::path(tree == Tree::Source ? sourceDir_ : outDir_) / name).string();
}

std::string Workspace::HashOf(Tree tree, const std::string& name) const {
    if (!Has(tree, name)) return "";
    {
        const std::lock_guard lock(mutex_);
        if (const auto known = hashes_.find({tree, name}); known != hashes_.end()) return known->second;
    }
    // Read and hashed outside the lock, so other jobs need not wait. Two threads may both do it
    // for one file, and then store the same hash.
    const std::string hash = Hash(engine::ReadFile(PathOf(tree, name)).value_or(""));
    const std::lock_guard lock(mutex_);
    return hashes_[{tree, name}] = hash;
}

// Changes both containers without the lock, so it must not run while jobs are using the workspace.
void Workspace::AddBuilt(const std::string& name, const std::string& hash) {
    built_.insert(name);
    hashes_[{Tree::Built, name}] = hash;
}

}  // namespace builder
