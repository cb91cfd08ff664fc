/*
 * Plays the stage by itself, through the same touches a player would make. Each Act first looks
 * for an enemy in range, and while there is one, Fight steers. Otherwise Plan picks the nearest
 * reachable errand, or a portal when none is left, and FollowWay walks the path found for it. Both
 * end in Steer, which moves one finger on the stick, while PressButtons taps skills with another.
 * A fight discards the plan, so a new one is made from wherever the character stands afterwards.
 */
#include "tools/drive/Autopilot.h"

#include "client/Scripts/Stage/Combat/DestroyMonsterTime.h"
#include "client/Scripts/Stage/Combat/MissileObjectMoving.h"
#include "client/Scripts/Stage/Combat/SkillManager.h"
#include "client/Scripts/Stage/Combat/SkillUse.h"
#include "client/Scripts/Stage/Level/DestroyTime.h"
#include "client/Scripts/Stage/Level/TunnelController.h"
#include "client/Scripts/Stage/Level/TweenControll.h"
#include "client/Scripts/Stage/Player/ItemLooting.h"
#include "client/Scripts/Stage/Steering.h"
#include "client/Scripts/Stage/Tags.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tools/drive/Pathfinder.h"

namespace drive {
namespace {

using namespace engine;

// Where the finger takes hold of the stick on the screen, and how far it is then pushed.
const Vec2 kStickHome{330, 380};
constexpr float kStickThrow = 100;
// Separate fingers let a button be tapped without letting go of the stick.
constexpr int kStickFinger = 0, kButtonFinger = 1;
// The camera's yaw: what is up on the screen.
constexpr float kScreenYaw = 45;

constexpr float kReplanSeconds = 2, kPatienceSeconds = 45, kDoorSeconds = 1.5f, kHurrySeconds = 75;
constexpr float kErrandReach = 1.6f, kPortalReach = 3, kWaypointReach = 1;
// Distances from an enemy's centre, widened for a boss.
constexpr float kFiringRange = 4.4f, kTooClose = 2.2f, kBossExtra = 1.1f;
// A shot is dodged from this far off, when it would pass within its width; and that counts for more than an enemy.
constexpr float kShotWarning = 3, kShotWidth = 1, kDodgeWeight = 2;

// Objects more than 2 above or below the height of flight belong to another face, even when they
// are close in the plane.
bool IsOnUpperFace(const Object& object) { return std::abs(object.Position().y - Steering::kFlightHeight) < 2; }

// What is destroyed by time was dropped or shot, and is not worth a journey.
bool IsFleeting(const Object& object) { return object.Get<DestroyTime>() != nullptr; }

}  // namespace

Vec3 Autopilot::Here() const { return Stage().player->Position(); }

// While the stage is not running, the cube turns or the character is dead, the stick is let go and
// the plan dropped, because positions may have changed by the time play goes on.
void Autopilot::Act() {
    const gameManager& stage = Stage();
    if (stage.is_playing != 1 || stage.isRotateCubeAnimation || stage.life < 1) {
        plannedAt_ = -1;
        return Steer(Vec3{0});
    }
    const bool fighting = Fight();
    if (!fighting) {
        const double now = world_.time().now;
        // A negative time stands for no plan. With a target, the plan is renewed after 2 seconds;
        // without one, after 0.2, so that a way that opens is noticed soon without searching on
        // every call.
        if (plannedAt_ < 0 || now - plannedAt_ > kReplanSeconds || (!target_ && now - plannedAt_ > 0.2)) {
            Plan(stage.getTotalSeconds() < kHurrySeconds);
        }
        FollowWay();
    }
    PressButtons(fighting);
}

// Lists what is worth walking to, in no order of merit. In a hurry only triggers, bosses and
// needed hearts remain. The final filter drops what is on another face or was given up.
std::vector<Object*> Autopilot::Errands(bool hurry) const {
    std::vector<Object*> errands;
    for (const auto* trigger : world_.FindAll<TweenControll>()) errands.push_back(&trigger->object());
    for (const auto* enemy : world_.FindAll<DestroyMonsterTime>()) {
        if (!hurry || enemy->object().tag() == Tags::kBoss) errands.push_back(&enemy->object());
    }
    for (const auto* item : world_.FindAll<ItemLooting>()) {
        const bool isHeart = item->object().tag() == Tags::kHeart;
        // A heart counts only when more than 40 life is missing, hurry or not. Other items are
        // left alone in a hurry.
        if (isHeart ? Stage().life < Stage().life_total - 40 : !hurry) errands.push_back(&item->object());
    }
    if (!hurry) {
        for (Object* cube : world_.Get<Physics>().OverlapSphere(Here(), 200, LayerMask::Of({"Sugar"})))
            errands.push_back(cube);
    }
    std::erase_if(errands, [&](const Object* errand) {
        // Sugar that will vanish is never followed; anything else that will vanish only within a
        // distance of 8.
        const bool lost =
            IsFleeting(*errand) && (errand->tag() == Tags::kSugar || Distance(errand->Position(), Here()) > 8);
        return lost || !IsOnUpperFace(*errand) || abandoned_.contains(errand->id());
    });
    return errands;
}

void Autopilot::Plan(bool hurry) {
    const double now = plannedAt_ = world_.time().now;
    // After 45 seconds on one target it is given up for good, so that something that cannot be
    // reached in practice does not hold up the run. A boss is exempt. Fight resets the clock, so
    // time spent fighting does not count.
    if (target_ && now - chosenAt_ > kPatienceSeconds && target_->tag() != Tags::kBoss)
        abandoned_.insert(target_->id());
    // Fewer triggers than at the last plan means that one has gone. Ways may have opened, so all
    // faces are worth searching again, and no portal is chosen until 1.5 seconds have passed. The
    // exchange stores the new count on every plan.
    if (const size_t switches = world_.FindAll<TweenControll>().size();
        std::exchange(switchCount_, switches) > switches) {
        searchedFaces_.clear();
        doorsSettleAt_ = now + kDoorSeconds;
    }

    const Pathfinder paths(world_, Here());
    Object* best = nullptr;
    float shortest = std::numeric_limits<float>::max();
    for (Object* errand : Errands(hurry)) {
        // No value means that there is no way there from here.
        std::optional<float> distance = paths.Distance(errand->Position(), kErrandReach);
        if (!distance) continue;
        // The way back is barred once a boss's gate is passed, so that comes last.
        if (const auto* trigger = errand->Get<TweenControll>(); trigger && trigger->situation.starts_with("Boss"))
            *distance += 1000;
        if (*distance >= shortest) continue;
        shortest = *distance;
        best = errand;
    }
    // A portal is a last resort. While the doors still settle there is then no target, and Act
    // plans again shortly.
    const bool isPortal = !best && now >= doorsSettleAt_;
    if (isPortal) best = NextPortal(paths);
    // The clock restarts only for a different target, so patience runs on through repeated plans
    // for the same one.
    if (best != target_) chosenAt_ = now;
    target_ = best;
    way_.clear();
    if (!best) return;
    // Uses the same reach with which the target was judged reachable, since a smaller one might
    // find no way.
    const std::vector<Vec3> way = paths.Way(best->Position(), isPortal ? kPortalReach : kErrandReach);
    way_.assign(way.begin(), way.end());
}

// Marks the current face as searched, then tries in turn: the goal if time is short, a tunnel to
// an unsearched face, the goal itself, and a tunnel that brings it closer. Only portals that can
// be reached from here are returned.
Object* Autopilot::NextPortal(const Pathfinder& paths) {
    const auto reachable = [&](const Object& portal) {
        return IsOnUpperFace(portal) && paths.Distance(portal.Position(), kPortalReach);
    };
    searchedFaces_.insert(Stage().roundRotationState);
    Object* goal = world_.FindWithTag(Tags::kClearZone);
    const bool hurry = Stage().getTotalSeconds() < kHurrySeconds;
    if (hurry && reachable(*goal)) return goal;

    std::vector<TunnelController*> tunnels = world_.FindAll<TunnelController>();
    // Must be asked before the unreachable tunnels are removed, or a face behind a closed door
    // would count as searched.
    const bool allSearched =
        std::ranges::all_of(tunnels, [&](auto* tunnel) { return searchedFaces_.contains(tunnel->TunnelType); });
    std::erase_if(tunnels, [&](auto* tunnel) { return !reachable(tunnel->object()); });
    for (auto* tunnel : tunnels) {
        if (!searchedFaces_.contains(tunnel->TunnelType)) return &tunnel->object();
    }
    const bool onTop = Stage().roundRotationState == gameManager::kTopFace;
    // From the top face the goal is taken even with faces left unsearched, as no tunnel to one of
    // them is within reach by now.
    if (reachable(*goal) && (allSearched || onTop)) return goal;
    for (auto* tunnel : tunnels) {
        // From the top, the way to the goal is the tunnel whose far mouth is on the goal's face.
        if (!onTop || tunnel->RePostion->parent()->parent() == goal->parent()) return &tunnel->object();
    }
    // With nothing to go to, Plan leaves the way empty and the character stands still.
    return nullptr;
}

void Autopilot::FollowWay() {
    while (!way_.empty() && Distance(way_.front(), Here()) < kWaypointReach) way_.pop_front();
    // Once the waypoints are used up, the last stretch leads straight at the target.
    if (!way_.empty()) return Steer(way_.front() - Here());
    if (!target_) return Steer(Vec3{0});
    // A tunnel takes the character only from outside, so one that it is still in must be left first.
    const bool inside = target_->Get<TunnelController>() && Stage().isTunnelExitProccess != 0;
    // The character faces along its negative right axis, so this drives it onward, with a slight
    // drift to one side, instead of back to the tunnel.
    Steer(inside ? -Stage().player->Right() + kRight * 0.3f : target_->Position() - Here());
}

// Returns whether there was an enemy to deal with; if so, it has already steered. Shots alone do
// not start a fight.
bool Autopilot::Fight() {
    const Object* nearest = nullptr;
    float gap = kFiringRange;
    Vec3 escape{0};
    for (const Object* enemy : world_.Get<Physics>().OverlapSphere(Here(), kFiringRange, LayerMask::Of({"Monster"}))) {
        const Vec3 away = Steering::AtHeight(Here() - enemy->Position(), 0);
        // A boss is measured as 1.1 nearer than its centre: at 5 it counts as 3.9, and it is too
        // close already below 3.3.
        const float distance = Length(away) - (enemy->tag() == Tags::kBoss ? kBossExtra : 0);
        if (!IsOnUpperFace(*enemy) || !Pathfinder::IsInSight(world_, Here(), enemy->Position())) continue;
        // Adds up over all enemies that are too close, so the escape leads away from the group;
        // two on opposite sides cancel out.
        if (distance < kTooClose) escape += Normalized(away);
        if (distance >= gap) continue;
        gap = distance;
        nearest = enemy;
    }
    if (!nearest) return false;
    // Makes Act plan afresh as soon as the fight is over, and restarts the patience for the
    // target.
    plannedAt_ = -1;
    chosenAt_ = world_.time().now;

    escape += AwayFromShots();
    if (escape != Vec3{0} && Stage().isBoosterOn == 0) {
        // Backs off, or to one side where a wall or a tunnel is in the way.
        for (const float turn : {0.0f, 50.0f, -50.0f, 95.0f, -95.0f}) {
            const Vec3 direction = AngleAxis(turn, kUp) * Normalized(escape);
            const bool portal =
                !world_.Get<Physics>().OverlapSphere(Here() + direction, 0.8f, LayerMask::Of({"Zone"})).empty();
            // A direction is refused if it leads into a zone one step ahead, which could carry the
            // character off, or if something blocks the next 1.6. When all five are refused, the
            // character turns to the enemy instead.
            if (portal || !Pathfinder::IsInSight(world_, Here(), Here() + direction * 1.6f)) continue;
            Steer(direction);
            return true;
        }
    }
    // The character fires the way it faces, and hardly moves while the stick is let go.
    const Vec3 toward = Normalized(Steering::AtHeight(nearest->Position() - Here(), 0));
    const bool ramming = Stage().isBoosterOn == 1 && nearest->tag() != Tags::kBoss;
    // A cosine above 0.985 means facing the enemy to within about 10 degrees, which is enough to
    // let go of the stick. With the booster on, it keeps pushing into any enemy but a boss.
    Steer(glm::dot(toward, -Stage().player->Right()) > 0.985f && !ramming ? Vec3{0} : toward);
    return true;
}

Vec3 Autopilot::AwayFromShots() const {
    Vec3 away{0};
    for (const Object* shot : world_.Get<Physics>().OverlapSphere(Here(), kShotWarning, LayerMask::Of({"Shot"}))) {
        const Vec3 offset = Steering::AtHeight(Here() - shot->Position(), 0);
        if (shot->Get<MissileObjectMoving>()) {
            // How far the character stands to the side of the shot's path. At 0.4 the push is 2
            // along the shot's right, at -0.4 it is 2 the other way, so it always leaves by the
            // nearer side. A shot that has already passed, or will miss by 1 or more, is ignored.
            const float aside = glm::dot(offset, shot->Right());
            const bool coming = glm::dot(offset, shot->Forward()) > 0 && std::abs(aside) < kShotWidth;
            if (coming) away += shot->Right() * std::copysign(kDodgeWeight, aside);
        } else if (const auto* pool = shot->Get<SphereCollider>(); pool && Length(offset) < pool->radius + kShotWidth) {
            away += Normalized(offset) * kDodgeWeight;
        }
    }
    return away;
}

void Autopilot::PressButtons(bool fighting) {
    // One press must be over before the next begins.
    constexpr uint64_t kFramesPerPress = 6;
    if (world_.time().frame % kFramesPerPress != 0) return;
    std::vector<const Object*> ready;
    for (const auto* button : world_.FindAll<SkillButton>()) {
        const auto* skill = dynamic_cast<const SkillUse*>(button);
        const bool heals = skill && skill->skillTypeString == "Healing";
        // Healing is used in or out of a fight once more than 20 life is missing, every other
        // skill only in a fight.
        if (button->is_useskill == 0 && (heals ? Stage().life < Stage().life_total - 20 : fighting))
            ready.push_back(&button->object());
    }
    const bool bossIsUp = world_.FindWithTag(Tags::kBoss) != nullptr;
    if (fighting && !bossIsUp && Stage().boosterGage >= 100) ready.push_back(world_.Need("Booster"));
    for (const Object* button : ready) {
        const Vec2 centre = button->Need<RectTransform>().ScreenCenter();
        // A button that is covered by something else would pass the touch to that, so the next one
        // is tried. At most one button is pressed in a call.
        if (world_.Get<EventSystem>().HitTest(centre) != button) continue;
        world_.input().ReportTouch(kButtonFinger, TouchPhase::Began, centre);
        world_.input().ReportTouch(kButtonFinger, TouchPhase::Ended, centre);
        return;
    }
}

// Takes a direction in the world, of which only the heading counts: the stick is always pushed
// fully or not at all. A zero direction lifts the finger.
void Autopilot::Steer(Vec3 direction) {
    const Vec3 onScreen = Normalized(AngleAxis(-kScreenYaw, kUp) * Steering::AtHeight(direction, 0));
    const bool pushed = onScreen != Vec3{0};
    Input& input = world_.input();
    if (pushed && !stickHeld_) {
        // The touch has to begin at the stick's centre, so the push itself follows with the next
        // call.
        input.ReportTouch(kStickFinger, TouchPhase::Began, kStickHome);
    } else if (pushed) {
        // Once turned by the camera's yaw, the world's x runs across the screen and its z up it.
        input.ReportTouch(kStickFinger, TouchPhase::Moved, kStickHome + Vec2{onScreen.x, onScreen.z} * kStickThrow);
    } else if (stickHeld_) {
        input.ReportTouch(kStickFinger, TouchPhase::Ended, kStickHome);
    }
    stickHeld_ = pushed;
}

}  // namespace drive
