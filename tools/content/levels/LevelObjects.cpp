/*
 * Turns a checked level into the tree of values for its template. LevelObjects starts with the
 * cube, then gives each face a group, filled in turn with floor meshes and detailed pieces, wall
 * boxes, sea boxes and the legend's objects. Places in a group are in the frame in which the face
 * is up, and the group's rotation carries them to the cube's side. Cover lays out both walls and
 * sea, so that a block of equal cells costs one collider. ApplyToughness is a separate pass over
 * the expanded template.
 */
#include "tools/content/levels/Level.h"

namespace builder {
namespace {

using engine::Value;
using engine::Vec3;

// Far higher than the walls look, so that nothing that falls or bounces gets over them.
constexpr float kWallHeight = 8;
// How far the sea's colliders reach above and below the face.
constexpr float kSeaRise = 0.05f, kSeaDepth = 0.5f;

Value Vector(Vec3 v) { return Value::List({v.x, v.y, v.z}); }

Value ModelObject(const std::string& name, const std::string& model) {
    return Value::Map({{"name", name}, {"ModelRenderer", Value::Map({{"model", model}, {"rim", 0.3}})}});
}

void AddLand(const Level& level, const Face& face, std::vector<Value>& objects) {
    size_t chunk = 0;
    // Chunks are numbered by their order here, and BuildFloors counts them the same way when it
    // writes the meshes. If the two loops differ, a face shows the wrong floor.
    for (const std::vector<glm::ivec2>& cells : face.Chunks()) {
        objects.push_back(ModelObject("Land", level.ChunkModel(face, chunk++)));
        for (const glm::ivec2 cell : cells) {
            for (const LandPiece& piece : level.theme.PiecesOf(face, cell)) {
                // Flat pieces are already part of the chunk's mesh, and no model of their own is
                // written for them.
                if (piece.kind->triangles == 0) continue;
                Value& object = objects.emplace_back(ModelObject("Land", level.theme.ModelName(piece)));
                object.Set("position", Vector(piece.position));
                object.Set("rotation", Vector({0, piece.yaw, 0}));
            }
        }
    }
}

// Null for a cell that is no wall.
const char* WallLayer(const Face& face, int column, int row) {
    const char symbol = face.At(column, row);
    if (symbol == Face::kSecretWall) return "SecretBox";
    if (symbol != Face::kWall) return nullptr;
    return face.TouchesOutside(column, row) ? "OutBox" : "Block";
}

// Cells from `first` to `last`, both included, as column and row.
struct Cells {
    glm::ivec2 first, last;
};

// Covers the cells that `layerOf` gives a layer with few boxes: each runs east as far as it can, and then south. A box
// holds cells of one layer only.
template <class LayerOf>
std::vector<std::pair<Cells, const char*>> Cover(Cells area, LayerOf layerOf) {
    const glm::ivec2 size = area.last - area.first + 1;
    std::vector<std::vector<bool>> covered(size.y, std::vector<bool>(size.x));
    const auto isCovered = [&](int c, int r) { return covered[r - area.first.y][c - area.first.x]; };
    std::vector<std::pair<Cells, const char*>> boxes;
    for (int row = area.first.y; row <= area.last.y; ++row) {
        for (int column = area.first.x; column <= area.last.x; ++column) {
            const char* layer = layerOf(column, row);
            if (!layer || isCovered(column, row)) continue;
            // Layers are compared as pointers, so `layerOf` has to return the same literal for the
            // same layer each time. The bounds come first because `covered` has no entry beyond
            // the area.
            const auto fits = [&](int c, int r) {
                return c <= area.last.x && r <= area.last.y && layerOf(c, r) == layer && !isCovered(c, r);
            };
            int east = column, south = row;
            while (fits(east + 1, row)) ++east;
            // Adds a row only if all of it fits. With rows of 2, 2 and 1 cells of one layer, the
            // box from the first cell reaches east 1 and south 1; the third row fails at column 1,
            // and its cell gets a box of its own.
            for (bool grows = true; grows; south += grows) {
                for (int c = column; c <= east; ++c) grows = grows && fits(c, south + 1);
            }
            for (int r = row; r <= south; ++r) {
                std::fill_n(covered[r - area.first.y].begin() + (column - area.first.x), east - column + 1, true);
            }
            boxes.push_back({{{column, row}, {east, south}}, layer});
        }
    }
    return boxes;
}

// A box over the cells, `bottom` to `top` above the face.
Value Box(const Face& face, Cells cells, float bottom, float top) {
    const Vec3 size = Vec3(cells.last.x - cells.first.x + 1, 0, cells.last.y - cells.first.y + 1) * Face::kCell +
                      engine::kUp * (top - bottom);
    // The middle may fall between two cells: columns 2 to 5 have it at 3.5 and are 4 * 3 = 12
    // wide.
    const Vec3 centre = face.Centre(static_cast<float>(cells.first.x + cells.last.x) / 2,
                                    static_cast<float>(cells.first.y + cells.last.y) / 2);
    return Value::Map({{"position", Vector(centre + engine::kUp * ((bottom + top) / 2))},
                       {"BoxCollider", Value::Map({{"size", Vector(size)}})}});
}

void AddWalls(const Face& face, std::vector<Value>& objects) {
    const Cells map{{0, 0}, {face.columns - 1, static_cast<int>(face.rows.size()) - 1}};
    const auto layerOf = [&](int column, int row) { return WallLayer(face, column, row); };
    for (const auto& [cells, layer] : Cover(map, layerOf)) {
        Value& wall = objects.emplace_back(Box(face, cells, 0, kWallHeight));
        wall.Set("name", "Wall");
        wall.Set("layer", layer);
    }
}

// The sea: whatever lies outside the map, up to the edges of the face. A cube that falls there has left the level,
// and goes as soon as it touches it.
void AddSea(const Face& face, std::vector<Value>& objects) {
    // Rounds down below zero too, where a plain cast would leave a strip at the edge bare. With
    // the corner at x = -30, the columns run from floor(-25 / 3) = -9 to floor(85 / 3) = 28. Rows
    // grow as z falls, so the signs are the other way round for them.
    const auto cell = [](float from) { return static_cast<int>(std::floor(from / Face::kCell)); };
    const Cells area{{cell(-Face::kCubeHalf - face.corner.x), cell(face.corner.y - Face::kCubeHalf)},
                     {cell(Face::kCubeHalf - face.corner.x), cell(face.corner.y + Face::kCubeHalf)}};
    // Blank cells within the map count too, so holes in a floor also get sea.
    const auto layerOf = [&](int column, int row) { return face.At(column, row) == Face::kOutside ? "Sea" : nullptr; };
    for (const auto& [cells, layer] : Cover(area, layerOf)) {
        // Just over the face, so that a falling cube meets it first.
        Value& sea = objects.emplace_back(Box(face, cells, -kSeaDepth, kSeaRise));
        sea.Set("name", "Sea");
        sea.Set("layer", layer);
        sea.Find("BoxCollider")->Set("hits", "Sugar");
        sea.Set("DestroyCubeOutside", Value::Map());
    }
}

Value Group(const std::string& name, Vec3 rotation, std::vector<Value> children) {
    return Value::Map({{"name", name}, {"rotation", Vector(rotation)}, {"children", Value::List(std::move(children))}});
}

// Leaves the object alone if it lacks the component or the field, or if the factor is null. The
// result is a whole number: 3 times 1.5 is 4.5 and becomes 5.
void Multiply(Value& object, std::string_view component, std::string_view field, const Value& factor) {
    Value* fields = object.Find(component);
    Value* number = fields ? fields->Find(field) : nullptr;
    if (number && !factor.IsNull()) *number = std::round(number->AsDouble() * factor.AsDouble());
}

}  // namespace

Value LevelObjects(const Level& level) {
    Value cube = ModelObject("Cube", level.Resource("Cube"));
    cube.Set("layer", "Ground");
    // The collider is 110 across and the drawn cube 109.4, so the ground lies 0.3 above the sea
    // that is seen.
    cube.Set("BoxCollider", Value::Map({{"size", 2 * Face::kCubeHalf}}));
    std::vector<Value> groups{cube};

    for (const Face& face : level.faces) {
        std::vector<Value> objects, bosses;
        AddLand(level, face, objects);
        AddWalls(face, objects);
        AddSea(face, objects);
        for (int row = 0; row < std::ssize(face.rows); ++row) {
            for (int column = 0; column < face.columns; ++column) {
                const Value* entry = level.legend.Find(std::string(1, face.At(column, row)));
                if (!entry) continue;
                // An entry is one object or a list of them. Each is taken by value because it is
                // changed below, while the entry serves every cell with this symbol.
                for (Value object : entry->IsList() ? entry->Items() : std::vector{*entry}) {
                    const Vec3 offset = object.Has("position") ? object["position"].AsVec3() : Vec3{0};
                    object.Set("position",
                               Vector(face.Centre(static_cast<float>(column), static_cast<float>(row)) + offset));
                    // Only the presence of the key counts, not its value. It is a mark for this
                    // loop and is not passed on to the template.
                    const bool isBoss = object.Has("boss");
                    object.Erase("boss");
                    (isBoss ? bosses : objects).push_back(std::move(object));
                }
            }
        }
        groups.push_back(Group(face.name, face.rotation, std::move(objects)));
        // Bosses sit beside their face's group, with the same rotation so that their places still
        // hold, and start out inactive.
        if (!bosses.empty())
            groups.emplace_back(Group("BossGroup", face.rotation, std::move(bosses))).Set("active", false);
    }
    return Group(level.key, Vec3{0}, std::move(groups));
}

void ApplyToughness(const Level& level, Value& object) {
    const Value& toughness = level.source["toughness"];
    toughness.AllowKeys({"health", "damage", "score"});
    // Other objects keep their numbers, but their children are still visited, so monsters inside
    // groups are found.
    if (object["tag"].IsText() && object["tag"].AsText() == "Monster") {
        Multiply(object, "DestroyMonsterTime", "monsterEnergy", toughness["health"]);
        Multiply(object, "DestroyMonsterTime", "monsterScore", toughness["score"]);
        Multiply(object, "DestroyMonsterTime", "monsterDamage", toughness["damage"]);
        Multiply(object, "MonsterMissleController", "Damage", toughness["damage"]);
    }
    if (Value* children = object.Find("children")) {
        for (Value& child : children->Items()) ApplyToughness(level, child);
    }
}

}  // namespace builder
