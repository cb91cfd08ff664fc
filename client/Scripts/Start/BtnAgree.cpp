/*
 * Lets the player past the terms: a press hides the popup only if both boxes are set and ticked,
 * and otherwise shows a toast.
 */
#include "client/Scripts/Start/BtnAgree.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"

ENGINE_COMPONENT(BtnAgree, CheckBoxAgree, CheckBoxPrivacy, waitTime);

void BtnAgree::OnPointerDown(engine::PointerEvent&) {
    PressFeedback(&object());
    if (CheckBoxAgree && CheckBoxAgree->isOn && CheckBoxPrivacy && CheckBoxPrivacy->isOn) {
        world().Need("PopupPrivacy")->SetActive(false);
    } else {
        Toast("alert_agreecheck");
    }
}
