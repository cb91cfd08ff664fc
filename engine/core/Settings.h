#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

// The stored settings: a small file of named values. A file that cannot be read, or a value of another kind, gives the
// defaults. Every change is saved at once, and the file is readable by its owner only.
class Settings {
public:
    // With an empty path nothing is stored.
    explicit Settings(std::string path);

    int GetInt(std::string_view key, int fallback) const;
    float GetFloat(std::string_view key, float fallback) const;
    std::string GetText(std::string_view key, std::string fallback = {}) const;

    void Set(std::string_view key, Value value);
    std::string ToJson() const { return values_.ToJson(); }

private:
    std::string path_;
    Value values_ = Value::Map();
};

}  // namespace engine
