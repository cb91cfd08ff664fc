/*
 * Turns the pages of the planet bar. A press changes the shared page number and updates both
 * arrows, while OnFrame slides the bar towards that page's position.
 */
#include "client/Scripts/Island/BtnMovePlanet.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kPageWidth = 1440;
// The share of the remaining way that the bar slides in a second.
constexpr float kSlideRate = 10;

// Pages lie side by side, so page 2 puts the bar at x = -2880.
engine::Vec2 PagePosition() { return {-kPageWidth * static_cast<float>(Data().selectPlanet), 0}; }

}  // namespace

ENGINE_COMPONENT(BtnMovePlanet, BarsPlanet, direction, btnNext, btnPrev);

void BtnMovePlanet::OnPointerDown(engine::PointerEvent&) {
    Bounce(&object());
    PlayOwnSound(object());
    int& page = Data().selectPlanet;
    const bool forward = direction == 1;
    const int lastPage = forward ? maxPlanet - 1 : 0;
    if (forward ? page < lastPage : page > lastPage) page += forward ? 1 : -1;
    // The pressed arrow goes off once its last page is reached. With five planets, the next arrow
    // stops at page 4.
    SetArrow(forward ? *btnNext : *btnPrev, page != lastPage);
    TintArrow((forward ? btnPrev : btnNext)->Need<engine::Image>(), true);
}

void BtnMovePlanet::OnStart() {
    maxPlanet = static_cast<int>(world().Need("PlanetBarGroup")->children().size());
    const int page = Data().selectPlanet = Game().planet;
    BarsPlanet->SetAnchoredPosition(PagePosition());
    if (page + 1 == maxPlanet) SetArrow(*btnNext, false);
    if (page == 0) SetArrow(*btnPrev, false);
}

void BtnMovePlanet::OnFrame() {
    // At 60 frames a second, each frame covers about a sixth of the remaining way.
    BarsPlanet->SetAnchoredPosition(
        engine::Lerp(BarsPlanet->AnchoredPosition(), PagePosition(), DeltaTime() * kSlideRate));
}
