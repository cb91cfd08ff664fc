/*
 * Cuts smooth curves into points, rounds corners, and measures and fills flat outlines. The
 * splines and the corner rounding work out how far a curve strays from a straight line, and one
 * shared function turns that and the tolerance into a number of pieces. The open and closed
 * splines only add steering points and leave the rest to the plain one. A closed polygon's last
 * point joins its first without being repeated.
 */
#include "tools/content/models/Curves.h"

#include <limits>

namespace builder {
namespace {

constexpr int kFewestSides = 4;
constexpr int kMostSides = 40;
constexpr int kMostSteps = 10;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Halving a curve's pieces quarters their error.
int Steps(float errorOfOne, float tolerance) {
    // An error of 0.08 at a tolerance of 0.01 takes the square root of 8, rounded up to 3 pieces.
    // The cap wins over the tolerance.
    return static_cast<int>(std::clamp(std::ceil(std::sqrt(errorOfOne / tolerance)), 1.0f, float{kMostSteps}));
}

Vertex FlatVertex(Vec2 point) { return {Vec3{point, 0}, engine::kForward}; }

bool IsEar(const Polygon& polygon, Vec2 a, Vec2 b, Vec2 c) {
    // The corner must turn left, with no other point in the triangle or on its edges. Points equal
    // to a corner don't block the ear.
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(polygon, [&](Vec2 p) {
               const bool corner = p == a || p == b || p == c;
               return !corner && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
           });
}

}  // namespace

// A side strays from its circle by about radius * (pi / sides)^2 / 2, solved here for the sides:
// radius 1 at tolerance 0.01 gives 22. The limits of 4 and 40 win over the tolerance.
int Sides(float radius, float tolerance) {
    const float sides = std::round(kPi * std::sqrt(std::abs(radius) / (2 * tolerance)));
    return static_cast<int>(std::clamp(sides, float{kFewestSides}, float{kMostSides}));
}

std::vector<Vec4> Spline(const std::vector<Vec4>& points, float tolerance) {
    std::vector<Vec4> curve;
    for (size_t i = 1; i + 2 < points.size(); ++i) {
        const Vec4 from = points[i], to = points[i + 1];
        // Tangents in proportion to the spans keep short spans next to long ones from overshooting.
        const float span = glm::distance(from, to);
        const auto tangent = [&](Vec4 before, Vec4 at, Vec4 after) {
            return (after - before) * span / std::max(glm::distance(before, at) + glm::distance(at, after), 1e-9f);
        };
        const Vec4 leave = tangent(points[i - 1], from, to), arrive = tangent(from, to, points[i + 2]);
        // How far the cubic lies from the straight line at t. It is zero at 0 and 1, so the curve
        // meets both points; three samples stand for the error of a single piece.
        const auto bulge = [&](float t) {
            return t * (1 - t) * ((1 - t) * (leave - (to - from)) - t * (arrive - (to - from)));
        };
        const int steps = Steps(std::max({length(bulge(0.25f)), length(bulge(0.5f)), length(bulge(0.75f))}), tolerance);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            curve.push_back(glm::mix(from, to, t) + bulge(t));
        }
    }
    curve.push_back(points[points.size() - 2]);
    return curve;
}

std::vector<Vec4> OpenSpline(std::vector<Vec4> points, float tolerance) {
    // Mirrors the neighbor through each end, so points at 0 and 1 gain -1 and 2. At least two
    // points are needed.
    points.insert(points.begin(), 2.0f * points[0] - points[1]);
    points.push_back(2.0f * points.back() - points[points.size() - 2]);
    return Spline(points, tolerance);
}

Polygon ClosedSpline(const Polygon& points, float tolerance) {
    std::vector<Vec4> around;
    // The first three points come round again, so the curve runs from the second point back to
    // itself. That repeat is dropped below.
    for (size_t i = 0; i < points.size() + 3; ++i) around.emplace_back(points[i % points.size()], 0, 0);
    const std::vector<Vec4> curve = Spline(around, tolerance);
    return Polygon(curve.begin(), curve.end() - 1);
}

Polygon RoundCorners(const Polygon& points, float reach, bool closed, float tolerance) {
    if (reach < tolerance) return points;
    Polygon rounded;
    const auto add = [&](Vec2 point) {
        if (rounded.empty() || glm::distance(rounded.back(), point) > 1e-5f) rounded.push_back(point);
    };
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = points[i];
        if (!closed && (i == 0 || i + 1 == count)) {
            add(corner);
            continue;
        }
        const auto toward = [&](size_t other) {
            // Two rounded corners share an edge by halves so that their cuts can't overlap, while
            // a fixed end gives up its whole edge. A reach of 0.8 on an edge of 1 is cut to 0.5 or
            // stays 0.8.
            const float share = !closed && (other == 0 || other + 1 == count) ? 1.0f : 0.5f;
            return glm::mix(corner, points[other], std::min(share, reach / glm::distance(corner, points[other])));
        };
        const Vec2 from = toward((i + count - 1) % count), to = toward((i + 1) % count);
        const int steps = Steps(glm::distance(corner, (from + to) / 2.0f) / 2, tolerance);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            add(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    if (closed && glm::distance(rounded.front(), rounded.back()) <= 1e-5f) rounded.pop_back();
    return rounded;
}

float SignedArea(const Polygon& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]) / 2;
    return area;
}

float DistanceTo(const Polygon& polygon, Vec2 point, bool skipAxis) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    Vec2 from = polygon.back();
    for (const Vec2 to : polygon) {
        const Vec2 edge = to - from, offset = point - from;
        if (!skipAxis || from.x > 0 || to.x > 0) {
            const Vec2 gap = offset - edge * engine::Clamp01(glm::dot(offset, edge) / (glm::dot(edge, edge) + 1e-20f));
            nearest = std::min(nearest, glm::dot(gap, gap));
        }
        // Each edge crossed to the right of the point flips the answer. Using > for both ends
        // counts a shared corner once and rules out level edges before the division. Edges left
        // out of the measuring still count here.
        if ((from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
        from = to;
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

Mesh Fill(Polygon polygon) {
    Mesh mesh;
    while (polygon.size() >= 3) {
        // The ear with the shortest cut leaves the fewest slivers.
        const size_t count = polygon.size();
        const auto at = [&](size_t index) { return polygon[index % count]; };
        // If no ear is found, this stays 0 and a corner is cut all the same, so each pass removes
        // a point and the loop ends.
        size_t best = 0;
        float shortest = std::numeric_limits<float>::max();
        for (size_t i = 0; i < count; ++i) {
            const float cut = glm::distance(at(i), at(i + 2));
            if (cut < shortest && IsEar(polygon, at(i), at(i + 1), at(i + 2))) best = i, shortest = cut;
        }
        mesh.Add(FlatVertex(at(best)), FlatVertex(at(best + 1)), FlatVertex(at(best + 2)));
        polygon.erase(polygon.begin() + (best + 1) % count);
    }
    return mesh;
}

}  // namespace builder
