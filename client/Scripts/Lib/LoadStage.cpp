/*
 * Puts up the loading picture on a press and loads the scene behind it.
 */
#include "client/Scripts/Lib/LoadStage.h"

#include "client/Scripts/Lib/Widgets.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(LoadStage, scene_name, maincamera, planet, loadingObject);

void LoadStage::OnPointerDown(engine::PointerEvent&) {
    Bounce(&object());
    PlayOwnSound(object());
    Run(Load());
}

engine::Routine LoadStage::Load() {
    constexpr float kMinimumSeconds = 4;
    maincamera->SetActive(false);
    planet->SetActive(false);
    loadingObject->SetActive(true);
    const std::shared_ptr<engine::SceneLoad> load = world().LoadSceneInBackground(scene_name);
    // A load that is ready after one second is held back for three more; one that needs six is no
    // longer held when it finishes.
    load->allowActivation = false;
    co_await engine::Seconds{kMinimumSeconds};
    load->allowActivation = true;
}
