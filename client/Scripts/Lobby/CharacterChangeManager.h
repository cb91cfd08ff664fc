#pragma once

#include "engine/scene/Component.h"

// The wardrobe's summary of what all owned costumes add to the stats, worn or not.
class CharacterChangeManager : public engine::Component {
public:
    engine::Handle<engine::Object> txt_life, txt_speed, txt_booster;

    void statUIRefresh();

private:
    void OnEnable() override { statUIRefresh(); }
};
