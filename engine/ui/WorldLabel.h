#pragma once

#include "engine/ui/Label.h"

namespace engine {

// A label that stands in the world, on no canvas. Its `size` and `box` are in the object's own units, around its
// position.
class WorldLabel : public Label {
public:
    Vec2 box{0};  // An extent of 0 is unlimited.
    bool facesCamera = false;

    void Validate(const Value& /*fields*/) override {}

private:
    void OnEnable() override;
};

}  // namespace engine
