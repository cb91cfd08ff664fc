/*
 * Follows the first touch and turns the object only if that touch began on it, until the touch
 * ends.
 */
#include "client/Scripts/Companions/PetDrag3Dshow.h"

#include "client/Scripts/Lib/Picking.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(PetDrag3Dshow, rotationSpeed);

void PetDrag3Dshow::OnFrame() {
    const engine::Touch* touch = world().input().FirstTouch();
    if (!touch) return;
    if (touch->phase == engine::TouchPhase::Began) {
        isTarget = isDragging = ObjectUnderPointer(engine::Camera::Main(world())) == &object();
    }
    if (touch->phase == engine::TouchPhase::Ended) isTarget = isDragging = false;
    if (touch->phase == engine::TouchPhase::Moved && isTarget && isDragging) {
        // A move from x = 100 to 110 in a frame of 0.02 s gives 8 * -10 * 0.02 = -1.6 degrees.
        const float degrees = rotationSpeed * (lastTouchPosition.x - touch->position.x) * DeltaTime();
        object().SetRotation(engine::AngleAxis(degrees, engine::kUp) * object().Rotation());
    }
    lastTouchPosition = touch->position;
}
