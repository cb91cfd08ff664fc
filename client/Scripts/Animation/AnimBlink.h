#pragma once

#include "engine/scene/Component.h"

// Makes the object's label blink in white, once a second.
class AnimBlink : public engine::Component {
public:
    float time = 0;

private:
    void OnFrame() override;
};
