/*
 * Merges a model's source with the palette and the files it uses, sculpts the merged shapes into
 * pieces and joins them into one mesh per level of detail. The levels share one rig: the first
 * sculpt creates the joints, and later ones find them by name. A triangle budget is met by
 * sculpting again and again with other tolerances. Clips, springs and the avatar's joints come
 * last, because they need the finished rig.
 */
#include "tools/content/models/Model.h"

#include <fmt/core.h>

#include "tools/content/JobContext.h"
#include "tools/content/models/Assembly.h"
#include "tools/content/models/Humanoid.h"

namespace builder {
namespace {

using engine::Value;

constexpr float kDefaultTolerance = 0.01f;
// The range of the search for a tolerance that meets a budget, and the reach of the shading, as shares of the size.
constexpr float kFinest = 0.0005f;
constexpr float kCoarsest = 0.25f;
constexpr int kSearchSteps = 9;
constexpr float kShadeReach = 0.04f;
// The count includes the root, so a source can add 254 joints of its own.
constexpr size_t kMostBones = 255;

// Adds a source to `merged`, after the files that it uses: shapes are appended, and tables are merged by name.
void Merge(JobContext& context, const Value& source, Value& merged, std::set<std::string>& used) {
    source.AllowKeys({"use", "colors", "with", "parts", "shapes", "clips", "scale", "triangles", "tolerance", "lods",
                      "shade", "root", "avatar", "springs"});
    // Used files are merged before the file's own members, so whatever the file sets itself wins
    // over what it uses.
    for (const SourceNode& name : SourceNode(source)["use"].Items()) {
        const std::string path = "shapes/" + name.Text() + ".yaml";
        if (!context.Has(path)) name.Fail(fmt::format("there is no content/{}", path));
        // The path is noted before its file is read. A file that two others use is therefore
        // merged once, and files that use each other do not recurse for ever.
        if (used.insert(path).second) Merge(context, context.ReadYaml(path), merged, used);
    }
    for (const auto& [key, value] : source.Members()) {
        Value* known = merged.Find(key);
        // Tables merge one level deep: a part or colour of the same name is replaced whole, and
        // the others stay.
        if (known && value.IsMap()) {
            // Used shapes stay ahead of the file's own in the list, so an `on` or `in` of this
            // file can refer to them.
            for (const auto& [name, member] : value.Members()) known->Set(name, member);
        } else if (known && (key == "shapes" || key == "springs")) {
            for (const Value& item : value.Items()) known->Items().push_back(item);
        } else {
            // Reached by a key seen for the first time, and by plain values and other lists, where
            // the later file replaces the earlier one. The `lods` of two files are not joined.
            merged.Set(key, value);
        }
    }
}

std::vector<Piece> Sculpt(const SourceNode& source, Rig& rig, float tolerance, size_t level) {
    // Levels 0 and 1 get sharp colour borders, which cost triangles. From level 2 on, vertices are
    // just tinted.
    std::vector<Piece> pieces = Sculptor(source, rig, tolerance, level < 2).Sculpt();
    if (level > 0) RemoveSpecks(pieces, tolerance);
    RemoveHidden(pieces, tolerance);
    return pieces;
}

std::vector<Piece> SculptWithin(const SourceNode& budget, const SourceNode& source, Rig& rig, float size,
                                size_t level) {
    std::vector<Piece> best;
    // The search keeps `fine` below and `coarse` above the tolerance it looks for. It halves the
    // range by ratio: with a size of 1 the first try is sqrt(0.0005 * 0.25), about 0.011. The ends
    // are a factor of 500 apart at first, and after nine steps about 1.2 percent.
    float fine = size * kFinest, coarse = size * kCoarsest;
    for (int step = 0; step < kSearchSteps; ++step) {
        const float tolerance = std::sqrt(fine * coarse);
        std::vector<Piece> pieces = Sculpt(source, rig, tolerance, level);
        const bool fits = Join(pieces).triangles.size() <= budget.Number();
        (fits ? coarse : fine) = tolerance;
        // After a fit, `coarse` is the tolerance that fitted, so a later fit is finer and may
        // replace this one.
        if (fits) best = std::move(pieces);
    }
    if (best.empty()) budget.Fail("the shapes do not fit into so few triangles");
    return best;
}

std::vector<Spring> ReadSprings(const SourceNode& source, const Rig& rig) {
    std::vector<Spring> springs;
    for (const SourceNode& entry : source["springs"].Items()) {
        entry.value().AllowKeys({"bones", "stiffness", "drag", "gravity"});
        const std::vector<SourceNode> names = entry.At("bones").Items();
        if (names.size() < 2) entry.Fail("a spring needs a bone and a tip");
        // The first name decides how many springs the entry makes: "Hair.*" gives one for "Hair.R"
        // and one for "Hair.L".
        for (size_t side = 0; side < BothSides(names[0].Text()).size(); ++side) {
            Spring spring{{}, entry["stiffness"].Number(1), entry["drag"].Number(0.4f), entry["gravity"].Number(0)};
            for (const SourceNode& name : names) {
                const std::vector<std::string> sides = BothSides(name.Text());
                // A name without `*` has a single side, which is both front and back, so a chain
                // on either side can pass through an unsided bone.
                const int bone = rig.Find(side ? sides.back() : sides.front());
                if (bone < 0) name.Fail(fmt::format("unknown joint \"{}\"", name.Text()));
                if (!spring.bones.empty() && rig.bones()[bone].parent != spring.bones.back()) {
                    name.Fail("each bone of a spring is a child of the one before");
                }
                spring.bones.push_back(bone);
            }
            springs.push_back(spring);
        }
    }
    return springs;
}

}  // namespace

Model CompileModel(JobContext& context, const Value& ownSource) {
    // The palette is the base of the merge, so a model can replace one of its colours by name.
    Value merged = context.ReadYaml("shapes/palette.yaml");
    std::set<std::string> used;
    Merge(context, ownSource, merged, used);
    merged.SetOrigin(ownSource.origin());
    const Value nothing;
    const SourceNode source = SourceNode(merged).WithIndex(0).Enter(merged, merged["with"], SourceNode(nothing));

    Model model;
    if (source["root"]) model.rig = Rig(source["root"].Text());
    const float tolerance = source["tolerance"] ? ReadSizes(source["tolerance"], 1, 1).x : kDefaultTolerance;
    // This sculpt is needed even when a budget replaces its mesh: it fills the rig, and its bounds
    // give the size that the tolerance search and the shading start from.
    std::vector<Piece> pieces = Sculpt(source, model.rig, tolerance, 0);
    if (pieces.empty()) source.Fail("the model has no shapes");
    if (model.rig.bones().size() > kMostBones) source.Fail("the model has too many joints");
    const float size = Longest(Join(pieces).Bounds().Size());
    const auto addLevel = [&](std::vector<Piece> level) {
        // For a model 2 units long the default reach is 0.08. A `shade` of 0 turns the shading
        // off.
        if (const float reach = source["shade"].Number(size * kShadeReach); reach > 0) ShadeCreases(level, reach);
        model.levels.push_back(Join(level));
    };
    addLevel(source["triangles"] ? SculptWithin(source["triangles"], source, model.rig, size, 0) : std::move(pieces));
    for (const SourceNode& budget : source["lods"].Items()) {
        // The number of levels so far is the level of the next one. The first budget here is level
        // 1, which loses its specks, and the second is level 2, which also stops cutting triangles
        // for colours.
        addLevel(SculptWithin(budget, source, model.rig, size, model.levels.size()));
    }

    model.clips = ReadClips(source, model.rig);
    model.springs = ReadSprings(source, model.rig);
    if (const SourceNode avatar = source["avatar"]) {
        model.avatar = avatar.Text();
        for (const HumanBone& bone : HumanBones()) {
            if (bone.required && model.rig.Find(bone.joint) < 0) avatar.Fail("an avatar needs the joint " + bone.joint);
        }
    }
    return model;
}

}  // namespace builder
