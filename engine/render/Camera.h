#pragma once

#include "engine/core/Curve.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

// Shows the world from its object, looking along its forward axis, over the whole screen.
class Camera : public Component {
public:
    bool orthographic = false;
    // Half the view's height.
    float orthographicSize = 5;
    // Upright, in degrees.
    float fieldOfView = 45;
    float nearPlane = 0.3f, farPlane = 1000;
    // From the bottom of the screen (0) to its top (1). Without a sky, the cameras drawn before show through.
    Gradient sky;
    // Multiplies the sky by the fog's colour, so that it follows day and night.
    bool skyTakesFog = false;
    // Cameras are drawn in rising order.
    int order = 0;

    // The camera that is switched on and tagged "MainCamera", else the oldest that is switched on, else null.
    static Camera* Main(const World& world);

    float Aspect() const;
    View GetView() const;

    // Viewport points run from (0, 0) at the bottom left to (1, 1). In both kinds, z is the depth in world units.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    // Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    // Both fade out in real time and change only the picture, not the object. `strength` is in world units.
    void Shake(float strength, float seconds);
    void Flash(Color color, float seconds);
    Vec3 ShakeOffset() const;
    Color FlashColor() const;

private:
    struct Fade {
        double start = 0;
        float seconds = 0;
    };

    // From 1 when it starts to 0.
    float Remaining(const Fade& fade) const;

    Fade shake_, flash_;
    float shakeStrength_ = 0;
    Color flashColor_;
};

}  // namespace engine
