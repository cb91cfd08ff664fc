#pragma once

#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"

class CharacterManager;

// The button that raises one stat. Below the highest level, every press also rains sugar cubes on the character.
class ExpCharge : public engine::Component, public engine::PressHandler {
public:
    engine::Prefab cubeSugar;
    std::string expType;
    engine::Handle<engine::Object> PlayerParent;

    void OnPointerDown(engine::PointerEvent&) override;

private:
    void OnStart() override;
    engine::Routine RainSugar();

    int MaxExp = 0;
    engine::Handle<CharacterManager> characterManager;
};
