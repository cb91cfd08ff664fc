/*
 * Rebuilds the row of pages whenever the carousel is enabled, and refits its width in each frame.
 * SetUIgodList only adds pages, so ClearUI has to run before it. The page width is a shared
 * static, from which BtnMoveGod works out where to slide.
 */
#include "client/Scripts/Companions/SelectGoditem.h"

#include "client/Scripts/Companions/GodDummyScript.h"
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

ENGINE_COMPONENT(SelectGoditem, godGroup_list, horizonLayout, parentRectTransform);

void SelectGoditem::OnEnable() {
    ClearUI();
    SetUIgodList();
}

void SelectGoditem::ClearUI() {
    // Hidden at once, since they would keep their places in the row until the frame ends.
    for (engine::Object* page : object().children()) page->SetActive(false);
    object().DestroyChildren();
}

void SelectGoditem::SetUIgodList() {
    GodMax = static_cast<int>(Data().godDict.size());
    FitToScreen();
    for (const GodInfo::GodList& god : Data().godDict) {
        engine::Object* page = world().Instantiate(godGroup_list, &object());
        page->SetName("GodPage" + std::to_string(god.No));
        SetText(*page, "txt_godname", Localized("god_name_no_" + std::to_string(god.No)));
        SetText(*page, "BtnPurchase/Purchase/txt_cost", std::to_string(god.Candy));
        page->Need<GodDummyScript>().SetGod(god);
    }
}

GodDummyScript* SelectGoditem::PageOf(int godNo) const {
    for (GodDummyScript* page : object().GetAllInChildren<GodDummyScript>()) {
        // After a rebuild the old page exists beside the new one, with the same number, until the
        // frame ends.
        if (page->godNo == godNo && !page->object().IsDoomed()) return page;
    }
    return nullptr;
}

void SelectGoditem::FitToScreen() {
    adjustedCanvasWidth = parentRectTransform->object().GetInParents<engine::Canvas>()->Size().x;
    // A canvas 1080 wide and 5 gods give a row 5400 wide, and the height stays as it is.
    const engine::Vec2 size{adjustedCanvasWidth * static_cast<float>(GodMax), horizonLayout->Size().y};
    if (size != horizonLayout->Size()) horizonLayout->SetSize(size);
}
