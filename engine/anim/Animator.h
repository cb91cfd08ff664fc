#pragma once

#include <set>
#include <string>

#include "engine/anim/Animated.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/ModelRenderer.h"

namespace engine {

// Plays the clips of the first model on or below its object, as its controller's bools and triggers direct. A clip's
// events call the handlers of that name on the animator's own object. Switched off, it holds its pose.
class Animator : public Animated {
public:
    Asset<AnimatorController> controller;
    // Without a controller this clip plays, and comes back after any other that does not loop. By default it is "Idle"
    // or else the model's first.
    std::string clip;
    float speed = 1;
    // Starts a looping first clip at a point of its own, so that a crowd does not move in step.
    bool stagger = false;

    // Starts again at the new controller's first state. Bools and triggers stay.
    void SetController(Asset<AnimatorController> replacement);

    // Names that the controller does not use do no harm.
    void SetBool(const std::string& name, bool value);
    bool GetBool(std::string_view name) const { return bools_.contains(name); }
    // Stays set until a transition uses it.
    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    // Starts that state, or without a controller that clip, from its beginning.
    void Play(const std::string& name);
    // The state's name, or without a controller the clip's.
    std::string Playing();

    void Advance(float seconds) override;

private:
    // Finds the model and starts the first clip, unless that is done. False without a model.
    bool Bind();
    const ModelClip* RestingClip() const;
    void Enter(size_t state, float fade);
    void Start(const ModelClip* next, float fade);
    void FollowController(const AnimatorController& rules);
    bool Allows(const AnimatorController::Transition& transition) const;
    bool PlayedOnce() const { return !current_.clip || current_.time >= current_.clip->duration; }
    void SendEvents(const ModelClip& played, float from, float to);

    Handle<ModelRenderer> renderer_;
    std::shared_ptr<Model> model_;
    std::set<std::string, std::less<>> bools_, triggers_;
    size_t state_ = 0;
    ClipTime current_, previous_;
    float fadeSeconds_ = 0, faded_ = 0;
};

}  // namespace engine
