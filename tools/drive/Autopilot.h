#pragma once

#include <deque>
#include <set>

#include "engine/scene/World.h"

namespace drive {

class Pathfinder;

// Plays the running stage as a thorough player would, with one finger on the joystick and another on the buttons. It
// looks at the stage's objects, but changes nothing except by touches. It clears each face of monsters, sweets and
// keys, goes through the tunnels, and flies to the goal when nothing else is left or time runs short.
class Autopilot {
public:
    explicit Autopilot(engine::World& world) : world_(world) {}

    // Reports the touches for the next frame.
    void Act();
    void LetGo() { Steer(engine::Vec3{0}); }

private:
    // While `hurry` holds, only what opens the way is worth a detour.
    void Plan(bool hurry);
    std::vector<engine::Object*> Errands(bool hurry) const;
    engine::Object* NextPortal(const Pathfinder& paths);
    // False when no enemy is near enough to matter.
    bool Fight();
    // Out of the path of enemy shots, and out of pools; zero when none threatens.
    engine::Vec3 AwayFromShots() const;
    void FollowWay();
    void PressButtons(bool fighting);
    // A zero direction lets go of the stick.
    void Steer(engine::Vec3 direction);
    engine::Vec3 Here() const;

    engine::World& world_;
    engine::Handle<engine::Object> target_;
    std::deque<engine::Vec3> way_;
    double plannedAt_ = -1, chosenAt_ = 0;
    // What could not be had, by object id; and the faces that have nothing more within reach, until a door opens.
    std::set<uint64_t> abandoned_;
    std::set<std::string> searchedFaces_;
    size_t switchCount_ = 0;
    double doorsSettleAt_ = 0;
    bool stickHeld_ = false;
};

}  // namespace drive
