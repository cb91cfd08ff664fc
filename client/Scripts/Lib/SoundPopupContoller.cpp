/*
 * Reads two switches and two volumes from the stored settings into the popup's controls.
 */
#include "client/Scripts/Lib/SoundPopupContoller.h"

#include "client/Scripts/Data/ConstManager.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(SoundPopupContoller, musicSlider, soundSlider, veilToggle, damageToggle);

void SoundPopupContoller::OnEnable() {
    const engine::Settings& stored = world().settings();
    // Only a 1 counts as on; with nothing stored, the fallback of 1 gives on too.
    veilToggle->SetIsOn(stored.GetInt(ConstManager::VEIL_PREF_KEY, 1) == 1);
    damageToggle->SetIsOn(stored.GetInt(ConstManager::DAMAGE_PREF_KEY, 1) == 1);
    musicSlider->SetValue(stored.GetFloat(ConstManager::PREF_MUSIC_VOLUME, 1));
    soundSlider->SetValue(stored.GetFloat(ConstManager::PREF_SFX_VOLUME, 1));
}
