#include "client/Scripts/Lobby/RimShrink.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(RimShrink);

namespace {

// The selected spot lies on top of the planet, so the side that counts as its front is tilted up.
const engine::Vec3 kFront = glm::normalize(engine::Vec3(0, 0.55f, -1));
// Cosines of the angle between a spot and that front.
constexpr float kGone = 0.42f, kWhole = 0.48f;

}  // namespace

void RimShrink::OnLateFrame() {
    const engine::Camera* camera = engine::Camera::Main(world());
    if (!camera) return;
    const float facing = glm::dot(object().parent()->Up(), camera->object().Rotation() * kFront);
    object().SetLocalScale(engine::Clamp01((facing - kGone) / (kWhole - kGone)));
}
