/*
 * Walks the active objects of a canvas depth first, each parent before its children, which gives
 * painting and hit testing the same order. The element is passed by value, so the tint, clip and
 * touch setting changed at one object reach those below it but not its siblings.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clip.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// These two have no behaviour but what the walk gives them.
ENGINE_COMPONENT(CanvasGroup, alpha, takesTouches);
ENGINE_COMPONENT(Clip);

namespace {

template <class T>
const T* Live(const Object& object) {
    const T* component = object.Get<T>();
    return component && component->IsLive() ? component : nullptr;
}

void Walk(Element element, const Mat4& worldToScreen, const std::function<void(const Element&)>& visit) {
    const Object& object = *element.object;
    element.rect.reset();
    if (const RectTransform* rect = object.Get<RectTransform>()) {
        element.rect = rect->LocalRect();
        element.toScreen = worldToScreen * object.WorldMatrix();
    }
    // Alphas multiply, so 0.5 inside 0.5 gives 0.25, while the touch setting is replaced.
    if (const CanvasGroup* group = Live<CanvasGroup>(object)) {
        element.tint.a *= group->alpha;
        element.takesTouches = group->takesTouches;
    }
    if (const Button* button = Live<Button>(object)) element.tint = element.tint * button->Tint();
    visit(element);

    // Done after the visit, so an element is not cut by its own clip. Where the two areas do not
    // meet, as 0 to 10 and 20 to 30, the maximum is raised to 20, leaving an empty area rather
    // than an inverted one.
    if (element.rect && Live<Clip>(object)) {
        const Rect cover = element.Cover();
        const Rect outer = element.clip.value_or(cover);
        const Vec2 low = glm::max(cover.min, outer.min);
        element.clip = Rect{low, glm::max(low, glm::min(cover.max, outer.max))};
    }
    for (Object* child : object.children()) {
        if (!child->IsActive() || child->Get<Canvas>()) continue;
        element.object = child;
        Walk(element, worldToScreen, visit);
    }
}

}  // namespace

// Needs a rect. Under rotation the box is larger than the rectangle itself.
Rect Element::Cover() const {
    const Bounds box = Bounds{{rect->min, 0}, {rect->max, 0}}.Transformed(toScreen);
    return {Vec2(box.min), Vec2(box.max)};
}

void WalkCanvas(const Canvas& canvas, const std::function<void(const Element&)>& visit) {
    Walk({.object = &canvas.object()}, canvas.WorldToScreen(), visit);
}

}  // namespace engine
