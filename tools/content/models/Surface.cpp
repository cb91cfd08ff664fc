#include "tools/content/models/Surface.h"

#include <limits>

namespace builder {
namespace {

// The gap between two layers, as a share of the surface's radius.
constexpr float kLayerGap = 0.011f;

// The point with these shares of the corners, raised to where the corners' normals say the surface is.
Vertex Rounded(const Triangle& triangle, Vec3 shares) {
    Vertex result = triangle[0];
    Vec3 flat{0}, rise{0}, normal{0};
    for (int i = 0; i < 3; ++i) flat += triangle[i].position * shares[i];
    for (int i = 0; i < 3; ++i) {
        const Vertex& corner = triangle[i];
        rise += corner.normal * std::max(glm::dot(corner.position - flat, corner.normal), 0.0f) * shares[i];
        normal += corner.normal * shares[i];
    }
    result.position = flat + rise / 2.0f;
    result.normal = glm::normalize(normal);
    return result;
}

}  // namespace

Vertex Surface::Land(Vec3 point, Vec3 outward) const {
    Vertex best{point, outward};
    // First how far the line misses a triangle, then how deep the meeting lies.
    std::pair rank{std::numeric_limits<float>::max(), 0.0f};
    for (const Triangle& triangle : mesh_.triangles) {
        Vec3 shares;
        for (int i = 0; i < 3; ++i) {
            const Vec3 next = triangle[(i + 1) % 3].position - point, last = triangle[(i + 2) % 3].position - point;
            shares[i] = glm::dot(glm::cross(next, last), outward);
        }
        if (shares.x + shares.y + shares.z <= 1e-12f) continue;
        const bool meets = Shortest(shares) >= -1e-4f * Longest(shares);
        if (!meets && rank.first == 0) continue;
        shares = glm::max(shares, 0.0f);
        const Vertex landing = Rounded(triangle, shares / (shares.x + shares.y + shares.z));
        const Vec3 offset = landing.position - point;
        const std::pair own{meets ? 0 : glm::length(glm::cross(offset, outward)), -glm::dot(offset, outward)};
        if (own < rank) rank = own, best = landing;
    }
    return best;
}

void Surface::Drape(Mesh& flat, Vec3 outward, float layer, float tolerance) const {
    const Vec3 size = bounds_.Size();
    const float radius = (size.x + size.y + size.z) / 6;
    const float gap = std::max(radius * kLayerGap, tolerance / 5);
    // The middle of a triangle with such edges sags by less than a gap below the curve through its corners.
    flat.Subdivide(std::sqrt(5 * radius * gap));
    flat.ForEachVertex([&](Vertex& vertex) {
        const Vertex landing = Land(vertex.position, outward);
        vertex.position = landing.position + landing.normal * gap * (1 + layer);
        vertex.normal = landing.normal;
        vertex.binding = landing.binding;
    });
}

}  // namespace builder
