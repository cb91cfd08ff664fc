#include "client/Scripts/Island/IslandGetStarItem.h"

#include "client/Scripts/Island/IslandManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(IslandGetStarItem, type);

void IslandGetStarItem::OnCreate() {
    islandManager = world().Find<IslandManager>();
    txt_mystar = world().Find("txt_mystar");
}

void IslandGetStarItem::OnFrame() {
    const engine::Input& input = world().input();
    // The canvas is hidden during a cut-scene.
    if (clickbool || !input.PointerPressed() || !world().Find(IslandManager::kCanvasName)) return;
    const engine::Camera* camera = engine::Camera::Main(world());
    if (!camera) return;
    const auto hit = world().Get<engine::Physics>().Raycast(camera->ScreenPointToRay(input.FirstTouch()->position));
    if (!hit || hit->object != &object()) return;
    clickbool = islandManager->getStarItemSendServer(type);
    if (clickbool) object().Destroy();
}
