/*
 * Reads a level's maps, drawn as text with one character to a cell, and places them on up to three
 * faces of a cube. ReadFace checks a map against the legend, and Place fixes its corner within the
 * usable part of the face. The top face comes first, because the other two are lined up with its
 * symbols. Chunks then splits a placed face into groups of cells, so it needs the corner to be
 * set.
 */
#include "tools/content/levels/Level.h"

#include <fmt/core.h>
#include <map>
#include <sstream>

#include "tools/content/JobContext.h"
#include "tools/content/Step.h"

namespace builder {
namespace {

using engine::Value;
using engine::Vec2;
using engine::Vec3;

// A map may use these without an entry in the legend.
constexpr std::string_view kPlainSymbols = " #=.<>^v";
// The cube's edges are rounded, so maps keep this far from them.
constexpr float kUsableHalf = Face::kCubeHalf - 1;

Face ReadFace(const Value& map, std::string name, Vec3 rotation, const Value& legend) {
    Face face{.name = std::move(name), .rotation = rotation};
    std::istringstream lines(map.AsText());
    for (std::string line; std::getline(lines, line);) {
        // Rows may differ in length. The longest sets the width, and At counts what a shorter row
        // lacks as outside.
        face.columns = std::max(face.columns, static_cast<int>(line.size()));
        face.rows.push_back(line);
    }
    // Place relies on this: a larger map would turn the bounds of its clamp round.
    if (static_cast<float>(std::max<size_t>(face.columns, face.rows.size())) * Face::kCell > 2 * kUsableHalf) {
        map.Fail("the map is larger than a face");
    }
    for (int row = 0; row < std::ssize(face.rows); ++row) {
        Value line;
        line.SetOrigin({map.origin().file, map.origin().line + row + 1});
        for (int column = 0; column < face.columns; ++column) {
            const char symbol = face.At(column, row);
            if (kPlainSymbols.find(symbol) == std::string::npos && !legend.Has(std::string(1, symbol))) {
                line.Fail(fmt::format("unknown symbol '{}'", symbol));
            }
            // Places beyond the map count as outside, so an open cell on its border fails as well.
            // Diagonal neighbours are not looked at.
            if (symbol != Face::kOutside && symbol != Face::kWall && face.TouchesOutside(column, row)) {
                line.Fail(fmt::format("no wall keeps the character in at column {}", column + 1));
            }
        }
    }
    return face;
}

// Where the symbol's cell lies from the map's corner.
Vec2 OffsetOf(const Face& face, char symbol, const Value& source) {
    for (size_t row = 0; row < face.rows.size(); ++row) {
        if (const size_t column = face.rows[row].find(symbol); column != std::string::npos) {
            // Rows run downwards while y points up, so column 3 of row 2 gives (3, -2) cells. The
            // first match counts, row by row.
            return Vec2(column, -static_cast<float>(row)) * Face::kCell;
        }
    }
    source.Fail(fmt::format("the {} face has no '{}'", face.name, symbol));
}

// Checks the name before the theme is read, so that the error names the level's line.
std::string ThemeName(JobContext& context, const Value& name) {
    if (!context.Has("levels/themes/" + name.AsText() + ".yaml")) name.Fail("unknown theme");
    return name.AsText();
}

// True when an open cell lies within kMargin columns and rows, diagonals included. Walls deep
// inside solid parts are left out this way.
bool IsInSight(const Face& face, int column, int row) {
    for (int r = row - Face::kMargin; r <= row + Face::kMargin; ++r) {
        for (int c = column - Face::kMargin; c <= column + Face::kMargin; ++c) {
            if (face.At(c, r) != Face::kOutside && face.At(c, r) != Face::kWall) return true;
        }
    }
    return false;
}

// The corner is the map's least x and greatest y. A corner that is too far out is pulled back
// until the map just touches the edge.
void Place(Face& face, Vec2 corner) {
    const Vec2 size = Vec2(face.columns, face.rows.size()) * Face::kCell;
    face.corner = glm::clamp(corner, Vec2(-kUsableHalf, size.y - kUsableHalf), Vec2(kUsableHalf - size.x, kUsableHalf));
}

}  // namespace

char Face::At(int column, int row) const {
    const bool inside = row >= 0 && row < std::ssize(rows) && column >= 0 && column < std::ssize(rows[row]);
    return inside ? rows[row][column] : kOutside;
}

bool Face::TouchesOutside(int column, int row) const {
    return At(column - 1, row) == kOutside || At(column + 1, row) == kOutside || At(column, row - 1) == kOutside ||
           At(column, row + 1) == kOutside;
}

// Gives the middle of a cell on the cube's upper side, before the face's rotation. The map's y
// becomes z, so z falls as the row grows.
Vec3 Face::Centre(float column, float row) const {
    return {corner.x + (column + 0.5f) * kCell, kCubeHalf, corner.y - (row + 0.5f) * kCell};
}

std::vector<std::vector<glm::ivec2>> Face::Chunks() const {
    std::map<std::pair<int, int>, std::vector<glm::ivec2>> byChunk;
    // The range reaches past the map on all sides, so the solid surroundings near open cells get a
    // chunk too.
    for (int row = -kMargin; row < std::ssize(rows) + kMargin; ++row) {
        for (int column = -kMargin; column < columns + kMargin; ++column) {
            const Vec3 centre = Centre(static_cast<float>(column), static_cast<float>(row));
            if (std::max(std::abs(centre.x), std::abs(centre.z)) > kUsableHalf - 1) continue;
            if (!IsInSight(*this, column, row)) continue;
            // Adding the margin keeps the indices from going below 0, where division rounds
            // towards zero and would make the first chunk too large.
            byChunk[{(row + kMargin) / kChunk, (column + kMargin) / kChunk}].emplace_back(column, row);
        }
    }
    std::vector<std::vector<glm::ivec2>> chunks;
    // The map is sorted by row, then column, so the chunks come in the same order on each run.
    // Groups without cells do not appear.
    for (auto& [place, cells] : byChunk) chunks.push_back(std::move(cells));
    return chunks;
}

// "levels/Level3.yaml" gives the key "Level3". The theme is made from `source`, so `source` must
// be declared before it in the class.
Level::Level(JobContext& context, const std::string& path)
    : key(ReplaceSuffix(path.substr(path.rfind('/') + 1), ".yaml", "")),
      source(context.ReadYaml(path)),
      legend(context.ReadYaml("levels/legend.yaml")),
      theme(context, ThemeName(context, source.At("theme"))) {
    source.AllowKeys({"theme", "toughness", "legend", "top", "down", "right"});
    // The level's own symbols replace shared ones. This must come before the maps are read, since
    // they are checked against the legend.
    for (const auto& [symbol, object] : source["legend"].Members()) legend.Set(symbol, object);

    // The top map lies against the two edges over which the cube turns. Each other map lies against its edge too, with
    // the two mouths of its tunnel in line.
    Face top = ReadFace(source.At("top"), "Top", {0, 0, 0}, legend);
    // Both values are out of range on purpose: the clamp turns them into the right and lower
    // edges, whatever the map's size.
    Place(top, {kUsableHalf, -kUsableHalf});
    // Called only for its check that the top map has an 'S'.
    OffsetOf(top, 'S', source);
    // A copy goes into the list. `top` stays in use below, where a reference into the vector could
    // be invalidated by emplace_back.
    faces.push_back(top);
    if (source.Has("down")) {
        Face& down = faces.emplace_back(ReadFace(source["down"], "Down", {-90, 0, 0}, legend));
        // With 'D' in column 5 of the top map and 'U' in column 2 of this one, the corner lies 3
        // cells to the right of the top map's.
        Place(down, {top.corner.x + OffsetOf(top, 'D', source).x - OffsetOf(down, 'U', source).x, kUsableHalf});
    }
    if (source.Has("right")) {
        Face& right = faces.emplace_back(ReadFace(source["right"], "Right", {0, 0, -90}, legend));
        // The same for rows: 'R' in row 4 and 'L' in row 1 put the corner 3 cells below the top
        // map's.
        Place(right, {-kUsableHalf, top.corner.y + OffsetOf(top, 'R', source).y - OffsetOf(right, 'L', source).y});
    }
}

std::string Level::ChunkModel(const Face& face, size_t chunk) const {
    return Resource(fmt::format("{}{}", face.name, chunk));
}

// Drops the other files below levels/, such as the legend and the themes. The test is
// case-sensitive.
std::vector<std::string> LevelPaths(const std::vector<std::string>& levelFolder) {
    std::vector<std::string> paths = levelFolder;
    std::erase_if(paths, [](const std::string& path) { return !path.starts_with("levels/Level"); });
    return paths;
}

}  // namespace builder
