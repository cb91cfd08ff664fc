/*
 * Sets up the video service from the one surviving instance and passes the placement of a
 * completed video to the subscribers. The relay is static, so subscribing needs no instance.
 */
#include "client/Scripts/Shop/AdManager.h"

#include "engine/scene/Fields.h"
#include "engine/services/RewardedVideo.h"

ENGINE_COMPONENT(AdManager, appKey, androidAppKey, iosAppKey);

AdManager::Relay AdManager::onRewarded;

void AdManager::OnCreate() {
    if (!engine::ClaimInstance(Instance, this)) return object().Destroy();
    world().Get<engine::RewardedVideo>().Initialise(world().settings().GetText("AdAppKey", appKey),
                                                    WhileAlive(&AdManager::OnRewardedVideoCompleted));
}

void AdManager::Relay::Add(engine::Component& subscriber, Listener listener) {
    listeners_.emplace_back(&subscriber, std::move(listener));
}

void AdManager::Relay::Remove(const engine::Component& subscriber) {
    // Entries whose subscriber no longer exists are dropped along with the one that leaves.
    std::erase_if(listeners_, [&](const auto& entry) { return !entry.first || entry.first.Get() == &subscriber; });
}

void AdManager::Relay::Invoke(const std::string& placement) const {
    // A copy, because a listener may leave.
    for (const auto& [subscriber, listener] : std::vector(listeners_)) {
        // Tested just before the call, because an earlier listener may have destroyed this
        // subscriber.
        if (subscriber) listener(placement);
    }
}
