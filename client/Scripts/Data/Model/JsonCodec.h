/*
 * Turns JSON text into records and back by walking the fields that each record's list describes.
 * FromJson parses the text into a tree, and Read picks a branch by the target's type at compile
 * time, recursing through ReadFields for nested records. Write mirrors those branches, and ToJson
 * prints the tree it builds. GameData is the special case: its serialised copy shares one JSON
 * object with its public fields, and its two hooks run after reading and before writing.
 */
#pragma once

// The workings of FromJson and ToJson. This is slow to compile: include it only in a source file that makes records
// readable and writable with JSON_RECORD.

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "client/Scripts/Data/Model/Json.h"
#include "client/Scripts/Data/Model/RecordFields.h"

namespace DataInfo {

// Lets the reader and the writer at GameData's serialised copy.
struct GameDataCodec {
    static SensitiveData& Serialised(GameData& data) { return data.serialised_; }
};

}  // namespace DataInfo

namespace json_codec {

using Json = nlohmann::json;

template <class T>
constexpr bool kIsOptional = requires(T value) {
    value.has_value();
};

// Calls visit with the key and a reference to each described field, in list order. Write passes a
// const record, so const is stripped for the lookup of the list but kept on the field reference.
template <class Record, class Visit>
void ForEachField(Record& record, Visit visit) {
    using Fields = boost::describe::describe_members<std::remove_const_t<Record>, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Fields>([&](auto field) {
        // A field named like a C++ keyword carries an underscore that its key lacks.
        std::string key = field.name;
        if (key.ends_with('_')) key.pop_back();
        visit(key, record.*field.pointer);
    });
}

template <class T>
bool Read(const Json& json, T& value);

// A value that is not an object finds no keys, so the record stays untouched and the result is
// false. After the first bad field the && skips further reads, but the fields before it are
// already changed.
template <class Record>
bool ReadFields(const Json& json, Record& record) {
    bool good = json.is_object();
    ForEachField(record, [&](const std::string& key, auto& field) {
        const auto found = json.find(key);
        if (found != json.end() && !found->is_null()) good = good && Read(*found, field);
    });
    return good;
}

template <class T>
bool Read(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return false;
        value = json.get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!json.is_number()) return false;
        // The value is checked as a double before it is cast, because casting an out-of-range
        // double to an integer is undefined. For a 32-bit int, 7.0 gives 7, while 7.5 and
        // 3000000000 are refused.
        const double number = json.get<double>();
        // Some writers give every number a fraction, so 5.0 is as whole as 5.
        if (std::is_integral_v<T> && number != std::trunc(number)) return false;
        if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max()) return false;
        value = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return false;
        value = json.get<std::string>();
    } else if constexpr (kIsOptional<T>) {
        return Read(json, value.emplace());
    } else if constexpr (requires { value.begin(); }) {
        if (!json.is_array()) return false;
        // A fixed array takes as many entries as it has room for.
        if constexpr (requires { value.resize(0); }) value.resize(json.size());
        // With room for 3 entries, a list of 5 fills all three and the rest is ignored, while a
        // list of 2 leaves the third as it was. Unlike a null field, a null entry makes the read
        // fail.
        for (std::size_t i = 0; i < std::min(value.size(), json.size()); ++i) {
            if (!Read(json[i], value[i])) return false;
        }
    } else if constexpr (std::is_same_v<T, DataInfo::GameData>) {
        // Both passes read the same object, each taking its own keys and ignoring the other's. The
        // hook runs only when both have succeeded, so it never sees a half-read record.
        if (!ReadFields(json, value) || !ReadFields(json, DataInfo::GameDataCodec::Serialised(value))) return false;
        value.OnAfterDeserialize();
    } else {
        return ReadFields(json, value);
    }
    return true;
}

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (kIsOptional<T>) {
        // An empty optional becomes null, which the record branch below drops, so its key is
        // absent from the text and reading it back leaves the start value.
        return value ? Write(*value) : Json();
    } else if constexpr (requires { value.begin(); }) {
        Json list = Json::array();
        for (const auto& entry : value) list.push_back(Write(entry));
        return list;
    } else {
        Json object = Json::object();
        ForEachField(value, [&](const std::string& key, const auto& field) {
            if (Json written = Write(field); !written.is_null()) object[key] = std::move(written);
        });
        if constexpr (std::is_same_v<T, DataInfo::GameData>) {
            // The hook works on a copy because the caller's record is const. The serialised fields
            // are then merged in beside the public ones, and would replace a public field of the
            // same key.
            DataInfo::GameData copy = value;
            copy.OnBeforeSerialize();
            object.update(Write(DataInfo::GameDataCodec::Serialised(copy)));
        }
        return object;
    }
}

}  // namespace json_codec

template <class Record>
std::optional<Record> FromJson(std::string_view text) {
    Record record;
    // With exceptions switched off, a syntax error gives a discarded value, which is not an object
    // and so fails like any other wrong type.
    if (!json_codec::Read(json_codec::Json::parse(text, nullptr, false), record)) return std::nullopt;
    return record;
}

template <class Record>
std::string ToJson(const Record& record) {
    // Prints on one line without escaping non-ASCII text. Bytes that are not valid UTF-8 are
    // replaced, where the default handler would throw.
    return json_codec::Write(record).dump(-1, ' ', false, json_codec::Json::error_handler_t::replace);
}

// Use it at global scope and once per record in the whole program, since a second explicit
// instantiation breaks the one-definition rule.
#define JSON_RECORD(Record)                                            \
    template std::optional<Record> FromJson<Record>(std::string_view); \
    template std::string ToJson<Record>(const Record&);
