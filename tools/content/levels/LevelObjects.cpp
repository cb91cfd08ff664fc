#include "tools/content/levels/Level.h"

namespace builder {
namespace {

using engine::Value;
using engine::Vec3;

// Far higher than the walls look, so that nothing that falls or bounces gets over them.
constexpr float kWallHeight = 8;

Value Vector(Vec3 v) { return Value::List({v.x, v.y, v.z}); }

Value ModelObject(const std::string& name, const std::string& model) {
    return Value::Map({{"name", name}, {"ModelRenderer", Value::Map({{"model", model}, {"rim", 0.3}})}});
}

void AddLand(const Level& level, const Face& face, std::vector<Value>& objects) {
    size_t chunk = 0;
    for (const std::vector<glm::ivec2>& cells : face.Chunks()) {
        objects.push_back(ModelObject("Land", level.ChunkModel(face, chunk++)));
        for (const glm::ivec2 cell : cells) {
            for (const LandPiece& piece : level.theme.PiecesOf(face, cell)) {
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

// Covers the walls with few boxes: each runs east as far as it can, and then south.
void AddWalls(const Face& face, std::vector<Value>& objects) {
    std::vector<std::vector<bool>> covered(face.rows.size(), std::vector<bool>(face.columns));
    for (int row = 0; row < std::ssize(face.rows); ++row) {
        for (int column = 0; column < face.columns; ++column) {
            const char* layer = WallLayer(face, column, row);
            if (!layer || covered[row][column]) continue;
            const auto fits = [&](int c, int r) { return WallLayer(face, c, r) == layer && !covered[r][c]; };
            int east = column, south = row;
            while (fits(east + 1, row)) ++east;
            for (bool grows = true; grows; south += grows) {
                for (int c = column; c <= east; ++c) grows = grows && fits(c, south + 1);
            }
            for (int r = row; r <= south; ++r)
                std::fill(covered[r].begin() + column, covered[r].begin() + east + 1, true);

            const Vec3 size = Vec3(east - column + 1, 0, south - row + 1) * Face::kCell + engine::kUp * kWallHeight;
            const Vec3 centre = face.Centre(static_cast<float>(column + east) / 2, static_cast<float>(row + south) / 2);
            objects.push_back(Value::Map({{"name", "Wall"},
                                          {"layer", layer},
                                          {"position", Vector(centre + engine::kUp * (kWallHeight / 2))},
                                          {"BoxCollider", Value::Map({{"size", Vector(size)}})}}));
        }
    }
}

Value Group(const std::string& name, Vec3 rotation, std::vector<Value> children) {
    return Value::Map({{"name", name}, {"rotation", Vector(rotation)}, {"children", Value::List(std::move(children))}});
}

void Multiply(Value& object, std::string_view component, std::string_view field, const Value& factor) {
    Value* fields = object.Find(component);
    Value* number = fields ? fields->Find(field) : nullptr;
    if (number && !factor.IsNull()) *number = std::round(number->AsDouble() * factor.AsDouble());
}

}  // namespace

Value LevelObjects(const Level& level) {
    Value cube = ModelObject("Cube", level.Resource("Cube"));
    cube.Set("layer", "Ground");
    cube.Set("BoxCollider", Value::Map({{"size", 2 * Face::kCubeHalf}}));
    std::vector<Value> groups{cube};

    for (const Face& face : level.faces) {
        std::vector<Value> objects, bosses;
        AddLand(level, face, objects);
        AddWalls(face, objects);
        for (int row = 0; row < std::ssize(face.rows); ++row) {
            for (int column = 0; column < face.columns; ++column) {
                const Value* entry = level.legend.Find(std::string(1, face.At(column, row)));
                if (!entry) continue;
                for (Value object : entry->IsList() ? entry->Items() : std::vector{*entry}) {
                    const Vec3 offset = object.Has("position") ? object["position"].AsVec3() : Vec3{0};
                    object.Set("position",
                               Vector(face.Centre(static_cast<float>(column), static_cast<float>(row)) + offset));
                    const bool isBoss = object.Has("boss");
                    object.Erase("boss");
                    (isBoss ? bosses : objects).push_back(std::move(object));
                }
            }
        }
        groups.push_back(Group(face.name, face.rotation, std::move(objects)));
        if (!bosses.empty())
            groups.emplace_back(Group("BossGroup", face.rotation, std::move(bosses))).Set("active", false);
    }
    return Group(level.key, Vec3{0}, std::move(groups));
}

void ApplyToughness(const Level& level, Value& object) {
    const Value& toughness = level.source["toughness"];
    toughness.AllowKeys({"health", "damage", "score"});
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
