#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Camera;

// A shot of a cut-scene. After each frame's movements it gives a real camera its own place and lens, aimed at a target.
class VirtualCamera : public Component {
public:
    Handle<Camera> camera;
    Handle<Object> lookAt;
    float orthographicSize = 15;

private:
    void OnLateFrame() override;
};

}  // namespace engine
