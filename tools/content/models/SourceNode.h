#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace builder {

// A node of a model's source, with the parameters that are in force there. `$name` stands for a parameter's value, and
// a number may be a formula such as `$size * 0.5 + 1`. It refers to the source tree, which must outlive it.
class SourceNode {
public:
    explicit SourceNode(const engine::Value& value) : value_(&value) {}

    // `body`, seeing this node's parameters too. The map `given` overrides the map `defaults`.
    SourceNode Enter(const engine::Value& body, const engine::Value& defaults, const SourceNode& given) const;
    // This node with `$i` set.
    SourceNode WithIndex(int index) const;
    int Index() const;

    // False for a missing key.
    explicit operator bool() const { return !value_->IsNull(); }
    const engine::Value& value() const { return *value_; }
    SourceNode operator[](std::string_view key) const { return Child((*value_)[key]); }
    SourceNode At(std::string_view key) const { return Child(value_->At(key)); }
    // Anything but a list counts as a list of one.
    std::vector<SourceNode> Items() const;
    std::vector<std::pair<std::string, SourceNode>> Members() const;

    float Number() const;
    float Number(float fallback) const { return *this ? Number() : fallback; }
    int Count(int fallback) const;
    bool Flag(bool fallback) const { return *this ? value_->AsBool() : fallback; }
    std::string Text() const;
    // A list of `least` to `most` numbers; the rest of the result comes from `fallback`.
    engine::Vec4 Numbers(size_t least, size_t most, engine::Vec4 fallback = engine::Vec4{0}) const;
    // Three numbers, or one for all three.
    engine::Vec3 Vector(engine::Vec3 fallback = engine::Vec3{0}) const;

    [[noreturn]] void Fail(std::string_view message) const { value_->Fail(message); }

private:
    struct Scope;
    class Formula;

    SourceNode(const engine::Value& value, std::shared_ptr<const Scope> scope)
        : value_(&value), scope_(std::move(scope)) {}
    SourceNode Child(const engine::Value& value) const;
    SourceNode Parameter(const std::string& name) const;

    const engine::Value* value_;
    std::shared_ptr<const Scope> scope_;
};

}  // namespace builder
