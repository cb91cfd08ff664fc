/*
 * Keeps a navigation mesh and a Detour crowd in step with the live shapes, and moves the agents
 * through that crowd. Shapes that come or go cause a rebuild in Refresh, and shapes that moved
 * cause one in OnPhase once they rest. OnPhase then drops dead walkers, passes on new goals, steps
 * the crowd and copies positions back to the objects. A walker has a slot only while the crowd
 * that gave it exists, so Rebuild clears slots and crowd together.
 */
#include "engine/nav/Navigation.h"

#include <recastnavigation/DetourCrowd.h>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavShapes.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kMostAgents = 256;
constexpr float kLargestRadius = 2;
constexpr float kAcceleration = 6;
// In radii.
constexpr float kNeighbourRange = 4;
// Slower than this, an agent is only being jostled and does not turn.
constexpr float kTurningSpeed = 0.25f;

NavOutline OutlineOf(const NavShape& shape) {
    NavOutline outline;
    // Fewer than three sides would enclose nothing, so 1 still gives corners at 0, 120 and 240
    // degrees.
    for (int i = 0, sides = std::max(shape.sides, 3); i < sides; ++i) {
        outline.push_back(shape.object().TransformPoint(AngleAxis(360.f * i / sides, kUp) * kRight * shape.radius));
    }
    return outline;
}

struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position{0};
};

// Searches a box that extends by reach to each side, not a sphere. Polygon 0 means that nothing
// was found.
MeshPoint Nearest(const dtCrowd& crowd, Vec3 point, float reach) {
    const Vec3 extents(reach);
    MeshPoint nearest;
    crowd.getNavMeshQuery()->findNearestPoly(&point.x, &extents.x, crowd.getFilter(0), &nearest.polygon,
                                             &nearest.position.x);
    return nearest;
}

}  // namespace

NavTriangulation Navigation::Triangulate() {
    Refresh();
    NavTriangulation result;
    if (!mesh_) return result;
    // The mesh was initialised as a single tile, so tile 0 is all of it. Detour keeps its
    // non-const getTile private, hence the as_const.
    const dtMeshTile& tile = *std::as_const(*mesh_).getTile(0);
    for (const float* at = tile.verts; at != tile.verts + tile.header->vertCount * 3; at += 3) {
        result.vertices.emplace_back(at[0], at[1], at[2]);
    }
    for (const dtPoly* polygon = tile.polys; polygon != tile.polys + tile.header->polyCount; ++polygon) {
        // Detour's polygons are convex, so a fan covers them: five corners give three triangles,
        // or nine indices.
        for (int i = 2; i < polygon->vertCount; ++i) {
            result.indices.insert(result.indices.end(), {polygon->verts[0], polygon->verts[i - 1], polygon->verts[i]});
        }
    }
    return result;
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance) {
    Refresh();
    const MeshPoint nearest = crowd_ ? Nearest(*crowd_, point, maxDistance) : MeshPoint();
    // The box reaches farther at its corners than along its axes: with a distance of 2, a point 2
    // away in both x and z is 2.83 away and is turned down here.
    if (!nearest.polygon || Distance(nearest.position, point) > maxDistance) return std::nullopt;
    return nearest.position;
}

void Navigation::Add(NavShape& shape) {
    // A shape that is still listed when it is enabled again must not appear twice, and needs no
    // rebuild.
    if (std::ranges::any_of(shapes_, [&](const Shape& known) { return known.shape == &shape; })) return;
    shapes_.push_back({&shape, shape.object().PoseStamp()});
    // The rebuild waits for the next Refresh, so many shapes added together cost one.
    shapesAdded_ = true;
}

void Navigation::Add(NavAgent& agent) {
    if (std::ranges::none_of(walkers_, [&](const Walker& known) { return known.agent == &agent; })) {
        walkers_.push_back({&agent});
    }
}

void Navigation::OnPhase(Phase phase) {
    // After the tweens, which may move the ground.
    if (phase != Phase::Animation) return;
    Refresh();
    bool moving = false;
    for (auto& [shape, stamp] : shapes_)
        moving |= std::exchange(stamp, shape->object().PoseStamp()) != shape->object().PoseStamp();
    // Rebuilds once, on the first frame without movement: shapes that move in frames 1 to 3 lead
    // to a rebuild in frame 4.
    if (std::exchange(shapesMoving_, moving) && !moving) Rebuild();

    std::erase_if(walkers_, [this](const Walker& walker) {
        const bool gone = !walker.agent || !walker.agent->IsLive();
        // A slot of 0 or more implies that the crowd exists, since Steer hands slots out and
        // Rebuild resets them with the crowd.
        if (gone && walker.slot >= 0) crowd_->removeAgent(walker.slot);
        return gone;
    });
    const float seconds = world_.time().delta;
    if (!crowd_ || seconds <= 0) return;
    // All goals go in before the one crowd step, and positions are read after it, so the agents
    // avoid each other within the same step.
    for (Walker& walker : walkers_) Steer(walker);
    crowd_->update(seconds, nullptr);
    for (const Walker& walker : walkers_) Follow(walker, seconds);
}

void Navigation::Refresh() {
    // Runs before the test below and not inside it, where || could skip it and leave dead shapes
    // for Rebuild to dereference.
    const bool removed =
        std::erase_if(shapes_, [](const Shape& known) { return !known.shape || !known.shape->IsLive(); });
    // The flag is on the left so that it is cleared even when shapes were removed; otherwise the
    // next call would rebuild again for nothing.
    if (std::exchange(shapesAdded_, false) || removed) Rebuild();
}

void Navigation::Rebuild() {
    std::vector<NavOutline> surfaces, obstacles;
    for (const Shape& known : shapes_) {
        (dynamic_cast<NavObstacle*>(known.shape.Get()) ? obstacles : surfaces).push_back(OutlineOf(*known.shape));
    }
    // Forgets slot and goal, so that Steer adds each agent to the new crowd and sends its
    // destination again.
    for (Walker& walker : walkers_) walker = {walker.agent};
    // The crowd holds a plain pointer to the mesh, so it has to go first.
    crowd_.reset();
    mesh_ = BuildNavMesh(surfaces, obstacles);
    if (!mesh_) return;
    crowd_.reset(dtAllocCrowd(), dtFreeCrowd);
    if (!crowd_->init(kMostAgents, kLargestRadius, mesh_.get())) crowd_.reset();
}

void Navigation::Steer(Walker& walker) {
    const NavAgent& agent = *walker.agent;
    // The settings are read when the agent joins. A full crowd answers with -1, and the agent
    // tries again next frame.
    if (walker.slot < 0) {
        dtCrowdAgentParams settings{};
        settings.radius = settings.height = agent.radius;
        settings.maxAcceleration = kAcceleration;
        settings.maxSpeed = agent.speed;
        settings.collisionQueryRange = agent.radius * kNeighbourRange;
        settings.separationWeight = 1;
        settings.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION;
        const Vec3 position = agent.object().Position();
        walker.slot = crowd_->addAgent(&position.x, &settings);
    }
    // Stopping looks to the crowd like having no goal, while the agent keeps its destination; once
    // it goes on, the goal differs again and is sent anew.
    const std::optional<Vec3> goal = agent.isStopped ? std::nullopt : agent.destination_;
    // Passes on changes only, so a standing goal does not start a new path request each frame.
    // Without a slot the goal is not recorded, and so is still sent later.
    if (walker.slot < 0 || std::exchange(walker.goal, goal) == goal) return;
    // A destination off the mesh is moved to the nearest polygon found; if there is none, the
    // agent has no target until its goal changes or the mesh is rebuilt.
    if (const MeshPoint target = goal ? Nearest(*crowd_, *goal, kLargestRadius) : MeshPoint(); target.polygon) {
        crowd_->requestMoveTarget(walker.slot, target.polygon, &target.position.x);
    } else {
        crowd_->resetMoveTarget(walker.slot);
    }
}

void Navigation::Follow(const Walker& walker, float seconds) {
    if (walker.slot < 0) return;
    const dtCrowdAgent& member = *crowd_->getAgent(walker.slot);
    Object& object = walker.agent->object();
    object.SetPosition({member.npos[0], member.npos[1], member.npos[2]});
    // Height is left out so that an agent on a slope stays upright.
    const Vec3 velocity{member.vel[0], 0, member.vel[2]};
    if (Length(velocity) < kTurningSpeed) return;
    const Quat heading = LookRotation(velocity);
    // The floor keeps the division below from dividing by zero when the agent already faces its
    // way. At 240 degrees a second, 0.02 s allows 4.8 degrees, which is a twentieth of a turn of
    // 96.
    const float remaining = std::max(Angle(object.Rotation(), heading), 1e-3f);
    object.SetRotation(Slerp(object.Rotation(), heading, walker.agent->angularSpeed * seconds / remaining));
}

}  // namespace engine
