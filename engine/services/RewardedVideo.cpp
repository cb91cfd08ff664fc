/*
 * Shows a video dialog and hands out the reward when the video ends: Show() makes the dialog, and
 * each Timed phase updates its progress bar and checks for the end.
 */
#include "engine/services/RewardedVideo.h"

#include "engine/scene/World.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RewardedVideo::Initialise(const std::string& applicationKey, std::function<void(const std::string&)> onRewarded) {
    initialised_ = !applicationKey.empty();
    onRewarded_ = std::move(onRewarded);
}

bool RewardedVideo::IsReady() const { return initialised_ && (!dialog_ || dialog_->IsDoomed()); }

void RewardedVideo::Show(std::string placement) {
    if (!IsReady()) return;
    placement_ = std::move(placement);
    dialog_ = world_.Instantiate(Prefab(world_.resources(), "services/RewardedVideo"));
    player_ = dialog_->GetInChildren<VideoPlayer>();
}

void RewardedVideo::OnPhase(Phase phase) {
    if (phase != Phase::Timed || !dialog_ || dialog_->IsDoomed()) return;
    // The lower limit of 0.01 avoids a division by zero while the duration is 0.
    dialog_->FindBelow("Progress")->Need<Image>().fillAmount =
        player_->Position() / std::max(player_->Duration(), 0.01f);
    if (!player_->HasEnded()) return;
    // Doomed before the callback, so IsReady() already allows another video there.
    dialog_->Destroy();
    onRewarded_(placement_);
}

}  // namespace engine
