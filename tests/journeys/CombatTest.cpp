/*
 * Fights stages through the driver's text commands, then checks the result in the client's own
 * objects. Two of the four journeys start from the rich save that Veteran builds, and the other
 * two write a short one in place. The stage to enter comes from the save or from Data().curstage,
 * so the first journey moves on to a second stage by changing that field before EnterStage.
 */
#include <fmt/core.h>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/AudioManager.h"
#include "client/Scripts/Stage/Combat/GodSkillDamageController.h"
#include "client/Scripts/Stage/gameManager.h"
#include "tests/support/Journey.h"

namespace {

// A strong player in front of that stage, who owns every god and has these three with them.
std::string Veteran(int stage, std::initializer_list<int> equipped) {
    std::string gods;
    // The rows run from 0 to 12, with a comma before each but the first. The comparison prints as
    // true or false, which is valid JSON, so {2, 6, 10} equips just those three.
    for (int no = 0; no <= 12; ++no) {
        gods += fmt::format(R"({}{{"no": {}, "exp": 9000, "equip": {}}})", no ? "," : "", no,
                            std::ranges::count(equipped, no) > 0);
    }
    return fmt::format(
        R"({{"tutorial": 27, "curstage": {}, "stage": 10, "stageClear": [1, 1, 1, 1, 1, 1, 1, 1, 1], "userExp": 99999,
        "userHpLevelExp": 99999, "godInven": [{}], "skillInven": [{{"no": 100}}, {{"no": 101}}, {{"no": 102}}, {{"no": 200}}]}})",
        stage, gods);
}

// Whether a source of the sound service's pool plays that clip.
bool PoolPlays(const engine::Sound& clip) {
    return std::ranges::any_of(AudioManager::Instance->audioSources,
                               [&](const auto& source) { return source->clip == clip && source->IsPlaying(); });
}

TEST_F(journey, combat) {
    LaunchInWorld(Veteran(10, {2, 6, 10}));
    EnterStage();
    std::string faces;
    for (bool ended = false; !ended;) {
        // The state is read before each slice and added only when it differs from the last one.
        // Two slices in ReverseToTop and one in TopToDown give "ReverseToTop TopToDown ", which
        // lets the checks below look for a turn there and back.
        const std::string face = Stage().roundRotationState + ' ';
        if (!faces.ends_with(face)) faces += face;
        ended = Play("autoplay 2")["ended"].AsBool();
    }
    EXPECT_THAT(faces, testing::HasSubstr("ReverseToTop TopToDown ReverseToTop"));
    EXPECT_THAT(faces, testing::HasSubstr("ReverseToTop TopToRight ReverseToTop"));
    EXPECT_EQ(Stage().GetKillBossCount(), 1);
    Play("wait 0.5");
    Settle();
    EXPECT_TRUE(Game().IsCleared(10));

    Play("tap BtnHome\nuntil-scene World");
    Data().curstage = 5;
    EnterStage();
    EXPECT_FALSE(world().FindWithTag("Boss"));
    EXPECT_TRUE(Play("autoplay")["cleared"].AsBool());
    Play("wait 0.5");
    Settle();
    // One boss from stage 10 and one from stage 5. Stage 5 had none at its start, so its boss must
    // have appeared and fallen during the autoplay.
    EXPECT_EQ(Game().killBossTotal, 2);
}

TEST_F(journey, combat_boss_gate) {
    LaunchInWorld(R"({"tutorial": 27, "curstage": 5, "stageClear": [1, 1, 1, 1]})");
    EnterStage();
    const engine::Object& bear = *Stage().LevelClone->Child("BossGroup/Bear");
    Stage().player->SetPosition(world().Need("BossGate")->Position() + engine::kUp);
    Play("wait 0.1");
    EXPECT_FALSE(IsShown("BossGate"));
    ASSERT_TRUE(bear.IsActive());
    // The bear lands in its dust, which has no other source.
    const engine::Object* dust = world().Find("Landing(Clone)");
    ASSERT_TRUE(dust);
    EXPECT_LT(engine::Distance(dust->Position(), bear.Position()), 0.5f);
}

TEST_F(journey, combat_summons) {
    for (const auto gods : {std::array{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}, {10, 11, 12}}) {
        // A directory for each set, from0 to from10, keeps the saves of one round out of the next.
        options.dataDirectory = folder.path() + "/from" + std::to_string(gods[0]);
        LaunchInWorld(Veteran(1, {gods[0], gods[1], gods[2]}));
        EnterStage();
        const AudioManager& audio = *AudioManager::Instance;
        Play("key 2\nwait 0.1");
        EXPECT_TRUE(PoolPlays(audio.SFX_SkillSounds.at(3))) << "the heal";
        for (const int god : gods) {
            const std::string number = std::to_string(god);
            Play("tap BtnGod" + number + "(Clone)\nuntil LumaGlade_God_" + number + "(Clone) 1");
            EXPECT_TRUE(PoolPlays(audio.SFX_SkillSounds.at(6))) << "god " << god << " arrives";
            Play("until Skill" + number + "(Clone) 2");
        }
        // Long enough for all three summons to end, so a damage controller or god still present
        // has outstayed its time.
        Play("wait 25");
        EXPECT_FALSE(world().Find<GodSkillDamageController>());
        for (const int god : gods) EXPECT_FALSE(IsShown("LumaGlade_God_" + std::to_string(god) + "(Clone)"));
    }
}

TEST_F(journey, combat_death) {
    LaunchInWorld(R"({"tutorial": 27, "curstage": 5, "stageClear": [1, 1, 1, 1], "godInven": [{"no": 0}]})");
    EnterStage();
    // A new player who flies on and on into whatever is there.
    for (int second = 0; second < 120 && !IsShown("stagefail"); ++second) {
        if (const engine::Object* monster = world().FindWithTag("Monster")) {
            // Put back beside a monster every second, the player keeps taking hits. Without a
            // monster the second just passes, and the loop gives up after 120.
            Stage().player->SetPosition(monster->Position() + engine::Vec3{0.8f, 1, 0});
        }
        Play("wait 1");
    }
    Play("until stagefail 1\nuntil UI_GameOverScore\nwait 0.5");
    Settle();
    EXPECT_FALSE(Game().IsCleared(5));
}

}  // namespace
