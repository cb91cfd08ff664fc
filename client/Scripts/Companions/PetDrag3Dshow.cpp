#include "client/Scripts/Companions/PetDrag3Dshow.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(PetDrag3Dshow, rotationSpeed);

void PetDrag3Dshow::OnFrame() {
    const engine::Touch* touch = world().input().FirstTouch();
    if (!touch) return;
    if (touch->phase == engine::TouchPhase::Began) isTarget = isDragging = IsUnder(touch->position);
    if (touch->phase == engine::TouchPhase::Ended) isTarget = isDragging = false;
    if (touch->phase == engine::TouchPhase::Moved && isTarget && isDragging) {
        const float degrees = rotationSpeed * (lastTouchPosition.x - touch->position.x) * DeltaTime();
        object().SetRotation(engine::AngleAxis(degrees, engine::kUp) * object().Rotation());
    }
    lastTouchPosition = touch->position;
}

bool PetDrag3Dshow::IsUnder(engine::Vec2 screenPoint) const {
    const engine::Camera* camera = engine::Camera::Main(world());
    if (!camera) return false;
    const auto hit = world().Get<engine::Physics>().Raycast(camera->ScreenPointToRay(screenPoint));
    return hit && hit->object == &object();
}
