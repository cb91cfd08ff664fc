/*
 * Takes objects out of a stage, either after a delay fixed at creation or in answer to a
 * collision. The collision handlers differ in what they remove: some destroy the other object,
 * while the one for walls removes its own object a second later.
 */
#include "client/Scripts/Stage/Level/Cleanup.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Stage/Tags.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(DestroyTime, deadTime);
ENGINE_HANDLERS(DestroyTime, DestroyMe, DestroyMeCancel);
ENGINE_COMPONENT(Destory);
ENGINE_COMPONENT(DestroyCollision);
ENGINE_COMPONENT(DestroyCubeOutside);
ENGINE_COMPONENT(CubeDestroyOnOutBox);
ENGINE_COMPONENT(GetSquarePoint);

void DestroyTime::OnCreate() {
    // The match is on the exact name, so smoke under another name falls back to deadTime.
    const bool isSmoke = object().name() == "Fx_Smoke(Clone)";
    if (isSmoke) boostertime = DataManager::userBoosterTime + Data().addAbilityBooster();
    // With a booster time of 3 and an added 2, the smoke gets a delay of 5, whatever deadTime
    // says.
    CallAfter(isSmoke ? boostertime : deadTime, [this] { DestroyMe(); });
}

void DestroyTime::DestroyMe() { object().Destroy(); }

void Destory::OnCollisionEnter(const engine::Collision& collision) { collision.other.Destroy(); }

void DestroyCubeOutside::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.other.tag() == Tags::kSugar || collision.other.tag() == Tags::kSugarGold) collision.other.Destroy();
}

void CubeDestroyOnOutBox::OnCollisionEnter(const engine::Collision& collision) {
    if (Tags::IsWall(collision.other)) object().DestroyAfter(1);
}
