/*
 * Places the speech bubble near its target and keeps it on the screen. A sticky bubble moves only
 * when its target or offset is set, any other in every frame.
 */
#include "client/Scripts/Tutorial/TutorialSpeechBubble.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

ENGINE_COMPONENT(TutorialSpeechBubble, offset, text, isSticky);

namespace {

constexpr float kEdgeMargin = 24;

}  // namespace

void TutorialSpeechBubble::SetTarget(engine::RectTransform* ui) {
    targetUI = ui;
    if (isSticky) UpdatePosition();
}

void TutorialSpeechBubble::SetOffset(engine::Vec2 newOffset) {
    offset = newOffset;
    if (isSticky) UpdatePosition();
}

void TutorialSpeechBubble::SetPivot(engine::Vec2 pivot) { object().Need<engine::RectTransform>().SetPivot(pivot); }

void TutorialSpeechBubble::SetMessage(const std::string& message) {
    if (text) text->text = message;
}

void TutorialSpeechBubble::UpdatePosition() {
    if (!targetUI) return;
    const engine::RectTransform& rect = object().Need<engine::RectTransform>();
    const engine::Vec2 size = rect.Size() * engine::Vec2(object().WorldScale());
    // The pivot's share of the size lies below and left of the position, the rest above and right.
    // A bubble 400 wide with pivot 0.5 on a 1080 screen stays between 224 and 856.
    const engine::Vec2 lowest = size * rect.Pivot() + kEdgeMargin;
    const engine::Vec2 highest = world().screen().Size() - size * (1.0f - rect.Pivot()) - kEdgeMargin;
    object().SetPosition({glm::clamp(targetUI->ScreenCenter() + offset, lowest, highest), 0});
}

void TutorialSpeechBubble::OnFrame() {
    if (!isSticky) UpdatePosition();
}
