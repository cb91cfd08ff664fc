#pragma once

#include "tools/content/models/Sculptor.h"

// From pieces to the one mesh of a model.
namespace builder {

// Drops the pieces that are too small to matter at this tolerance.
void RemoveSpecks(std::vector<Piece>& pieces, float tolerance);
// Drops the triangles that lie inside an opaque piece which moves with them.
void RemoveHidden(std::vector<Piece>& pieces, float tolerance);
// Darkens the creases where pieces meet, up to `reach` away from them.
void ShadeCreases(std::vector<Piece>& pieces, float reach);
Mesh Join(const std::vector<Piece>& pieces);

}  // namespace builder
