#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Camera;
class RectTransform;

// The root of a tree of interface elements. Its rectangle always covers the screen: on an overlay, where a world
// position is a screen point, or standing in the world in front of a camera.
class Canvas : public Component {
public:
    // Which side of the screen has the length of the reference screen's. Fit takes whichever shows all of it.
    enum class Scaling { Fit, Width, Height };

    static inline const Vec2 kReference{1440, 2560};

    Scaling scaling = Scaling::Fit;
    int order = 0;
    Handle<Camera> camera;  // None for an overlay.
    float distance = 20;    // In front of the camera.

    // In reference units.
    Vec2 Size() const;
    float PointsPerUnit() const;
    // Takes a point on the canvas to the screen.
    Mat4 WorldToScreen() const;
    // Follows the screen's shape and the camera.
    void Fit();

private:
    void OnFieldsSet() override;
    void OnEnable() override;

    Handle<RectTransform> rect_;
};

// The point of an element's own plane that `toScreen` takes to the screen point. Not finite for one scaled to nothing.
Vec2 Unproject(const Mat4& toScreen, Vec2 screenPoint);

}  // namespace engine
