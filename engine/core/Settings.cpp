/*
 * Reads the settings file once, when constructed, and then answers from the map in memory. A
 * change goes to that map first and then rewrites the whole file.
 */
#include "engine/core/Settings.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

Settings::Settings(std::string path) : path_(std::move(path)) {
    try {
        // A file that cannot be read counts as an empty map and gives no warning.
        Value stored = Value::ParseJson(ReadFile(path_).value_or("{}"), path_);
        if (stored.IsMap()) values_ = std::move(stored);
    } catch (const ContentError&) {
        // The defaults stand, and the next change replaces the broken file.
    }
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const Value& value = values_[key];
    // The limit comes before the cast, because converting a double outside the range of int is
    // undefined. Fractions are cut off: 2.7 reads as 2.
    return value.IsNumber() && std::abs(value.AsDouble()) < 2e9 ? static_cast<int>(value.AsDouble()) : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const {
    const Value& value = values_[key];
    return value.IsNumber() && std::abs(value.AsDouble()) < 1e30 ? value.AsFloat() : fallback;
}

std::string Settings::GetText(std::string_view key, std::string fallback) const {
    const Value& value = values_[key];
    return value.IsText() ? value.AsText() : std::move(fallback);
}

void Settings::Set(std::string_view key, Value value) {
    // Comparing the JSON text covers every kind of value and saves a write when nothing changes.
    if (values_[key].ToJson() == value.ToJson()) return;
    values_.Set(key, std::move(value));
    if (!path_.empty() && !ReplaceFile(path_, values_.ToJson() + '\n', FileAccess::Private)) {
        Warn(path_ + ": the settings could not be saved");
    }
}

}  // namespace engine
