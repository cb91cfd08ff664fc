#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/FlatList.h"
#include "engine/scene/System.h"

namespace engine {

class Canvas;
class GlyphAtlas;
class Layout;
class World;
class WorldLabel;

// Keeps the canvases fitted to the screen and their layouts in order, and paints them when a frame is drawn.
class CanvasSystem : public System, public FlatSource {
public:
    explicit CanvasSystem(World& world);
    ~CanvasSystem() override;

    // Each is kept for as long as it stays live.
    void Add(Canvas& canvas);
    void Add(Layout& layout);
    void Add(WorldLabel& label);

    // Brings every rectangle up to date. That happens anyway at the end of each frame.
    void Settle();
    // The live canvases from back to front: the cameras' before the overlays, each by order and then by age.
    std::vector<Canvas*> Canvases() const;

    void OnPhase(Phase phase) override;
    void CollectFlats(std::vector<FlatList>& lists) override;

private:
    FlatList Paint(const Canvas& canvas);
    FlatList PaintWorldLabels();

    World& world_;
    std::unique_ptr<GlyphAtlas> glyphs_;
    std::vector<Handle<Canvas>> canvases_;
    std::vector<Handle<Layout>> layouts_;
    std::vector<Handle<WorldLabel>> worldLabels_;
};

}  // namespace engine
