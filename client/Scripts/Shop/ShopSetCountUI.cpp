/*
 * Fills the label once, on creation, from the table that its type selects. An unknown type or an
 * index outside the table leaves the text as it was.
 */
#include "client/Scripts/Shop/ShopSetCountUI.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(ShopSetCountUI, type, index);

void ShopSetCountUI::OnCreate() {
    if (type != "cube" && type != "candy") return;
    const std::vector<int>& amounts = type == "cube" ? Data().exchangeRatioCube : Data().exchangeRatioCandy;
    if (index >= 0 && index < std::ssize(amounts)) SetText(&object(), std::to_string(amounts[index]));
}
