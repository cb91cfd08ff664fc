#pragma once

#include <atomic>
#include <memory>

#include "app/Options.h"
#include "engine/scene/World.h"

namespace app {

// One run of the game, put together: the world with its first scene on the way. The window's loop and the driver each
// drive one.
class Session {
public:
    // Throws, with a message of one line, when the game cannot start.
    Session(const Options& options, std::function<void(const std::string&)> openUrl);
    ~Session();

    engine::World& world() { return *world_; }

    // Moves the calendar clocks forward.
    void AdvanceClock(std::chrono::seconds seconds) { clockOffset_ += seconds.count(); }

private:
    std::chrono::system_clock::time_point UtcNow() const;

    std::atomic<int64_t> clockOffset_ = 0;
    std::unique_ptr<engine::World> world_;
};

}  // namespace app
