#pragma once

#include <map>
#include <memory>

#include "tools/content/models/Painter.h"
#include "tools/content/models/Rig.h"
#include "tools/content/models/Shapes.h"
#include "tools/content/models/Surface.h"

namespace builder {

// One shape in its place in the model.
struct Piece {
    Shape shape;
    engine::Bounds bounds;
    int binding = 0;
    bool carves = false;
};

// Walks the shapes of a model's source, through its groups, parts and repeats, and makes them at one level of detail.
// The joints that it meets are added to the rig, unless an earlier walk has done so.
class Sculptor {
public:
    // `tolerance` is how far the triangles may stray from the ideal surface.
    Sculptor(const SourceNode& model, Rig& rig, float tolerance, bool sharpColors);

    std::vector<Piece> Sculpt();

private:
    // What an entry passes on to the entries inside it.
    struct Setting {
        Mat4 frame{1};
        std::optional<SourceNode> colors;
        std::shared_ptr<const Surface> surface;
        int binding = -1;  // Where it is not given, a shape follows its surface, or else the root.
        float tolerance = 0;
        float layer = 0;
        float alpha = 1;
        bool glows = false;
        bool carves = false;
        bool mirrored = false;
        int depth = 0;
    };

    void AddAll(const SourceNode& entries, const Setting& setting);
    void AddCopies(const SourceNode& entry, Setting setting);
    void AddOne(const SourceNode& entry, Setting setting);
    void AddContents(const SourceNode& entry, const Setting& setting);
    void AddPart(const SourceNode& entry, const Setting& setting);
    Shape Blend(const SourceNode& entry, Setting setting);
    void Place(Shape shape, const SourceNode& entry, const Setting& setting);
    int BoneNamed(const SourceNode& name, const Setting& setting) const;
    Mesh MeshSince(size_t firstPiece) const;

    SourceNode model_;
    Rig& rig_;
    float tolerance_;
    Painter painter_;
    std::vector<Piece> pieces_;
    std::map<std::string, std::shared_ptr<const Surface>> surfaces_;
    std::map<int, Mat4> jointFrames_;
};

}  // namespace builder
