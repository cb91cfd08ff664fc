#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

// The parameters of a graphic's look, by name: one component sets them and another paints by them. Reading one that was
// never set throws.
class Material final : public Component {
public:
    void SetFloat(const std::string& name, float value) { SetVector(name, {value, 0}); }
    void SetVector(const std::string& name, Vec2 value) { parameters_[name] = value; }
    float GetFloat(const std::string& name) const { return GetVector(name).x; }
    Vec2 GetVector(const std::string& name) const { return parameters_.at(name); }

private:
    std::map<std::string, Vec2> parameters_;
};

}  // namespace engine
