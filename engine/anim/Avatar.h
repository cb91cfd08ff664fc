#pragma once

#include <vector>

#include "engine/render/Model.h"
#include "engine/scene/Component.h"

namespace engine {

// The runtime of a VRM 1.0 avatar: while it is switched on, the spring bones of the model on its object trail behind
// the body and settle again. The model's bones must be exposed.
class Avatar : public Component {
public:
    void Validate(const Value& fields) override;

private:
    // A bone that turns to point at its swinging tail.
    struct Spring {
        const SpringChain* chain;
        const SpringChain::Link* link;
        Handle<Object> bone, next;
        Vec3 tail, lastTail;
    };

    void OnEnable() override { springs_.clear(); }
    void OnDisable() override;
    void OnLateFrame() override;
    void Collect();
    void Swing(Spring& spring, float seconds);
    Quat RestRotation(const Spring& spring) const { return model_->bones[spring.link->bone].rest.rotation; }

    std::shared_ptr<Model> model_;
    std::vector<Spring> springs_;
};

}  // namespace engine
