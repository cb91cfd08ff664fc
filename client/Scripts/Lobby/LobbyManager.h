#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace engine {
class Image;
}

// The controller of the lobby in "World". It shows the planet with the selected stage, that stage's records, the
// equipped gods and the quest badge, and it starts stages. Each duty has a source file of its own.
class LobbyManager final : public engine::Component {
public:
    using ObjectHandle = engine::Handle<engine::Object>;
    using Images = std::vector<engine::Handle<engine::Image>>;

    // What the lobby shows: LobbyManager.cpp.
    void SetDefaultCharacter();
    void QuestCompleteCheck();
    // The same for a reply, which may come when no lobby is shown.
    static void RefreshQuestBadge();
    void OnDailyQuestView();
    void OnAchievementQuestView();
    // The step from which the tutorial can go on when the lobby loads.
    static int NormalisedTutorialStep(int step, bool firstStageCleared);

    // Choosing and starting a stage: LobbyManagerStages.cpp.
    void BtnNextStage() { StepStage(*btnNext, 1); }
    void BtnPrevStage() { StepStage(*btnPrev, -1); }
    void BtnStageLevel();
    void BtnPlayStage();
    void StageStart();
    void NextPlanet();

    // The settings screen: LobbyManagerSettings.cpp.
    void AccountLinkUIUpdate();
    engine::Routine AccountLinkGoogle();
    void AccountLinkApple();
    void LogOutPopup() {}
    void LogOutAction() {}
    void DeleteAccountPopup();
    void DeleteAccountPopupAgain();
    void DeleteAccountAction();
    // DataManager runs these two, so that what the server has done takes effect even if the lobby has gone.
    engine::Routine ServerAccountLink(int provider, std::string provider_id, std::optional<std::string> user_email);
    static engine::Routine ServerAccountDelete();
    void GetCouponInput();
    void OnPrivacyWebLink();
    void OnAgreeWebLink();
    void OnRequestWebLink();
    void SetVeilView(bool value);
    void SetDamageView(bool value);
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    void SetLanguage(const std::string& code);
    void UI_InfoPopUpShow(const std::string& name);

    ObjectHandle txt_stage_level, txt_bestcore;
    Images imgStar1, imgStar2, imgStar3, clearMarks;
    ObjectHandle btnNext, btnPrev;
    ObjectHandle planetsTransform, effectsTransform;
    ObjectHandle StageLevel, PlayStage, BtnNextPlanet;
    ObjectHandle reward_popup, BtnPlay;
    ObjectHandle PlayerParent;
    engine::Prefab SkillLock;
    ObjectHandle DailyQuestPanel, AchievementPanel;
    ObjectHandle BeforeAccountLink, AfterAccountLink, AppleLogin, DeleteConfirmPopup1, DeleteConfirmPopup2;
    // The Euler angles that bring each stage of a planet to the front.
    std::array<engine::Vec3, 10> fixedPlanetRotations{{{0, 0, 25},
                                                       {42.4f, 52.11f, 53.51f},
                                                       {12.64f, 69.7f, 82},
                                                       {49.516f, 75.928f, 113.221f},
                                                       {10.843f, 110.623f, 134.008f},
                                                       {34.722f, 102.57f, 168.224f},
                                                       {-36.574f, 105.207f, 192.474f},
                                                       {-79.565f, 29.895f, 266.434f},
                                                       {-48.255f, -20.412f, 321.678f},
                                                       {-15.58f, -23.693f, 336.52f}}};
    float animationDuration = 2;

private:
    void OnCreate() override;
    void OnStart() override { AccountLinkUIUpdate(); }
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void initPlanet();
    void UpdateUI();
    void InitializeGodSkills();
    static void ResetSkillSlot(engine::Object& slot) { slot.DestroyChildren(); }
    void SetLockUI(engine::Object& slot);
    void UpdateSkillSlotUI(const std::vector<int>& godNumbers);

    void initStageSelectBtn();
    void StepStage(const engine::Object& button, int step);
    void AnimatePlanet(int planetIndex, int stageIndex);
    engine::Routine EaseOutAnimation(ObjectHandle target, engine::Quat startRotation, engine::Quat targetRotation,
                                     float duration);
    void StagePopupLoad();
    static engine::Routine StageCheckAndStart();

    std::array<ObjectHandle, 3> godSlots_;
    bool isAnimating = false;
    engine::RoutineId planetTurn_ = 0;
    int stageNumInGroup = 1;
};
