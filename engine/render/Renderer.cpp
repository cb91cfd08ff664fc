/*
 * Paints the world into a picture through a painter, then shows it in a window, waits for it, or
 * reads it back as pixels. Every route goes through Paint, which makes the window, the context and
 * the painter on first use.
 */
#include "engine/render/Renderer.h"

#include <chrono>

#include "engine/core/Files.h"
#include "engine/render/FrameComposer.h"
#include "engine/render/Window.h"
#include "engine/render/gl/Painter.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// A machine that keeps missing this gives up smooth edges, which cost a software rasteriser two fifths of a frame.
constexpr std::chrono::milliseconds kLateFrame{40};
constexpr int kMostLateFrames = 45;

}  // namespace

Renderer::Renderer(World& world) : world_(world) {}

Renderer::~Renderer() {
    // The painter is destroyed before the window, being declared after it, and needs the context
    // current for that.
    if (painter_) window_->MakeCurrent();
}

Window& Renderer::OpenWindow(const WindowOptions& options) {
    window_ = std::make_unique<Window>(options);
    return *window_;
}

void Renderer::Draw() {
    const auto start = std::chrono::steady_clock::now();
    Paint();
    if (window_->offscreen()) return painter_->Finish();
    painter_->CopyToWindow();
    window_->Present();
    // From zero, 46 late frames in a row pass the limit of 45. Each punctual frame takes one back,
    // and multisampling then stays off.
    lateFrames_ = std::max(lateFrames_ + (std::chrono::steady_clock::now() - start > kLateFrame ? 1 : -1), 0);
    if (lateFrames_ > kMostLateFrames) multisampled_ = false;
}

std::vector<uint8_t> Renderer::Capture() {
    Paint();
    return painter_->ReadPixels();
}

bool Renderer::Screenshot(const std::string& path) {
    const Screen& screen = world_.screen();
    return ReplaceFile(path, EncodePng(Capture(), screen.pixelWidth, screen.pixelHeight));
}

void Renderer::Paint() {
    if (!window_) OpenWindow({.width = 1, .height = 1, .offscreen = true});
    window_->MakeCurrent();
    if (!painter_) painter_ = std::make_unique<gl::Painter>(stats_);
    stats_ = {};
    painter_->BeginFrame(world_.screen(), multisampled_);
    FrameComposer(world_, *painter_).Compose();
}

}  // namespace engine
