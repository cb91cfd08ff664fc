/*
 * Watches for a press on its own star and, through IslandManager, sends the claim.
 */
#include "client/Scripts/Island/IslandGetStarItem.h"

#include "client/Scripts/Island/IslandManager.h"
#include "client/Scripts/Lib/Picking.h"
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
    // Reached only on a press, so the picking does not run every frame.
    if (ObjectUnderPointer(engine::Camera::Main(world())) != &object()) return;
    // False leaves the star in place for another tap. True removes it at once.
    clickbool = islandManager->getStarItemSendServer(type);
    if (clickbool) object().Destroy();
}
