#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

// A costume's thumbnail in the wardrobe. A tap shows the costume on the preview model without putting it on.
class ItemClothSelect : public engine::Component, public engine::ClickHandler {
public:
    void OnClick(engine::PointerEvent&) override;

private:
    void OnStart() override;

    int item_id = 0;
    engine::Handle<engine::Object> PlayerParent;
};
