#pragma once

#include <memory>
#include <string>

#include "tools/drive/Driver.h"

namespace bench {

// A folder below the system's temporary one, removed afterwards.
class Scratch {
public:
    Scratch();
    ~Scratch();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A game that starts in the lobby at the worm's stage, with five pets and three gods equipped and the whole island
// full of pets. Whatever fails throws.
class Player {
public:
    Player();

    // Driver commands, one to a line.
    void Do(const std::string& commands);
    // From the lobby to the moment before the play button is pressed.
    void OpenStagePopup() { Do("wait 0.5\ntap PlayStage\nwait 0.5"); }
    void StartStage() { Do("tap BtnPlay\nuntil-scene Stage"); }
    // Plays the running stage, kept alive, to the worm. Then calls `frame` in place of each frame of the fight.
    void FightTheWorm(const std::function<void()>& frame);

    drive::Driver& driver() { return *driver_; }
    engine::World& world() { return driver_->world(); }

private:
    Scratch folder_;
    std::unique_ptr<drive::Driver> driver_;
};

}  // namespace bench
