#pragma once

#include "engine/scene/Component.h"

// For a camera that was set up for a 9:16 screen: on a narrower one it shows more above and below, instead of less at
// the sides.
class KeepCameraWidth final : public engine::Component {
public:
    // How much more a camera must show on this screen: 1 unless it is narrower than 9:16.
    static float Widening(float aspect);

private:
    void OnCreate() override;
    void OnEnable() override { OnLateFrame(); }
    void OnLateFrame() override;

    float fieldOfView_ = 0, orthographicSize_ = 0;
};
