#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace builder {

enum class Tree { Source, Built };

// The files a job can see: the sources, and what earlier phases of this run have built. Names are relative to the root
// of their tree and use forward slashes.
class Workspace {
public:
    Workspace(std::string sourceDir, std::string outDir);

    // The sorted names below `folder` ("" for all), at any depth, that end in `suffix`.
    std::vector<std::string> List(Tree tree, const std::string& folder, const std::string& suffix = "") const;
    bool Has(Tree tree, const std::string& name) const;
    std::string PathOf(Tree tree, const std::string& name) const;
    // The hash of a file's content, worked out once a run; empty when there is no such file.
    std::string HashOf(Tree tree, const std::string& name) const;

    // Makes an output visible to later phases.
    void AddBuilt(const std::string& name, const std::string& hash);

private:
    const std::set<std::string>& Names(Tree tree) const { return tree == Tree::Source ? sources_ : built_; }

    std::string sourceDir_;
    std::string outDir_;
    std::set<std::string> sources_;
    std::set<std::string> built_;
    mutable std::mutex mutex_;
    mutable std::map<std::pair<Tree, std::string>, std::string> hashes_;
};

}  // namespace builder
