#pragma once

#include "engine/scene/Component.h"

// The popup for a player who is short of a currency. In the scene that has the shop, its button leads to the right tab.
class ShopOffer final : public engine::Component {
public:
    void OnClickShop();

    int viewGroupNum = 0;
    int tab = 0;
    engine::Handle<engine::Object> BtnShop;

private:
    void OnEnable() override;
};
