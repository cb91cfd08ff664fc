/*
 * Colours a mesh in the shape's own space, before it is placed. Paint lays down one base (stripes,
 * a colour by copy, or a gradient) and then the patches in their order, so later patches cover
 * earlier ones. Stripes and hard-edged patches are both expressed as a measure whose whole part
 * picks the colour, and TintBands does the work for both. Colour names are resolved through the
 * palette.
 */
#include "tools/content/models/Painter.h"

#include <fmt/core.h>

namespace builder {
namespace {

// A border this close to a vertex, in bands, is taken to pass through it.
constexpr float kOnBorder = 1e-4f;

// How far along the shape a vertex lies, from 0 to 1.
std::function<float(const Vertex&)> ReadDirection(const SourceNode& along, const engine::Bounds& bounds) {
    const std::string name = along ? along.Text() : "y";
    // The floor keeps a flat shape, which has no size along one axis, from dividing by 0.
    const Vec3 size = glm::max(bounds.Size(), 1e-9f);
    if (name == "around") return [](const Vertex& vertex) { return vertex.sweep.x; };
    if (name == "length") return [](const Vertex& vertex) { return vertex.sweep.y; };
    if (name == "out") {
        return [=](const Vertex& vertex) {
            // The factor of 2 makes this 1 at half the width from the y axis. The corner of a
            // square box reaches about 1.41.
            return 2 * std::hypot(vertex.position.x / size.x, vertex.position.z / size.z);
        };
    }
    if (name != "x" && name != "y" && name != "z") along.Fail("expected x, y, z, out, around or length");
    return [=, axis = name[0] - 'x'](const Vertex& vertex) { return ((vertex.position - bounds.min) / size)[axis]; };
}

// A vertex with its measure, so that a cut can give a new corner the exact level instead of
// measuring it again.
struct Corner {
    Vertex vertex;
    float measure;
};

// The part of a convex polygon on one side of a level.
std::vector<Corner> Clip(const std::vector<Corner>& polygon, float level, float side) {
    std::vector<Corner> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float here = (from.measure - level) * side, there = (to.measure - level) * side;
        if (here >= -kOnBorder) kept.push_back(from);
        // An edge is cut when its ends are clearly on opposite sides. A corner on the border is
        // kept as it is, so no sliver arises beside it.
        if (std::min(here, there) < -kOnBorder && std::max(here, there) > kOnBorder) {
            // From a measure of 0.2 to one of 1.2, level 1 lies at -0.8 / (-0.8 - 0.2), which is
            // 0.8 of the way.
            kept.push_back({Mix(from.vertex, to.vertex, here / (here - there)), level});
        }
    }
    return kept;
}

}  // namespace

void Painter::Paint(Mesh& mesh, const SourceNode& entry) const {
    const auto direction = ReadDirection(entry["along"], mesh.Bounds());
    if (entry["stripes"]) {
        const std::vector<Vec4> colors = ColorsOf(entry["stripes"]);
        const int count = static_cast<int>(colors.size()), bands = entry["bands"].Count(count);
        // The twist moves the stripes along the other direction of the surface: along the length
        // for stripes that go around, and around for the rest.
        const int across = entry["along"] && entry["along"].Text() == "around" ? 1 : 0;
        const float twist = entry["twist"].Number(0);
        // A twist of 1 shifts the stripes by `count` bands over the whole sweep, so the colours
        // meet again where a shape closes. Bands can be negative, hence the double remainder: with
        // 3 colours, band -1 takes colour 2.
        TintBands(
            mesh,
            [&](const Vertex& vertex) { return direction(vertex) * bands + vertex.sweep[across] * twist * count; },
            [&](Vertex& vertex, int band) { vertex.color = colors[(band % count + count) % count]; });
    } else if (entry["cycle"]) {
        const std::vector<Vec4> colors = ColorsOf(entry["cycle"]);
        mesh.ForEachVertex([color = colors[entry.Index() % colors.size()]](Vertex& vertex) { vertex.color = color; });
    } else if (entry["color"]) {
        const std::vector<Vec4> colors = ColorsOf(entry["color"]);
        mesh.ForEachVertex([&](Vertex& vertex) {
            // With three colours, a quarter of the way gives 0.5, an even mix of the first two. At
            // the far end floor and ceil agree on the last colour, so the index stays in range.
            const float place = engine::Clamp01(direction(vertex)) * (colors.size() - 1);
            vertex.color = glm::mix(colors[std::floor(place)], colors[std::ceil(place)], glm::fract(place));
        });
    }
    for (const SourceNode& patch : entry["paint"].Items()) AddPatch(mesh, patch);
}

void Painter::AddPatch(Mesh& mesh, const SourceNode& patch) const {
    patch.value().AllowKeys({"color", "above", "below", "wave", "spot", "size", "soft"});
    Measure depth;  // How far inside the patch a vertex lies.
    if (patch["spot"]) {
        depth = [centre = patch["spot"].Vector(), radii = patch.At("size").Vector()](const Vertex& vertex) {
            // The depth is 1 at the centre and 0 on the ellipsoid, then scaled by the shortest
            // radius so that `soft` is roughly a length.
            return (1 - glm::length((vertex.position - centre) / radii)) * Shortest(radii);
        };
    } else {
        // `side` flips the sign for `below`, so that the depth is positive inside the patch in
        // both cases.
        const float side = patch["below"] ? -1 : 1, level = patch.At(side < 0 ? "below" : "above").Number();
        depth = [=, wave = patch["wave"].Numbers(2, 2)](const Vertex& vertex) {
            const Vec3 point = vertex.position;
            // The border rises and falls by `wave.y`, with `wave.x` waves in a turn around the y
            // axis.
            return side * (point.y - level - wave.y * std::cos(wave.x * std::atan2(point.x, point.z)));
        };
    }
    const Vec4 color = ColorOf(patch.At("color"));
    if (const float soft = patch["soft"].Number(0); soft > 0) {
        mesh.ForEachVertex([&](Vertex& vertex) {
            // The colour starts `soft` outside the border, is half mixed on it and is full `soft`
            // inside.
            vertex.color = glm::mix(vertex.color, color, glm::smoothstep(-soft, soft, depth(vertex)));
        });
        return;
    }
    const float size = Longest(mesh.Bounds().Size());
    // The clamp leaves just the bands -1 and 0, so the mesh is cut at the border of the patch and
    // nowhere else.
    TintBands(
        mesh, [&](const Vertex& vertex) { return std::clamp(depth(vertex) / size, -0.99f, 0.99f); },
        [&](Vertex& vertex, int band) { vertex.color = band >= 0 ? color : vertex.color; });
}

void Painter::TintBands(Mesh& mesh, const Measure& measure, const std::function<void(Vertex&, int)>& tint) const {
    if (!sharp_) {
        mesh.ForEachVertex([&](Vertex& vertex) { tint(vertex, static_cast<int>(std::floor(measure(vertex)))); });
        return;
    }
    Mesh cut;
    for (const Triangle& triangle : mesh.triangles) {
        std::vector<Corner> corners;
        for (const Vertex& vertex : triangle) corners.push_back({vertex, measure(vertex)});
        const auto [low, high] = std::ranges::minmax({corners[0].measure, corners[1].measure, corners[2].measure});
        // A face that lies in a border, such as the lid of a striped cylinder, belongs to the band that it closes.
        const int last = static_cast<int>(std::ceil(high - kOnBorder)) - (high == 0 && low == 0 ? 0 : 1);
        // Goes through the bands that the triangle touches: measures from 0.2 to 2.5 give bands 0,
        // 1 and 2. The min gives a triangle that lies wholly in a border one pass, where `low`
        // alone would start beyond `last`.
        for (int band = std::min(last, static_cast<int>(std::floor(low + kOnBorder))); band <= last; ++band) {
            std::vector<Corner> piece = Clip(Clip(corners, band, 1), band + 1, -1);
            for (Corner& corner : piece) tint(corner.vertex, band);
            // A piece of a triangle between two levels is convex, so a fan from its first corner
            // fills it. Pieces with fewer than three corners add nothing.
            for (size_t i = 2; i < piece.size(); ++i) {
                cut.triangles.push_back({piece[0].vertex, piece[i - 1].vertex, piece[i].vertex});
            }
        }
    }
    mesh = std::move(cut);
}

Vec4 Painter::ColorOf(const SourceNode& name) const {
    const std::string text = name.Text();
    // A text that starts with `#` is a colour itself and bypasses the palette.
    const engine::Value* value = text.starts_with('#') ? &name.value() : palette_.Find(text);
    if (!value) name.Fail(fmt::format("unknown colour \"{}\"", text));
    const engine::Color color = value->AsColor();
    return {color.r, color.g, color.b, color.a};
}

std::vector<Vec4> Painter::ColorsOf(const SourceNode& names) const {
    std::vector<Vec4> colors;
    for (const SourceNode& name : names.Items()) colors.push_back(ColorOf(name));
    // Callers take a remainder by the size and subtract 1 from it, so the list must not be empty.
    if (colors.empty()) names.Fail("expected a colour");
    return colors;
}

}  // namespace builder
