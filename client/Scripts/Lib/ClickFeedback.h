#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

// Bounce and click for a button whose handler gives none of its own.
class ClickFeedback : public engine::Component, public engine::ClickHandler {
public:
    void OnClick(engine::PointerEvent&) override;
};
