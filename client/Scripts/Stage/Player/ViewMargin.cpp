/*
 * Sets the camera's size anew in each late frame from the framed camera's current size, so a zoom
 * there carries over here.
 */
#include "client/Scripts/Stage/Player/ViewMargin.h"

#include "client/Scripts/Util/KeepCameraWidth.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(ViewMargin, framed, factor);

void ViewMargin::OnLateFrame() {
    auto& camera = object().Need<engine::Camera>();
    camera.orthographicSize = framed->orthographicSize * factor * KeepCameraWidth::Widening(camera.Aspect());
}
