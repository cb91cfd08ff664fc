#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reads a record. Unknown keys are ignored, and a key that is missing or null leaves the field at its start value.
// Gives nothing for a text that is not a JSON object, or that holds a value of the wrong type or out of range.
template <class Record>
std::optional<Record> FromJson(std::string_view text);

template <class Record>
std::string ToJson(const Record& record);
