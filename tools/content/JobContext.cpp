/*
 * Gives a running job its files and keeps a set of what it asked. Read and ReadYaml both go
 * through PathOf, so a file's content is recorded in one place, while Has and List record weaker
 * questions. Dependency::Answer later puts a recorded question to a workspace again.
 */
#include "tools/content/JobContext.h"

#include <stdexcept>

#include "engine/core/Files.h"
#include "tools/content/Yaml.h"

namespace builder {

std::string Dependency::Answer(const Workspace& workspace) const {
    if (kind == Kind::Content) return workspace.HashOf(tree, name);
    if (kind == Kind::Existence) return workspace.Has(tree, name) ? "yes" : "no";
    // A listing's answer holds names alone, so it changes when a file comes or goes but not when
    // one is edited.
    std::string names;
    for (const std::string& each : workspace.List(tree, name, suffix)) names += each + '\n';
    return names;
}

std::string JobContext::PathOf(const std::string& name, Tree tree) {
    // Recorded before the check, so the question is kept even when this throws.
    dependencies_.insert({Dependency::Kind::Content, tree, name, ""});
    const std::string path = workspace_.PathOf(tree, name);
    if (!workspace_.Has(tree, name)) throw std::runtime_error(path + ": no such file");
    return path;
}

std::string JobContext::Read(const std::string& name, Tree tree) {
    const std::string path = PathOf(name, tree);
    auto bytes = engine::ReadFile(path);
    if (!bytes) throw std::runtime_error(path + ": cannot be read");
    return std::move(*bytes);
}

engine::Value JobContext::ReadYaml(const std::string& name) { return ParseYaml(Read(name), "content/" + name); }

bool JobContext::Has(const std::string& name, Tree tree) {
    dependencies_.insert({Dependency::Kind::Existence, tree, name, ""});
    return workspace_.Has(tree, name);
}

std::vector<std::string> JobContext::List(const std::string& folder, const std::string& suffix, Tree tree) {
    dependencies_.insert({Dependency::Kind::Listing, tree, folder, suffix});
    return workspace_.List(tree, folder, suffix);
}

}  // namespace builder
