#pragma once

#include <memory>

#include "app/Options.h"
#include "engine/scene/World.h"

namespace server {
class GameServer;
}

namespace app {

// One run of the game, put together: the embedded server, and the world with its first scene on the way. The window's
// loop and the driver each drive one.
class Session {
public:
    // Throws, with a message of one line, when the game cannot start.
    Session(const Options& options, std::function<void(const std::string&)> openUrl);
    ~Session();

    engine::World& world() { return *world_; }

    // Moves the calendar clocks forward.
    void AdvanceClock(std::chrono::seconds seconds);
    std::chrono::seconds clockOffset() const { return clockOffset_; }

    // Null when the game plays against another server.
    server::GameServer* server() { return server_.get(); }

private:
    std::chrono::system_clock::time_point UtcNow() const;
    void Connect(const Options& options);
    void CreateFixtureAccount(const Options& options);

    std::chrono::seconds clockOffset_{0};
    std::unique_ptr<server::GameServer> server_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace app
