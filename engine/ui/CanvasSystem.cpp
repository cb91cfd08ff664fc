/*
 * Turns the canvases and world labels into flat lists for drawing, after bringing their rectangles
 * up to date. Components enter through Add and are held by handle; Settle drops those that are
 * gone or not live, fits the canvases, then arranges the outermost layouts. CollectFlats settles
 * first, then gives each canvas a Painter of its own, which Paint fills by walking the elements.
 * The painters share one glyph atlas, so filling it up affects the whole frame.
 */
#include "engine/ui/CanvasSystem.h"

#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Visual.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"
#include "engine/ui/WorldLabel.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
namespace {

// Outlines and stacked marks reach this many screen points beyond an element's rectangle.
constexpr float kOverhang = 12;

// Compares addresses, so a component that registers again, as a layout does whenever it is
// enabled, stays listed once.
template <class T>
void AddOnce(std::vector<Handle<T>>& list, T& component) {
    if (std::ranges::find(list, &component, &Handle<T>::Get) == list.end()) list.emplace_back(&component);
}

template <class T>
void DropDead(std::vector<Handle<T>>& list) {
    // A component that exists but is not live is dropped too, and has to be added again to come
    // back.
    std::erase_if(list, [](const Handle<T>& component) { return !component || !component->IsLive(); });
}

}  // namespace

CanvasSystem::CanvasSystem(World& world) : world_(world), glyphs_(std::make_unique<GlyphAtlas>()) {}
// Defined here, where GlyphAtlas is a complete type, as the unique_ptr needs to delete it.
CanvasSystem::~CanvasSystem() = default;

void CanvasSystem::Add(Canvas& canvas) { AddOnce(canvases_, canvas); }
void CanvasSystem::Add(Layout& layout) { AddOnce(layouts_, layout); }
void CanvasSystem::Add(WorldLabel& label) { AddOnce(worldLabels_, label); }

void CanvasSystem::OnPhase(Phase phase) {
    if (phase == Phase::FrameEnd) Settle();
}

void CanvasSystem::Settle() {
    DropDead(canvases_);
    DropDead(layouts_);
    DropDead(worldLabels_);
    for (Canvas* canvas : canvases_) canvas->Fit();
    for (Layout* layout : layouts_) {
        // A nested layout is arranged by the one around it, once that has given it its size.
        if (!layout->IsNested()) layout->Arrange();
    }
}

std::vector<Canvas*> CanvasSystem::Canvases() const {
    std::vector<Canvas*> live;
    for (Canvas* canvas : canvases_) {
        if (canvas && canvas->IsLive()) live.push_back(canvas);
    }
    // False sorts before true, so a camera's canvas of order 5 still comes before an overlay of
    // order 0.
    std::ranges::sort(live, {}, [](const Canvas* c) { return std::tuple(!c->camera, c->order, c->object().id()); });
    return live;
}

void CanvasSystem::CollectFlats(std::vector<FlatList>& lists) {
    Settle();
    // Lists that were here before the call must survive a second pass, which cuts back to this
    // count.
    const size_t others = lists.size();
    const auto paintAll = [&] {
        lists.resize(others);
        if (!worldLabels_.empty()) lists.push_back(PaintWorldLabels());
        for (const Canvas* canvas : Canvases()) lists.push_back(Paint(*canvas));
    };
    paintAll();
    // The vertices of the first pass point into the old atlas, so after clearing it everything is
    // painted again. There is one retry, whatever it finds.
    if (!glyphs_->IsFull()) return;
    glyphs_->Clear();
    paintAll();
}

FlatList CanvasSystem::Paint(const Canvas& canvas) {
    const Rect screen{{0, 0}, world_.screen().Size()};
    const float pixelsPerPoint = static_cast<float>(world_.screen().pixelHeight) / Screen::kHeight;
    Painter painter(*glyphs_);
    WalkCanvas(canvas, [&](const Element& element) {
        const Object& object = *element.object;
        // A model needs no rectangle, so it comes before the test for one. The returns below end
        // only this visit; the children are still walked.
        if (object.Get<Visual>()) {
            painter.Begin({.clip = element.clip});
            painter.Model(object);
        }
        if (!element.rect || element.tint.a <= 0) return;
        const Rect cover{element.Cover().min - kOverhang, element.Cover().max + kOverhang};
        if (!Overlap(cover, element.clip.value_or(screen))) return;
        // The second column of toScreen is where one unit upwards lands, so its length is points
        // per unit: 0.5 at 2 pixels per point gives 1 pixel per unit.
        painter.Begin({object.WorldMatrix(), cover, element.clip, element.tint,
                       Length(Vec2(element.toScreen[1])) * pixelsPerPoint});
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->IsLive()) graphic->Paint(painter, *element.rect);
        }
    });
    FlatList list{canvas.camera ? FlatList::Space::Camera : FlatList::Space::Overlay, canvas.camera, canvas.order,
                  canvas.distance};
    painter.Finish(list);
    return list;
}

FlatList CanvasSystem::PaintWorldLabels() {
    const Camera* camera = Camera::Main(world_);
    const float pixelsPerPoint = static_cast<float>(world_.screen().pixelHeight) / Screen::kHeight;
    Painter painter(*glyphs_);
    for (WorldLabel* label : worldLabels_) {
        if (!camera) break;
        const Object& object = label->object();
        const Quat view = camera->object().Rotation();
        const Vec3 position = object.Position();
        const Vec3 unitAbove = position + view * kUp * object.WorldScale().y;
        // The distance on screen between the label's position and a point one scaled unit above
        // it, along the camera's up, tells how large a unit appears from here.
        const float points = Length(Vec2(camera->WorldToScreenPoint(unitAbove) - camera->WorldToScreenPoint(position)));
        painter.Begin(
            {.toList = label->facesCamera ? Compose(position, view, object.WorldScale()) : object.WorldMatrix(),
             .pixelsPerUnit = points * pixelsPerPoint});
        label->Paint(painter, {-label->box / 2.0f, label->box / 2.0f});
    }
    FlatList list{FlatList::Space::World};
    painter.Finish(list);
    return list;
}

}  // namespace engine
