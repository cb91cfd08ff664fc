#include "engine/core/Input.h"

#include <utility>

namespace engine {

void Input::ReportTouch(int finger, TouchPhase phase, Vec2 position) { events_.push_back({finger, phase, position}); }

void Input::BeginFrame() {
    now_ = std::exchange(next_, {});
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;
    while (!events_.empty() && Apply(events_.front())) events_.pop_front();
    if (!touches_.empty()) pointer_ = touches_.front().position;
}

// False when the event must wait for the next frame, so that even the quickest tap is seen to begin and to end.
bool Input::Apply(const Touch& event) {
    const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
    if (touch == touches_.end()) {
        if (event.phase == TouchPhase::Began) touches_.push_back(event);
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
    if (event.phase == TouchPhase::Ended && touch->phase == TouchPhase::Moved) return false;
    touch->position = event.position;
    touch->phase = event.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
    return true;
}

}  // namespace engine
