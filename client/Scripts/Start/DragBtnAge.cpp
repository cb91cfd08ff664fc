/*
 * Turns the handle's place on the track into an age. OnDrag moves the handle with the pointer and
 * refreshes the bar, label and button, OnFrame keeps the handle on the track, and StartGame,
 * hooked to the continue button, stores the age and opens the terms.
 */
#include "client/Scripts/Start/DragBtnAge.h"

#include <algorithm>
#include <cmath>

#include "client/Scripts/Data/Requests.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

ENGINE_COMPONENT(DragBtnAge, bar_age, PopupPrivacy, PopupAgeLimit);

namespace {

constexpr float kTrackLength = 800;
constexpr float kOldestAge = 60;
constexpr float kYearsPerPercent = 0.6f;
const engine::Color kDim{0.3113208f, 0.2746084f, 0.2746084f, 0.3568628f};
const engine::Color kReady{1, 1, 1, 1};

}  // namespace

void DragBtnAge::OnStart() {
    txt_level_life = &world().Need("txt_level_life")->Need<engine::Label>();
    btnContinue = &world().Need("BtnContinue")->Need<engine::Image>();
    bar_age->fillAmount = 0;
    btnContinue->color = kDim;
    btnContinue->object().Need<engine::Button>().onClick.Add(WhileAlive(&DragBtnAge::StartGame));
}

void DragBtnAge::OnFrame() {
    engine::RectTransform& handle = object().Need<engine::RectTransform>();
    const engine::Vec2 at = handle.AnchoredPosition();
    if (at.x < 0 || at.x > kTrackLength) handle.SetAnchoredPosition({std::clamp(at.x, 0.0f, kTrackLength), at.y});
}

void DragBtnAge::OnDrag(engine::PointerEvent& event) {
    const engine::RectTransform& handle = object().Need<engine::RectTransform>();
    // A handle already off the track does not follow the pointer until OnFrame has pulled it back.
    if (const float x = handle.AnchoredPosition().x; x >= 0 && x <= kTrackLength) {
        const engine::Vec3 position = object().Position();
        object().SetPosition({event.position.x, position.y, position.z});
    }
    const float along = handle.AnchoredPosition().x / kTrackLength;
    bar_age->fillAmount = std::clamp(along, 0.0f, 1.0f);
    // Halfway, at 400 of 800, this gives 50 * 0.6 = 30 years.
    agenum = std::clamp(std::floor(along * 100 * kYearsPerPercent), 0.0f, kOldestAge);
    txt_level_life->text = engine::FormatGeneral(agenum) + (agenum == kOldestAge ? "+" : "");
    btnContinue->color = agenum < 1 ? kDim : kReady;
}

void DragBtnAge::StartGame() {
    // The dim colour does not stop a press; this test does.
    if (agenum == 0) return;
    // Without game data the age is not kept, but the terms still open.
    if (DataInfo::GameData* data = Data().gameData()) data->userAge = static_cast<int>(agenum);
    PopupPrivacy->SetActive(true);
}
