#include "client/Scripts/Lobby/ExpCharge.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Lobby/CharacterManager.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(ExpCharge, cubeSugar, expType, PlayerParent);

namespace {

constexpr int kCubes = 9;
constexpr float kSecondsBetweenCubes = 0.1f;
constexpr int kLowestHeight = 6, kHeights = 4;
constexpr float kDepth = -0.9f;
constexpr float kTilt = 45;
// One that another has knocked past the character does not fall for ever.
constexpr float kCubeLifetime = 3;

}  // namespace

void ExpCharge::OnStart() {
    characterManager = world().Find<CharacterManager>();
    MaxExp = Data().GetExpForStatusLevel(Data().GetMaxStatusLevel());
}

void ExpCharge::OnPointerDown(engine::PointerEvent&) {
    const Stat* stat = Stat::Named(expType);
    if (!stat || stat->Exp(Game()) >= MaxExp) return;
    characterManager->levelExpCharger(expType);
    Bounce(&object());
    AudioManager::Instance->Play2DSound(AudioManager::Instance->UI_ExpCharge);
    Run(RainSugar());
}

engine::Routine ExpCharge::RainSugar() {
    for (int i = 0; i < kCubes; ++i) {
        const engine::Vec3 start(PlayerParent->Position().x, kLowestHeight + random().Index(kHeights), kDepth);
        // Beside the character in the tree, so that it is hidden with this screen.
        world()
            .Instantiate(cubeSugar, start, engine::Euler(0, 0, kTilt), PlayerParent->parent())
            ->DestroyAfter(kCubeLifetime);
        co_await engine::Seconds{kSecondsBetweenCubes};
    }
}
