/*
 * Drives the game through launches, restarts and scripted commands, and ends a test at the first
 * step that fails. Launch replaces the driver on the same data folder, and the other ways into the
 * game build on it. Play and PlayUntil turn a refused command or a timeout into Abandon, which
 * takes a picture and throws. TearDown closes with CompareWithServer, which restarts the game and
 * sets what the client had in memory against what the server gives back.
 */
#include "tests/support/Journey.h"

#include <fmt/core.h>
#include <sstream>

#include "client/Scripts/Data/Model/Quests.h"
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Data/ServerQDataManager.h"
#include "engine/ui/RectTransform.h"
#include "server/GameServer.h"

namespace {

// The game data without what the client sets alone, and without counters that only lead up to a claim.
engine::Value Comparable(DataInfo::GameData data, const std::string& serverTime) {
    // Both sides of the comparison get the same time before the daily reset, so that a difference
    // in time alone cannot set them apart.
    data.serverCurrentTime = serverTime;
    Quests::ResetDailyIfDue(Data(), data);
    std::erase_if(data.questDailyInven, [](const auto& quest) { return !quest.rewarded; });
    for (auto& quest : data.questDailyInven) quest.count = 0;
    std::erase_if(data.achievementProgress, [](const auto& achievement) { return !achievement.rewarded; });
    for (auto& achievement : data.achievementProgress) achievement.currentCount = 0;
    // The order of the achievements carries no meaning here, but would show in the JSON.
    std::ranges::sort(data.achievementProgress, {}, &DataInfo::AchievementProgress::achievementId);

    engine::Value fields = engine::Value::ParseJson(ToJson(data), "game data");
    for (const char* key :
         {"tutorial", "stage", "userAge", "dailyReward", "lastDailyQuestResetTime", "islandCubeGetCount",
          "islandLastUpdateTime", "islandProductionCubeCount", "islandLastCubePerMinute"}) {
        fields.Erase(key);
    }
    return fields;
}

// Journeys begin at noon, when it is day in the stages and on the island and no daily reset is near, so that their
// outcome does not depend on when they are run.
std::chrono::seconds UntilNoon() {
    using namespace std::chrono;
    const auto now = floor<seconds>(system_clock::now());
    // Noon of the next day in UTC: from 15:00 that is 21 hours ahead, from midnight 36. The offset
    // is always more than 12 hours, so the clock never starts in the past.
    return floor<days>(now) + hours(36) - now;
}

}  // namespace

// Warnings are kept globally, so those of an earlier test must go before TearDown looks for any.
journey::journey() : options{.dataDirectory = folder.path(), .seed = 1} { engine::ClearWarnings(); }

void journey::TearDown() {
    if (compareAtEnd && !HasFailure()) CompareWithServer();
    // The driver goes first, so that warnings raised while the game shuts down count as well.
    driver.reset();
    EXPECT_THAT(engine::Warnings(), testing::IsEmpty());
}

void journey::Launch() {
    // A restart keeps the offset of the running game, so that its clock does not jump between
    // launches.
    options.clockOffset = driver ? driver->session().clockOffset() : UntilNoon();
    // Another server keeps the real time, and refuses a signature made at any other.
    if (!options.serverUrl.empty()) options.clockOffset = {};
    // The old game must have let go of the data folder before the new one opens it.
    driver.reset();
    driver = std::make_unique<drive::Driver>(options);
}

void journey::LaunchInWorld(std::string_view fixtureJson) {
    constexpr int kTutorialEnd = 27;
    engine::Value fixture = engine::Value::ParseJson(fixtureJson, "fixture");
    if (!fixture.Has("tutorial")) fixture.Set("tutorial", kTutorialEnd);
    folder.Write("fixture.json", fixture.ToJson());
    options.fixtureFile = folder.path() + "/fixture.json";
    RestartInWorld();
    // The fixture serves this launch alone; later ones go on with the stored account.
    options.fixtureFile.clear();
}

void journey::RestartInWorld() {
    if (driver) Settle();
    Launch();
    if (!driver->EnterWorld()) Abandon("the stored account did not reach the lobby");
}

void journey::GiveConsent() {
    Play("until AgeHandle\n wait 0.5");
    const engine::Vec2 at = world().Need("AgeHandle")->Need<engine::RectTransform>().ScreenCenter();
    // A drag from the handle's centre to 300 to its right, in two moves before the finger lifts.
    const auto touch = [&](const char* phase, float dx) {
        return fmt::format("touch {} {} {}\n", phase, at.x + dx, at.y);
    };
    Play(touch("down", 0) + touch("move", 100) + touch("move", 300) + touch("up", 300) + R"(
        tap BtnContinue
        wait 0.5
        tap CheckBoxAgree
        tap CheckBoxPrivacy
        tap BtnAgree
        until AutoServerSelect)");
}

void journey::EnterStage() { Play("wait 0.5\ntap PlayStage\nwait 0.5\ntap BtnPlay\nuntil-scene Stage\nuntil countgo"); }

void journey::Settle() {
    // Held by reference, so that each check sees the current instance. A missing queue or a game
    // that has quit also ends the wait, as no answer would come.
    const auto& queue = ServerQDataManager::instance;
    PlayUntil("the writes are answered", [&] { return !queue || queue->IsIdle() || world().HasQuit(); });
}

server::Service& journey::Server() { return driver->session().server()->GetService(); }

void journey::CompareWithServer() {
    if (!driver || !DataManager::instance || !Data().gameData() || Data().userData().userToken.empty()) return;
    // Queued writes must reach the server before the copy is taken, and the copy must exist before
    // Launch destroys the game that holds the data.
    Settle();
    const DataInfo::GameData played = Game();
    Launch();
    PlayUntil("the account signs in again", [] { return DataManager::instance && Data().gameData(); });

    // Both sides use the time of the new sign-in. Only the keys that the server's side has are
    // compared.
    const engine::Value onClient = Comparable(played, Game().serverCurrentTime);
    const engine::Value onServer = Comparable(Game(), Game().serverCurrentTime);
    for (const auto& [key, value] : onServer.Members()) {
        EXPECT_EQ(onClient[key].ToJson(), value.ToJson()) << "the client and the server disagree on " << key;
    }
}

engine::Value journey::Play(const std::string& commands) {
    engine::Value answer;
    std::istringstream lines(commands);
    // Skipping white space first allows indented scripts and blank lines.
    for (std::string line; std::getline(lines >> std::ws, line);) {
        answer = driver->Execute(line);
        if (!answer["ok"].AsBool()) Abandon(line + ": " + answer["error"].AsText());
    }
    CheckTexts();
    return answer;
}

void journey::PlayUntil(const std::string& what, const std::function<bool()>& condition, float seconds) {
    if (!driver->RunUntil(condition, seconds)) Abandon("waited in vain until " + what);
}

std::string journey::TextOf(const std::string& path) {
    const engine::Value tree = Play("tree \"" + path + '"');
    for (const engine::Value& object : tree["objects"].Items()) {
        if (object.Has("text")) return object["text"].AsText();
    }
    Abandon(path + " shows no text");
}

void journey::Abandon(const std::string& reason) {
    const std::string picture =
        testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
    // Execute is called directly, because Play would come back here if the picture failed.
    // GoogleTest records the exception as a failure and still runs TearDown, which then skips the
    // comparison.
    driver->Execute("shot \"" + picture + '"');
    throw std::runtime_error(reason + " (see " + picture + ")");
}

void journey::CheckTexts() {
    // Not through Play, which calls this method. The failures are not fatal, so every missing text
    // gets reported.
    const engine::Value tree = driver->Execute("tree");
    for (const engine::Value& object : tree["objects"].Items()) {
        if (object.Has("text") && object["text"].AsText().find("Localized text not found") != std::string::npos) {
            ADD_FAILURE() << "a text is missing at " << object["path"].AsText();
        }
    }
}
