/*
 * Runs the stage's clock and brings the stage to its end. OnFrame drives everything: it advances
 * the clock, fires the missiles, fills the gauges and widens the view. Time running out, a clear
 * and a death all lead to ShowEnding, which shows a banner, waits and switches to the result view.
 * is_playing, is_stageclear, life and ended_ decide which of these may still happen.
 */
#include "client/Scripts/Stage/gameManager.h"

#include <fmt/core.h>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/AudioManager.h"
#include "client/Scripts/Lib/ViewManager.h"
#include "client/Scripts/Lib/Widgets.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/FeedbackSet.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

using namespace engine;

ENGINE_COMPONENT(gameManager, lifeText, scoreText, timerText, countDownStart, ResumePopup, UI_boosterGage,
                 UI_boosterBtn, UI_timerGage, cameraPlayer, playerAnimatorController, Feedbacks, GodSkillSlotUI,
                 GodSpawnEffect, Effect_Hit, SkillLock, itemSugar, itemStar, Effect_BoosterOn, Effect_Heal,
                 Effect_AttackMissile, Effect_AttackGuideMissile, Effect_AttackForward, Effect_AttackCircle,
                 Effect_AttackTopDown, spawnCount, missileInterval, missileSpeed);
ENGINE_HANDLERS(gameManager, PauseGame, ResumeGame, FeedbacksAction);

namespace {

// Must stay in rising order of stage, as OnCreate lets the last matching row win: stage 7 passes
// the first two rows and gets 600 seconds.
constexpr struct {
    int firstStage;
    float seconds;
} kTimeLimits[] = {{1, 300}, {6, 600}, {10, 900}};

constexpr float kDangerSeconds = 10;
constexpr float kBannerSeconds = 2;
// The view widens by a step in every frame, paused or not.
constexpr float kZoomAfterSeconds = 20, kZoomStep = 0.005f, kWidestView = 6;
constexpr int kResultView = 1;

}  // namespace

void gameManager::OnCreate() {
    // An instance that is already set keeps its place.
    if (!instance) instance = this;
    for (const auto& limit : kTimeLimits) {
        if (Data().curstage >= limit.firstStage) m_TotalSeconds = limit.seconds;
    }
}

// Whatever takes the player out of a paused stage, the next scene must not stand still.
void gameManager::OnDestroy() { world().time().scale = 1; }

void gameManager::OnFrame() {
    periodtime += DeltaTime();
    // Life is a fraction, and anything below 1 counts as dead: 0.5 is brought down to 0 here.
    if (life < 1) {
        life = 0;
        ShowLife(false);
    }
    if (is_playing == 1) RunClock();
    // This depends on life alone, so the missile skills are also called while the clock is
    // stopped.
    if (life > 0) {
        skillMissile();
        skillGuideMissile();
    }
    FillBoosterGage();
    // Fills as time passes: with 300 in temp_TotalSeconds and 75 seconds left it stands at 0.75.
    // At zero the last value stays.
    if (m_TotalSeconds > 0) UI_timerGage->fillAmount = (temp_TotalSeconds - m_TotalSeconds) / temp_TotalSeconds;
    if (periodtime > kZoomAfterSeconds && cameraPlayer->orthographicSize < kWidestView) {
        cameraPlayer->orthographicSize += kZoomStep;
    }
    // Applied in each frame, so the group has to be switched through bossSpawn; activating it
    // directly would not last.
    if (bossGroup) bossGroup->SetActive(bossSpawn);
}

void gameManager::RunClock() {
    // This call also lowers the clock, so it has to come before the tests below.
    SetText(timerText, CountdownTimer(true));
    const bool danger = m_TotalSeconds <= kDangerSeconds;
    // Acts only when the state changes, so that the animation is not started afresh in each frame.
    // It also stops if the time rises above ten seconds again.
    if (danger != timerWarning->IsPlaying()) danger ? timerWarning->Play() : timerWarning->Stop();

    // Tested before the clear: if both fall in the same frame, time wins and is_stageclear goes
    // back to 0, which the result screen then reads.
    if (m_TotalSeconds <= 0) {
        is_playing = 0;
        is_stageclear = 0;
        if (!HasEnded()) Run(ShowEnding("timeover", true));
    } else if (is_stageclear == 1) {
        // Stopping the clock here keeps RunClock from starting this ending again in the next
        // frame.
        is_playing = 0;
        Run(ShowEnding("stageclear", false));
    }
}

std::string gameManager::CountdownTimer(bool IsUpdate) {
    if (IsUpdate) m_TotalSeconds = std::max(m_TotalSeconds - DeltaTime(), 0.0f);
    // Rounded once to whole milliseconds, from which all three parts are cut: 75.25 seconds become
    // 75250 and read "01:15:250".
    const long milliseconds = std::lround(m_TotalSeconds * 1000);
    return fmt::format("{:02}:{:02}:{:02}", milliseconds / 60000 % 60, milliseconds / 1000 % 60, milliseconds % 1000);
}

void gameManager::stageClearAction() {
    // Only raises the flag; RunClock starts the ending when it next runs.
    if (!HasEnded() && life >= 1) is_stageclear = 1;
}

void gameManager::PlayerDie() {
    // gameovertoken does not hold this ending back, though it does hold back the timeout and the
    // clear.
    if (!ended_) Run(ShowEnding("stagefail", true));
}

Routine gameManager::ShowEnding(std::string_view banner, bool clouded) {
    // Set before the first wait, so that the checks on it already refuse other endings while the
    // banner is up.
    ended_ = true;
    co_await NextFrame{};
    if (clouded) countDownStart->Child("bg_cloud")->SetActive(true);
    countDownStart->Child(banner)->SetActive(true);
    co_await Seconds{kBannerSeconds};
    GameOverScore();
}

void gameManager::GameOverScore() {
    CancelCalls();
    world().Find<ViewManager>()->ViewGroupChange(kResultView);
}

void gameManager::PauseGame() {
    PlayClick();
    ResumePopup->SetActive(true);
    world().time().scale = 0;
}

void gameManager::ResumeGame() {
    world().time().scale = 1;
    PlayClick();
    ResumePopup->SetActive(false);
}

Routine gameManager::FeedbacksIEnum(int feedbacknum, float delay) {
    // at() throws if the number lies outside the list.
    const Handle<FeedbackSet> set = Feedbacks.at(feedbacknum);
    co_await PlayAfter(set, delay);
}
