#pragma once

#include <array>

#include "engine/scene/World.h"

// The pedestal of the gods' screen. It shows the selected god's model, fetches the others meanwhile, and keeps the
// arrows waiting until a model has been placed or has failed to load.
class GodManager : public engine::Component {
public:
    // Replaces the model that is shown.
    void GodLoadAndInstantiate(int god_no);
    void ShowEffectLevelUp(engine::Object& parent) { ShowEffectLevelUpAndDestroy(parent); }
    void ShowEffectLevelUpAndDestroy(engine::Object& parent);

    engine::Handle<engine::Object> godGroups, GodObejctInstance;
    engine::Prefab EffectLevelUp;
    // The second is added for the gods that come only from boxes.
    std::array<engine::Handle<engine::Object>, 2> AuraFloor;
    bool btn_available = true;

private:
    void OnEnable() override;
    engine::Routine LoadAndPlace(int godNo);
    engine::Routine Preload();

    engine::RoutineId loading_ = 0;
};
