#pragma once

#include <vector>

#include "engine/physics/Proxy.h"

// Internal to the physics folder.
namespace engine {

// Knows which colliders touch, and tells both sides when that begins, goes on and ends.
class Contacts {
public:
    // Compares Bullet's contacts after a step with those before it.
    void Update(btDispatcher& dispatcher);
    // Ends the contacts of a collider that is going away.
    void EndAll(Proxy& proxy);

private:
    enum class Change { Enter, Stay, Exit };
    struct Pair {
        uint64_t key;
        // Null once the contact has been ended early.
        Proxy *a, *b;
        Vec3 point;
        // Whether its two sides have heard of it.
        bool known;
    };

    static void End(Pair& pair);
    static void Tell(const Pair& pair, Change change);

    // Both in the order of their keys.
    std::vector<Pair> current_, previous_;
};

}  // namespace engine
