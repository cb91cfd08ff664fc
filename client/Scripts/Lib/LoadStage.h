#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

// A button that swaps the planet for a loading picture, and keeps that up for four seconds at least while a scene
// loads.
class LoadStage : public engine::Component, public engine::PressHandler {
public:
    std::string scene_name;
    engine::Handle<engine::Object> maincamera, planet, loadingObject;

    void OnPointerDown(engine::PointerEvent&) override;

private:
    engine::Routine Load();
};
