/*
 * Swaps the model on the pedestal, with one load for the chosen god and a second routine that
 * fetches other models ahead. GodLoadAndInstantiate removes the old model, stops the running load
 * and starts LoadAndPlace, which sets btn_available again for the arrows.
 */
#include "client/Scripts/Companions/GodManager.h"

#include "client/Scripts/Companions/PetDrag3Dshow.h"
#include "client/Scripts/Data/Requests.h"
#include "engine/content/RemoteContent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace {

const engine::Vec3 kModelPosition{0, -2.5f, -2};
constexpr float kModelScale = 3;
const engine::Vec3 kEffectPosition{0, -2.79f, 0};
constexpr float kEffectScale = 2;
constexpr float kEffectSeconds = 3;

}  // namespace

ENGINE_COMPONENT(GodManager, godGroups, EffectLevelUp, AuraFloor);

// Leaving the screen ends its loads, so they begin again at every visit.
void GodManager::OnEnable() {
    if (!GodObejctInstance) GodLoadAndInstantiate(Data().LoadGods.at(Data().curgod).GodNo);
    Run(Preload());
}

void GodManager::GodLoadAndInstantiate(int god_no) {
    AuraFloor[0]->SetActive(true);
    AuraFloor[1]->SetActive(god_no > RuleBook::kLastGodForSale);
    godGroups->DestroyChildren();
    GodObejctInstance = nullptr;
    // Without this, a slower load for the god chosen before could still place its model beside the
    // new one.
    Stop(loading_);
    loading_ = Run(LoadAndPlace(god_no));
}

engine::Routine GodManager::LoadAndPlace(int godNo) {
    const engine::Prefab model = co_await Data().LoadGodModel(godNo);
    // Set before the model is checked, so that a failed load does not leave the arrows locked.
    btn_available = true;
    if (!model) co_return;
    GodObejctInstance = world().Instantiate(model, kModelPosition, engine::Euler(0, 180, 0), godGroups.Get());
    GodObejctInstance->SetSiblingIndex(0);
    GodObejctInstance->SetLocalScale(kModelScale);
    GodObejctInstance->Need<PetDrag3Dshow>().SetEnabled(true);
    // The drag looks for the object under the finger, so the collider is switched on along with
    // it.
    GodObejctInstance->Need<engine::SphereCollider>().SetEnabled(true);
}

engine::Routine GodManager::Preload() {
    // The addresses are gathered first, so that no reference into the catalogue is held while the
    // loads below wait. God 0, gods without art and those whose row already has a model are left
    // out.
    std::vector<std::string> addresses;
    for (const GodInfo::GodList& god : Data().godDict) {
        const GodObjectPair* row = Data().FindGodObjects(god.No);
        if (god.No != 0 && row && !row->GodObejct) addresses.push_back(DataManager::GodAddress(god.No));
    }
    for (const std::string& address : addresses) {
        co_await world().Get<engine::RemoteContent>().Load(address);
        co_await engine::NextFrame{};
    }
}

void GodManager::ShowEffectLevelUpAndDestroy(engine::Object& parent) {
    engine::Object* effect = world().Instantiate(EffectLevelUp, kEffectPosition);
    effect->SetLocalScale(kEffectScale);
    effect->SetParent(&parent);
    effect->DestroyAfter(kEffectSeconds);
}
