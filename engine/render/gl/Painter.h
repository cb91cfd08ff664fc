#pragma once

#include <optional>

#include "engine/core/Curve.h"
#include "engine/core/Screen.h"
#include "engine/render/FlatList.h"
#include "engine/render/gl/MeshPainter.h"
#include "engine/render/gl/QuadPainter.h"

namespace engine::gl {

// Paints a frame into a picture of its own, with the context that was current when it was made. The world may be
// painted multisampled. The overlay is not: its edges are smooth already, and its many layers would cost four times as
// much.
class Painter {
public:
    explicit Painter(DrawStats& stats) : meshes_(stats), quads_(stats) {}

    void BeginFrame(const Screen& screen, bool multisampled);
    // Starts a camera's picture, over the sky if it has one.
    void BeginView(const Gradient& sky, Color tint);
    // Ends the cameras' pictures. From here on, whatever is painted covers all that came before.
    void BeginOverlay();

    // In screen points.
    void SetClip(const std::optional<Rect>& clip);
    // Covers the screen with a gradient that runs upward.
    void Fill(const Gradient& gradient, Color tint);
    void Paint(DrawList& list);
    void Paint(const FlatList& list, const FlatBatch& batch, const View& view);

    void Finish();
    void CopyToWindow();
    std::vector<uint8_t> ReadPixels();

private:
    void PaintRuns(const DrawList& list, std::span<const DrawList::QuadRun> runs);
    // Hides the last frame, unless a sky has.
    void Cover();
    void ClearDepth();

    MeshPainter meshes_;
    QuadPainter quads_;
    Screen screen_;
    std::optional<Target> world_, picture_;
    bool overlay_ = false, covered_ = false;
};

}  // namespace engine::gl
