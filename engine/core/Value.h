#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Content that cannot be used. The message begins with the file, and the line where one is known.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A tree of plain data, as JSON has it. Maps keep their order, and every node remembers where it was written, so that
// whoever finds it wrong can say where. Reading a node as something it is not throws ContentError.
class Value {
public:
    enum class Kind { Null, Bool, Number, Text, List, Map };
    using Member = std::pair<std::string, Value>;
    struct Origin {
        std::shared_ptr<const std::string> file;
        int line = 0;
    };

    Value() = default;
    Value(bool flag) : kind_(Kind::Bool), number_(flag) {}
    Value(double number) : kind_(Kind::Number), number_(number) {}
    Value(int number) : Value(static_cast<double>(number)) {}
    Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    static Value List(std::vector<Value> items = {});
    static Value Map(std::vector<Member> members = {});

    // `file` names the text in error messages.
    static Value ParseJson(std::string_view json, const std::string& file);
    std::string ToJson() const;

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsText() const { return kind_ == Kind::Text; }
    bool IsList() const { return kind_ == Kind::List; }
    bool IsMap() const { return kind_ == Kind::Map; }

    bool AsBool() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    int AsInt() const;
    // A number reads as its digits.
    std::string AsText() const;
    // A single number stands for the same number on every axis.
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    Vec4 AsVec4() const;
    // "#rrggbb", "#rrggbbaa", or a list of three or four channels.
    Color AsColor() const;

    // Null reads as an empty list or map.
    const std::vector<Value>& Items() const;
    std::vector<Value>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // Null when the key is missing.
    const Value& operator[](std::string_view key) const;
    // Fails when the key is missing.
    const Value& At(std::string_view key) const;
    Value& Set(std::string_view key, Value value);
    void Erase(std::string_view key);
    // Fails on any other key, so that a misspelling is not passed over.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    const Origin& origin() const { return origin_; }
    void SetOrigin(Origin origin) { origin_ = std::move(origin); }
    [[noreturn]] void Fail(std::string_view message) const;

private:
    void Expect(Kind kind) const;
    Vec4 AsVector(size_t size) const;

    Kind kind_ = Kind::Null;
    double number_ = 0;
    std::string text_;
    std::vector<Value> items_;
    std::vector<Member> members_;
    Origin origin_;
};

}  // namespace engine
