#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawStats.h"
#include "engine/scene/System.h"

namespace engine {

class Window;
class World;
struct WindowOptions;
namespace gl {
class Painter;
}

// Draws the world: every camera's view, then the overlay canvases. It does nothing in frames that nobody asks it to
// draw, and without a window it draws offscreen.
class Renderer : public System {
public:
    explicit Renderer(World& world);
    ~Renderer() override;

    // Call before the first draw. Throws std::runtime_error when there is no display.
    Window& OpenWindow(const WindowOptions& options);

    // Draws the frame at the screen's size in pixels. In a window it is then shown; offscreen the call returns when the
    // picture is finished.
    void Draw();
    // Both draw the frame. The pixels are RGBA, top row first; the file is a PNG, and false means it was not written.
    std::vector<uint8_t> Capture();
    bool Screenshot(const std::string& path);

    // Of the frame drawn last.
    const DrawStats& stats() const { return stats_; }

private:
    void Paint();

    World& world_;
    DrawStats stats_;
    // Rises with each frame that a window showed late, and falls with each in time.
    int lateFrames_ = 0;
    bool multisampled_ = true;
    std::unique_ptr<Window> window_;
    std::unique_ptr<gl::Painter> painter_;
};

}  // namespace engine
