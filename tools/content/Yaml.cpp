/*
 * Parses text with yaml-cpp and copies its nodes into a tree of engine values. Convert handles one
 * node and calls itself for list items and, through AddMembers, for map members, passing down the
 * file, the line and the depth.
 */
#include "tools/content/Yaml.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <charconv>

namespace builder {
namespace {

using engine::Value;

// An anchor can refer to a node that holds it.
constexpr int kDeepestNesting = 100;

Value FromScalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // yaml-cpp tags an unquoted scalar "?". Quoted ones and those with a tag of their own stay
    // text, so "12" in quotes is not a number.
    const bool plain = node.Tag() == "?";
    if (!plain) return text;
    if (text == "true" || text == "false") return text == "true";
    double number = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "1e3" gives 1000, but "12px" stays text. from_chars also
    // accepts "inf" and "nan", which the last test leaves as text.
    if (read.ec == std::errc() && read.ptr == end && std::isfinite(number)) return number;
    return text;
}

Value Convert(const YAML::Node& node, Value::Origin origin, int depth);

void AddMembers(Value& map, const YAML::Node& node, int depth) {
    Value inherited;
    for (const auto& pair : node) {
        const auto key = pair.first.as<std::string>();
        // A member takes the line of its key, even when its value starts further down. Marks count
        // lines from 0.
        Value member = Convert(pair.second, {map.origin().file, pair.first.Mark().line + 1}, depth + 1);
        if (map.Has(key)) member.Fail(fmt::format("\"{}\" is given twice", key));
        if (key == "<<") {
            inherited = std::move(member);
        } else {
            map.Members().emplace_back(key, std::move(member));
        }
    }
    // Merged last and only where a key is missing, so the map's own members win wherever "<<"
    // stands: {a: 1, b: 2} merged into {b: 3} gives b = 3 and a = 1.
    for (auto& [key, member] : inherited.Members()) {
        if (!map.Has(key)) map.Set(key, std::move(member));
    }
}

Value Convert(const YAML::Node& node, Value::Origin origin, int depth) {
    Value value = node.IsMap()        ? Value::Map()
                  : node.IsSequence() ? Value::List()
                  : node.IsScalar()   ? FromScalar(node)
                                      : Value();
    value.SetOrigin(origin);
    // Must come before the children are visited, or an anchor that holds itself would recurse
    // without end.
    if (depth > kDeepestNesting) value.Fail("nested too deeply");
    if (node.IsMap()) AddMembers(value, node, depth);
    if (node.IsSequence()) {
        for (const auto& item : node) {
            value.Items().push_back(Convert(item, {origin.file, item.Mark().line + 1}, depth + 1));
        }
    }
    return value;
}

}  // namespace

Value ParseYaml(const std::string& text, const std::string& file) {
    try {
        return Convert(YAML::Load(text), {std::make_shared<const std::string>(file), 1}, 0);
    } catch (const YAML::Exception& error) {
        throw engine::ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

}  // namespace builder
