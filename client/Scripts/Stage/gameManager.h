#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/World.h"

class CharacterMove;

namespace engine {
class Animation;
class Camera;
class FeedbackSet;
class Image;
struct AnimatorController;
}  // namespace engine

// The controller of one stage. It builds the stage from the level that the lobby loaded, runs the clock, keeps the
// run's score and life, fires the character's attacks and ends the stage. Each duty has a source file of its own, named
// beside its methods.
class gameManager : public engine::Component {
public:
    using Ref = engine::Handle<engine::Object>;
    using Prefab = engine::Prefab;

    static constexpr const char* kTopFace = "ReverseToTop";
    static constexpr float kBoosterSpeed = 8;

    static inline engine::Handle<gameManager> instance;

    // The clock and the endings: gameManager.cpp. The first ending stands; any later one is ignored.
    void stageClearAction();
    void PlayerDie();
    void PauseGame();
    void ResumeGame();
    void FeedbacksAction(int feedbacknum, float delay) { Run(FeedbacksIEnum(feedbacknum, delay)); }
    engine::Routine FeedbacksIEnum(int feedbacknum, float delay);
    std::string CountdownTimer(bool IsUpdate);
    int GetStageClear() const { return is_stageclear; }
    float getTotalSeconds() const { return m_TotalSeconds; }

    // Score, life, booster and drops: gameManagerScore.cpp. Nothing is earned after death.
    void AddScore(int num);
    void AddScoreMonster(int num);
    void AddCandy(int num);
    void AddStar(int num);
    void AddKillMonsterCount() { ++kill_monster_count; }
    void AddKillBossCount() { ++kill_boss_count; }
    void minusLife(int num);
    void plusLife(int num);
    void useBooster();
    void SpawnSugar();
    // `type` names the cause, and does not change the drop.
    void SpawnItemStar(std::string_view type, int itemCount, engine::Vec3 point);
    int getScore() const { return score; }
    int getAddSugar() const { return add_sugar; }
    int getAddCandy() const { return add_candy; }
    int getAddStar() const { return add_star; }
    int GetKillMonsterCount() const { return kill_monster_count; }
    int GetKillBossCount() const { return kill_boss_count; }

    // The character's attacks: gameManagerSkills.cpp. The gods': gameManagerGods.cpp.
    void skillAction(int skillType);
    void skillGodAction(int GodNo) { Run(SkillofGod(GodNo)); }

    // Set in the scene.
    Ref lifeText, scoreText, timerText, countDownStart, ResumePopup;
    engine::Handle<engine::Image> UI_boosterGage, UI_boosterBtn, UI_timerGage;
    engine::Handle<engine::Camera> cameraPlayer;
    engine::Asset<engine::AnimatorController> playerAnimatorController;
    std::vector<engine::Handle<engine::FeedbackSet>> Feedbacks;
    // The slot buttons are indexed by god number.
    std::vector<Prefab> GodSkillSlotUI, GodSpawnEffect, Effect_Hit;
    Prefab SkillLock, itemSugar, itemStar, Effect_BoosterOn, Effect_Heal;
    Prefab Effect_AttackMissile, Effect_AttackGuideMissile, Effect_AttackForward, Effect_AttackCircle,
        Effect_AttackTopDown;
    int spawnCount = 10;
    float missileInterval = 1, missileSpeed = 10;

    // The run, as the stage's other objects read and change it.
    Ref player, LevelClone;
    engine::Sound BGM_PlayMode, BGM_BossMode;
    int is_playing = 0, is_stageclear = 0, isBoosterOn = 0;
    bool gameovertoken = false, bossSpawn = false;
    float life = 0, life_total = 0;
    // From 0 to 100, one a second.
    float boosterGage = 0;
    float m_TotalSeconds = 0;

    // Which way the level cube lies, whether it is turning, and how many of a passage's four tunnel events have come.
    std::string roundRotationState = kTopFace;
    bool isRotateCubeAnimation = false;
    int isTunnelExitProccess = 0;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void RunClock();
    bool HasEnded() const { return ended_ || gameovertoken; }
    engine::Routine ShowEnding(std::string_view banner, bool clouded);
    void GameOverScore();

    // The set-up: gameManagerSetUp.cpp.
    void OnStart() override;
    void StartMusic();
    void PlaceLevel();
    void SetDefaultCharacter();
    void ApplyCharacterSkin(int clothNo);
    void SetPlayerVeil(engine::Object& avatar);
    void FillGodSlots();
    engine::Routine StartRoutine(engine::Vec3 startSpot);

    void ShowLife(bool bounce) const;
    void FillBoosterGage();
    engine::Routine Boost();
    engine::Routine DropStars(int count, engine::Vec3 point);
    engine::Routine TossStar(Ref star, engine::Vec3 target);

    void skillMissile();
    void skillGuideMissile();
    engine::Routine StrikeTargets(std::vector<Ref> targets, int damage, float scale);
    engine::Routine SkillAnimation(std::string trigger, bool upright, float seconds);
    engine::Object* PlaceAttack(const Prefab& attack, engine::Vec3 position, int damage, engine::Object* parent);
    void PoseAvatar(bool upright) const;
    // The point that far in front of the character.
    engine::Vec3 Ahead(float distance) const;

    engine::Routine SkillofGod(int GodNo);

    Ref bossGroup, myScore;
    Ref txt_mysugar_ingame, txt_mycandy_ingame, txt_mystar_ingame, txt_bestscore_ingame;
    engine::Handle<engine::Animation> timerWarning;
    engine::Handle<CharacterMove> character;
    int score = 0, add_sugar = 0, add_candy = 0, add_star = 0;
    int kill_monster_count = 0, kill_boss_count = 0;
    float temp_TotalSeconds = 0, periodtime = 0, boostertime = 0;
    float userSpeed = 1;
    float missileTimer = 0, guideMissileTimer = 0;
    engine::Vec3 spawnPoint{0};
    bool ended_ = false;
};

// The running stage's controller. Throws outside a stage.
inline gameManager& Stage() { return *gameManager::instance; }
