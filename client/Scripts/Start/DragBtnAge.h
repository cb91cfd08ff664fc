#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

// The handle of the first run's age slider. Its place on the track is an age from 0 to 60, and any age but 0 lets the
// player go on to the terms.
class DragBtnAge final : public engine::Component, public engine::DragHandler {
public:
    void OnDrag(engine::PointerEvent& event) override;
    void StartGame();

    engine::Handle<engine::Image> bar_age;
    engine::Handle<engine::Object> PopupPrivacy;
    engine::Handle<engine::Object> PopupAgeLimit;

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Handle<engine::Label> txt_level_life;
    engine::Handle<engine::Image> btnContinue;
    float agenum = 0;
};
