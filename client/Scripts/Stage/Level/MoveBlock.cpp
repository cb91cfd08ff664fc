/*
 * Moves a block between two local positions in a routine that takes one step a frame. The routine
 * starts by itself when initAuto is set, or later through CallFunctionMoveBlock; both ways go
 * through StartMoving, which keeps a second routine from running beside the first.
 */
#include "client/Scripts/Stage/Level/MoveBlock.h"

#include "engine/scene/Fields.h"

using namespace engine;

ENGINE_COMPONENT(MoveBlock, startPosition, endPosition, speed, delayCycle, loop, oneDirection, initAuto);
ENGINE_HANDLERS(MoveBlock, CallFunctionMoveBlock);

void MoveBlock::OnStart() {
    object().SetLocalPosition(startPosition);
    if (initAuto) StartMoving();
}

void MoveBlock::CallFunctionMoveBlock() {
    initAuto = true;
    StartMoving();
}

void MoveBlock::StartMoving() {
    if (!IsRunning(moving_)) moving_ = Run(MoveWithDelay());
}

bool MoveBlock::Approach(Vec3 goal) {
    object().SetLocalPosition(MoveTowards(object().LocalPosition(), goal, speed * DeltaTime()));
    // MoveTowards returns the goal itself once it is within one step, so this exact comparison can
    // come true.
    return object().LocalPosition() == goal;
}

Routine MoveBlock::MoveWithDelay() {
    while (loop || cyclecount == 0) {
        if (!oneDirection && !movingToEndPosition) {
            if (Approach(startPosition)) {
                movingToEndPosition = true;
                // A round trip counts on its return to the start, a one-way trip on reaching the
                // end; with loop off, a count of 1 ends the routine.
                ++cyclecount;
            }
        } else if (Approach(endPosition)) {
            if (delayCycle > 0) co_await Seconds{delayCycle};
            if (oneDirection) ++cyclecount;
            // A one-way block keeps the end as its goal; the other kind turns back.
            movingToEndPosition = oneDirection;
        }
        co_await NextFrame{};
    }
}
