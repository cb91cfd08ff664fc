#pragma once

#include <vector>

#include "engine/scene/World.h"

// A god's companion. It follows the character, and flies at the monsters that come near to fire salvos at them.
class AiGodMoving : public engine::Component {
public:
    engine::Object* FindRandomMonster() const;
    bool IsMonsterInRange(const engine::Object* monster) const;
    void StartFootprints();
    void StopFootprints() { Stop(footprintCoroutine); }
    void AddPointMonster(engine::Object& item);

    // Around the character, not around the companion.
    float detectionRadius = 0;
    // How far behind the character it stays, along the world's z.
    float followDistance = 0;
    engine::LayerMask monsterLayer;
    // The first is its shot.
    std::vector<engine::Prefab> skillEffect;
    engine::Prefab effectWalk, effectPrefab;
    float footprintInterval = 0.5f;

private:
    static constexpr float moveSpeed = 2, rotationSpeed = 3, missileSpeed = 10;

    void OnStart() override;
    void OnFrame() override;
    void FollowCharacter();
    void MoveToMonster();
    void RotateTowards(engine::Vec3 targetPosition);
    engine::Routine CollectMonster();

    engine::Handle<engine::Object> character, targetMonster;
    float fixedYPosition = 0;
    bool isCollecting = false;
    engine::RoutineId footprintCoroutine = 0;
};
