#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Session.h"

namespace drive {

class Autopilot;

// The game with no display, played by commands (docs/driver.md). Frames are 1/60 s and run as fast as they can, but at
// real speed while the game waits for a transfer.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit Driver(const app::Options& options);
    ~Driver();

    // Answers {"ok": true, ...} or {"ok": false, "error": "..."}.
    engine::Value Execute(const std::string& line);

    engine::World& world() { return session_.world(); }
    app::Session& session() { return session_; }
    // The links that the game has asked to open.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    // Does nothing once the game has quit.
    void Frame();
    // False when the time ran out or the game quit first.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    // Takes a game that has just begun, with a stored account, past the title to the lobby. False if it cannot sign in.
    bool EnterWorld();

private:
    using Words = std::vector<std::string>;

    // A command adds what it has to say to the answer, and throws when it fails.
    void Wait(const Words& words, engine::Value& answer);
    void Until(const Words& words, engine::Value& answer);
    void UntilScene(const Words& words, engine::Value& answer);
    void Tap(const Words& words, engine::Value& answer);
    void Touch(const Words& words, engine::Value& answer);
    void Wheel(const Words& words, engine::Value& answer);
    void Key(const Words& words, engine::Value& answer);
    void Type(const Words& words, engine::Value& answer);
    void Clock(const Words& words, engine::Value& answer);
    void Autoplay(const Words& words, engine::Value& answer);
    void State(const Words& words, engine::Value& answer);
    void Tree(const Words& words, engine::Value& answer);
    void Shot(const Words& words, engine::Value& answer);
    void Stats(const Words& words, engine::Value& answer);

    std::vector<std::string> openedUrls_;
    app::Session session_;
    // The pilot remembers where it has been for as long as the same stage runs.
    std::unique_ptr<Autopilot> pilot_;
    engine::Handle<engine::Object> pilotedStage_;
};

}  // namespace drive
