/*
 * Walks the tree of shape entries and collects placed pieces. AddCopies settles what holds for all
 * copies of an entry, AddOne applies the settings of one copy, AddContents makes its shapes and
 * descends into its children, and Place paints and positions each shape. A Setting is copied on
 * the way down, so children inherit it without affecting their siblings. Pieces, joint frames and
 * named surfaces are shared by the whole walk, so a joint or named shape must come before the
 * entries that refer to it.
 */
#include "tools/content/models/Sculptor.h"

#include <fmt/core.h>

#include <glm/matrix.hpp>

#include "tools/content/models/Repeats.h"

namespace builder {
namespace {

constexpr int kDeepestNesting = 40;

void CheckKeys(const SourceNode& entry) {
    entry.value().AllowKeys({"ball",  "box",     "cylinder", "cone",   "lathe",  "tube",   "capsule", "torus",  "disc",
                             "star",  "heart",   "outline",  "line",   "shapes", "part",   "with",    "blend",  "carve",
                             "round", "smooth",  "sides",    "ribs",   "arc",    "points", "depth",   "bevel",  "puff",
                             "at",    "turn",    "scale",    "mirror", "ring",   "row",    "each",    "spread", "color",
                             "cycle", "stripes", "bands",    "twist",  "along",  "paint",  "alpha",   "glow",   "name",
                             "on",    "layer",   "lift",     "joint",  "pivot",  "bone",   "in",      "detail", "if"});
}

// The columns of a frame are its transformed axes, so their lengths are the scales. The sign of a
// mirror is lost.
Vec3 ScaleOf(const Mat4& frame) { return {glm::length(frame[0]), glm::length(frame[1]), glm::length(frame[2])}; }

std::string SidedName(const SourceNode& name, bool mirrored) { return mirrored ? OtherSide(name.Text()) : name.Text(); }

// The smaller of two distances, less a fillet where they are within `reach` of each other.
float SmoothMin(float a, float b, float reach) {
    // The fillet is deepest where both distances are equal, a quarter of the reach: two distances
    // of 0 with a reach of 0.4 give -0.1. From a difference of `reach` on, this is a plain
    // minimum.
    const float overlap = std::max(reach - std::abs(a - b), 0.0f) / reach;
    return std::min(a, b) - overlap * overlap * reach / 4;
}

}  // namespace

Sculptor::Sculptor(const SourceNode& model, Rig& rig, float tolerance, bool sharpColors)
    : model_(model), rig_(rig), tolerance_(tolerance), painter_(model.value()["colors"], sharpColors) {}

std::vector<Piece> Sculptor::Sculpt() {
    const Mat4 frame = engine::Compose(Vec3{0}, engine::kNoRotation, Vec3{model_["scale"].Number(1)});
    // Registers the root, so that `in` and `bone` can name it like any other joint.
    jointFrames_[0] = frame;
    AddAll(model_.At("shapes"), {.frame = frame, .tolerance = tolerance_});
    // Hands the pieces over, so a Sculptor serves for one call.
    return std::move(pieces_);
}

void Sculptor::AddAll(const SourceNode& entries, const Setting& setting) {
    for (const SourceNode& entry : entries.Items()) AddCopies(entry, setting);
}

void Sculptor::AddCopies(const SourceNode& entry, Setting setting) {
    CheckKeys(entry);
    if (++setting.depth > kDeepestNesting) entry.Fail("nested too deeply; does a part contain itself?");
    // Judged before the copies are made, so it keeps or drops all of them together.
    if (entry.value().Has("if") && !entry["if"].Flag(false)) return;
    if (const SourceNode joint = entry["in"]) {
        const int bone = BoneNamed(joint, setting);
        // The entry leaves its parent's frame and continues from the joint's.
        setting.frame = jointFrames_.at(bone);
        setting.binding = rig_.Bind({bone});
    }
    if (const SourceNode name = entry["on"]) {
        const auto found = surfaces_.find(name.Text());
        if (found == surfaces_.end()) name.Fail(fmt::format("no shape above is named \"{}\"", name.Text()));
        setting.surface = found->second;
        // Only the origin moves to the surface's centre, while the turn and scale stay. Place
        // later moves a solid shape from there to the surface.
        setting.frame[3] = Vec4{setting.surface->Centre(), 1};
        // -1 means that the binding is taken from the surface at the place where the shape lands.
        setting.binding = -1;
    }
    const size_t firstPiece = pieces_.size();
    for (const Copy& copy : CopiesOf(entry)) {
        Setting own = setting;
        own.frame = setting.frame * copy.placement;
        // A mirror within a mirror restores the original side.
        own.mirrored = setting.mirrored != copy.mirrored;
        AddOne(copy.index ? entry.WithIndex(*copy.index) : entry, own);
    }
    // One surface covers all copies of the entry. It is stored after they are made, so it serves
    // entries further on, and a later shape of the same name replaces it.
    if (entry["name"]) surfaces_[entry["name"].Text()] = std::make_shared<const Surface>(MeshSince(firstPiece));
}

void Sculptor::AddOne(const SourceNode& entry, Setting setting) {
    const Vec3 scale = entry["scale"].Vector(Vec3{1});
    // Place inverts the frame and tolerances are divided by its scale, which a scale of 0 would
    // break.
    if (scale.x * scale.y * scale.z == 0) entry["scale"].Fail("a scale cannot be 0");
    setting.frame *= engine::Compose(entry["at"].Vector(), engine::Euler(entry["turn"].Vector()), scale);
    if (entry["color"] || entry["cycle"] || entry["stripes"]) setting.colors = entry;
    // The error of a chord shrinks with the square of the number of sides, so a `detail` of 2 asks
    // for a quarter of the tolerance, or about twice the sides.
    if (entry["detail"]) setting.tolerance /= std::pow(ReadSizes(entry["detail"], 1, 1).x, 2.0f);
    setting.layer += entry["layer"].Number(0);
    setting.alpha *= entry["alpha"].Number(1);
    setting.glows = entry["glow"].Flag(setting.glows);
    setting.carves = entry["carve"].Flag(setting.carves);
    if (entry["bone"]) {
        std::vector<int> bones;
        for (const SourceNode& name : entry["bone"].Items()) bones.push_back(BoneNamed(name, setting));
        if (!bones.empty()) setting.binding = rig_.Bind(bones);
    }

    int boneToCentre = -1;
    if (entry["joint"]) {
        const std::string name = SidedName(entry["joint"], setting.mirrored);
        // A joint that exists is used as it stands. This lets several entries share one, and makes
        // each further level of detail keep the bones that the first one placed.
        int bone = rig_.Find(name);
        if (bone < 0) {
            // The middle of the shapes is not known yet, so the bone starts at the frame's origin
            // and is moved once they are made.
            const bool centred = entry["pivot"].value().IsText() && entry["pivot"].Text() == "middle";
            const Vec3 pivot = setting.frame * Vec4{centred ? Vec3{0} : entry["pivot"].Vector(), 1};
            const bool follows = setting.binding < 0 && setting.surface;
            // A joint on a surface hangs from the bone that carries the spot where its pivot
            // lands. Otherwise the parent is the first bone of the current binding, or the root.
            const int binding = follows ? setting.surface->Land(pivot, setting.frame[2]).binding : setting.binding;
            bone = rig_.Add({name, rig_.FirstBone(std::max(binding, 0)), pivot});
            if (centred) boneToCentre = bone;
        }
        // When a joint is named again, its first frame stays the one that `in` refers to.
        jointFrames_.try_emplace(bone, setting.frame);
        setting.binding = rig_.Bind({bone});
    }
    const size_t firstPiece = pieces_.size();
    AddContents(entry, setting);
    if (boneToCentre >= 0) rig_.Move(boneToCentre, MeshSince(firstPiece).Bounds().Center());
}

void Sculptor::AddContents(const SourceNode& entry, const Setting& setting) {
    for (const auto kinds : {SolidKinds(), OutlineKinds()}) {
        for (const ShapeKind& kind : kinds) {
            // The kinds do not exclude each other: an entry with two shape keys makes both shapes,
            // each in the same frame. The tolerance is divided by the largest scale, since the
            // shape is built in its own units: at a scale of 2 an error doubles, so half is
            // allowed.
            const SourceNode size = entry[kind.key];
            if (size)
                Place(kind.make(size, entry, setting.tolerance / Longest(ScaleOf(setting.frame))), entry, setting);
        }
    }
    if (entry["part"]) AddPart(entry, setting);
    // The children of a blend become members of one shape, so they must not be added as pieces as
    // well.
    if (entry["blend"]) {
        Place(Blend(entry, setting), entry, setting);
    } else {
        AddAll(entry["shapes"], setting);
    }
}

void Sculptor::AddPart(const SourceNode& entry, const Setting& setting) {
    const std::string name = entry["part"].Text();
    const engine::Value* part = model_.value()["parts"].Find(name);
    if (!part) entry["part"].Fail(fmt::format("unknown part \"{}\"", name));
    part->AllowKeys({"with", "shapes"});
    AddAll(entry.Enter(*part, (*part)["with"], entry["with"]).At("shapes"), setting);
}

Shape Sculptor::Blend(const SourceNode& entry, Setting setting) {
    const float reach = ReadSizes(entry["blend"], 1, 1).x;
    setting.tolerance /= Longest(ScaleOf(setting.frame));
    std::vector<Piece> members;
    // Sets the finished pieces aside, so that the walk below collects just the members. The bounds
    // must be taken before they are swapped back.
    std::swap(members, pieces_);
    // Members start from a fresh setting in the blend's own space, since Place applies the frame
    // to the result. Their meshes serve to find the bounds, so a coarse tolerance is enough.
    AddAll(entry.At("shapes"), {.tolerance = reach / 16, .depth = setting.depth});
    engine::Bounds bounds = MeshSince(0).Bounds();
    std::swap(members, pieces_);

    std::vector<std::pair<DistanceField, bool>> fields;
    for (Piece& member : members) {
        if (!member.shape.distance) entry.Fail("a flat shape cannot be blended");
        fields.emplace_back(std::move(member.shape.distance), member.carves);
    }
    if (fields.empty()) entry.Fail("nothing to blend");
    const DistanceField field = [fields, reach](Vec3 point) {
        float distance = 1e9f;
        for (const auto& [member, carves] : fields) {
            // Carving is a union seen from outside: both signs are turned, which leaves what is in
            // the shape but not in the member. The order matters, because a carving member cuts
            // only those before it.
            distance = carves ? -SmoothMin(-distance, member(point), reach) : SmoothMin(distance, member(point), reach);
        }
        return distance;
    };
    // The box is widened by half the reach, since fillets can bulge beyond the members.
    return {MeshOfField(field, {bounds.min - reach / 2, bounds.max + reach / 2}, setting.tolerance), field};
}

void Sculptor::Place(Shape shape, const SourceNode& entry, const Setting& setting) {
    if (setting.colors) painter_.Paint(shape.mesh, *setting.colors);
    // When the colours come from this very entry, Paint has already applied its patches. An entry
    // coloured by its group still needs its own.
    if (entry["paint"] && (!setting.colors || &setting.colors->value() != &entry.value())) {
        painter_.Paint(shape.mesh, entry);
    }
    Mat4 frame = setting.frame;
    const Vec3 outward = glm::normalize(frame[2]);
    Piece piece{.binding = std::max(setting.binding, 0), .carves = setting.carves};
    if (setting.surface && shape.distance) {
        // A solid shape is set on the surface as a whole, in the direction of its own z axis.
        // `lift` then moves it along that axis, in units of the frame's scale.
        const Vertex landing = setting.surface->Land(frame[3], outward);
        frame[3] = Vec4{landing.position, 1} + frame[2] * entry["lift"].Number(0);
        if (setting.binding < 0) piece.binding = landing.binding;
    }

    Mesh& mesh = piece.shape.mesh;
    mesh.Append(shape.mesh, frame);
    const bool draped = setting.surface && !shape.distance;
    if (shape.distance) {
        piece.shape.distance = [field = std::move(shape.distance), inverse = glm::inverse(frame),
                                scale = Shortest(ScaleOf(frame))](Vec3 p) {
            return field(inverse * Vec4{p, 1}) * scale;
        };
    } else if (draped) {
        // A flat shape follows the surface vertex by vertex, and its `layer` is passed on for the
        // stacking.
        setting.surface->Drape(mesh, outward, setting.layer, tolerance_);
    } else {
        // A flat shape in free space gets a second copy, flipped in z, as its back.
        mesh.Append(shape.mesh, frame * engine::Compose(Vec3{0}, engine::kNoRotation, {1, 1, -1}));
    }
    mesh.ForEachVertex([&](Vertex& vertex) {
        // A draped mesh without a binding of its own keeps what each vertex has after draping, so
        // a decal may span several bones.
        if (!draped || setting.binding >= 0) vertex.binding = piece.binding;
        vertex.color.a *= setting.alpha;
        vertex.glows = setting.glows;
    });
    piece.bounds = mesh.Bounds();
    if (!mesh.triangles.empty()) pieces_.push_back(std::move(piece));
}

int Sculptor::BoneNamed(const SourceNode& name, const Setting& setting) const {
    const std::string text = SidedName(name, setting.mirrored);
    const int bone = rig_.Find(text);
    // This also covers an unknown name, since -1 is not a key. On a further level of detail the
    // rig already knows each joint, but its frame belongs to this walk, so the joint must still
    // come first.
    if (!jointFrames_.contains(bone)) name.Fail(fmt::format("no joint above is named \"{}\"", text));
    return bone;
}

Mesh Sculptor::MeshSince(size_t firstPiece) const {
    Mesh mesh;
    for (size_t i = firstPiece; i < pieces_.size(); ++i) mesh.Append(pieces_[i].shape.mesh);
    return mesh;
}

}  // namespace builder
