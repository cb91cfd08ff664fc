#pragma once

#include "engine/scene/Component.h"

// For a camera that was set up for a 9:16 screen: on a narrower one it shows more above and below, instead of less at
// the sides.
class KeepCameraWidth final : public engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override { OnLateFrame(); }
    void OnLateFrame() override;

    float fieldOfView_ = 0, orthographicSize_ = 0;
};
