/*
 * Works out from Bullet's manifolds which colliders touch, and tells the components on both sides.
 * Update lists the touching pairs after a step, matches them by key with those of the step before,
 * and only then sends messages, while EndAll ends a leaving collider's pairs early. A proxy's
 * contactCount is the number of its open pairs in both lists, and has to be right whenever a
 * handler runs.
 */
#include "engine/physics/Contacts.h"

#include "engine/scene/Guard.h"

namespace engine {
namespace {

constexpr float kTouchingGap = 0.01f;

const btManifoldPoint* TouchingPoint(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        // Bullet also keeps points of shapes that are merely close, and gives a negative distance
        // for overlap. A gap of 0.005 counts as touching, one of 0.02 does not.
        if (manifold.getContactPoint(i).getDistance() <= kTouchingGap) return &manifold.getContactPoint(i);
    }
    return nullptr;
}

}  // namespace

void Contacts::Update(btDispatcher& dispatcher) {
    previous_.swap(current_);
    current_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btManifoldPoint* point = TouchingPoint(manifold);
        if (!point) continue;
        Proxy *a = &Proxy::Of(*manifold.getBody0()), *b = &Proxy::Of(*manifold.getBody1());
        // Bullet may name the two in either order; with the lower id first, a pair has the same
        // key in each step. Ids 7 and 3 give 3 << 32 | 7.
        if (a->id > b->id) std::swap(a, b);
        current_.push_back({uint64_t{a->id} << 32 | b->id, a, b, FromBullet(point->getPositionWorldOnB()), false});
        ++a->contactCount;
        ++b->contactCount;
    }
    std::ranges::sort(current_, {}, &Pair::key);

    // What goes on moves to the new list, which leaves in the old one what has ended. Nobody is told before both lists
    // are right, since a handler may disable any collider.
    auto now = current_.begin();
    // Both lists are sorted, so one pass matches them. With 3-7 and 3-9 before and 3-7 and 4-5
    // now, 3-7 stays, 3-9 exits and 4-5 enters.
    for (Pair& before : previous_) {
        while (now != current_.end() && now->key < before.key) ++now;
        if (!before.a || now == current_.end() || now->key != before.key) continue;
        now->known = true;
        // Marked as unknown, the old entry gives back its counts in End without sending an exit.
        before.known = false;
        End(before);
    }
    for (Pair& pair : previous_) End(pair);
    for (Pair& pair : current_) {
        // An earlier handler may have ended this pair, which leaves its sides null. It is marked
        // as known before the call, so that a handler that ends it during the enter still causes
        // an exit.
        if (pair.a) Tell(pair, std::exchange(pair.known, true) ? Change::Stay : Change::Enter);
    }
}

void Contacts::EndAll(Proxy& proxy) {
    for (std::vector<Pair>* list : {&previous_, &current_}) {
        // Ending a pair clears its entry but does not shorten the list, so the index stays valid
        // even if a handler ends others. The count stops the search once no pair is left.
        for (size_t i = 0; i < list->size() && proxy.contactCount > 0; ++i) {
            if (Pair& pair = (*list)[i]; pair.a == &proxy || pair.b == &proxy) End(pair);
        }
    }
}

void Contacts::End(Pair& pair) {
    if (!pair.a) return;
    // The pair is cleared before anyone is told, so a nested call finds it already ended; the copy
    // keeps what the message needs.
    const Pair ended = pair;
    --pair.a->contactCount;
    --pair.b->contactCount;
    pair.a = pair.b = nullptr;
    if (ended.known) Tell(ended, Change::Exit);
}

void Contacts::Tell(const Pair& pair, Change change) {
    // Both tables are indexed by Change, so their order must stay enter, stay, exit.
    static constexpr void (Component::*kTriggers[])(Object&) = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                                                &Component::OnTriggerExit};
    static constexpr void (Component::*kCollisions[])(const Collision&) = {
        &Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit};

    // The proxies may not outlive the first handler; the objects last until the frame ends.
    const auto bodyOf = [](const Proxy& side) {
        return side.body && &side.body->object() != &side.object ? &side.body->object() : nullptr;
    };
    Object *a = &pair.a->object, *b = &pair.b->object;
    // The body's object hears of it too, unless it is the collider's own, which would be told
    // twice. A wheel under a car that hits the ground gives three messages: to wheel, car and
    // ground.
    const std::pair<Object*, Object*> messages[] = {{a, b}, {bodyOf(*pair.a), b}, {b, a}, {bodyOf(*pair.b), a}};
    const bool isTrigger = pair.a->isTrigger || pair.b->isTrigger;
    const Vec3 point = pair.point;
    const int call = static_cast<int>(change);

    for (const auto& message : messages) {
        Object *receiver = message.first, *other = message.second;
        // Size and activity are looked up again each time, since a handler may add components or
        // switch the receiver off.
        for (size_t i = 0; receiver && receiver->IsActive() && i < receiver->components().size(); ++i) {
            Component* component = receiver->components()[i].get();
            Guard(component, [&] {
                isTrigger ? (component->*kTriggers[call])(*other) : (component->*kCollisions[call])({*other, point});
            });
        }
    }
}

}  // namespace engine
