/*
 * Creates the bar as a child of the monster, then turns and places it anew in each late frame.
 * SetHP and SetDamageText write into that instance, and do nothing while there is none.
 */
#include "client/Scripts/Stage/Combat/HPBarManager.h"

#include "client/Scripts/Data/ConstManager.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Stage/Steering.h"
#include "engine/anim/Animation.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Fields.h"

using namespace engine;

ENGINE_COMPONENT(HPBarManager, hpBarPrefab);

namespace {

// From this scale on, a monster gets a wider bar.
constexpr float kGiantScale = 5, kGiantExtraWidth = 0.5f, kTextScale = 0.23f;
constexpr float kBarLift = 0.1f;

}  // namespace

void HPBarManager::OnStart() {
    mainCamera = Camera::Main(world());
    rendererObject = object().GetInChildren<ModelRenderer>();
    if (!hpBarPrefab) return;
    hpBarInstance = world().Instantiate(hpBarPrefab, &object());
    textDamage = hpBarInstance->Child("damageText");

    // Cancels the monster's own scale, so that bars are equally large: a monster of scale 2 gets a
    // bar of 0.5.
    Vec3 scale = 1.0f / object().LocalScale();
    if (object().LocalScale().x >= kGiantScale) {
        scale.x += kGiantExtraWidth;
        // Dividing by the bar's scale keeps the text from being stretched with it. At scale 5 the
        // bar is 0.7 by 0.2, and the text's 0.33 by 1.15 brings both axes back to 0.23.
        textDamage->SetLocalScale(kTextScale / scale);
    }
    hpBarInstance->SetLocalScale(scale);
}

// After everything has moved, so that the bar does not trail its monster by a frame.
void HPBarManager::OnLateFrame() {
    if (!hpBarInstance || !mainCamera) return;
    // Takes the camera's direction rather than the direction to the camera, so all bars stay
    // parallel to the view.
    hpBarInstance->SetRotation(LookRotation(mainCamera->object().Forward()));
    hpBarInstance->SetPosition(Steering::AtHeight(object().Position(), GetMonsterTopY() + kBarLift));
}

float HPBarManager::GetMonsterTopY() const {
    return rendererObject ? rendererObject->WorldBounds().max.y : object().Position().y + 1;
}

void HPBarManager::SetHP(float currentHP, float maxHP) {
    Object* fill = hpBarInstance ? hpBarInstance->Child("FillParent")->FindChild("Fill") : nullptr;
    // Energy below zero after a last hit gives an empty bar, and so does a maximum of zero,
    // without a division.
    if (fill) fill->SetLocalScale({maxHP > 0 ? Clamp01(currentHP / maxHP) : 0, 1, 1});
}

void HPBarManager::SetDamageText(float damage) {
    // Damage numbers are on unless the setting holds something other than 1.
    if (!textDamage || world().settings().GetInt(ConstManager::DAMAGE_PREF_KEY, 1) != 1) return;
    textDamage->SetActive(true);
    SetText(textDamage, FormatGeneral(damage));
    textDamage->Need<Animation>().Play();
}
