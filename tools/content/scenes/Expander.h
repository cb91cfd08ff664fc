#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "tools/content/JobContext.h"

namespace builder {

// Turns scene and template sources into plain trees of objects, resolving `use`, `params`, `with`, `each` and `if`
// (docs/content.md). Every value keeps the file and line where it was written.
class Expander {
public:
    explicit Expander(JobContext& context) : context_(context) {}

    engine::Value ExpandScene(const std::string& path);
    // With the defaults of its parameters. A source with `each` gives a family, numbered from 0; any other gives one.
    std::map<std::string, engine::Value> ExpandTemplate(const std::string& name);

    // An object that another step has put together.
    engine::Value ExpandSource(const engine::Value& source);

    bool HasParameters(const std::string& name);
    // Whether anything expanded so far started from this template.
    bool IsUsed(const std::string& name) const { return used_.contains(name); }

private:
    using Value = engine::Value;
    using Scope = std::map<std::string, Value, std::less<>>;

    const Value& Source(const std::string& name);
    Value Instance(const std::string& name, const Value& arguments, Scope scope = {});
    std::vector<Value> ExpandList(const Value& objects, const Scope& scope);
    Value ExpandObject(const Value& source, const Scope& scope);

    JobContext& context_;
    std::map<std::string, Value> sources_;
    std::set<std::string> used_;
    std::vector<std::string> open_;
};

}  // namespace builder
