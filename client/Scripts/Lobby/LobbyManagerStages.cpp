/*
 * Moves the selection along a planet's stages, turns the planet to match, and leads from the
 * reward popup into the stage scene. A step changes Data().curstage and lets UpdateUI derive the
 * rest, which in turn starts the planet's turn; isAnimating blocks further steps until that turn
 * ends. Loading a stage and moving to the next planet finish through shared data, so they can
 * outlast the lobby.
 */
#include <fmt/core.h>

#include <algorithm>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/CommonLibrary.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Lobby/LobbyManager.h"
#include "client/Scripts/Rewards/RewardBoard.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kPlanetJourneySeconds = 2;
constexpr size_t kArrowChild = 1;

void ShowLoading(bool shown) { CommonLibrary::instance->UI_InfoPopUpShow("UI_Loading", shown); }

}  // namespace

void LobbyManager::initStageSelectBtn() {
    const auto set = [](const engine::Object& button, bool available) {
        SetArrow(button, button.ChildAt(kArrowChild)->Need<engine::Image>(), available);
    };
    set(*btnNext, stageNumInGroup < RuleBook::GetMaxStage(Game().planet));
    set(*btnPrev, stageNumInGroup > 1);
}

void LobbyManager::StepStage(const engine::Object& button, int step) {
    if (isAnimating) return;
    PressFeedback(&button);
    const int wanted = stageNumInGroup + step;
    // The limits apply to the place on this planet, while the step is added to the overall stage
    // number. At either end the button still gives its feedback, but nothing moves.
    if (wanted < 1 || wanted > RuleBook::GetMaxStage(Game().planet)) return;
    Data().curstage += step;
    UpdateUI();
    initStageSelectBtn();
}

void LobbyManager::AnimatePlanet(int planetIndex, int stageIndex) {
    // Sets the flag and tests its old value in one go, so a turn that is under way is not joined
    // by a second.
    if (std::exchange(isAnimating, true)) return;
    engine::Object* planet = planetsTransform->Child(fmt::format("P{}", planetIndex + 1));
    // Stages count from 1 and the array from 0. The array has ten entries, and at() throws for an
    // eleventh stage.
    planetTurn_ = Run(EaseOutAnimation(planet, planet->LocalRotation(),
                                       engine::Euler(fixedPlanetRotations.at(stageIndex - 1)), animationDuration));
}

engine::Routine LobbyManager::EaseOutAnimation(ObjectHandle target, engine::Quat startRotation,
                                               engine::Quat targetRotation, float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += DeltaTime();
        // Cubic easing, fast at first and slow at the end: at half time left is 0.5 and the turn
        // is 1 - 0.125 = 0.875 done. The lower bound of 0 keeps a long last frame from turning
        // past the target.
        const float left = std::max(1 - elapsed / duration, 0.0f);
        target->SetLocalRotation(engine::Nlerp(startRotation, targetRotation, 1 - left * left * left));
        co_await engine::NextFrame();
    }
    target->SetLocalRotation(targetRotation);
    isAnimating = false;
}

void LobbyManager::BtnStageLevel() {
    PressFeedback(StageLevel);
    StagePopupLoad();
}

void LobbyManager::BtnPlayStage() {
    PressFeedback(PlayStage);
    StagePopupLoad();
}

void LobbyManager::StagePopupLoad() {
    PressFeedback(StageLevel);
    reward_popup->SetActive(true);
    const engine::Object* board = reward_popup->Child("Scroll View/Viewport/Content");
    board->Need<RewardBoard>().GetRewardList();
    board->Need<engine::RectTransform>().SetAnchoredPosition({0, 0});

    // A closed stage still shows its rewards; only the play button gives way to the note.
    const bool open = RuleBook::IsStageOpen(Game(), Data().curstage);
    BtnPlay->SetActive(open);
    reward_popup->Child("txt_disable_enter")->SetActive(!open);
}

// On the hub, so that nothing which hides the lobby can end the sequence with the loading popup still up.
void LobbyManager::StageStart() { Data().Run(StageCheckAndStart()); }

engine::Routine LobbyManager::StageCheckAndStart() {
    DataManager& data = Data();
    if (!RuleBook::IsStageOpen(Game(), data.curstage)) co_return;
    PlayClick();
    ShowLoading(true);

    const std::string key = fmt::format("Level{}", data.curstage);
    // The level loaded last is kept, so playing the same stage again skips the download.
    if (!data.LoadLevels || data.loadedStageKey != key) {
        engine::RemoteContent& content = data.world().Get<engine::RemoteContent>();
        // The old level is released and forgotten before the wait. If the new one fails to load,
        // no stale key is left to match, and the next press tries again.
        if (data.previousLevelHandle) content.Release(*data.previousLevelHandle);
        data.previousLevelHandle.reset();
        data.LoadLevels = {};
        data.loadedStageKey.clear();

        const engine::ContentHandle level = co_await content.Load(key);
        if (!level) {
            ShowLoading(false);
            co_return Toast("alert_stage_load");
        }
        data.LoadLevels = level.asset;
        data.previousLevelHandle = level;
        data.loadedStageKey = key;
    }
    // The loading popup stays up through the change of scene; LobbyManager::OnCreate hides it when
    // the lobby loads again.
    data.world().LoadScene("Stage");
}

void LobbyManager::NextPlanet() {
    PressFeedback(BtnNextPlanet);
    ShowLoading(true);
    // Captures nothing of the lobby, so the move is applied even if the lobby has gone; only the
    // redraw depends on it.
    const auto arrive = [](const DataInfo::SetCommonResult&) {
        Book().MoveToNextPlanet();
        Data().curstage = Game().curstage;
        ShowLoading(false);
    };
    CallAfter(kPlanetJourneySeconds, [this, arrive] {
        QueueWrite<DataInfo::SetCommonResult>(
            Data().url_planetMove, {},
            {.apply = arrive, .show = WhileAlive(&LobbyManager::Refresh), .failed = [] { ShowLoading(false); }});
    });
}
