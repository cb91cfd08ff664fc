#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace builder {

class JobContext;
struct Face;
struct Model;

// A kind of piece. Flat pieces are merged into a level's own meshes. The others are detailed, so every cell places a
// copy of one shared model, which keeps the bundles small and lets the cells out of view be left out one by one.
struct PieceKind {
    const char* name;
    int triangles;  // The budget of a shared model; 0 for a flat piece.
};

// A piece in its place, in the frame in which its face is up.
struct LandPiece {
    const PieceKind* kind;
    size_t number;
    engine::Vec3 position;
    float yaw;
};

// The look of a level: lists of model sources, and the rule by which they are dealt to the cells.
class Theme {
public:
    Theme(JobContext& context, const std::string& name);

    std::vector<LandPiece> PiecesOf(const Face& face, glm::ivec2 cell) const;
    // One of each shared piece.
    std::vector<LandPiece> SharedPieces() const;
    // The name of a shared piece's model.
    std::string ModelName(const LandPiece& piece) const;

    Model Compile(JobContext& context, const LandPiece& piece) const;
    Model CompileCube(JobContext& context) const;

private:
    std::string name_;
    engine::Value source_;
};

}  // namespace builder
