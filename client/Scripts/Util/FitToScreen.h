#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

// Stretches the object once, so that what fills the camera's view fills the screen.
class FitToScreen : public engine::Component {
public:
    engine::Handle<engine::Camera> mainCamera;

private:
    void OnStart() override;
};
