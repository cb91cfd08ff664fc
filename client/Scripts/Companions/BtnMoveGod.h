#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

class GodManager;

// An arrow of the gods' screen. It selects the next or the previous god, and slides the carousel to that god's page.
class BtnMoveGod : public engine::Component, public engine::PressHandler {
public:
    void OnPointerDown(engine::PointerEvent& event) override;

    int direction = 1;  // 1 for the next god; anything else for the previous.
    engine::Handle<engine::Object> btnNext, btnPrev;
    engine::Handle<engine::RectTransform> horizonLayout;

private:
    void OnStart() override;
    void OnFrame() override;

    int maxGod = 0;
    engine::Handle<GodManager> godManager;
};
