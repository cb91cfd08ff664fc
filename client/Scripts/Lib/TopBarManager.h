#pragma once

#include "engine/scene/Component.h"

// Fills the sugar-cube and candy counters whenever its screen is shown.
class TopBarManager : public engine::Component {
private:
    void OnEnable() override;
};
