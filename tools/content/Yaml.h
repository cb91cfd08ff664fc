#pragma once

#include <string>

#include "engine/core/Value.h"

namespace builder {

// YAML as a tree whose nodes know their file and line. Only unquoted `true`, `false`, `null` and decimal numbers are
// anything but text. Anchors and the merge key `<<` work; a repeated key is an error. Throws engine::ContentError.
engine::Value ParseYaml(const std::string& text, const std::string& file);

}  // namespace builder
