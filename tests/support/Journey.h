#pragma once

#include <gmock/gmock.h>
#include <memory>

#include "tests/engine/TestWorld.h"
#include "tools/drive/Driver.h"

namespace server {
class Service;
}

// A test that plays the real game through the driver, in a new data folder. It fails on any engine warning or missing
// text. A failed step ends it at once, and leaves a picture of the screen in the temporary folder.
// If an account remains at its end, it signs in again and checks that the server agrees with the client.
class journey : public testing::Test {
protected:
    journey();
    void TearDown() override;

    // Starts the game, or starts it again on the same data folder.
    void Launch();
    // Starts in "World", signed in to a new account: the starter data with the fixture's keys in place of its own.
    // The tutorial is over unless the fixture says otherwise.
    void LaunchInWorld(std::string_view fixtureJson = "{}");
    // Lets the queued writes end, starts the game again, and signs in to "World".
    void RestartInWorld();
    // Answers a new player's questions on the title screen, and waits for the sign-in buttons.
    void GiveConsent();
    // From the lobby into the selected stage, up to the moment when play begins.
    void EnterStage();
    // Runs frames until every queued write has been answered.
    void Settle();

    // The closing comparison, for a journey that leaves an account before its end. It restarts the game.
    void CompareWithServer();

    // Runs driver commands, one to a line, and gives the last answer.
    engine::Value Play(const std::string& commands);
    void PlayUntil(const std::string& what, const std::function<bool()>& condition, float seconds = 30);

    engine::World& world() { return driver->world(); }
    bool IsShown(std::string_view path) { return world().Find(path) != nullptr; }
    // The text of the first label at or below that object.
    std::string TextOf(const std::string& path);

    // The embedded server, which can ban an account. Needs server/Service.h.
    server::Service& Server();

    // Switched off by a journey that leaves an account which cannot sign in again.
    bool compareAtEnd = true;
    engine::TempFolder folder;
    app::Options options;
    std::unique_ptr<drive::Driver> driver;

private:
    [[noreturn]] void Abandon(const std::string& reason);
    void CheckTexts();
};
