/*
 * Takes a frame from its cameras' views through the overlay to the window or to memory. BeginFrame
 * must come first, since it makes the targets and resets the two flags that the other methods
 * share. Each camera then calls BeginView and paints its lists. BeginOverlay resolves the
 * multisampled world, if there is one, into picture_, and later painting lands there. CopyToWindow
 * and ReadPixels come last.
 */
#include "engine/render/gl/Painter.h"

namespace engine::gl {
namespace {

constexpr int kSamples = 4;
constexpr Color kBackdrop{0.16f, 0.11f, 0.27f};
// A picture that covers more of the screen than this is worth a draw of its own, with the cheaper shader that reads no
// glyphs.
constexpr float kLargeShare = 0.1f;

// Corners 0, 1 and 3 span the quad, so the cross product's length is its area. If the view
// measures 16 by 9 at the depth of corner 0, the quad must exceed 14.4. Glyphs have an edge above
// 0 and so do not count.
bool IsLargePicture(std::span<const QuadVertex> quad, const View& view) {
    const Vec2 picture = view.HalfSizeAt(view.ToLocal(quad[0].position).z) * 2.f;
    const float area = Length(glm::cross(quad[1].position - quad[0].position, quad[3].position - quad[0].position));
    return quad[0].edge == 0 && area > picture.x * picture.y * kLargeShare;
}

}  // namespace

void Painter::BeginFrame(const Screen& screen, bool multisampled) {
    screen_ = screen;
    overlay_ = covered_ = false;
    meshes_.BeginFrame();
    quads_.BeginFrame();
    if (!picture_ || !picture_->HasSize(screen.pixelWidth, screen.pixelHeight)) {
        // Both targets must keep one size for the copy in BeginOverlay, so a resize drops the
        // world too.
        world_.reset();
        picture_.emplace(screen.pixelWidth, screen.pixelHeight, 0);
    }
    if (!multisampled) world_.reset();
    if (multisampled && !world_) world_.emplace(screen.pixelWidth, screen.pixelHeight, kSamples);
    glBindFramebuffer(GL_FRAMEBUFFER, (world_ ? world_ : picture_)->Framebuffer());
    glViewport(0, 0, screen.pixelWidth, screen.pixelHeight);
    // Suits premultiplied colours: the source is added as it is, and its alpha only dims what lies
    // behind.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
}

void Painter::BeginView(const Gradient& sky, Color tint) {
    ClearDepth();
    // Without a sky, a second camera keeps the picture of the first, as Cover clears once per
    // frame.
    sky.keys.empty() ? Cover() : Fill(sky, tint);
    // A solid Fill does not set the flag, and a later Cover would wipe the sky.
    covered_ = true;
}

// Cover comes first for frames without a camera. The copy leaves picture_ bound, so the overlay is
// painted straight into it.
void Painter::BeginOverlay() {
    Cover();
    if (world_) world_->CopyTo(picture_->Framebuffer());
    overlay_ = true;
}

// Rounds the two edges rather than the size, so clips that share an edge meet without a gap. At
// 1.2 pixels per point, 3 to 5 becomes 4 to 6, and 5 to 7 becomes 6 to 8. An inverted rectangle
// gets size 0, since GL rejects negative sizes.
void Painter::SetClip(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const float pixelsPerPoint = screen_.pixelHeight / Screen::kHeight;
    const glm::ivec2 low = glm::round(clip->min * pixelsPerPoint);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip->max * pixelsPerPoint)) - low, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, size.x, size.y);
}

// Needs at least one key. The outer colours are extended to 0 and 1, so that the bands reach both
// ends of the screen.
void Painter::Fill(const Gradient& gradient, Color tint) {
    auto keys = gradient.keys;
    keys.emplace(keys.begin(), 0.f, keys.front().second);
    keys.emplace_back(1.f, keys.back().second);
    std::vector<QuadVertex> bands;
    for (size_t i = 1; i < keys.size(); ++i) {
        // Skips bands without height, such as the one added before a key that is at 0 already.
        if (keys[i].first <= keys[i - 1].first) continue;
        // The matrix is the identity, so these are clip coordinates: a key at 0.25 lies at y =
        // -0.5.
        for (const auto& [x, key] : {std::pair(-1, i - 1), std::pair(1, i - 1), std::pair(1, i), std::pair(-1, i)}) {
            bands.push_back({{x, keys[key].first * 2 - 1, 0}, Vec2(0), Premultiplied(keys[key].second * tint)});
        }
    }
    glDisable(GL_DEPTH_TEST);
    const bool solid = std::ranges::all_of(keys, [](const auto& key) { return key.second.a >= 1; });
    // See-through keys blend with what is below, which must not be the last frame.
    if (!solid) Cover();
    solid ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    quads_.Paint(bands, Mat4(1), nullptr, nullptr);
}

void Painter::Paint(DrawList& list) {
    list.ChooseMeshes();
    // Overlay meshes are tested against each other but not against anything painted earlier.
    if (overlay_ && !list.meshes.empty()) ClearDepth();
    overlay_&& list.meshes.empty() ? glDisable(GL_DEPTH_TEST) : glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    meshes_.PaintOpaque(list);

    glEnable(GL_BLEND);
    // Lower orders come first, and within an order the greater depth: depth 5 sorts as -5, ahead
    // of depth 2 as -2. Equal runs keep their order in the list.
    std::ranges::stable_sort(list.runs, {}, [](const auto& run) { return std::pair(run.order, -run.depth); });
    // Runs with a negative order go beneath the transparent meshes, the others on top. The search
    // relies on the sort above.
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
    const Mat4 matrix = view.Matrix();
    // A run ends where glyphs would join a large picture, or a large picture glyphs.
    const std::span<const QuadVertex> all(vertices);
    size_t first = 0;
    bool hasLarge = false, hasGlyphs = false;
    // Take a large picture, a small one and a glyph. At the glyph, i is 8, so the first 8 vertices
    // are drawn without the glyph texture and a new run starts there. Small pictures may join
    // either kind of run.
    for (size_t i = 0; i < all.size(); i += 4) {
        const bool large = IsLargePicture(all.subspan(i, 4), view), glyph = all[i].edge > 0;
        if ((large && hasGlyphs) || (glyph && hasLarge)) {
            quads_.Paint(all.subspan(first, i - first), matrix, batch.picture, hasGlyphs ? batch.glyphs : nullptr);
            first = i;
            hasLarge = hasGlyphs = false;
        }
        hasLarge |= large;
        hasGlyphs |= glyph;
    }
    quads_.Paint(all.subspan(first), matrix, batch.picture, hasGlyphs ? batch.glyphs : nullptr);
}

void Painter::Finish() { glFinish(); }

void Painter::CopyToWindow() { picture_->CopyTo(0); }

// Reads the framebuffer that is bound, so call it after BeginOverlay and before CopyToWindow binds
// the window's. GL gives the bottom row first, hence the swap of rows.
std::vector<uint8_t> Painter::ReadPixels() {
    const size_t row = screen_.pixelWidth * 4;
    std::vector<uint8_t> pixels(row * screen_.pixelHeight);
    glReadPixels(0, 0, screen_.pixelWidth, screen_.pixelHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (uint8_t *top = pixels.data(), *bottom = top + pixels.size() - row; top < bottom; top += row, bottom -= row) {
        std::swap_ranges(top, top + row, bottom);
    }
    return pixels;
}

// Neighbours with the same texture share a draw: textures A, A, B take two. Their vertices are
// copied together because sorted runs need not be adjacent in the list.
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

void Painter::Cover() {
    if (std::exchange(covered_, true)) return;
    glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The depth mask governs clearing as well, and QuadPainter::Paint leaves it off.
void Painter::ClearDepth() {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine::gl
