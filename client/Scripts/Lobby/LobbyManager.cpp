/*
 * Draws the lobby from the saved game and the selected stage, Data().curstage. Refresh redraws the
 * whole of it when the lobby is enabled; UpdateUI, its middle part, also serves a step to another
 * stage. UpdateUI derives stageNumInGroup, the stage's place on its planet, which the arrows and
 * the planet's turn rely on, so it runs before the arrows are set. The quest mark can be redrawn
 * alone.
 */
#include "client/Scripts/Lobby/LobbyManager.h"

#include <fmt/core.h>

#include "client/Scripts/Data/Model/Quests.h"
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/CommonLibrary.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Lobby/CostumePreview.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(LobbyManager, txt_stage_level, txt_bestcore, imgStar1, imgStar2, imgStar3, clearMarks, btnNext,
                 btnPrev, planetsTransform, effectsTransform, StageLevel, PlayStage, BtnNextPlanet, reward_popup,
                 BtnPlay, PlayerParent, SkillLock, DailyQuestPanel, AchievementPanel, BeforeAccountLink,
                 AfterAccountLink, AppleLogin, DeleteConfirmPopup1, DeleteConfirmPopup2, fixedPlanetRotations,
                 animationDuration);
ENGINE_HANDLERS(LobbyManager, BtnNextStage, BtnPrevStage, BtnStageLevel, BtnPlayStage, StageStart, NextPlanet,
                OnDailyQuestView, OnAchievementQuestView);

namespace {

constexpr size_t kLobbyTune = 1;

// The steps up to this one lead through the first stage, and begin again unless it has been cleared.
constexpr int kStepAfterFirstStage = 8;
// A step that points into a screen which is no longer open, and the step that takes its place.
constexpr std::pair<int, int> kTutorialResumes[] = {{9, 8},   {10, 11}, {12, 11}, {13, 11}, {15, 14},
                                                    {16, 17}, {18, 17}, {19, 20}, {22, 21}, {23, 24}};

const engine::Color kCleared{1, 0, 0, 1}, kNotCleared{0.85f, 0.85f, 0.85f, 1};
const engine::Color kLitStar{1, 1, 1, 1}, kUnlitStar{0, 0, 0, 0.4f};

constexpr const char* kGodSlots[] = {"SkillSlotGod1", "SkillSlotGod2", "SkillSlotGod3"};

void Tint(const LobbyManager::Images& images, engine::Color color) {
    for (const auto& image : images) image->color = color;
}

// An index that no child has hides them all.
void ShowOnlyChild(const engine::Object& parent, int index) {
    for (int i = 0; i < std::ssize(parent.children()); ++i) parent.ChildAt(i)->SetActive(i == index);
}

}  // namespace

// Step 5 gives 0 in either case; step 8 gives 0 until the first stage is cleared and stays 8
// afterwards. The table is applied once and without a look at the stage, so 9 becomes 8. A
// negative step, or one that the table does not list, comes back unchanged.
int LobbyManager::NormalisedTutorialStep(int step, bool firstStageCleared) {
    if (step >= 0 && (step < kStepAfterFirstStage || (step == kStepAfterFirstStage && !firstStageCleared))) return 0;
    for (const auto& [found, resumed] : kTutorialResumes) {
        if (step == found) return resumed;
    }
    return step;
}

void LobbyManager::OnCreate() {
    CommonLibrary::instance->UI_InfoPopUpShow("UI_Loading", false);
    Game().tutorial = NormalisedTutorialStep(Game().tutorial, Game().IsCleared(1));
    Data().AchievementListUpdate();
}

void LobbyManager::OnEnable() {
    RefreshTopBar();
    AudioManager::Instance->PlayBGMSound(AudioManager::Instance->BGM_Sounds.at(kLobbyTune));
    Refresh();
}

void LobbyManager::OnDisable() {
    // The lobby can be disabled when the audio manager has already gone, so the instance is tested
    // first.
    if (AudioManager::Instance) AudioManager::Instance->StopBGMSound();
}

void LobbyManager::Refresh() {
    // A reply may find the lobby hidden; it is refreshed when it is shown again.
    if (!IsLive()) return;
    SetDefaultCharacter();
    initPlanet();
    // AnimatePlanet starts nothing while isAnimating is set, and a stopped turn does not reach its
    // own line that clears the flag. Both steps must therefore come before UpdateUI, or the planet
    // would stay at its old angle and the arrows would stop answering.
    Stop(planetTurn_);
    isAnimating = false;
    UpdateUI();
    initStageSelectBtn();
    QuestCompleteCheck();
}

void LobbyManager::SetDefaultCharacter() { ShowWornCostume(PlayerParent); }

void LobbyManager::initPlanet() {
    ShowOnlyChild(*planetsTransform, Game().planet);
    ShowOnlyChild(*effectsTransform, Game().planet);
}

void LobbyManager::UpdateUI() {
    const DataInfo::GameData& game = Game();
    const int stage = Data().curstage;
    const StageGroup stageGroup = RuleBook::CalculateStageGroup(stage);
    stageNumInGroup = stageGroup.stage;
    SetText(txt_stage_level, fmt::format("{}-{}", game.planet + 1, stageNumInGroup));
    BtnNextPlanet->SetActive(Data().IsStageWithinMax());
    Tint(clearMarks, game.IsCleared(stage) ? kCleared : kNotCleared);

    SetText(txt_bestcore, CommonLibrary::FormatNumberABC(game.BestScore(stage)));
    int stars = Data().GetStarByScore(game.BestScore(stage));
    // The counter drops with each test: for two stars it reads 2, 1 and 0, so the first two are
    // lit and the third is dimmed.
    for (const Images* star : {&imgStar1, &imgStar2, &imgStar3}) Tint(*star, stars-- > 0 ? kLitStar : kUnlitStar);

    AnimatePlanet(game.planet, stageNumInGroup);
    const engine::Object* spots = planetsTransform->Child(fmt::format("P{}/Stage", game.planet + 1));
    for (int spot = 1; spot <= std::ssize(spots->children()); ++spot) {
        // The spots are looked up by name, so their order in the tree does not matter, but the
        // names must run from L1 up to the number of children without a gap.
        spots->Child(fmt::format("L{}", spot))->ChildAt(0)->Child("On")->SetActive(spot == stageNumInGroup);
    }
    InitializeGodSkills();
}

void LobbyManager::InitializeGodSkills() {
    for (int slot = 0; slot < std::ssize(godSlots_); ++slot) {
        godSlots_[slot] = world().Need(kGodSlots[slot]);
        // This runs again on every stage step, so a slot is emptied before it is filled; otherwise
        // locks and icons would pile up in it.
        ResetSkillSlot(*godSlots_[slot]);
        if (!RuleBook::IsGodSlotOpen(Game(), slot)) SetLockUI(*godSlots_[slot]);
    }
    std::vector<int> equipped;
    for (const DataInfo::GodInven& god : Game().safe_godInven()) {
        if (god.equip) equipped.push_back(god.no);
    }
    UpdateSkillSlotUI(equipped);
}

void LobbyManager::SetLockUI(engine::Object& slot) {
    if (engine::Object* lock = world().Instantiate(SkillLock, &slot)->FindChild("lock")) lock->SetActive(true);
}

void LobbyManager::UpdateSkillSlotUI(const std::vector<int>& godNumbers) {
    // Gods take the slots from the first on, in inventory order, whichever slots are locked. Those
    // beyond the third are left out, and one without a lobby prefab leaves its slot empty.
    for (size_t slot = 0; slot < std::min(godNumbers.size(), godSlots_.size()); ++slot) {
        const GodObjectPair* row = Data().FindGodObjects(godNumbers[slot]);
        if (row && row->GodSkillLobby) world().Instantiate(row->GodSkillLobby, godSlots_[slot]);
    }
}

void LobbyManager::QuestCompleteCheck() {
    if (const engine::Object* button = world().Find("btn_quest")) {
        button->Child("img_exclamationmark")->SetActive(Quests::AnyClaimable(Data(), Game()));
    }
}

void LobbyManager::RefreshQuestBadge() {
    if (LobbyManager* lobby = Data().world().Find<LobbyManager>()) lobby->QuestCompleteCheck();
}

void LobbyManager::OnDailyQuestView() {
    PlayClick();
    AchievementPanel->SetActive(false);
    DailyQuestPanel->SetActive(true);
}

void LobbyManager::OnAchievementQuestView() {
    PlayClick();
    DailyQuestPanel->SetActive(false);
    AchievementPanel->SetActive(true);
}
