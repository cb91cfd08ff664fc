#include "tools/content/levels/Theme.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "tools/content/JobContext.h"
#include "tools/content/levels/Level.h"
#include "tools/content/models/Model.h"

namespace builder {
namespace {

using engine::Value;

constexpr PieceKind kFloor{"floor", 0}, kSpeck{"speck", 0}, kArrow{"arrow", 0}, kGround{"ground", 0}, kBase{"base", 0};
constexpr PieceKind kWall{"wall", 1800}, kSecret{"secret", 1200}, kScenery{"scenery", 800};

constexpr float kSceneryChance = 0.55f, kSpeckChance = 0.5f, kStray = 0.6f;
// The simpler mesh, which the renderer turns to where walls crowd the view, has this share of the triangles.
constexpr double kCrowdedShare = 0.33;
constexpr float kFlatTolerance = 0.03f;
// A face is only ever seen from above, so a triangle whose normals all point lower than this is left out.
constexpr float kLowestNormal = -0.5f;
constexpr std::string_view kArrows = "^>v<";

}  // namespace

Theme::Theme(JobContext& context, const std::string& name)
    : name_(name), source_(context.ReadYaml("levels/themes/" + name + ".yaml")) {
    source_.AllowKeys({"sea", "floor", "speck", "ground", "base", "wall", "secret", "scenery"});
    source_.Set(kArrow.name, Value::List({Value::Map({{"part", "arrow"}})}));
}

std::vector<LandPiece> Theme::PiecesOf(const Face& face, glm::ivec2 cell) const {
    const Vec3 centre = face.Centre(static_cast<float>(cell.x), static_cast<float>(cell.y));
    std::vector<LandPiece> pieces;
    const auto add = [&](const PieceKind& kind, uint64_t number, float yaw, float stray = 0) {
        const Value& list = source_.At(kind.name);
        if (list.Items().empty()) list.Fail("expected a piece");
        const Vec3 position = centre + engine::Euler(0, yaw, 0) * engine::kForward * stray;
        pieces.push_back({&kind, number % list.Items().size(), position, yaw});
    };
    // The same cell always gets the same pieces, so that a change to a map does not reshuffle the rest.
    engine::Random random(static_cast<uint64_t>((cell.x + 100) * 1000 + cell.y));
    const auto maybe = [&](const PieceKind& kind, float chance) {
        if (random.Unit() >= chance) return;
        const uint64_t number = random.Bits();
        add(kind, number, random.Range(0, 360), kStray);
    };
    const uint64_t checker = static_cast<unsigned>(cell.x + cell.y + 2 * Face::kMargin);
    const float quarterTurns = 90 * static_cast<float>(random.Index(4));

    const char symbol = face.At(cell.x, cell.y);
    if (symbol == Face::kOutside) {
        add(kGround, random.Bits(), quarterTurns);
        maybe(kScenery, kSceneryChance);
    } else if (symbol == Face::kWall) {
        add(kBase, 0, 0);
        // Every other wall is the first of the list, which gives the rows a rhythm.
        const size_t others = source_.At(kWall.name).Items().size() - 1;
        add(kWall, checker % 2 == 0 ? 0 : 1 + random.Index(others), quarterTurns);
    } else {
        add(kFloor, checker, 0);
        if (const size_t arrow = kArrows.find(symbol); arrow != std::string::npos) {
            add(kArrow, 0, 90 * static_cast<float>(arrow));
        }
        if (symbol == Face::kSecretWall) add(kSecret, 0, quarterTurns);
        if (symbol == '.') maybe(kSpeck, kSpeckChance);
    }
    return pieces;
}

std::vector<LandPiece> Theme::SharedPieces() const {
    std::vector<LandPiece> pieces;
    for (const PieceKind* kind : {&kWall, &kSecret, &kScenery}) {
        for (size_t i = 0; i < source_.At(kind->name).Items().size(); ++i) pieces.push_back({kind, i, Vec3{0}, 0});
    }
    return pieces;
}

std::string Theme::ModelName(const LandPiece& piece) const {
    return fmt::format("land/{}/{}{}", name_, piece.kind->name, piece.number);
}

Model Theme::Compile(JobContext& context, const LandPiece& piece) const {
    const Value& shapes = source_.At(piece.kind->name).Items().at(piece.number);
    Value source = Value::Map({{"use", "land"}, {"shapes", shapes}, {"tolerance", double{kFlatTolerance}}});
    if (const int triangles = piece.kind->triangles; triangles > 0) {
        source.Set("triangles", triangles).SetOrigin(shapes.origin());
        source.Set("lods", triangles * kCrowdedShare).SetOrigin(shapes.origin());
    }
    Model model = CompileModel(context, source);
    for (Mesh& mesh : model.levels) {
        std::erase_if(mesh.triangles, [](const Triangle& triangle) {
            return std::ranges::all_of(triangle, [](const Vertex& vertex) { return vertex.normal.y < kLowestNormal; });
        });
    }
    return model;
}

Model Theme::CompileCube(JobContext& context) const {
    // The sea lies a little below the face.
    const Value box = Value::Map({{"box", 2.0 * Face::kCubeHalf - 0.6}, {"round", 1}, {"color", source_.At("sea")}});
    return CompileModel(context, Value::Map({{"shapes", box}}));
}

}  // namespace builder
