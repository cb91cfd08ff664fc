/*
 * Converts between JSON text and the Value tree, and gives checked access to its nodes. Parsing
 * goes through the JSON library and then copies its tree, stamping each node with a shared file
 * name. The readers check the kind through Expect, and whatever does not fit ends in Fail, which
 * uses that stamp to say where the content is wrong. Lookups in maps walk the members in order, so
 * they suit small maps.
 */
#include "engine/core/Value.h"

#include <fmt/core.h>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDeepestNesting = 200;

Value FromJson(const Json& json, const Value::Origin& origin, int depth) {
    // The limit bounds the recursion, here and later in AsJson, so deeply nested input cannot
    // exhaust the stack.
    if (depth > kDeepestNesting) throw ContentError(*origin.file + ": nested too deeply");
    Value value;
    if (json.is_boolean()) value = json.get<bool>();
    // All numbers become doubles, so integers beyond 2^53 may lose their last digits.
    if (json.is_number()) value = json.get<double>();
    if (json.is_string()) value = json.get<std::string>();
    if (json.is_array()) {
        value = Value::List();
        value.Items().reserve(json.size());
        for (const Json& item : json) value.Items().push_back(FromJson(item, origin, depth + 1));
    }
    if (json.is_object()) {
        value = Value::Map();
        value.Members().reserve(json.size());
        for (const auto& [key, item] : json.items())
            value.Members().emplace_back(key, FromJson(item, origin, depth + 1));
    }
    // The origin is set last because the assignments above replace the whole node, its origin
    // included.
    value.SetOrigin(origin);
    return value;
}

Json AsJson(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null: return nullptr;
        case Value::Kind::Bool: return value.AsBool();
        case Value::Kind::Text: return value.AsText();
        case Value::Kind::Number: {
            const double number = value.AsDouble();
            // Whole numbers are written without a fraction, 3 rather than 3.0. Below 1e15 a double
            // holds them exactly and the cast to int64_t cannot overflow.
            const bool whole = std::abs(number) < 1e15 && number == std::floor(number);
            return whole ? Json(static_cast<int64_t>(number)) : Json(number);
        }
        case Value::Kind::List: {
            Json list = Json::array();
            for (const Value& item : value.Items()) list.push_back(AsJson(item));
            return list;
        }
        case Value::Kind::Map: break;
    }
    Json map = Json::object();
    for (const auto& [key, item] : value.Members()) map[key] = AsJson(item);
    return map;
}

}  // namespace

Value Value::List(std::vector<Value> items) {
    Value list;
    list.kind_ = Kind::List;
    list.items_ = std::move(items);
    return list;
}

Value Value::Map(std::vector<Member> members) {
    Value map;
    map.kind_ = Kind::Map;
    map.members_ = std::move(members);
    return map;
}

Value Value::ParseJson(std::string_view json, const std::string& file) {
    // With exceptions turned off, the parser marks bad input as discarded, which becomes a
    // ContentError here.
    const Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded()) throw ContentError(file + ": not valid JSON");
    return FromJson(parsed, {std::make_shared<const std::string>(file)}, 0);
}

// Writes a single line. Invalid UTF-8 is replaced, where the library's default would throw.
std::string Value::ToJson() const { return AsJson(*this).dump(-1, ' ', false, Json::error_handler_t::replace); }

void Value::Expect(Kind kind) const {
    // Indexed by Kind, so the names must stay in the order of that enum.
    static constexpr const char* kNames[] = {"nothing", "true or false", "a number", "a text", "a list", "a map"};
    if (kind_ == kind) return;
    Fail(fmt::format("expected {}, found {}", kNames[static_cast<int>(kind)],
                     IsText() ? '"' + text_ + '"' : kNames[static_cast<int>(kind_)]));
}

bool Value::AsBool() const {
    Expect(Kind::Bool);
    return number_ != 0;
}

double Value::AsDouble() const {
    Expect(Kind::Number);
    return number_;
}

int Value::AsInt() const {
    const double number = AsDouble();
    // NaN fails the first test, since it equals nothing, and infinity fails the second. The second
    // also refuses -2147483648, whose magnitude is one above the largest int.
    if (number != std::floor(number) || std::abs(number) > std::numeric_limits<int>::max()) {
        Fail("expected a whole number");
    }
    return static_cast<int>(number);
}

std::string Value::AsText() const {
    if (IsNumber()) return fmt::format("{}", number_);
    Expect(Kind::Text);
    return text_;
}

Vec4 Value::AsVector(size_t size) const {
    // A single number fills all four components, and the callers cut off those they do not need.
    if (IsNumber()) return Vec4{AsFloat()};
    if (!IsList() || items_.size() != size) Fail(fmt::format("expected a list of {} numbers", size));
    Vec4 vector{0};
    for (size_t i = 0; i < size; ++i) vector[static_cast<int>(i)] = items_[i].AsFloat();
    return vector;
}

Vec2 Value::AsVec2() const { return Vec2{AsVector(2)}; }
Vec3 Value::AsVec3() const { return Vec3{AsVector(3)}; }
Vec4 Value::AsVec4() const { return AsVector(4); }

Color Value::AsColor() const {
    if (IsList()) {
        // Three channels get an alpha of 1; any count other than three or four fails in AsVec4.
        const Vec4 channels = items_.size() == 3 ? Vec4{AsVec3(), 1} : AsVec4();
        return {channels.x, channels.y, channels.z, channels.w};
    }
    Expect(Kind::Text);
    uint32_t bits = 0;
    const char* end = text_.data() + text_.size();
    const bool shaped = (text_.size() == 7 || text_.size() == 9) && text_[0] == '#';
    // Parsing must stop exactly at the end, so "#12345g" is refused. At most eight digits get this
    // far, which fit in 32 bits.
    if (!shaped || std::from_chars(text_.data() + 1, end, bits, 16).ptr != end) {
        Fail(fmt::format("\"{}\" is not a colour such as \"#ffc0d8\"", text_));
    }
    // Six digits get an opaque alpha: "#ffc0d8" becomes ffc0d8ff, and its green, c0, reads as 192
    // / 255, about 0.75.
    if (text_.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

const std::vector<Value>& Value::Items() const {
    if (!IsNull()) Expect(Kind::List);
    return items_;
}

std::vector<Value>& Value::Items() {
    // A null node becomes a list when opened for writing, so a fresh Value can be filled directly.
    // The const overload leaves it null.
    if (IsNull()) kind_ = Kind::List;
    Expect(Kind::List);
    return items_;
}

const std::vector<Value::Member>& Value::Members() const {
    if (!IsNull()) Expect(Kind::Map);
    return members_;
}

std::vector<Value::Member>& Value::Members() {
    if (IsNull()) kind_ = Kind::Map;
    Expect(Kind::Map);
    return members_;
}

const Value* Value::Find(std::string_view key) const {
    for (const auto& [name, value] : Members()) {
        if (name == key) return &value;
    }
    return nullptr;
}

// Going through the const overload keeps a mere lookup from turning a null node into a map.
Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

const Value& Value::operator[](std::string_view key) const {
    // One shared null serves all missing keys, so the returned reference stays valid.
    static const Value kNothing;
    const Value* found = Find(key);
    return found ? *found : kNothing;
}

const Value& Value::At(std::string_view key) const {
    const Value* found = Find(key);
    if (!found) Fail(fmt::format("\"{}\" is missing", key));
    return *found;
}

Value& Value::Set(std::string_view key, Value value) {
    // A replaced value takes its origin from the new one but keeps its place in the order. The
    // returned reference holds only until the map's members next change, as adding one may move
    // them all.
    if (Value* found = Find(key)) return *found = std::move(value);
    return Members().emplace_back(key, std::move(value)).second;
}

void Value::Erase(std::string_view key) {
    // Works on the members directly, so erasing from a node that is not a map does nothing instead
    // of failing.
    std::erase_if(members_, [key](const Member& member) { return member.first == key; });
}

void Value::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const auto& [name, value] : Members()) {
        // Fails on the member's value, not on the map, so that the message carries the origin of
        // the unknown entry.
        if (std::find(keys.begin(), keys.end(), name) == keys.end())
            value.Fail(fmt::format("unknown key \"{}\"", name));
    }
}

void Value::Fail(std::string_view message) const {
    if (!origin_.file) throw ContentError(std::string(message));
    if (origin_.line == 0) throw ContentError(fmt::format("{}: {}", *origin_.file, message));
    throw ContentError(fmt::format("{}:{}: {}", *origin_.file, origin_.line, message));
}

}  // namespace engine
