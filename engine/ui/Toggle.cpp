/*
 * Stores the new state and updates the faces before running the handlers, and does nothing when
 * the state is unchanged.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(Toggle, isOn, onFace, offFace, onValueChanged);

void Toggle::SetIsOn(bool on) {
    if (std::exchange(isOn, on) == on) return;
    ShowFace();
    onValueChanged.Invoke(on);
}

void Toggle::ShowFace() {
    if (onFace) onFace->SetActive(isOn);
    if (offFace) offFace->SetActive(!isOn);
}

}  // namespace engine
