#pragma once

#include <compare>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "tools/content/Workspace.h"

namespace builder {

// A question that a job asked about the workspace. The job is up to date while all its questions get the same answers.
struct Dependency {
    enum class Kind { Content, Existence, Listing };

    Kind kind;
    Tree tree;
    std::string name;
    std::string suffix;

    std::string Answer(const Workspace& workspace) const;
    auto operator<=>(const Dependency&) const = default;
};

// A running job's way to files. It records what the job looked at and collects what it made. Reading a file that does
// not exist throws: ask first when the name came from a source, so that the error can name that line.
class JobContext {
public:
    explicit JobContext(const Workspace& workspace) : workspace_(workspace) {}

    std::string Read(const std::string& name, Tree tree = Tree::Source);
    engine::Value ReadYaml(const std::string& name);
    bool Has(const std::string& name, Tree tree = Tree::Source);
    std::vector<std::string> List(const std::string& folder, const std::string& suffix, Tree tree = Tree::Source);
    // For libraries that open files themselves. The file counts as read.
    std::string PathOf(const std::string& name, Tree tree = Tree::Source);

    // `name` is the resource name: the path below the built content folder.
    void Write(const std::string& name, std::string bytes) { outputs_[name] = std::move(bytes); }

    const std::set<Dependency>& Dependencies() const { return dependencies_; }
    const std::map<std::string, std::string>& Outputs() const { return outputs_; }

private:
    const Workspace& workspace_;
    std::set<Dependency> dependencies_;
    std::map<std::string, std::string> outputs_;
};

}  // namespace builder
