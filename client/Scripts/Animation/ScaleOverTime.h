#pragma once

#include "engine/scene/Component.h"

// Takes the object from one scale to another, fast at first and then ever slower. Popups open with it.
class ScaleOverTime : public engine::Component {
public:
    engine::Vec3 startScale{0}, endScale{1};
    float duration = 0;
    bool autoplay = false;  // Whenever the object is shown.
    float elapsedTime = 0;
    bool isScaling = false;

    void StartScaling();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
};
