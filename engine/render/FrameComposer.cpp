/*
 * Draws one frame from what the world holds. The constructor collects the flat lists and the live
 * visuals once, and Compose then paints the live cameras in rising order and the overlays after
 * them. Within a camera the order is sky, visuals, flat lists, near particles and flash, so that
 * later ones cover earlier ones. The collected pointers are used again in Compose, so the objects
 * behind them must live until it ends.
 */
#include "engine/render/FrameComposer.h"

#include <unordered_set>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Visual.h"
#include "engine/render/gl/Painter.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

void DrawVisualsOf(const Object& object, DrawList& list) {
    for (const auto& component : object.components()) {
        auto* visual = dynamic_cast<Visual*>(component.get());
        if (visual && visual->IsLive()) visual->Draw(list);
    }
}

}  // namespace

FrameComposer::FrameComposer(World& world, gl::Painter& painter) : world_(world), painter_(painter) {
    for (System* system : world.Systems()) {
        if (auto* source = dynamic_cast<FlatSource*>(system)) Guard(nullptr, [&] { source->CollectFlats(flats_); });
    }
    // False sorts before true, so world lists come first whatever their order: a world list of
    // order 5 precedes a canvas of order 0. Equal lists keep the order of collection.
    std::ranges::stable_sort(
        flats_, {}, [](const FlatList& list) { return std::pair(list.space != FlatList::Space::World, list.order); });

    // Visuals of these objects are drawn with their canvas and would otherwise appear twice. Quad
    // batches add a null here, which matches no object.
    std::unordered_set<const Object*> onCanvas;
    for (const FlatList& list : flats_) {
        for (const FlatBatch& batch : list.batches) onCanvas.insert(batch.model);
    }
    visuals_ = world.FindAll<Visual>();
    std::erase_if(visuals_,
                  [&](const Visual* visual) { return !visual->IsLive() || onCanvas.contains(&visual->object()); });
}

void FrameComposer::Compose() {
    std::vector<Camera*> cameras = world_.FindAll<Camera>();
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    for (const Camera* camera : cameras) {
        if (camera->IsLive()) ComposeCamera(*camera);
    }

    painter_.BeginOverlay();
    for (const FlatList& list : flats_) {
        if (list.space == FlatList::Space::Overlay) ComposeFlats(list, View::Overlay(world_.screen().Size()), {});
    }
}

void FrameComposer::ComposeCamera(const Camera& camera) {
    const View steady = camera.GetView();
    DrawList list{steady, GatherLighting(world_, steady)};
    // Only the view of this list shakes; a camera's own canvases are drawn with the steady one and
    // stay still.
    list.view.position += camera.ShakeOffset();
    DrawList overCanvases{list.view, list.lighting};
    std::optional<float> nearestCanvas;
    for (const FlatList& flats : flats_) {
        if (flats.camera == &camera) nearestCanvas = std::min(flats.distance, nearestCanvas.value_or(flats.distance));
    }
    // Particle systems go by the place of their object: with canvases at 5 and 8, one at 4 is
    // drawn after both and one at 6 before both.
    for (Visual* visual : visuals_) {
        const bool inFront = nearestCanvas && dynamic_cast<ParticleSystem*>(visual) &&
                             steady.ToLocal(visual->object().Position()).z < *nearestCanvas;
        visual->Draw(inFront ? overCanvases : list);
    }

    painter_.BeginView(camera.sky, camera.skyTakesFog ? list.lighting.fog : kWhite);
    painter_.Paint(list);
    for (const FlatList& flats : flats_) {
        if (flats.space == FlatList::Space::World) ComposeFlats(flats, list.view, list.lighting);
        if (flats.space == FlatList::Space::Camera && flats.camera == &camera)
            ComposeFlats(flats, steady, list.lighting);
    }
    if (nearestCanvas) painter_.Paint(overCanvases);
    if (const Color flash = camera.FlashColor(); flash.a > 0) painter_.Fill({{{0, flash}}}, kWhite);
}

void FrameComposer::ComposeFlats(const FlatList& flats, const View& view, const Lighting& lighting) {
    const auto end = flats.batches.end();
    for (auto batch = flats.batches.begin(); batch != end;) {
        const std::optional<Rect> clip = batch->clip;
        painter_.SetClip(clip);
        if (!batch->model) {
            painter_.Paint(flats, *batch++, view);
            continue;
        }
        // Models that follow each other share a list, so that copies among them share a draw.
        DrawList list{.view = view, .lighting = lighting, .fullDetail = true};
        // Takes at least the batch that led here, so the outer loop moves on.
        for (; batch != end && batch->model && batch->clip == clip; ++batch) DrawVisualsOf(*batch->model, list);
        painter_.Paint(list);
    }
    painter_.SetClip({});
}

}  // namespace engine
