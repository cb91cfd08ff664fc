/*
 * Keeps one list per world of the components to advance. Enabling a component adds it, and the
 * flag scheduled_ keeps it from being listed twice.
 */
#include "engine/anim/Animated.h"

#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace engine {

// Advances every live Animated component.
class AnimationSystem : public System {
public:
    explicit AnimationSystem(World& world) : world_(world) {}

    void Add(Animated& animated) {
        if (!std::exchange(animated.scheduled_, true)) all_.emplace_back(&animated);
    }

    void OnPhase(Phase phase) override {
        if (phase != Phase::Animation) return;
        // An animation event may add to the list.
        for (size_t i = 0; i < all_.size(); ++i) {
            // Copied out of the list, which may reallocate while Advance runs.
            Animated* animated = all_[i];
            if (animated && animated->IsLive()) Guard(animated, [&] { animated->Advance(world_.time().delta); });
        }
        // Dropping a component also clears its flag, so that its next OnEnable can list it again.
        std::erase_if(all_, [](const Handle<Animated>& animated) {
            if (animated) animated->scheduled_ = animated->IsLive();
            return !animated || !animated->scheduled_;
        });
    }

private:
    World& world_;
    std::vector<Handle<Animated>> all_;
};

void Animated::OnEnable() { world().Get<AnimationSystem>().Add(*this); }

}  // namespace engine
