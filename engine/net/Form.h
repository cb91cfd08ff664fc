#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Format.h"

namespace engine {

// One text field of a form. Numbers are written as decimal text, and a flag as 1 or 0.
struct FormField {
    FormField(std::string fieldName, std::string text) : name(std::move(fieldName)), value(std::move(text)) {}
    FormField(std::string fieldName, int number) : FormField(std::move(fieldName), std::to_string(number)) {}
    FormField(std::string fieldName, float number) : FormField(std::move(fieldName), FormatGeneral(number)) {}

    std::string name;
    std::string value;
};

// Sent in this order.
using Form = std::vector<FormField>;

}  // namespace engine
