#pragma once

#include <string>

#include "engine/scene/Component.h"

// The label of an exchange offer, which shows the amount from the balance tables.
class ShopSetCountUI final : public engine::Component {
public:
    std::string type;  // "cube" or "candy".
    int index = 0;

private:
    void OnCreate() override;
};
