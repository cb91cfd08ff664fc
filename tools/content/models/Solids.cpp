// Balls, boxes, tubes and the shapes that are turned about the y axis.

#include "tools/content/models/Curves.h"
#include "tools/content/models/Shapes.h"

namespace builder {
namespace {

// A profile that turns more sharply than this at a point (the cosine of 60 degrees) has an edge there.
constexpr float kCrease = 0.5f;

// Angles count in turns: 0 gives (0, 1) and a quarter turn gives (1, 0).
Vec2 OnCircle(float turns) { return {std::sin(2 * kPi * turns), std::cos(2 * kPi * turns)}; }

float Share(int index, int count) { return static_cast<float>(index) / static_cast<float>(count); }

// Stripes that run around a shape look straight only when they follow its edges.
int SidesOf(const SourceNode& entry, float radius, float tolerance) {
    int sides = Sides(radius, tolerance);
    if (entry["stripes"] && entry["along"] && entry["along"].Text() == "around" && !entry["twist"]) {
        const int bands = entry["bands"].Count(static_cast<int>(entry["stripes"].Items().size()));
        // Rounds to the nearest multiple of the bands, with at least one side for each: 16 sides
        // and 6 bands give (16 + 3) / 6 = 3 a band, so 18.
        sides = std::max(1, (sides + bands / 2) / bands) * bands;
    }
    if (entry["ribs"]) {
        const int ribs = entry["ribs"].Items().at(0).Count(1);
        // Two sides are the least that can show a rib's crest and valley; shapes of 6 sides or
        // fewer may go down to one. 24 sides and 10 ribs give 48 / 10 = 4 a rib, so 40.
        sides = std::clamp(2 * sides / ribs, sides > 6 ? 2 : 1, 4) * ribs;
    }
    return std::max(3, entry["sides"].Count(sides));
}

// A point of a profile: x is its radius and y its height.
struct Ring {
    Vec2 point, normal;
    float along;
};

// A soft point gives one ring with a blended normal. A sharp one gives two rings in the same
// place, so that the faces on both sides keep their own normals. Normals point to the right of the
// direction of travel, so the solid must lie on the left.
std::vector<Ring> RingsOf(const Polygon& profile, bool smooth) {
    const size_t count = profile.size();
    const bool loop = profile.front() == profile.back();
    std::vector<Ring> rings;
    float along = 0;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 point = profile[i];
        // In a closed profile the last point repeats the first, so the neighbour across the seam
        // is one point further in.
        const Vec2 in = i > 0 ? point - profile[i - 1] : loop ? point - profile[count - 2] : Vec2{0};
        const Vec2 out = i + 1 < count ? profile[i + 1] - point : loop ? profile[1] - point : Vec2{0};
        if (i > 0) along += glm::length(in);
        const auto add = [&](Vec2 way) { rings.push_back({point, engine::Normalized(Vec2{way.y, -way.x}), along}); };
        const bool isEnd = !loop && (i == 0 || i + 1 == count);
        // On the axis a smooth surface must face straight up or down, so just the sideways part of
        // the direction is kept.
        if (isEnd && smooth && point.x == 0) {
            add({(in + out).x, 0});
        } else if (isEnd || smooth || glm::dot(engine::Normalized(in), engine::Normalized(out)) > kCrease) {
            add(in + out);
        } else {
            add(in);
            add(out);
        }
    }
    for (Ring& ring : rings) ring.along /= along;
    return rings;
}

Shape Turned(Polygon profile, bool smooth, const SourceNode& entry, float tolerance) {
    // Callers may list a profile in either direction; it is reversed here where the normals of
    // RingsOf would point inwards.
    if (SignedArea(profile) < 0) std::ranges::reverse(profile);
    const std::vector<Ring> rings = RingsOf(profile, smooth);
    const int sides = SidesOf(entry, std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x, tolerance);
    const Vec4 ribs = entry["ribs"].Numbers(2, 3);  // How many, how deep, and the turns they wind from end to end.
    // With fewer than two sides to a rib the wave cannot be drawn, so the ribs are left out.
    const float ribDepth = sides >= 2 * ribs.x ? ribs.y : 0;
    Shape shape;
    shape.mesh.AddGrid(sides, static_cast<int>(rings.size()) - 1, [&](int column, int row) {
        const Ring& ring = rings[row];
        const float turns = Share(column % sides, sides);
        const Vec2 out = OnCircle(turns + ribs.z * ring.along), wave = OnCircle(turns * ribs.x);
        // This is 1 on a crest and 1 - ribDepth in a valley, so a depth of 0.2 leaves 0.8 of the
        // radius there.
        const float swell = 1 + ribDepth * (wave.y - 1) / 2;
        // The slope of the wave tilts the normal sideways. Its sine is zero on crests and in
        // valleys and largest on the flanks between them.
        const Vec2 facing = (out + Vec2{out.y, -out.x} * ribDepth * ribs.x * wave.x / (2 * swell)) * ring.normal.x;
        return Vertex{.position = {out.x * ring.point.x * swell, ring.point.y, out.y * ring.point.x * swell},
                      .normal = engine::Normalized(Vec3{facing.x, ring.normal.y * swell, facing.y}),
                      .sweep = {Share(column, sides), ring.along},
                      .crease = ring.point.x > 0 ? (1 - wave.y) * std::min(4 * ribDepth, 0.35f) : 0};
    });
    // The field follows the valleys, not the single ribs: a depth of 0.2 widens radii by 1.25, so
    // a point at 0.8 of the profile's radius lies on the surface. The profile is copied because
    // the field outlives this call.
    shape.distance = [profile, widen = 1 / (1 - ribDepth)](Vec3 p) {
        return DistanceTo(profile, {std::hypot(p.x, p.z) * widen + 1e-6f, p.y}, true);
    };
    return shape;
}

Shape Ball(const SourceNode& size, const SourceNode& entry, float tolerance) {
    const Vec3 radii = ReadSizes(size, size.value().IsList() ? 3 : 1, 3);
    const float widest = std::max(radii.x, radii.z);
    const int rows = (Sides(std::max(radii.y, (radii.y + widest) / 2), tolerance) + 1) / 2;
    Polygon profile;
    for (int row = 0; row <= rows; ++row) {
        const Vec2 point = OnCircle(Share(row, 2 * rows));
        // The sine of half a turn is not exactly zero in floating point, and RingsOf finds a pole
        // by comparing with zero.
        profile.emplace_back(row == rows ? 0 : point.x, -point.y);
    }
    Shape shape;
    // The ball is turned with radius 1 and stretched afterwards, which enlarges its errors too, so
    // the tolerance is divided first.
    shape.mesh.Append(Turned(profile, true, entry, tolerance / widest).mesh,
                      engine::Compose(Vec3{0}, engine::kNoRotation, radii));
    const float solid = 1 - entry["ribs"].Numbers(2, 3).y;
    // An estimate for ellipsoids that is exact for a ball: with radii of 2, a point 3 from the
    // centre gives 1.5 * 0.5 / 0.75 = 1. At the centre it would divide by zero, so the shortest
    // radius stands in.
    shape.distance = [core = radii * Vec3{solid, 1, solid}](Vec3 p) {
        const float reach = glm::length(p / core), slope = glm::length(p / (core * core));
        return slope > 0 ? reach * (reach - 1) / slope : -Shortest(core);
    };
    return shape;
}

Shape TurnedWithCorners(const Polygon& corners, const SourceNode& entry, float tolerance) {
    return Turned(RoundCorners(corners, entry["round"].Number(0), false, tolerance), false, entry, tolerance);
}

Shape Cylinder(const SourceNode& size, const SourceNode& entry, float tolerance) {
    // Bottom radius, height and top radius. [2, 4, 1] narrows from 2 at y = -2 to 1 at y = 2,
    // while [2, 4] is straight because the third size repeats the first.
    const Vec4 sizes = ReadSizes(size, 2, 3);
    const float half = sizes.y / 2;
    return TurnedWithCorners({{0, -half}, {sizes.x, -half}, {sizes.z, half}, {0, half}}, entry, tolerance);
}

Shape Cone(const SourceNode& size, const SourceNode& entry, float tolerance) {
    const Vec2 sizes = ReadSizes(size, 2, 2);
    const float round = entry["round"].Number(0);
    if (round < tolerance) return Turned({{0, 0}, {sizes.x, 0}, {0, sizes.y}}, false, entry, tolerance);
    // The tip is cut off before its corner is rounded. [3, 4] with a round of 1 has a slope 5
    // long, so the cut lies 0.2 of the way down, at (0.6, 3.2).
    const Vec2 shoulder = glm::mix(Vec2{0, sizes.y}, Vec2{sizes.x, 0}, std::min(0.4f, round / glm::length(sizes)));
    return TurnedWithCorners({{0, 0}, {sizes.x, 0}, shoulder, {0, shoulder.y}}, entry, tolerance);
}

Shape Lathe(const SourceNode& points, const SourceNode& entry, float tolerance) {
    std::vector<Vec4> steering;
    for (const SourceNode& point : points.Items()) steering.push_back(point.Numbers(2, 2));
    if (steering.size() < 3) points.Fail("a profile needs three points");
    if (!entry["smooth"].Flag(false)) return TurnedWithCorners({steering.begin(), steering.end()}, entry, tolerance);
    // An end on the axis continues into its mirror image, which rounds it.
    const auto beyond = [](Vec4 end, Vec4 next) { return end.x == 0 ? next * Vec4{-1, 1, 0, 0} : 2.0f * end - next; };
    // Adds a point beyond each end for the spline to steer by. Off the axis it continues straight
    // on: (2, 0) followed by (2, 1) gets (2, -1).
    steering.insert(steering.begin(), beyond(steering[0], steering[1]));
    steering.push_back(beyond(steering.back(), steering[steering.size() - 2]));
    const std::vector<Vec4> curve = Spline(steering, tolerance);
    return Turned({curve.begin(), curve.end()}, true, entry, tolerance);
}

Shape Box(const SourceNode& size, const SourceNode& entry, float tolerance) {
    const Vec3 half = Vec3{ReadSizes(size, size.value().IsList() ? 3 : 1, 3)} / 2.0f;
    // A larger rounding than the shortest half would make the core negative.
    float round = std::min(entry["round"].Number(0), Shortest(half));
    if (round < tolerance) round = 0;
    const Vec3 core = half - round;
    // The eight corners are the octants of a ball, moved apart; the grid between them makes the edges and the sides.
    const int steps = round > 0 ? (Sides(round, tolerance) + 1) / 4 : 1, run = steps + 1;
    // An octant has `run` columns and `run` rows. Without rounding, its vertices share one corner
    // but face along different axes, which keeps the edges of the box sharp.
    const auto vertex = [&](int column, int row) {
        const int quarter = column / run % 4, top = row / run;
        const Vec2 out = OnCircle((quarter + Share(column % run, steps)) / 4);
        const Vec2 rise = OnCircle((top + Share(row % run, steps)) / 4);
        const Vec3 normal{out.x * rise.x, -rise.y, out.y * rise.x};
        const Vec3 corner{quarter < 2 ? 1 : -1, top ? 1 : -1, quarter == 0 || quarter == 3 ? 1 : -1};
        return Vertex{corner * core + normal * round, normal, {Share(column, 4 * run), Share(row, 2 * run - 1)}};
    };
    Shape shape;
    shape.mesh.AddGrid(4 * run, 2 * run - 1, vertex);
    // The first and last rows outline the flat bottom and top, which the grid leaves open. Two
    // triangles between the first columns of the four quarters close each.
    for (const int row : {0, 2 * run - 1}) {
        shape.mesh.Add(vertex(0, row), vertex(run, row), vertex(2 * run, row));
        shape.mesh.Add(vertex(0, row), vertex(2 * run, row), vertex(3 * run, row));
    }
    shape.distance = [core, round](Vec3 p) {
        // Outside the core its distance counts, inside it the nearest side, as a negative number.
        // With a core of 1.5 and a round of 0.5, (3, 0, 0) gives 1.5 - 0.5 = 1.
        const Vec3 beyond = glm::abs(p) - core;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(Longest(beyond), 0.0f) - round;
    };
    return shape;
}

// Each point's w is the radius there. The ends are rounded.
Shape Swept(const std::vector<Vec4>& path, const SourceNode& entry, float tolerance) {
    struct Section {
        Vec3 centre;
        Quat rotation;
        float radius, lean, along;  // `lean` is the part of the normal that points along the path.
    };
    std::vector<Section> sections;
    Quat rotation = engine::LookRotation(Vec3{path[1] - path[0]});
    float along = 0, widest = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec4 before = path[i > 0 ? i - 1 : 0], point = path[i], after = path[std::min(i + 1, path.size() - 1)];
        const Vec3 way = engine::Normalized(Vec3{after - before});
        // Turning the previous rotation by the least amount, instead of making a new one, keeps
        // the sections from spinning about the path.
        rotation = engine::FromToRotation(rotation * engine::kForward, way) * rotation;
        along += glm::distance(Vec3{before}, Vec3{point});
        widest = std::max(widest, point.w);
        // The surface touches the spheres around the points, so it leans where the radius changes:
        // a loss of 1 over a length of 2 gives 0.5, or 30 degrees. The clamp stops the lean at
        // about 64 degrees.
        const float taper = (before.w - after.w) / std::max(glm::length(Vec3{after - before}), 1e-6f);
        const float lean = std::asin(std::clamp(taper, -0.9f, 0.9f));
        const auto add = [&](float angle) {
            const float ahead = point.w * std::sin(angle);
            sections.push_back({Vec3{point} + way * ahead, rotation, point.w * std::cos(angle), angle, along + ahead});
        };
        const int steps = (Sides(point.w, tolerance) + 1) / 4;
        // The first cap opens from a pole behind the path, where the radius is zero, up to the
        // lean; the loop below closes the last cap likewise.
        for (int step = steps; i == 0 && step > 0; --step) add(glm::mix(lean, -kPi / 2, Share(step, steps)));
        add(lean);
        for (int step = 1; i + 1 == path.size() && step <= steps; ++step)
            add(glm::mix(lean, kPi / 2, Share(step, steps)));
    }
    const int sides = SidesOf(entry, widest, tolerance);
    // The caps reach beyond the path: two points 2 apart with radius 1 give -1 to 3, so the first
    // point ends up at 0.25.
    const float start = sections.front().along, length = sections.back().along - start;
    Shape shape;
    shape.mesh.AddGrid(sides, static_cast<int>(sections.size()) - 1, [&](int column, int row) {
        const Section& section = sections[row];
        const Vec2 out = OnCircle(Share(column % sides, sides));
        return Vertex{section.centre + section.rotation * Vec3{out * section.radius, 0},
                      section.rotation * Vec3{out * std::cos(section.lean), std::sin(section.lean)},
                      {Share(column, sides), (section.along - start) / length}};
    });
    shape.distance = [path](Vec3 p) {
        float nearest = std::numeric_limits<float>::max();
        for (size_t i = 1; i < path.size(); ++i) {
            const Vec3 from = path[i - 1], way = Vec3{path[i]} - from;
            // Mixing all four components also gives the radius at that place. A segment without
            // length would divide by zero, which is why Tube refuses repeated points.
            const Vec4 on = glm::mix(path[i - 1], path[i], engine::Clamp01(dot(p - from, way) / dot(way, way)));
            nearest = std::min(nearest, glm::distance(p, Vec3{on}) - on.w);
        }
        return nearest;
    };
    return shape;
}

Shape Tube(const SourceNode& points, const SourceNode& entry, float tolerance) {
    std::vector<Vec4> path;
    for (const SourceNode& point : points.Items()) {
        // A point without a radius takes the one before it. The first would get 0, which the next
        // check refuses.
        path.push_back(point.Numbers(3, 4, Vec4{path.empty() ? 0 : path.back().w}));
        if (path.back().w <= 0) point.Fail("a tube's point is [x, y, z, radius]");
        if (path.size() > 1 && Vec3{path.back()} == Vec3{path[path.size() - 2]}) point.Fail("a point is repeated");
    }
    if (path.size() < 2) points.Fail("a tube needs two points");
    return Swept(entry["smooth"].Flag(true) ? OpenSpline(path, tolerance) : path, entry, tolerance);
}

Shape Capsule(const SourceNode& size, const SourceNode& entry, float tolerance) {
    const Vec2 sizes = ReadSizes(size, 2, 2);
    // The height includes the caps: [1, 4] puts the centres at -1 and 1 and the tips at -2 and 2.
    // For a height of two radii or less, a tiny path remains to give Swept a direction.
    const float half = std::max(sizes.y / 2 - sizes.x, sizes.x / 100);
    return Swept({{0, -half, 0, sizes.x}, {0, half, 0, sizes.x}}, entry, tolerance);
}

Shape Torus(const SourceNode& size, const SourceNode& entry, float tolerance) {
    const Vec2 radii = ReadSizes(size, 2, 2);
    if (const float arc = entry["arc"].Number(360) / 360; arc < 1) {
        if (arc <= 0) entry.Fail("an arc is above 0 degrees");
        const int steps = static_cast<int>(std::ceil(Sides(radii.x + radii.y, tolerance) * arc));
        std::vector<Vec4> path;
        for (int step = 0; step <= steps; ++step) {
            // The arc is centred on the positive z axis, so 180 degrees run from a quarter turn
            // before it to a quarter turn after.
            const Vec2 point = OnCircle((Share(step, steps) - 0.5f) * arc) * radii.x;
            path.emplace_back(point.x, 0, point.y, radii.y);
        }
        return Swept(path, entry, tolerance);
    }
    const int rows = Sides(radii.y, tolerance);
    Polygon profile;
    // The modulo makes the last point equal the first exactly, which is how RingsOf recognises a
    // closed profile.
    for (int row = 0; row <= rows; ++row)
        profile.push_back(Vec2{radii.x, 0} - OnCircle(Share(row % rows, rows)) * radii.y);
    return Turned(profile, true, entry, tolerance);
}

constexpr ShapeKind kKinds[] = {{"ball", Ball},   {"box", Box},   {"cylinder", Cylinder}, {"cone", Cone},
                                {"lathe", Lathe}, {"tube", Tube}, {"capsule", Capsule},   {"torus", Torus}};

}  // namespace

std::span<const ShapeKind> SolidKinds() { return kKinds; }

Vec4 ReadSizes(const SourceNode& node, size_t least, size_t most) {
    // The inner call supplies the first number as filler: [2, 4] becomes (2, 4, 2, 2). A missing
    // node reads as zeros and fails the check below.
    const Vec4 sizes = node.Numbers(least, most, Vec4{node.Numbers(least, most).x});
    if (std::min(Shortest(sizes), sizes.w) <= 0) node.Fail("sizes are above 0");
    return sizes;
}

}  // namespace builder
