#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

// Starts the rewarded-video service once, and relays each video that was watched to the end. Screens ask the service
// itself to show one.
class AdManager : public engine::Component {
public:
    // Passes a placement's name to those who subscribed and still exist.
    class Relay {
    public:
        using Listener = std::function<void(const std::string& placement)>;

        void Add(engine::Component& subscriber, Listener listener);
        void Remove(const engine::Component& subscriber);
        void Invoke(const std::string& placement) const;

    private:
        std::vector<std::pair<engine::Handle<engine::Component>, Listener>> listeners_;
    };

    static inline engine::Handle<AdManager> Instance;
    static Relay onRewarded;

    void OnRewardedVideoCompleted(const std::string& placement) { onRewarded.Invoke(placement); }

    // The stored setting "AdAppKey" replaces the scene's key.
    std::string appKey;
    std::string androidAppKey, iosAppKey;

private:
    void OnCreate() override;
};
