#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "tools/content/levels/Theme.h"

namespace builder {

class JobContext;

// One face of the level cube as its map gives it (docs/levels.md). Places are in the frame in which that face is up.
struct Face {
    static constexpr float kCubeHalf = 55, kCell = 3;
    // Cells along the side of one merged mesh: small enough that little is drawn outside the view.
    static constexpr int kChunk = 4;
    static constexpr char kOutside = ' ', kWall = '#', kSecretWall = '=';
    // No more than this many cells around the floor can be seen.
    static constexpr int kMargin = 3;

    // Anything beyond the map is outside.
    char At(int column, int row) const;
    bool TouchesOutside(int column, int row) const;
    engine::Vec3 Centre(float column, float row) const;
    // The cells on the cube that are within the margin of the floor, grouped into chunks.
    std::vector<std::vector<glm::ivec2>> Chunks() const;

    std::string name;
    // Euler angles, from that frame to the cube's.
    engine::Vec3 rotation{0};
    // From north to south.
    std::vector<std::string> rows;
    int columns = 0;
    // The map's north-west corner, as x and z.
    engine::Vec2 corner{0};
};

// A level's source, read and checked.
struct Level {
    Level(JobContext& context, const std::string& path);

    // The resource name of a chunk's model.
    std::string ChunkModel(const Face& face, size_t chunk) const;
    std::string Resource(const std::string& file) const { return "remote/" + key + '/' + file; }

    // "Level7".
    std::string key;
    engine::Value source;
    // What each symbol places: the shared legend, then the level's own.
    engine::Value legend;
    Theme theme;
    std::vector<Face> faces;
};

// The sources of all levels.
std::vector<std::string> LevelPaths(const std::vector<std::string>& levelFolder);

// The level as a template source: models, wall colliders and the legend's objects.
engine::Value LevelObjects(const Level& level);
// Makes the monsters of the expanded template as tough as the level asks.
void ApplyToughness(const Level& level, engine::Value& object);

}  // namespace builder
