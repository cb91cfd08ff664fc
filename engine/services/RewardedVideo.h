#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace engine {

class VideoPlayer;

// Videos that the player watches for a reward. This is a local stand-in: it shows a short film of the game's own, which
// the player can leave or make fail, and rewards only one that is watched to the end.
class RewardedVideo final : public System {
public:
    explicit RewardedVideo(World& world) : world_(world) {}

    // `onRewarded` gets the placement's name.
    void Initialise(const std::string& applicationKey, std::function<void(const std::string&)> onRewarded);
    // Also while the reward of the last one is being handed out, since its dialog is then on its way out.
    bool IsReady() const;
    // Does nothing unless a video is ready.
    void Show(std::string placement);

    void OnPhase(Phase phase) override;

private:
    World& world_;
    std::function<void(const std::string&)> onRewarded_;
    bool initialised_ = false;
    std::string placement_;
    Handle<Object> dialog_;
    Handle<VideoPlayer> player_;
};

}  // namespace engine
