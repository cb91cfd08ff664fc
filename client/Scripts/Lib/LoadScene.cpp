/*
 * Checks in each frame what lies under a held pointer and, if the name matches, gives feedback and
 * loads the scene after waitTime.
 */
#include "client/Scripts/Lib/LoadScene.h"

#include "client/Scripts/Lib/Picking.h"
#include "client/Scripts/Lib/Widgets.h"
#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(LoadScene, scene_name, object_name, waitTime);

void LoadScene::OnFrame() {
    constexpr float kReach = 100;
    // Without a held pointer the frame ends here, before any picking.
    if (!world().input().PointerHeld()) return;
    const engine::Object* hit = ObjectUnderPointer(engine::Camera::Main(world()), kReach);
    if (!hit || hit->name() != object_name) return;
    if (auto* animation = Get<engine::Animation>()) animation->Stop();
    Bounce(&object());
    PlayOwnSound(object());
    Run(LoadAfterWait());
}

engine::Routine LoadScene::LoadAfterWait() {
    co_await engine::Seconds{waitTime};
    world().LoadScene(scene_name);
}
