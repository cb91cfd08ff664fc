#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

// The claim button of a score ladder's row. A granted claim removes the row.
class rewardListBtn final : public engine::Component, public engine::PressHandler {
public:
    void OnPointerDown(engine::PointerEvent& event) override;

private:
    void OnStart() override;

    bool avaliable = true;
};
