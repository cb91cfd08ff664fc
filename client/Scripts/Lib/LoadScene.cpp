#include "client/Scripts/Lib/LoadScene.h"

#include "client/Scripts/Lib/Widgets.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(LoadScene, scene_name, object_name, waitTime);

void LoadScene::OnFrame() {
    constexpr float kReach = 100;
    const engine::Input& input = world().input();
    const engine::Camera* camera = input.PointerHeld() ? engine::Camera::Main(world()) : nullptr;
    if (!camera) return;
    const auto hit = world().Get<engine::Physics>().Raycast(camera->ScreenPointToRay(input.pointer()), kReach);
    if (!hit || hit->object->name() != object_name) return;
    if (auto* animation = Get<engine::Animation>()) animation->Stop();
    Bounce(&object());
    PlayOwnSound(object());
    Run(LoadAfterWait());
}

engine::Routine LoadScene::LoadAfterWait() {
    co_await engine::Seconds{waitTime};
    world().LoadScene(scene_name);
}
