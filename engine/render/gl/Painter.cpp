#include "engine/render/gl/Painter.h"

namespace engine::gl {
namespace {

constexpr int kSamples = 4;
constexpr Color kBackdrop{0.16f, 0.11f, 0.27f};

}  // namespace

void Painter::BeginFrame(const Screen& screen) {
    screen_ = screen;
    overlay_ = false;
    meshes_.BeginFrame();
    quads_.BeginFrame();
    if (!picture_ || !picture_->HasSize(screen.pixelWidth, screen.pixelHeight)) {
        world_.emplace(screen.pixelWidth, screen.pixelHeight, kSamples);
        picture_.emplace(screen.pixelWidth, screen.pixelHeight, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, world_->Framebuffer());
    glViewport(0, 0, screen.pixelWidth, screen.pixelHeight);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::BeginView(const Gradient& sky, Color tint) {
    ClearDepth();
    if (!sky.keys.empty()) Fill(sky, tint);
}

void Painter::BeginOverlay() {
    world_->CopyTo(picture_->Framebuffer());
    overlay_ = true;
}

void Painter::SetClip(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const float pixelsPerPoint = screen_.pixelHeight / Screen::kHeight;
    const glm::ivec2 low = glm::round(clip->min * pixelsPerPoint);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip->max * pixelsPerPoint)) - low, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, size.x, size.y);
}

void Painter::Fill(const Gradient& gradient, Color tint) {
    auto keys = gradient.keys;
    keys.emplace(keys.begin(), 0.f, keys.front().second);
    keys.emplace_back(1.f, keys.back().second);
    std::vector<QuadVertex> bands;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].first <= keys[i - 1].first) continue;
        for (const auto& [x, key] : {std::pair(-1, i - 1), std::pair(1, i - 1), std::pair(1, i), std::pair(-1, i)}) {
            bands.push_back({{x, keys[key].first * 2 - 1, 0}, Vec2(0), Premultiplied(keys[key].second * tint)});
        }
    }
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    quads_.Paint(bands, Mat4(1), nullptr, nullptr);
}

void Painter::Paint(DrawList& list) {
    list.ChooseMeshes();
    if (overlay_ && !list.meshes.empty()) ClearDepth();
    overlay_&& list.meshes.empty() ? glDisable(GL_DEPTH_TEST) : glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    meshes_.PaintOpaque(list);

    glEnable(GL_BLEND);
    std::ranges::stable_sort(list.runs, {}, [](const auto& run) { return std::pair(run.order, -run.depth); });
    const auto above = std::ranges::find_if(list.runs, [](const auto& run) { return run.order >= 0; });
    PaintRuns(list, {list.runs.begin(), above});
    meshes_.PaintTransparent(list);
    PaintRuns(list, {above, list.runs.end()});
}

void Painter::Paint(const FlatList& list, const FlatBatch& batch, const View& view) {
    std::vector<QuadVertex> vertices;
    vertices.reserve(batch.vertexCount);
    for (const FlatVertex& corner : std::span(list.vertices).subspan(batch.firstVertex, batch.vertexCount)) {
        vertices.push_back({corner.position, corner.uv, Premultiplied(corner.color), corner.edge, corner.softness});
    }
    overlay_ ? glDisable(GL_DEPTH_TEST) : glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    quads_.Paint(vertices, view.Matrix(), batch.picture, batch.glyphs);
}

void Painter::Finish() { glFinish(); }

void Painter::CopyToWindow() { picture_->CopyTo(0); }

std::vector<uint8_t> Painter::ReadPixels() {
    const size_t row = screen_.pixelWidth * 4;
    std::vector<uint8_t> pixels(row * screen_.pixelHeight);
    glReadPixels(0, 0, screen_.pixelWidth, screen_.pixelHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (uint8_t *top = pixels.data(), *bottom = top + pixels.size() - row; top < bottom; top += row, bottom -= row) {
        std::swap_ranges(top, top + row, bottom);
    }
    return pixels;
}

void Painter::PaintRuns(const DrawList& list, std::span<const DrawList::QuadRun> runs) {
    std::vector<QuadVertex> vertices;
    for (size_t i = 0; i < runs.size(); ++i) {
        const auto first = list.quads.begin() + runs[i].firstVertex;
        vertices.insert(vertices.end(), first, first + runs[i].vertexCount);
        if (i + 1 < runs.size() && runs[i + 1].texture == runs[i].texture) continue;
        quads_.Paint(vertices, list.view.Matrix(), runs[i].texture, nullptr);
        vertices.clear();
    }
}

void Painter::ClearDepth() {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine::gl
