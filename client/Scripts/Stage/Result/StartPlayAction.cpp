/*
 * Looks in each frame for a held pointer over the object named "Candy", within 100 units of the
 * main camera, and then plays a sound and loads the scene.
 */
#include "client/Scripts/Stage/Result/StartPlayAction.h"

#include "client/Scripts/Lib/Picking.h"
#include "client/Scripts/Lib/Widgets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

using namespace engine;

ENGINE_COMPONENT(StartPlayAction);

void StartPlayAction::OnFrame() {
    constexpr float kReach = 100;
    // Tests for holding and not for the press itself, so a pointer that slides onto the candy
    // while down counts too.
    if (!world().input().PointerHeld()) return;
    const Object* hit = ObjectUnderPointer(Camera::Main(world()), kReach);
    if (!hit || hit->name() != "Candy") return;
    PlayOwnSound(object());
    world().LoadScene("PlayGame");
}
