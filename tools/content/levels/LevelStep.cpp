// The meshes of the levels: the themes' shared models, and each level's cube and merged floors. The scene step makes
// the levels' templates.

#include <map>

#include "tools/content/JobContext.h"
#include "tools/content/Step.h"
#include "tools/content/levels/Level.h"
#include "tools/content/models/Model.h"

namespace builder {
namespace {

void BuildTheme(JobContext& context, const std::string& path) {
    // The theme builds its path again from the bare name: levels/themes/x.yaml gives x.
    const Theme theme(context, ReplaceSuffix(path.substr(path.rfind('/') + 1), ".yaml", ""));
    for (const LandPiece& piece : theme.SharedPieces()) {
        context.Write("models/" + theme.ModelName(piece) + ".glb", WriteGlb(theme.Compile(context, piece)));
    }
}

void BuildFloors(JobContext& context, const std::string& path) {
    const Level level(context, path);
    context.Write(level.Resource("Cube.glb"), WriteGlb(level.theme.CompileCube(context)));
    // A flat piece can recur in many cells, so each kind and number is compiled once for the level
    // and then copied. The kinds are constants, so their addresses can be keys.
    std::map<std::pair<const PieceKind*, size_t>, Mesh> compiled;
    for (const Face& face : level.faces) {
        size_t chunk = 0;
        for (const std::vector<glm::ivec2>& cells : face.Chunks()) {
            Mesh mesh;
            for (const glm::ivec2 cell : cells) {
                for (const LandPiece& piece : level.theme.PiecesOf(face, cell)) {
                    // Detailed pieces are placed one by one by AddLand, from the models that
                    // BuildTheme writes.
                    if (piece.kind->triangles > 0) continue;
                    const auto [known, isNew] = compiled.try_emplace({piece.kind, piece.number});
                    if (isNew) known->second = level.theme.Compile(context, piece).levels.front();
                    // The compiled mesh lies around its own origin; the cell's place and turn are
                    // applied to each copy.
                    mesh.Append(known->second,
                                engine::Compose(piece.position, engine::Euler(0, piece.yaw, 0), Vec3{1}));
                }
            }
            // AddLand looks the mesh up by this name, so the number must rise once per chunk, even
            // for an empty mesh.
            context.Write(level.ChunkModel(face, chunk++) + ".glb",
                          WriteGlb({.levels = {std::move(mesh)}, .rig = Rig("Root")}));
        }
    }
}

std::vector<Job> Plan(const Workspace& workspace) {
    std::vector<Job> jobs = JobForEach(workspace, "levels/themes", ".yaml", BuildTheme);
    for (const std::string& path : LevelPaths(workspace.List(Tree::Source, "levels", ".yaml"))) {
        // The path is captured by value, since the job can run after this loop has ended.
        jobs.push_back({path, [path](JobContext& context) { BuildFloors(context, path); }});
    }
    return jobs;
}

const StepRegistration kLevels({.name = "levels", .code = {"levels/", "models/"}, .plan = Plan});

}  // namespace
}  // namespace builder
