/*
 * Copies the finished run's figures from the stage controller, then shows and reports them.
 * OnStart must fill the members before it starts the star routine and queues the report, as both
 * read them. OnFrame counts the score up meanwhile, and the server's reply fills in the reward
 * texts. A rewarded video leads to a second request, with available_ads letting one through at a
 * time.
 */
#include "client/Scripts/Stage/Result/GameOverScoreManager.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/AudioManager.h"
#include "client/Scripts/Lib/CommonLibrary.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Rewards/QuestManager.h"
#include "client/Scripts/Shop/AdManager.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/services/RewardedVideo.h"

using namespace engine;
using DataInfo::GameDataResult;
using DataInfo::RewardStageDataResult;

ENGINE_COMPONENT(GameOverScoreManager, stars, effect_star1, effect_point1, effect_point2, effect_point3);
ENGINE_HANDLERS(GameOverScoreManager, ClickAdsRewardStage);

namespace {

// Counted by frames and not by time: a score of 1250 takes seven frames, the last adding only 50.
constexpr int kPointsPerFrame = 200;
// The three burst waits add up to 0.3 seconds, so the stars appear about 0.8, 1.3 and 1.8 seconds
// after the start.
constexpr float kFirstStarDelay = 0.5f, kBurstWaits[] = {0.05f, 0.05f, 0.2f}, kStarInterval = 0.2f, kBurstSpread = 3;
constexpr int kBonusIcons = 10;

}  // namespace

void GameOverScoreManager::OnEnable() {
    // Registered under this object, which is how OnDisable finds the entry to remove.
    AdManager::onRewarded.Add(*this, [this](const std::string& placement) { Server_AdverRewardStage(placement); });
}

void GameOverScoreManager::OnDisable() { AdManager::onRewarded.Remove(*this); }

void GameOverScoreManager::OnStart() {
    AudioManager::Instance->StopBGMSound();
    bestscore = world().Need("txt_bestscore_ingame");
    newbest = world().Need("newbest");
    txt_score = world().Need("txt_score");
    txt_cubesugar = world().Need("txt_cubesugar");
    txt_candycount = world().Need("txt_candycount");
    txt_clearbonus = world().Need("txt_clearbonus");
    txt_exp = world().Need("txt_exp");
    BtnAdver = world().Need("BtnAdver");

    const gameManager& run = Stage();
    is_stageclear = run.GetStageClear();
    getScore = run.getScore();
    getTotalSeconds = run.getTotalSeconds();
    getAddSugar = run.getAddSugar();
    getAddCandy = run.getAddCandy();
    getAddStar = run.getAddStar();
    starcount = Data().GetStarByScore(getScore);

    // Read before this run is reported, so the score is compared with the record as it stood.
    const int best = Game().BestScore(Data().curstage);
    newbest->SetActive(best < getScore);
    // With a new best the text starts at 0, as OnFrame then counts it up along with the score.
    // Equalling the record does not count as a new best.
    SetText(bestscore, best < getScore ? "0" : FormatGrouped(best));
    SetText(txt_score, "0");
    BtnAdver->SetActive(CanOfferVideo());
    Run(ShowStars());
    Server_saveDataGameOver();
}

void GameOverScoreManager::OnFrame() {
    scoretemp = std::min(scoretemp + kPointsPerFrame, getScore);
    SetText(txt_score, FormatGrouped(scoretemp));
    // The badge's active state, set in OnStart, also serves as the flag for a new best.
    if (newbest->activeSelf()) SetText(bestscore, FormatGrouped(scoretemp));
}

Routine GameOverScoreManager::ShowStars() {
    // starcount must not go above 3, the number of points here.
    const Ref points[] = {effect_point1, effect_point2, effect_point3};
    co_await Seconds{kFirstStarDelay};
    for (int star = 0; star < starcount; ++star) {
        for (const float wait : kBurstWaits) {
            // The point is read again for each burst. The offsets run from 0 to 3 along x and z,
            // and the height is always 0.
            const Vec3 point = points[star]->Position();
            world().Instantiate(effect_star1, {point.x + random().Range(0, kBurstSpread), 0,
                                               point.z + random().Range(0, kBurstSpread)});
            co_await Seconds{wait};
        }
        // The children count from 1 and the loop from 0, so star 0 shows "star1".
        stars->Child("star" + std::to_string(star + 1))->SetActive(true);
        co_await Seconds{kStarInterval};
    }
}

void GameOverScoreManager::Server_saveDataGameOver() {
    // All of it is taken now: the player may be in another stage by the time the report is sent or answered.
    const int stage = Data().curstage;
    const bool cleared = is_stageclear == 1;
    const int monsters = Stage().GetKillMonsterCount(), bosses = Stage().GetKillBossCount();
    const Form form{{"getScore", getScore},
                    {"totalSeconds", FormatGeneral(getTotalSeconds)},
                    {"is_stageclear", is_stageclear},
                    {"getCube", getAddSugar},
                    {"getCandy", getAddCandy},
                    {"getStar", getAddStar},
                    {"killMonsterCount", monsters},
                    {"killBossCount", bosses},
                    {"curstage", stage},
                    {"stage", Game().stage},
                    {"tutorial", Game().tutorial}};
    // Holds copies and touches no member, so it does not need this screen to exist. ShowRewards
    // does, and therefore goes through WhileAlive.
    const auto book = [=](GameDataResult result) {
        // A run without kills counts as zero for the quests, whatever number the reply carries.
        if (monsters == 0) result.killMonsterCount = 0;
        if (bosses == 0) result.killBossCount = 0;
        QuestManager::instance->Count(Book().FinishStage(stage, cleared, result));
        RefreshTopBar();
    };
    QueueWrite<GameDataResult>(Data().url_saveDataGameOver, form,
                               {.apply = book, .show = WhileAlive(&GameOverScoreManager::ShowRewards)});
}

void GameOverScoreManager::ShowRewards(const GameDataResult& result) {
    SetText(txt_cubesugar, std::to_string(result.getCube));
    // The bonus repeats the reply's cube figure when the stage was cleared, and is 0 otherwise.
    SetText(txt_clearbonus, std::to_string(is_stageclear == 1 ? result.getCube : 0));
    SetText(txt_candycount, std::to_string(result.getCandy));
    SetText(txt_exp, std::to_string(result.earnedExp));
}

bool GameOverScoreManager::CanOfferVideo() const {
    // The run's own cubes are tested, not those in the server's reply, so the offer can be made
    // before the reply comes.
    return getAddSugar >= RuleBook::kMinCubesForVideoBonus && world().Get<RewardedVideo>().IsReady();
}

void GameOverScoreManager::ClickAdsRewardStage() {
    // Asked again on the click, since the video may no longer be ready although the button was
    // shown.
    if (!CanOfferVideo()) return;
    BtnAdver->SetActive(false);
    world().Get<RewardedVideo>().Show("stage_reward");
}

void GameOverScoreManager::Server_AdverRewardStage(const std::string& placementName) {
    // Without network the queue says so, and gives the offer back like any other failure.
    if (!std::exchange(available_ads, false)) return;
    // Captures nothing, so the currencies can be credited even when the screen has gone; only the
    // icons and the button depend on it.
    const auto credit = [](const RewardStageDataResult& bonus) {
        Credit(Currency::kSugar, bonus.countSugar);
        Credit(Currency::kCandy, bonus.countCandy);
        RefreshTopBar();
    };
    QueueWrite<RewardStageDataResult>(
        Data().url_saveDataAdverStageOver,
        {{"getCube", getAddSugar}, {"getCandy", getAddCandy}, {"placement_name", placementName}},
        {.apply = credit,
         .show = WhileAlive(&GameOverScoreManager::ShowVideoBonus),
         .failed = WhileAlive(&GameOverScoreManager::Reopen)});
}

void GameOverScoreManager::ShowVideoBonus() {
    // Runs the reward animation once for each currency, with ten icons each, however much was
    // paid.
    for (const int type : {Currency::kSugar, Currency::kCandy}) {
        CommonLibrary::instance->AnimationRewarded(type, world().Find("UI_GameOverScore"), kBonusIcons);
    }
    available_ads = true;
}

void GameOverScoreManager::Reopen() {
    available_ads = true;
    // The button comes back only if the conditions still hold at this moment.
    BtnAdver->SetActive(CanOfferVideo());
}
