#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/System.h"

class dtCrowd;
class dtNavMesh;

namespace engine {

class NavAgent;
class NavShape;
class World;

struct NavTriangulation {
    std::vector<Vec3> vertices;
    // Three to a triangle.
    std::vector<int> indices;
};

// The navigation mesh and its agents. The mesh follows the live NavShapes: it is made again when they have changed and
// come to rest, and at once for a query if shapes have come or gone.
class Navigation : public System {
public:
    explicit Navigation(World& world) : world_(world) {}

    NavTriangulation Triangulate();
    // The nearest point of the mesh, if there is one within that distance.
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);

    void Add(NavShape& shape);
    void Add(NavAgent& agent);
    void OnPhase(Phase phase) override;

private:
    struct Shape {
        Handle<NavShape> shape;
        uint32_t poseStamp;
    };
    struct Walker {
        Handle<NavAgent> agent;
        // Its number in the crowd, or -1.
        int slot = -1;
        // Where the crowd was last told to take it.
        std::optional<Vec3> goal;
    };

    // Makes the mesh again if shapes have come or gone.
    void Refresh();
    void Rebuild();
    void Steer(Walker& walker);
    void Follow(const Walker& walker, float seconds);

    World& world_;
    std::vector<Shape> shapes_;
    std::vector<Walker> walkers_;
    bool shapesAdded_ = false, shapesMoving_ = false;
    std::shared_ptr<dtNavMesh> mesh_;
    std::shared_ptr<dtCrowd> crowd_;
};

}  // namespace engine
