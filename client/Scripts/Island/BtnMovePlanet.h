#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class RectTransform;
}

// An arrow of the travel screen's planet pager. The page is DataManager's `selectPlanet`, which both arrows share.
class BtnMovePlanet : public engine::Component, public engine::PressHandler {
public:
    engine::Handle<engine::RectTransform> BarsPlanet;
    // 1 for the next page, anything else for the previous.
    int direction = 1;
    engine::Handle<engine::Object> btnNext, btnPrev;

    void OnPointerDown(engine::PointerEvent& event) override;

private:
    void OnStart() override;
    void OnFrame() override;

    int maxPlanet = 0;
};
