#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Input;
class World;

struct WindowOptions {
    std::string title;
    int width = 540, height = 960;
    // Needs no display and shows nothing; it only provides a graphics context.
    bool offscreen = false;
};

// A resizable window with an OpenGL ES 3.0 context, which is made when it is first needed.
class Window {
public:
    // Throws std::runtime_error when there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands the player's input and the window's size to the world. False once the player has closed the window.
    bool Poll(World& world);

    // Throws std::runtime_error when the machine has no OpenGL ES 3.0.
    void MakeCurrent();
    void Present();
    bool offscreen() const { return offscreen_; }

    static void OpenUrl(const std::string& url);

private:
    void Report(const SDL_Event& event, const Screen& screen, Input& input);
    void ReportFinger(const SDL_Event& event, const Screen& screen, Input& input);

    bool offscreen_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    // The system's ids of the fingers that are down, each at its number in the game.
    std::vector<std::optional<int64_t>> fingers_;
};

}  // namespace engine
