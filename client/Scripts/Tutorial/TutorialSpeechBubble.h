#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

// The bubble with a tutorial step's text. It stands at an offset from its target, but never beyond the screen's edge.
class TutorialSpeechBubble final : public engine::Component {
public:
    void SetTarget(engine::RectTransform* ui);
    void SetOffset(engine::Vec2 newOffset);
    void SetPivot(engine::Vec2 pivot);
    void SetMessage(const std::string& message);
    void UpdatePosition();

    engine::Vec2 offset{0, 100};
    engine::Handle<engine::Label> text;
    // Placed once for each target, instead of following it.
    bool isSticky = true;

private:
    void OnFrame() override;

    engine::Handle<engine::RectTransform> targetUI;
};
