#pragma once

#include "engine/scene/Component.h"

// Keeps the tutorial from waiting for a button that is not there. A step whose reward has been claimed, or whose skill,
// pet or god is already in use, is passed over; that happens after a quit between a lesson's write and its step's.
class TutorialPreconditions final : public engine::Component {
private:
    void OnFrame() override;
};
