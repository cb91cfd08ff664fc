#include "client/Scripts/Stage/Result/StartPlayAction.h"

#include "client/Scripts/Lib/Widgets.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

using namespace engine;

ENGINE_COMPONENT(StartPlayAction);

void StartPlayAction::OnFrame() {
    constexpr float kReach = 100;
    const Camera* camera = Camera::Main(world());
    if (!camera || !world().input().PointerHeld()) return;
    const auto hit = world().Get<Physics>().Raycast(camera->ScreenPointToRay(world().input().pointer()), kReach);
    if (!hit || hit->object->name() != "Candy") return;
    PlayOwnSound(object());
    world().LoadScene("PlayGame");
}
