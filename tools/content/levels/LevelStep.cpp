// The meshes of the levels: each cell gets pieces of the level's theme, and neighbouring cells are merged. The scene
// step makes the levels' templates.

#include <map>

#include "engine/core/Random.h"
#include "tools/content/JobContext.h"
#include "tools/content/Step.h"
#include "tools/content/levels/Level.h"
#include "tools/content/models/Model.h"

namespace builder {
namespace {

using engine::Value;

constexpr float kToppingChance = 0.6f, kSceneryChance = 0.45f, kSpeckChance = 0.3f;
constexpr std::string_view kArrows = "^>v<";

// The compiled pieces of a theme, by kind.
class Theme {
public:
    Theme(JobContext& context, const Value& name) {
        const std::string path = "levels/themes/" + name.AsText() + ".yaml";
        if (!context.Has(path)) name.Fail("unknown theme");
        const Value source = context.ReadYaml(path);
        for (const char* kind : {"cube", "floor", "speck", "arrow", "wall", "topping", "ground", "scenery"}) {
            for (Value piece : source.At(kind).Items()) {
                piece.Set("use", source["use"]);
                pieces_[kind].push_back(CompileModel(context, piece).levels.front());
            }
        }
    }

    const Mesh& Piece(const std::string& kind, uint64_t number) const {
        return pieces_.at(kind)[number % pieces_.at(kind).size()];
    }

private:
    std::map<std::string, std::vector<Mesh>> pieces_;
};

void AddCell(const Theme& theme, const Face& face, glm::ivec2 cell, Mesh& mesh) {
    const Vec3 centre = face.Centre(static_cast<float>(cell.x), static_cast<float>(cell.y));
    const auto add = [&](const char* kind, uint64_t number, float yaw, float stray = 0) {
        const Quat turn = engine::Euler(0, yaw, 0);
        mesh.Append(theme.Piece(kind, number),
                    engine::Compose(centre + turn * engine::kForward * stray, turn, Vec3{1}));
    };
    // The same cell always gets the same pieces, so that a change to a map does not reshuffle the rest.
    engine::Random random(static_cast<uint64_t>((cell.x + 100) * 1000 + cell.y));
    const auto maybe = [&](const char* kind, float chance, float stray) {
        if (random.Unit() >= chance) return;
        const uint64_t number = random.Bits();
        add(kind, number, random.Range(0, 360), stray);
    };
    const auto checker = static_cast<uint64_t>(cell.x + cell.y + 2 * Face::kMargin);

    const char symbol = face.At(cell.x, cell.y);
    if (symbol == Face::kOutside) {
        add("ground", random.Bits(), static_cast<float>(checker * 77));
        maybe("scenery", kSceneryChance, 0.4f);
    } else if (symbol == Face::kWall || symbol == Face::kSecretWall) {
        add("wall", checker, 0);
        // A wall that can be flown through gives itself away by being bare.
        if (symbol == Face::kWall) maybe("topping", kToppingChance, 0.3f);
    } else {
        add("floor", checker, 0);
        if (const size_t arrow = kArrows.find(symbol); arrow != std::string::npos)
            add("arrow", 0, 90 * static_cast<float>(arrow));
        if (symbol == '.') maybe("speck", kSpeckChance, 0.6f);
    }
}

std::string RigidGlb(Mesh mesh) { return WriteGlb({.levels = {std::move(mesh)}, .rig = Rig("Root")}); }

void BuildMeshes(JobContext& context, const std::string& path) {
    const Level level(context, path);
    const Theme theme(context, level.source.At("theme"));
    context.Write(level.Resource("Cube.glb"), RigidGlb(theme.Piece("cube", 0)));
    for (const Face& face : level.faces) {
        size_t chunk = 0;
        for (const std::vector<glm::ivec2>& cells : face.Chunks()) {
            Mesh mesh;
            for (const glm::ivec2 cell : cells) AddCell(theme, face, cell, mesh);
            context.Write(level.ChunkModel(face, chunk++) + ".glb", RigidGlb(std::move(mesh)));
        }
    }
}

std::vector<Job> Plan(const Workspace& workspace) {
    std::vector<Job> jobs;
    for (const std::string& path : LevelPaths(workspace.List(Tree::kSource, "levels", ".yaml"))) {
        jobs.push_back({path, [path](JobContext& context) { BuildMeshes(context, path); }});
    }
    return jobs;
}

const StepRegistration kLevels({.name = "levels", .code = {"levels/", "models/"}, .plan = Plan});

}  // namespace
}  // namespace builder
