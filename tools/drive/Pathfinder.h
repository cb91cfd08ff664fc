#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/World.h"

namespace drive {

// The ways that the character can fly from where it is now, over the face that is up. It searches a grid outward, and
// keeps off the tunnels and the goal, which are only flown into on purpose.
class Pathfinder {
public:
    Pathfinder(engine::World& world, engine::Vec3 from);

    // The length of the way to within `reach` of the point; nothing when there is none.
    std::optional<float> Distance(engine::Vec3 point, float reach) const;
    // That way as points, from the start.
    std::vector<engine::Vec3> Way(engine::Vec3 point, float reach) const;

    static bool IsInSight(engine::World& world, engine::Vec3 from, engine::Vec3 to);

private:
    using Cell = std::pair<int, int>;
    struct Visit {
        Cell previous;
        float distance;
    };

    std::optional<Cell> NearestCell(engine::Vec3 point, float reach) const;

    std::map<Cell, Visit> visits_;
};

}  // namespace drive
