/*
 * Finds the cheapest ways over a grid of square cells in the x-z plane, with Dijkstra's algorithm.
 * The constructor does the whole search and records in visits_ the cost of each cell that it
 * reached and the cell before it. Distance and Way only read that record, so one search serves any
 * number of targets. It shows the walls and blocks as they were at construction, so a changed
 * stage or starting point needs a new object.
 */
#include "tools/drive/Pathfinder.h"

#include <queue>

#include "client/Scripts/Stage/Level/MoveBlock.h"
#include "client/Scripts/Stage/Level/TunnelController.h"
#include "client/Scripts/Stage/Steering.h"
#include "client/Scripts/Stage/Tags.h"
#include "engine/physics/Physics.h"

namespace drive {
namespace {

using namespace engine;

constexpr float kSpacing = 1.5f, kClearance = 0.6f, kPortalClearance = 1.5f, kFaceHalf = 55;

// The ground that a moving block sweeps is crossed where need be, but counts this many times its length.
constexpr float kLaneCost = 6, kLaneHalfWidth = 1.9f;

// The end points are relative to the block's parent, hence the transforms. Either end may have the
// larger coordinate, so min and max sort them before the box is widened on all sides.
std::vector<Bounds> BlockLanes(const World& world) {
    std::vector<Bounds> lanes;
    for (const auto* block : world.FindAll<MoveBlock>()) {
        if (block->object().layer() != LayerIndex("Block")) continue;
        const Vec3 from = block->object().parent()->TransformPoint(block->startPosition);
        const Vec3 to = block->object().parent()->TransformPoint(block->endPosition);
        lanes.push_back({glm::min(from, to) - kLaneHalfWidth, glm::max(from, to) + kLaneHalfWidth});
    }
    return lanes;
}

LayerMask Walls() { return LayerMask::Of({"Block", "OutBox"}); }

Vec3 CentreOf(std::pair<int, int> cell) {
    return {static_cast<float>(cell.first) * kSpacing, Steering::kFlightHeight,
            static_cast<float>(cell.second) * kSpacing};
}

// Rounds to the nearest centre and drops the height: x = 2.3 is 1.53 spacings, so it falls in cell
// 2, centred on 3.
std::pair<int, int> CellOf(Vec3 point) { return {std::lround(point.x / kSpacing), std::lround(point.z / kSpacing)}; }

}  // namespace

Pathfinder::Pathfinder(World& world, Vec3 from) {
    std::vector<Vec3> portals;
    for (const auto* tunnel : world.FindAll<TunnelController>()) portals.push_back(tunnel->object().Position() + kUp);
    if (const Object* goal = world.FindWithTag(Tags::kClearZone)) portals.push_back(goal->Position() + kUp);
    // The character has just come out of the one that it is in.
    std::erase_if(portals, [&](Vec3 portal) { return engine::Distance(portal, from) < kPortalClearance; });

    std::map<Cell, bool> free;
    const auto isFree = [&](Cell cell) {
        // A new cell is entered as false, so the early returns below leave it remembered as
        // blocked. The physics query thus runs at most once for a cell.
        const auto [known, isNew] = free.try_emplace(cell);
        if (!isNew) return known->second;
        const Vec3 point = CentreOf(cell);
        // This also keeps the search finite: cell 36 lies at 54 and is allowed, cell 37 at 55.5 is
        // not.
        if (std::max(std::abs(point.x), std::abs(point.z)) > kFaceHalf) return false;
        if (std::ranges::any_of(portals,
                                [&](Vec3 portal) { return engine::Distance(portal, point) < kPortalClearance; }))
            return false;
        // A moving block will be out of the way before long.
        return known->second = std::ranges::all_of(world.Get<Physics>().OverlapSphere(point, kClearance, Walls()),
                                                   [](const Object* wall) { return wall->Get<MoveBlock>(); });
    };

    const auto cost = [lanes = BlockLanes(world)](Cell cell) {
        const auto holds = [point = CentreOf(cell)](Bounds lane) {
            // Clamping leaves a point unchanged only if it is already inside the box, height
            // included.
            return glm::clamp(point, lane.min, lane.max) == point;
        };
        return std::ranges::any_of(lanes, holds) ? kLaneCost : 1;
    };

    using Entry = std::pair<float, Cell>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const Cell start = CellOf(from);
    // The start is its own predecessor, which is where Way stops. It is not tested for being free,
    // so a character close to a wall can still get away.
    visits_[start] = {start, 0};
    for (open.emplace(0, start); !open.empty();) {
        const auto [distance, cell] = open.top();
        open.pop();
        // A cell is queued again when a cheaper way to it turns up; this drops the outdated
        // entries.
        if (distance > visits_[cell].distance) continue;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dz = -1; dz <= 1; ++dz) {
                const Cell next{cell.first + dx, cell.second + dz};
                // A diagonal step needs both cells beside it free, or the character would clip the
                // corner. Steps from the start are exempt, as the start may itself count as
                // blocked and would then rule out even the straight ones.
                const bool cutsCorner =
                    cell != start && !(isFree({next.first, cell.second}) && isFree({cell.first, next.second}));
                if (cutsCorner || !isFree(next)) continue;
                // A straight step costs 1.5 and a diagonal one about 2.12, but a straight step
                // into a lane costs 9. Distances are therefore costs, longer than the real way
                // where it crosses lanes.
                const float further = distance + Length(Vec2(dx, dz)) * kSpacing * cost(next);
                if (const auto seen = visits_.find(next); seen != visits_.end() && seen->second.distance <= further)
                    continue;
                visits_[next] = {cell, further};
                open.emplace(further, next);
            }
        }
    }
}

// Looks only at cells that the search reached, and shrinks `reach` to the best gap so far. The gap
// is measured straight through walls, so the cell may lie on the other side of one from the point.
std::optional<Pathfinder::Cell> Pathfinder::NearestCell(Vec3 point, float reach) const {
    const Cell middle = CellOf(point);
    const int span = static_cast<int>(std::ceil(reach / kSpacing));
    std::optional<Cell> nearest;
    for (int dx = -span; dx <= span; ++dx) {
        for (int dz = -span; dz <= span; ++dz) {
            const Cell cell{middle.first + dx, middle.second + dz};
            const float gap = engine::Distance(CentreOf(cell), Steering::AtHeight(point, Steering::kFlightHeight));
            if (gap > reach || !visits_.contains(cell)) continue;
            nearest = cell;
            reach = gap;
        }
    }
    return nearest;
}

std::optional<float> Pathfinder::Distance(Vec3 point, float reach) const {
    const std::optional<Cell> cell = NearestCell(point, reach);
    return cell ? std::optional(visits_.at(*cell).distance) : std::nullopt;
}

std::vector<Vec3> Pathfinder::Way(Vec3 point, float reach) const {
    std::vector<Vec3> way;
    // Follows the predecessors back and leaves out the start. The result is empty both when there
    // is no way and when the start is already the nearest cell; Distance tells these apart, with
    // nothing or 0.
    for (auto cell = NearestCell(point, reach); cell && visits_.at(*cell).previous != *cell;
         cell = visits_.at(*cell).previous) {
        way.push_back(CentreOf(*cell));
    }
    std::ranges::reverse(way);
    return way;
}

// Looks level, at the height of `from`, and no farther than the target. Moving blocks do obstruct
// the view here, though the search passes through them.
bool Pathfinder::IsInSight(World& world, Vec3 from, Vec3 to) {
    to.y = from.y;
    return !world.Get<Physics>().Raycast({from, to - from}, engine::Distance(from, to), Walls());
}

}  // namespace drive
