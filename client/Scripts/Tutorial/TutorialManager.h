#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class FingerClickEffect;
class TutorialMaskRaycast;
class TutorialSpeechBubble;

namespace engine {
class Canvas;
class CanvasGroup;
class Material;
class RectTransform;
}  // namespace engine

// The tutorial's overlay, kept across scenes. While a step is shown it darkens the screen but for a hole over one
// element, points at it with a finger and a speech bubble, and lets touches reach nothing else. It
// steps aside for as long as that element cannot be touched.
class TutorialManager final : public engine::Component {
public:
    static inline engine::Handle<TutorialManager> instance;

    // Sets the step, and queues it for the server.
    static void Advance(int step);

    void SetTarget(engine::RectTransform& ui, const std::string& message, std::optional<engine::Vec2> offset = {},
                   std::optional<engine::Vec2> pivot = {});
    void ClearTarget();
    bool IsTargetSet() const { return targetUI.Get() != nullptr; }
    engine::Routine ForceStartTutorial(int id, engine::Handle<engine::RectTransform> target, std::string message,
                                       engine::Vec2 offset, engine::Vec2 pivot, float delay);

    // Tells the veil where its hole is.
    engine::Handle<engine::Material> highlightMaterial;
    // The canvas whose groups stop taking touches while a step is shown. Without one, it is the target's own.
    engine::Handle<engine::Canvas> canvas;
    // The hole's radius, as a fraction of the screen's width.
    float radiusRatio = 0.03f;
    engine::Handle<TutorialMaskRaycast> maskRaycast;
    engine::Handle<FingerClickEffect> fingerEffect;
    engine::Handle<TutorialSpeechBubble> speechBubble;
    bool isActiveTutorial = false;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    bool IsReachable(const engine::RectTransform& ui) const;
    void ShowOverlay(bool shown);
    void PlaceHole();
    void Gate(engine::Object& target);
    void RestoreGates();

    engine::Handle<engine::RectTransform> targetUI;
    std::vector<std::pair<engine::Handle<engine::CanvasGroup>, bool>> previousRaycastStates;
};
