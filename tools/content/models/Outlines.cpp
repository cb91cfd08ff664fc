// Shapes drawn in the xy plane: flat, cut out like a biscuit (`depth`), or blown up like a cushion (`puff`).

#include "tools/content/models/Curves.h"
#include "tools/content/models/Shapes.h"

namespace builder {
namespace {

// Flat shapes make the faces, where the eye notices corners first, and their triangles are few.
constexpr float kFlatTolerance = 0.3f;

// Outlines that stay flat get 0.3 of the tolerance, so 0.01 becomes 0.003.
float ToleranceFor(const SourceNode& entry, float tolerance) {
    return entry["depth"] || entry["puff"] ? tolerance : tolerance * kFlatTolerance;
}

// Weighs the triangle that each edge forms with the origin by its signed area. Dividing by the
// polygon's signed area makes the result independent of the winding, but that area must not be 0,
// which Thicken checks first.
Vec2 Centroid(const Polygon& polygon) {
    Vec2 sum{0};
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        sum += (a + b) * (a.x * b.y - a.y * b.x);
    }
    return sum / (6 * SignedArea(polygon));
}

// Adds the directions of the two edges that meet at the corner and turns the sum a quarter
// clockwise. This points outward on a counter-clockwise polygon: a bottom edge that runs along (1,
// 0) gives (0, -1). Thicken ensures that winding.
Vec2 NormalAt(const Polygon& polygon, size_t index) {
    const size_t count = polygon.size();
    const Vec2 way = engine::Normalized(polygon[(index + 1) % count] - polygon[index]) +
                     engine::Normalized(polygon[index] - polygon[(index + count - 1) % count]);
    return engine::Normalized(Vec2{way.y, -way.x});
}

// Shrinks the outline towards its centroid while it rises from the back to the front, like the
// circles of latitude on a globe. `half` is half the thickness.
Shape Cushion(const Polygon& polygon, float half, float tolerance) {
    const Vec2 centre = Centroid(polygon);
    // DistanceTo is negative inside, so this is how deep the centroid lies. The floor keeps the
    // divisions below finite when the centroid of a bent outline falls outside it.
    const float inner = std::max(-DistanceTo(polygon, centre), 1e-6f);
    // The number of rows is even, so that the middle row has angle 0 and follows the full outline.
    // With 12 sides for a circle, (12 + 2) / 4 is 3, which gives 6 rows for the half turn.
    const int count = static_cast<int>(polygon.size()), rows = 2 * ((Sides(half, tolerance) + 2) / 4);
    Shape shape;
    shape.mesh.AddGrid(count, rows, [&](int column, int row) {
        // The cosine at either pole can round to just below 0, which would turn the outline inside
        // out there.
        const float angle = kPi * (static_cast<float>(row) / rows - 0.5f), spread = std::max(std::cos(angle), 0.0f);
        const Vec2 out = polygon[column % count] - centre;
        return Vertex{{centre + out * spread, half * std::sin(angle)},
                      glm::normalize(Vec3{NormalAt(polygon, column % count) * spread * half / inner, std::sin(angle)}),
                      {static_cast<float>(column) / count, spread}};
    });
    shape.mesh.SmoothNormals();
    shape.distance = [=](Vec3 p) {
        // `spread` is 1 on the outline and falls to 0 at the depth of the centroid, so together
        // with z it measures an ellipse. The last factor brings the result back to lengths: at the
        // centroid it is minus the smaller of `inner` and `half`.
        const float spread = std::max(1 + DistanceTo(polygon, Vec2{p}) / inner, 0.0f);
        return (std::hypot(spread, p.z / half) - 1) * std::min(inner, half);
    };
    return shape;
}

// Builds the rim as one grid with a quarter round at the back and one at the front, then closes it
// with two flat faces. `half` is half the depth.
Shape Biscuit(const Polygon& polygon, float half, float bevel, float tolerance) {
    const int count = static_cast<int>(polygon.size());
    // Each quarter round has `run` rows. Without a bevel there are two, which share their place
    // and differ in their normals, so the edge looks hard and the wall between the runs is lit as
    // flat.
    const int steps = bevel > 0 ? (Sides(bevel, tolerance) + 1) / 4 : 1, run = steps + 1;
    Shape shape;
    shape.mesh.AddGrid(count, 2 * run - 1, [&](int column, int row) {
        const int front = row / run;
        // The back run turns from 0 to 90 degrees and the front run from 90 to 180. With 3 steps,
        // rows 0 to 3 are at 0, 30, 60 and 90 degrees, and row 4 starts again at 90.
        const float angle = kPi / 2 * (front + static_cast<float>(row % run) / steps);
        const Vec2 out = NormalAt(polygon, column % count);
        const Vec3 normal{out * std::sin(angle), -std::cos(angle)};
        return Vertex{Vec3{polygon[column % count] - out * bevel, front ? half - bevel : bevel - half} + normal * bevel,
                      normal,
                      {static_cast<float>(column) / count, 1}};
    });
    Polygon inset;
    // The faces use the outline drawn in by the bevel, which is where the first and last rows of
    // the rim end, so no gap is left.
    for (int i = 0; i < count; ++i) inset.push_back(polygon[i] - NormalAt(polygon, i) * bevel);
    const Mesh face = Fill(inset);
    for (const float side : {-1.0f, 1.0f}) {
        shape.mesh.Append(face, engine::Compose({0, 0, side * half}, engine::kNoRotation, {1, 1, side}));
    }
    shape.distance = [=](Vec3 p) {
        // Adding the bevel here and taking it off below rounds the edges of the field. With a
        // `half` of 1 and a bevel of 0.2, a point 0.5 in front of the face has a `beyond.y` of 0.7
        // and a distance of 0.5.
        const Vec2 beyond = Vec2{DistanceTo(polygon, Vec2{p}), std::abs(p.z) - half} + bevel;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - bevel;
    };
    return shape;
}

Shape Thicken(Polygon polygon, const SourceNode& entry, float tolerance) {
    if (SignedArea(polygon) == 0) entry.Fail("the outline has no area");
    // The normals need a counter-clockwise outline, so points may be given in either direction.
    if (SignedArea(polygon) < 0) std::ranges::reverse(polygon);
    if (entry["puff"]) return Cushion(polygon, ReadSizes(entry["puff"], 1, 1).x / 2, tolerance);
    // The missing distance marks the shape as flat: Sculptor drapes such a shape on a surface and
    // refuses to blend it.
    if (!entry["depth"]) return {Fill(polygon), nullptr};
    const float half = ReadSizes(entry["depth"], 1, 1).x / 2, bevel = std::min(entry["bevel"].Number(0), half);
    // A bevel finer than the tolerance becomes a plain edge, which saves its rows of triangles.
    return Biscuit(polygon, half, bevel < tolerance ? 0 : bevel, tolerance);
}

Shape WithCorners(const Polygon& corners, bool smooth, const SourceNode& entry, float tolerance) {
    const float fine = ToleranceFor(entry, tolerance);
    return Thicken(smooth ? ClosedSpline(corners, fine) : RoundCorners(corners, entry["round"].Number(0), true, fine),
                   entry, tolerance);
}

Shape Disc(const SourceNode& size, const SourceNode& entry, float tolerance) {
    const Vec2 radii = ReadSizes(size, 1, 2);
    const float arc = std::clamp(entry["arc"].Number(360) / 360, 0.0f, 1.0f);
    const int sides = entry["sides"].Count(Sides(std::max(radii.x, radii.y), ToleranceFor(entry, tolerance)));
    const int steps = std::max(2, static_cast<int>(std::ceil(sides * arc)));
    Polygon polygon;
    // A full circle leaves out the last step, which would repeat the first point. An arc keeps
    // both ends, and a straight chord closes it.
    for (int step = 0; step < steps + (arc < 1); ++step) {
        // Angle 0 points down, so an arc is centred on the bottom: 180 gives the lower half of the
        // disc.
        const float angle = 2 * kPi * arc * (static_cast<float>(step) / steps - 0.5f);
        polygon.push_back(Vec2{std::sin(angle), -std::cos(angle)} * radii);
    }
    return Thicken(polygon, entry, tolerance);
}

Shape Star(const SourceNode& size, const SourceNode& entry, float tolerance) {
    const Vec2 radii = ReadSizes(size, 1, 2);
    // A single number makes the inner corners half as far out as the points. In a list the second
    // number sets them.
    const float inner = size.value().IsList() ? radii.y : radii.x / 2;
    const int corners = 2 * entry["points"].Count(5);
    Polygon polygon;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * kPi * i / corners;
        polygon.push_back(Vec2{std::sin(angle), std::cos(angle)} * (i % 2 ? inner : radii.x));
    }
    return WithCorners(polygon, false, entry, tolerance);
}

Shape Heart(const SourceNode& size, const SourceNode& entry, float tolerance) {
    const float radius = ReadSizes(size, 1, 1).x;
    // The right half from the tip to the notch, with a point more at each end that steers the curve there.
    const Polygon half{{-0.4f, -1},   {0, -0.86f},    {0.66f, -0.34f}, {0.99f, 0.25f},
                       {0.86f, 0.7f}, {0.45f, 0.86f}, {0, 0.56f},      {-0.2f, 0.2f}};
    std::vector<Vec4> side;
    for (const Vec2 point : half) side.emplace_back(point, 0, 0);
    // The points are for a heart of radius 1, so the tolerance is brought to that scale before the
    // curve is enlarged.
    side = Spline(side, ToleranceFor(entry, tolerance) / radius);
    Polygon polygon;
    for (const Vec4& point : side) polygon.push_back(Vec2{point} * radius);
    // The mirrored half runs back from the notch to the tip. It skips both ends, which lie on the
    // axis and would appear twice.
    for (size_t i = side.size() - 2; i > 0; --i) polygon.push_back(Vec2{-side[i].x, side[i].y} * radius);
    return Thicken(polygon, entry, tolerance);
}

Shape Outline(const SourceNode& points, const SourceNode& entry, float tolerance) {
    Polygon corners;
    for (const SourceNode& point : points.Items()) corners.emplace_back(point.Numbers(2, 2));
    if (corners.size() < 3) points.Fail("an outline needs three points");
    return WithCorners(corners, entry["smooth"].Flag(false), entry, tolerance);
}

Shape Line(const SourceNode& points, const SourceNode& entry, float tolerance) {
    std::vector<Vec4> path;
    for (const SourceNode& point : points.Items()) {
        // A point without a width takes that of the point before: after [0, 0, 0.2], the point [1,
        // 0] is 0.2 wide too. The first point has none to take, so it must state its own.
        path.push_back(point.Numbers(2, 3, Vec4{0, 0, path.empty() ? 0 : path.back().z, 0}));
        if (path.back().z <= 0) point.Fail("a line's point is [x, y, width]");
    }
    if (path.size() < 2) points.Fail("a line needs two points");
    if (entry["smooth"].Flag(true)) path = OpenSpline(path, ToleranceFor(entry, tolerance));
    Polygon left, right;
    for (size_t i = 0; i < path.size(); ++i) {
        // The direction runs from the previous point to the next, which splits the turn at a bend
        // evenly between its two sides. An end uses itself for the missing neighbour.
        const Vec2 way = engine::Normalized(Vec2{path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]});
        const Vec2 point = path[i], ahead = way * path[i].z / 2.0f, aside{-ahead.y, ahead.x};
        const auto add = [&](float forward, float sideways) {
            left.push_back(point + ahead * forward + aside * sideways);
            right.push_back(point + ahead * forward - aside * sideways);
        };
        // Ends are rounded by one more pair of points, which lie on a circle of half the width
        // since 0.87² + 0.5² is about 1.
        if (i == 0) add(-0.87f, 0.5f);
        add(0, 1);
        if (i + 1 == path.size()) add(0.87f, 0.5f);
    }
    // Going out along the right side and back along the left closes the outline.
    right.insert(right.end(), left.rbegin(), left.rend());
    return Thicken(right, entry, tolerance);
}

constexpr ShapeKind kKinds[] = {{"disc", Disc}, {"star", Star}, {"heart", Heart}, {"outline", Outline}, {"line", Line}};

}  // namespace

std::span<const ShapeKind> OutlineKinds() { return kKinds; }

}  // namespace builder
