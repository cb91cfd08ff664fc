#pragma once

namespace engine {

// What one frame asked of the graphics driver, counted where the calls are made.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace engine
