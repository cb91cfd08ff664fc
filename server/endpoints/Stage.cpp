/*
 * Books finished stages and what follows from them: the bonus for watching a video, rewards for
 * scores, the move to the next planet, and tutorial progress. The client reports each run, so
 * GameOver holds the figures to the economy's limits before booking them. It also leaves the run's
 * cubes and candy in the account as unpaidRun, which VideoBonus later uses up.
 */
#include <algorithm>
#include <utility>

#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

using namespace DataInfo;

constexpr int kLastTutorialStep = 999;

int EarnedExp(const StageEconomy& economy, int stage, bool cleared, const GameDataResult& run) {
    // With clearExp 100 and 10 more per stage, clearing stage 3 earns 130 before score and kills
    // are added. A failed run still earns for those.
    return (cleared ? economy.clearExp + economy.clearExpPerStage * stage : 0) + run.getScore / economy.scorePerExp +
           run.killMonsterCount * economy.expPerMonster + run.killBossCount * economy.expPerBoss;
}

GameDataResult GameOver(Call& call) {
    const Request& form = call.request;
    const StageEconomy& economy = call.economy.stage;
    const int stage = form.Int("curstage", 1, kStageCount);
    const bool cleared = form.Flag("is_stageclear");
    const int cubes = form.Int("getCube", 0, economy.maxCubes);
    // The seconds are not kept; they are read only to hold the report to the time limit.
    form.Float("totalSeconds", 0, static_cast<float>(economy.maxSeconds));
    // Clearing multiplies the cubes: 40 with a factor of 2 are booked as 80.
    GameDataResult run{.getCube = cleared ? cubes * economy.clearCubeFactor : cubes,
                       .getCandy = form.Int("getCandy", 0, economy.maxItems),
                       .getStar = form.Int("getStar", 0, economy.maxItems),
                       .getScore = form.Int("getScore", 0, economy.maxScore),
                       .killMonsterCount = form.Int("killMonsterCount", 0, economy.maxItems),
                       .killBossCount = form.Int("killBossCount", 0, economy.maxItems)};
    // The experience is worked out from the score and kills in run, so these must be filled in
    // first.
    run.earnedExp = EarnedExp(economy, stage, cleared, run);
    Require(RuleBook::IsStageOpen(call.data, stage), kNotEarned);

    call.data.tutorial = form.Int("tutorial", 0, kLastTutorialStep);
    call.Count(call.Book().FinishStage(stage, cleared, run));
    // The cubes are kept as reported, without the clear factor, so the video bonus does not
    // multiply on top of it.
    call.account.unpaidRun = {cubes, run.getCandy};
    return run;
}

RewardStageDataResult VideoBonus(Call& call) {
    // Taking the run out and leaving an empty one in its place lets a run earn the bonus only
    // once.
    const UnpaidRun run = std::exchange(call.account.unpaidRun, {});
    Require(run.cubes >= RuleBook::kMinCubesForVideoBonus, kNotEarned);
    const RewardStageDataResult bonus{.countSugar = run.cubes * call.economy.stage.videoCubeFactor,
                                      .countCandy = run.candy * call.economy.stage.videoCandyFactor};
    Currency::Credit(call.data, Currency::kSugar, bonus.countSugar);
    Currency::Credit(call.data, Currency::kCandy, bonus.countCandy);
    return bonus;
}

SetCommonCountResult ScoreReward(Call& call) {
    const int stage = call.request.Int("stage", 1, kStageCount);
    const std::span<const RewardEntry> ladder = call.rules.ScoreLadder(stage);
    // Steps count from 0, and the upper bound keeps the index inside this stage's ladder.
    const int step = call.request.Int("reward_idx", 0, static_cast<int>(ladder.size()) - 1);
    Require(call.data.BestScore(stage) >= ladder[step].score, kNotEarned);
    // Each step is claimed on its own, so a high score can collect the lower steps in any order.
    Require(std::ranges::count(call.data.rewardCompleteMode1, StageRewarded{stage, step, 1}) == 0, kAlreadyHad);
    call.Book().ClaimStageReward(stage, step, ladder[step].candy);
    return {.count = ladder[step].candy};
}

SetCommonResult PlanetMove(Call& call) {
    Require(RuleBook::IsPlanetCleared(call.data), kNotEarned);
    call.Book().MoveToNextPlanet();
    return {};
}

SetCommonResult TutorialUpdate(Call& call) {
    call.data.tutorial = call.request.Int("tutorial", 0, kLastTutorialStep);
    return {};
}

}  // namespace

std::vector<Route> StageRoutes() {
    return {
        {&ApiEndpoints::url_saveDataGameOver, "stage/report", GameOver},
        {&ApiEndpoints::url_saveDataAdverStageOver, "stage/videobonus", VideoBonus},
        {&ApiEndpoints::url_saveDataRewardStage, "stage/scorereward", ScoreReward},
        {&ApiEndpoints::url_planetMove, "stage/nextplanet", PlanetMove},
        {&ApiEndpoints::url_tutorialUpdate, "stage/tutorial", TutorialUpdate},
    };
}

}  // namespace server
