/*
 * Closes the popup and leads to a shop tab, from a button that shows only in the scene named
 * "World".
 */
#include "client/Scripts/Shop/ShopOffer.h"

#include "client/Scripts/Lib/ViewManager.h"
#include "client/Scripts/Shop/ShopManager.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(ShopOffer, viewGroupNum, tab, BtnShop);
ENGINE_HANDLERS(ShopOffer, OnClickShop);

void ShopOffer::OnEnable() { BtnShop->SetActive(world().sceneName() == "World"); }

void ShopOffer::OnClickShop() {
    object().SetActive(false);
    world().Find<ViewManager>()->ViewGroupChange(viewGroupNum);
    // Comes last, because ShopManager selects tab 0 when it is enabled.
    world().Find<ShopManager>()->OnTabView(tab);
}
