#include "engine/render/Window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kSmallestSide = 160;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

void StartVideo(bool offscreen) {
    // Offscreen, SDL leaves the signal handlers alone, so an interrupt ends the program instead of
    // arriving as a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Otherwise SDL would repeat each touch as a mouse event, and one finger would be reported
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The override priority also beats a driver named in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // Asked for a display without this variable, the Wayland library prints a complaint of its own.
    if (!chosen && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display to open a window on");

    // Without a display SDL quietly settles for a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for is accepted even if it shows nothing; only one that SDL fell
    // back to counts as a missing display.
    if (chosen || (driver != "offscreen" && driver != "dummy")) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no display to open a window on");
}

std::string KeyName(SDL_Keycode key) {
    // The keypad's Enter is reported as "return", like the main key.
    std::string name = SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key);
    for (char& letter : name) letter = static_cast<char>(SDL_tolower(letter));
    return name;
}

}  // namespace

Window::Window(const WindowOptions& options) : offscreen_(options.offscreen) {
    StartVideo(offscreen_);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The finished picture is copied into the window, so the window itself needs no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    int width = options.width, height = options.height;
    // Shrinks a window that is too tall and keeps its shape: 540 by 960 with 800 usable rows
    // becomes 450 by 800. The width is computed first because it needs the old height.
    if (SDL_Rect room; !offscreen_ && SDL_GetDisplayUsableBounds(0, &room) == 0 && height > room.h) {
        width = width * room.h / height;
        height = room.h;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) Fail("cannot open a window");
    SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The content builder draws on threads that SDL did not start, and so would not tidy up after.
    SDL_TLSCleanup();
}

bool Window::Poll(World& world) {
    Screen& screen = world.screen();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        Report(event, screen, world.input());
    }
    // On dense displays this exceeds the window's own size. The floor of 1 keeps later divisions
    // and picture sizes away from zero.
    SDL_GL_GetDrawableSize(window_, &screen.pixelWidth, &screen.pixelHeight);
    screen.pixelWidth = std::max(screen.pixelWidth, 1);
    screen.pixelHeight = std::max(screen.pixelHeight, 1);
    return true;
}

void Window::MakeCurrent() {
    if (context_) {
        SDL_GL_MakeCurrent(window_, context_);
        return;
    }
    // A newly created context is already current, so the first call needs no SDL_GL_MakeCurrent.
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) Fail("OpenGL ES 3.0 is not available");
    SDL_GL_SetSwapInterval(1);
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Warn(std::string("cannot open a browser: ") + SDL_GetError());
}

void Window::Report(const SDL_Event& event, const Screen& screen, Input& input) {
    // In a 540 by 960 window, a click at (270, 240) lies at 0.5 across and 0.75 up, whatever the
    // pixel density.
    const auto toScreen = [&](int x, int y) {
        int width = 1, height = 1;
        SDL_GetWindowSize(window_, &width, &height);
        return Vec2(x, height - y) / Vec2(width, height) * screen.Size();
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // The mouse acts as touch number 0, and only its left button counts.
            input.ReportTouch(0, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                              toScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) {
                input.ReportTouch(0, TouchPhase::Moved, toScreen(event.motion.x, event.motion.y));
            } else {
                input.ReportHover(toScreen(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEWHEEL: input.ReportWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: ReportFinger(event, screen, input); break;
        case SDL_KEYDOWN:
            // Held keys are reported once, except backspace, which keeps deleting.
            if (!event.key.repeat || event.key.keysym.sym == SDLK_BACKSPACE)
                input.ReportKey(KeyName(event.key.keysym.sym));
            break;
        case SDL_TEXTINPUT: input.ReportText(event.text.text); break;
    }
}

void Window::ReportFinger(const SDL_Event& event, const Screen& screen, Input& input) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Trackpads send finger events too, but their positions are not points on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const bool down = event.type == SDL_FINGERDOWN, up = event.type == SDL_FINGERUP;
    const std::optional<int64_t> id = touch.fingerId;
    // A new finger takes the first free slot, while a moving or lifted one looks for its own id.
    // If A and B hold 0 and 1 and A lifts, the next finger gets 0 and B stays 1.
    const size_t number = std::ranges::find(fingers_, down ? std::nullopt : id) - fingers_.begin();
    if (number == fingers_.size()) {
        // A finger whose press was not recorded is ignored.
        if (!down) return;
        fingers_.emplace_back();
    }
    fingers_[number] = up ? std::nullopt : id;
    input.ReportTouch(static_cast<int>(number),
                      down ? TouchPhase::Began
                      : up ? TouchPhase::Ended
                           : TouchPhase::Moved,
                      Vec2(touch.x, 1 - touch.y) * screen.Size());
}

}  // namespace engine
