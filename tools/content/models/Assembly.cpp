#include "tools/content/models/Assembly.h"

namespace builder {
namespace {

// Pieces are specks while the square root of their area is below this many tolerances. Flat ones are the faces.
constexpr float kSolidSpeck = 4;
constexpr float kFlatSpeck = 1.3f;
// An eye looks dead without its highlight.
constexpr float kGlintSpeck = 0.6f;

// What a colour is multiplied by in the deepest crease: warm, since grey looks dirty on pastels.
const Vec4 kCreaseTint{0.88f, 0.77f, 0.83f, 1};

bool IsOpaqueSolid(const Piece& piece) {
    return piece.shape.distance && !piece.shape.mesh.triangles.empty() && piece.shape.mesh.triangles[0][0].color.a >= 1;
}

std::vector<const Piece*> SolidsNear(const std::vector<Piece>& pieces, const Piece& piece, float reach) {
    std::vector<const Piece*> near;
    for (const Piece& other : pieces) {
        const Vec3 gap = glm::max(other.bounds.min - piece.bounds.max, piece.bounds.min - other.bounds.max);
        if (&other != &piece && Longest(gap) < reach && IsOpaqueSolid(other)) near.push_back(&other);
    }
    return near;
}

}  // namespace

void RemoveSpecks(std::vector<Piece>& pieces, float tolerance) {
    std::erase_if(pieces, [&](const Piece& piece) {
        const bool glints = piece.shape.mesh.triangles[0][0].glows;
        const float speck = piece.shape.distance ? kSolidSpeck : glints ? kGlintSpeck : kFlatSpeck;
        return std::sqrt(piece.shape.mesh.Area()) < tolerance * speck;
    });
}

void RemoveHidden(std::vector<Piece>& pieces, float tolerance) {
    for (Piece& piece : pieces) {
        if (!piece.shape.distance) continue;
        for (const Piece* cover : SolidsNear(pieces, piece, 0)) {
            if (cover->binding != piece.binding) continue;
            // A quad's middle lies up to twice the tolerance inside the ideal surface.
            const auto covered = [&](Vec3 point) { return cover->shape.distance(point) < -2 * tolerance; };
            std::erase_if(piece.shape.mesh.triangles, [&](const Triangle& triangle) {
                const Vec3 a = triangle[0].position, b = triangle[1].position, c = triangle[2].position;
                return covered(a) && covered(b) && covered(c) && covered((a + b + c) / 3.0f);
            });
        }
    }
}

void ShadeCreases(std::vector<Piece>& pieces, float reach) {
    for (Piece& piece : pieces) {
        if (!piece.shape.distance) continue;
        std::vector<const Piece*> near = SolidsNear(pieces, piece, 2 * reach);
        // A small piece would leave a blotch on the coarse mesh around it.
        std::erase_if(near, [&](const Piece* other) { return Shortest(other->bounds.Size()) < 2 * reach; });
        piece.shape.mesh.ForEachVertex([&](Vertex& vertex) {
            float room = reach;
            for (const Piece* other : near) {
                room = std::min(room, other->shape.distance(vertex.position + vertex.normal * reach));
            }
            const float crease = std::max(vertex.crease, (1 - room / reach) / 2);
            if (!vertex.glows) vertex.color *= glm::mix(Vec4{1}, kCreaseTint, engine::Clamp01(crease));
        });
    }
}

Mesh Join(const std::vector<Piece>& pieces) {
    Mesh mesh;
    for (const Piece& piece : pieces) {
        mesh.triangles.insert(mesh.triangles.end(), piece.shape.mesh.triangles.begin(),
                              piece.shape.mesh.triangles.end());
    }
    return mesh;
}

}  // namespace builder
