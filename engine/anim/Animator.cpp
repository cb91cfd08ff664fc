/*
 * Chooses a model clip, moves its time on and hands the renderer the current and the previous clip
 * with a blend weight. Public calls that need the model go through Bind, which starts over
 * whenever the renderer's model changes or SetController has cleared model_. With a controller,
 * state_ decides the clip and transitions are checked before time moves; without one, clips are
 * played by name and fall back to the resting clip.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

// Whole rounds of a loop are taken off its time beyond this many seconds, before a float grows too coarse.
constexpr float kLongestTime = 256;

}  // namespace

ENGINE_COMPONENT(Animator, controller, clip, speed, stagger);
ENGINE_HANDLERS(Animator, Play, SetTrigger, SetBool);

void Animator::SetController(Asset<AnimatorController> replacement) {
    controller = std::move(replacement);
    model_ = nullptr;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (value) {
        bools_.insert(name);
    } else {
        bools_.erase(name);
    }
}

void Animator::Play(const std::string& name) {
    if (!Bind()) return;
    // Time is still 0 when a clip was only just started, and such a clip is replaced at once,
    // without a fade.
    const float fade = current_.time > 0 ? AnimatorController::kDefaultFade : 0;
    if (const AnimatorController* rules = controller.Get()) {
        if (const auto state = rules->FindState(name)) return Enter(*state, fade);
    } else if (const ModelClip* named = model_->FindClip(name)) {
        return Start(named, fade);
    }
    Warn(object().Path() + " cannot play \"" + name + '"');
}

std::string Animator::Playing() {
    if (!Bind()) return "";
    if (const AnimatorController* rules = controller.Get()) return rules->states[state_].name;
    return current_.clip ? current_.clip->name : "";
}

void Animator::Advance(float seconds) {
    if (!Bind()) return;
    float step = seconds * speed;
    if (const AnimatorController* rules = controller.Get()) {
        FollowController(*rules);
        // Read after the transitions, so that a state entered in this frame already moves at its
        // own speed.
        step *= rules->states[state_].speed;
    } else if (PlayedOnce() && current_.clip && !current_.clip->loop && current_.clip != RestingClip()) {
        Start(RestingClip(), AnimatorController::kDefaultFade);
    }
    if (current_.clip && current_.clip->loop && current_.clip->duration > 0 && current_.time > kLongestTime) {
        // One full round is left on, so that PlayedOnce stays true: a loop of 10 seconds at 257
        // goes to 17, with the same pose.
        current_.time = current_.clip->duration + std::fmod(current_.time, current_.clip->duration);
    }

    const float before = current_.time;
    current_.time += step;
    previous_.time += step;
    // The fade runs on unscaled seconds, so neither speed changes its length.
    faded_ += seconds;
    renderer_->SetPose(current_, previous_, faded_ < fadeSeconds_ ? faded_ / fadeSeconds_ : 1);
    // Comes last because a handler may call Play and replace the current clip.
    if (current_.clip) SendEvents(*current_.clip, before, current_.time);
}

bool Animator::Bind() {
    if (!renderer_) renderer_ = object().GetInChildren<ModelRenderer>();
    if (!renderer_ || !renderer_->model.Get()) return false;
    if (model_ == renderer_->model.Shared()) return true;

    model_ = renderer_->model.Shared();
    current_ = {};
    controller.Get() ? Enter(0, 0) : Start(RestingClip(), 0);
    if (stagger && current_.clip && current_.clip->loop) {
        // Seeded with the object's id, so the same id gives the same starting point for the same
        // clip.
        current_.time = Random(object().id()).Range(0, current_.clip->duration);
    }
    return true;
}

// A named clip that the model lacks gives a warning and then the model's first clip. The result is
// null only for a model without clips.
const ModelClip* Animator::RestingClip() const {
    if (const ModelClip* named = model_->FindClip(clip.empty() ? "Idle" : clip)) return named;
    if (!clip.empty()) Warn(renderer_->model.name() + " has no clip \"" + clip + '"');
    return model_->clips.empty() ? nullptr : &model_->clips.front();
}

void Animator::Enter(size_t state, float fade) {
    state_ = state;
    const std::string& name = controller.Get()->states[state].clip;
    // The state is entered even if its clip is missing. PlayedOnce then holds at once, so a
    // following state is not held up.
    Start(model_->FindClip(name), fade);
    if (!current_.clip) Warn(renderer_->model.name() + " has no clip \"" + name + '"');
}

void Animator::Start(const ModelClip* next, float fade) {
    // Only one outgoing clip is kept: a start in the middle of a fade drops the older one and
    // blends from the newer.
    previous_ = std::exchange(current_, {next, 0});
    fadeSeconds_ = fade;
    faded_ = 0;
}

// The first transition that is allowed wins, so their order is their priority, and at most one
// state is entered per call. Only the trigger of the chosen transition is used up. The state's own
// successor is considered last.
void Animator::FollowController(const AnimatorController& rules) {
    for (const AnimatorController::Transition& transition : rules.transitions) {
        if (!Allows(transition)) continue;
        triggers_.erase(transition.trigger);
        return Enter(transition.to, transition.fade);
    }
    if (const auto next = rules.states[state_].then; next && PlayedOnce())
        Enter(*next, AnimatorController::kDefaultFade);
}

bool Animator::Allows(const AnimatorController::Transition& transition) const {
    const bool triggered = !transition.trigger.empty();
    // Only a trigger restarts the running state; a bool would do so in every frame.
    const bool leavesHere = transition.from.empty() ? triggered || transition.to != state_
                                                    : std::ranges::count(transition.from, state_) > 0;
    return leavesHere && (!triggered || triggers_.contains(transition.trigger)) &&
           (!transition.atEnd || PlayedOnce()) && std::ranges::all_of(transition.bools, [this](const auto& wanted) {
               return GetBool(wanted.first) == wanted.second;
           });
}

void Animator::SendEvents(const ModelClip& played, float from, float to) {
    for (const ModelClip::Event& event : played.events) {
        float due = event.time;
        // Moves the event to its first occurrence at or after the step's start. In a loop of 2
        // seconds, an event at 0.5 and a step from 4.4 to 4.6 give 4.5. An event is thus sent at
        // most once per step, however long the step is.
        if (played.loop && played.duration > 0) due += std::ceil((from - due) / played.duration) * played.duration;
        // The same model also appears where nothing listens, such as in a film.
        if (from <= due && due < to) SendMessage(object(), event.call);
    }
}

}  // namespace engine
