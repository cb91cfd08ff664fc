/*
 * Scales the object at the start by how far the screen's and the camera's aspects differ.
 */
#include "client/Scripts/Util/FitToScreen.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(FitToScreen, mainCamera);

void FitToScreen::OnStart() {
    if (!mainCamera) mainCamera = engine::Camera::Main(world());
    const float screen = world().screen().Aspect();
    const float camera = mainCamera->Aspect();
    // Only one axis grows: 0.6 against 0.5 gives a width of 1.2.
    object().SetLocalScale(camera <= screen ? engine::Vec3(screen / camera, 1, 1)
                                            : engine::Vec3(1, camera / screen, 1));
}
