/*
 * Dresses a box for its content and watches for the tap that opens it. All boxes share two members
 * of ShopManager: a flag that lets one box open at a time, and a count of the boxes tapped.
 */
#include "client/Scripts/Shop/RandomBoxDummy.h"

#include <algorithm>

#include "client/Scripts/Lib/Picking.h"
#include "client/Scripts/Shop/ShopManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(RandomBoxDummy, newMaterial, rareEffect, box_no);

namespace {

constexpr std::string_view kTypes[] = {"cube", "candy", "pet", "god3", "god4"};
constexpr size_t kFirstRareType = 2;
// The time it takes to fly to the middle.
constexpr float kSecondsToBurst = 1;

}  // namespace

void RandomBoxDummy::OnCreate() { shopManager = world().Find<ShopManager>(); }

void RandomBoxDummy::Wrap(std::string_view originalType) {
    // An unknown type comes round to the first wrapping.
    const size_t kind = (std::ranges::find(kTypes, originalType) - kTypes) % std::size(kTypes);
    // "god3" has index 3, so it takes newMaterial[3] and the rare effect; "candy" has index 1 and
    // goes without the effect.
    object().GetInChildren<engine::ModelRenderer>()->SetModel(newMaterial[kind]);
    rareEffect->SetActive(kind >= kFirstRareType);
}

void RandomBoxDummy::OnFrame() {
    if (!world().input().PointerPressed() || !shopManager->randombox_hit_available) return;
    if (ObjectUnderPointer(mainCamera) != &object()) return;
    // Shuts out the other boxes until ShopManager::HideReveal sets the flag again.
    shopManager->randombox_hit_available = false;
    ++shopManager->randomobox_hit_currentcount;
    shopManager->OpenRandomBoxAnimation(box_no);
    object().DestroyAfter(kSecondsToBurst);
}
