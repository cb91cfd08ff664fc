/*
 * Moves the shared index curgod by one at a press, has GodManager load that god's model, and
 * slides the row towards the matching page in every frame. The slide reads only curgod, so it
 * follows a change whichever arrow made it.
 */
#include "client/Scripts/Companions/BtnMoveGod.h"

#include "client/Scripts/Companions/GodManager.h"
#include "client/Scripts/Companions/SelectGoditem.h"
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "engine/scene/Fields.h"

namespace {

// The share of the remaining way that the carousel would slide in a second.
constexpr float kSlideRate = 5;

}  // namespace

ENGINE_COMPONENT(BtnMoveGod, direction, btnNext, btnPrev, horizonLayout);

void BtnMoveGod::OnStart() {
    maxGod = static_cast<int>(Data().LoadGods.size());
    godManager = world().Find<GodManager>();
    SetArrow(*btnPrev, Data().curgod > 0);
    SetArrow(*btnNext, Data().curgod < maxGod - 1);
}

void BtnMoveGod::OnPointerDown(engine::PointerEvent&) {
    // Reads the flag and clears it in one step, so a second press does nothing until the flag is
    // set again.
    if (!godManager || !std::exchange(godManager->btn_available, false)) return;
    PressFeedback(&object());
    const bool next = direction == 1;
    const int end = next ? maxGod - 1 : 0;
    int& curgod = Data().curgod;
    if (curgod != end) {
        curgod += next ? 1 : -1;
        godManager->GodLoadAndInstantiate(Data().LoadGods.at(curgod).GodNo);
    }
    if (curgod == end) godManager->btn_available = true;
    SetArrow(object(), curgod != end);
    TintArrow((next ? btnPrev : btnNext)->Need<engine::Image>(), true);
}

void BtnMoveGod::OnFrame() {
    const engine::Vec2 at = horizonLayout->AnchoredPosition();
    const float page = -SelectGoditem::adjustedCanvasWidth * static_cast<float>(Data().curgod);
    // A frame of 0.02 s covers 0.02 * 5 = a tenth of the way that is left, so the row slows down
    // as it nears the page.
    horizonLayout->SetAnchoredPosition({engine::Lerp(at.x, page, DeltaTime() * kSlideRate), at.y});
}
