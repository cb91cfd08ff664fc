#pragma once

#include "engine/scene/Component.h"

// A block that glides between two points: there and back, or there for good. The points are in its parent's space, so
// that it stays on its face when the cube turns.
class MoveBlock : public engine::Component {
public:
    // Sets the block moving; while it moves, a second call changes nothing.
    void CallFunctionMoveBlock();

    engine::Vec3 startPosition{0}, endPosition{0};
    float speed = 1;
    // The pause at the far end, in seconds.
    float delayCycle = 0;
    bool loop = true, oneDirection = false;
    // False waits for a trap.
    bool initAuto = true;
    bool movingToEndPosition = true;
    int cyclecount = 0;

private:
    void OnStart() override;
    engine::Routine MoveWithDelay();
    // Starts the movement unless it is already under way.
    void StartMoving();
    // True when it is there.
    bool Approach(engine::Vec3 goal);

    engine::RoutineId moving_ = 0;
};
