#include "client/Scripts/Lobby/PlanetSign.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(PlanetSign, offset);

namespace {

// Cosines of the angle between a spot's up and the way to the camera.
constexpr float kGone = 0.3f, kWhole = 0.38f;
// The height of a spot's icing, and how far the sign stands out from it so that nothing cuts into it.
constexpr float kSpotTop = 0.2f, kClearance = 0.9f;

}  // namespace

void PlanetSign::OnLateFrame() {
    const engine::Camera* camera = engine::Camera::Main(world());
    if (!camera) return;
    const engine::Object& spot = *object().parent();
    const engine::Vec3 top = spot.Position() + spot.Up() * kSpotTop;
    const engine::Vec3 toCamera = engine::Normalized(camera->object().Position() - top);
    object().SetPosition(top + toCamera * kClearance + camera->object().Rotation() * engine::Vec3(offset, 0));
    object().SetLocalScale(engine::Clamp01((glm::dot(spot.Up(), toCamera) - kGone) / (kWhole - kGone)));
}
