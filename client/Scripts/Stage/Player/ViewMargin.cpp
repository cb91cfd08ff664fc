#include "client/Scripts/Stage/Player/ViewMargin.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(ViewMargin, framed, factor);

void ViewMargin::OnLateFrame() {
    constexpr float kReferenceAspect = 9.0f / 16;
    auto& camera = object().Need<engine::Camera>();
    camera.orthographicSize = framed->orthographicSize * factor * std::max(1.0f, kReferenceAspect / camera.Aspect());
}
