#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FlatList.h"

namespace engine {

class Visual;
class World;
namespace gl {
class Painter;
}

// Gathers what one frame shows and hands it to the painter from back to front.
class FrameComposer {
public:
    FrameComposer(World& world, gl::Painter& painter);

    void Compose();

private:
    void ComposeCamera(const Camera& camera);
    void ComposeFlats(const FlatList& flats, const View& view, const Lighting& lighting);

    World& world_;
    gl::Painter& painter_;
    std::vector<FlatList> flats_;
    // Those that are not below a canvas.
    std::vector<Visual*> visuals_;
};

}  // namespace engine
