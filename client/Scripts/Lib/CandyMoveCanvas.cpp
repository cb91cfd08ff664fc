/*
 * Flies one icon from a random point to the counter of its reward type, then leaves an effect and
 * destroys the icon. OnStart fixes both ends of the path in canvas units, and OnFrame moves along
 * it by the eased share of timeOfTravel.
 */
#include "client/Scripts/Lib/CandyMoveCanvas.h"

#include <algorithm>
#include <map>

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

ENGINE_COMPONENT(CandyMoveCanvas, type, timeOfTravel, speedCurve, effectPrefab);

namespace {

struct Destination {
    engine::Vec2 point;  // From the canvas's top right corner when `right`, else from its top left.
    bool right;
};

const std::map<int, Destination> kDestinations = {
    {1, {{-400, -70}, true}},
    {2, {{40, -90}, false}},
    {3, {{340, -70}, false}},
    {4, {{-600, -70}, true}},
};
constexpr float kStartRight = 940, kStartTop = -480, kStartBottom = -1680;
// The effect appears at the fixed point of its side, not at the icon's canvas position.
const engine::Vec3 kRightEffectPoint{1.8f, 4.4f, 0}, kLeftEffectPoint{-1.8f, 4.4f, 0};
constexpr float kEffectScale = 0.3f;

}  // namespace

void CandyMoveCanvas::OnStart() {
    const engine::Canvas* canvas = object().GetInParents<engine::Canvas>();
    const float width = canvas ? canvas->Size().x : engine::Canvas::kReference.x;
    if (const auto found = kDestinations.find(type); found != kDestinations.end()) {
        // On a canvas 1080 wide, type 1 ends at x = 1080 - 400 = 680.
        targetPosition = {found->second.point + engine::Vec2(found->second.right ? width : 0, 0), 0};
    }
    randx = random().Range(width / 2, kStartRight);
    randy = random().Range(kStartTop, kStartBottom);
    // It was made at the camera; from now on it lies flat on the canvas.
    object().SetLocalPosition(engine::Vec3(0));
    object().SetLocalRotation(engine::kNoRotation);
    object().Need<engine::RectTransform>().SetAnchoredPosition({randx, randy});
}

void CandyMoveCanvas::OnFrame() {
    // A travel time of zero or less counts as already over, which also keeps the division below
    // away from zero.
    const bool flying = currentTime <= timeOfTravel && timeOfTravel > 0;
    const engine::Vec2 target(targetPosition);
    // A curve that overshoots would carry the icon past either end.
    const float eased = flying ? std::clamp(speedCurve.Evaluate(currentTime / timeOfTravel), 0.0f, 1.0f) : 1;
    const engine::Vec2 position = flying ? engine::Lerp(engine::Vec2(randx, randy), target, eased) : target;
    currentTime += DeltaTime();
    object().Need<engine::RectTransform>().SetAnchoredPosition(position);

    const auto destination = kDestinations.find(type);
    if (destination == kDestinations.end()) return;
    const bool right = destination->second.right;
    // Only x decides the arrival. Once the time is up the position equals the target, so neither
    // comparison holds and the icon ends its flight on that frame at the latest.
    if (right ? position.x < target.x : position.x > target.x) return;
    if (effectPrefab) {
        world().Instantiate(effectPrefab, right ? kRightEffectPoint : kLeftEffectPoint)->SetLocalScale(kEffectScale);
    }
    object().Destroy();
}
