/*
 * Previews a costume on a tap. Its number comes from the row that holds this object and the
 * model's parent from the list above that row, both read once at start.
 */
#include "client/Scripts/Lobby/ItemClothSelect.h"

#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Lobby/ClothDummyScript.h"
#include "client/Scripts/Lobby/CostumePreview.h"
#include "client/Scripts/Lobby/SelectClothitem.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(ItemClothSelect);

void ItemClothSelect::OnStart() {
    const engine::Object& row = *object().parent();
    item_id = row.Need<ClothDummyScript>().clothNo;
    PlayerParent = row.parent()->Need<SelectClothitem>().PlayerParent;
}

void ItemClothSelect::OnClick(engine::PointerEvent&) {
    Bounce(&object());
    PlayOwnSound(object());
    ShowCostume(PlayerParent, item_id);
}
