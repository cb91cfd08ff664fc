#pragma once

#include "engine/scene/World.h"

// The rows of DataManager's scene-set tables: the templates that belong to each god, pet and costume.

struct GodObjectPair {
    int GodNo = 0;
    // The model is remote content, and empty until DataManager::LoadGodModel has brought it.
    engine::Prefab GodObejct;
    engine::Prefab GodSkill;
    engine::Prefab GodSkillLobby;
    engine::Prefab GodDetail;
    engine::Prefab GodStatus;
};

struct PetObjectPair {
    int PetNo = 0;
    engine::Prefab PetObejct;
    engine::Prefab PetIsland;
    engine::Prefab PetUI;
    engine::Prefab PetThumb;
};

struct PlayerObjectPair {
    int PlayerNo = 0;
    engine::Prefab PlayerObject;
    engine::Prefab PlayerClothThumb;
};
