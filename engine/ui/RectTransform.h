#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"

namespace engine {

// The rectangle of an interface element, in the canvas's reference units. Its pivot lies at the object's position, and
// the anchored position is that same position counted from the anchor, so either may be set. When the parent's
// rectangle changes, the element follows its anchor.
class RectTransform : public Component {
public:
    // What a scene writes under `rect`. They are read once; code uses the methods.
    Anchor anchor;
    std::optional<Anchor> pivot;  // The anchor's centre when not given.
    Vec2 at{0};
    Vec2 size{100};     // For the axes that do not stretch.
    Margin margin;      // For those that do.
    bool free = false;  // The parent's Layout leaves it where it is.

    // Reads the fields above, unless that has been done.
    void Place();

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 newSize);
    Vec2 Pivot() const { return pivot_; }
    // Both keep the anchored position, so the rectangle moves.
    void SetPivot(Vec2 newPivot);
    void SetAnchor(const Anchor& newAnchor);

    // Around the pivot.
    Rect LocalRect() const { return {-pivot_ * size_, (1.0f - pivot_) * size_}; }
    // These two first bring the layouts up to date, so they also hold for a row that was added a moment ago.
    Vec3 WorldCenter() const;
    Vec2 ScreenCenter() const;
    // Where a screen point lies in the units of LocalRect().
    Vec2 FromScreen(Vec2 screenPoint) const;

private:
    void OnFieldsSet() override { Place(); }
    void OnCreate() override { Place(); }
    void OnParentChanged(bool keptWorldPose) override;

    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void Follow(bool pivotChanged = false);

    Vec2 pivot_{0.5f};
    Vec2 size_{0};
    Vec2 sizeOverAnchor_{0};  // The size less that of the anchor's span.
    Vec2 anchorPoint_{0};     // In the parent's units.
    bool placed_ = false;
};

}  // namespace engine
