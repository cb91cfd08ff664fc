#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// Positions are screen points, counted from the bottom left.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
};

// What the player does, as one state for each frame. The window or the driver reports events at any time, and they
// take effect when the next frame begins. The mouse with its button down is also the touch of finger 0. Keys have
// lower-case names: "1", "k", "backspace", "return", "escape".
class Input {
public:
    void ReportTouch(int finger, TouchPhase phase, Vec2 position);
    // The mouse moved with no button down.
    void ReportHover(Vec2 position) { pointer_ = position; }
    void ReportWheel(float steps) { next_.wheel += steps; }
    void ReportKey(std::string name) { next_.keys.insert(std::move(name)); }
    void ReportText(const std::string& text) { next_.text += text; }

    void BeginFrame();

    // Oldest first. A touch is still listed in the frame in which it ends.
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* FirstTouch() const { return touches_.empty() ? nullptr : &touches_.front(); }

    // The pointer is the mouse or the first touch.
    Vec2 pointer() const { return pointer_; }
    bool PointerPressed() const { return FirstTouch() && FirstTouch()->phase == TouchPhase::Began; }
    bool PointerHeld() const { return FirstTouch() && FirstTouch()->phase != TouchPhase::Ended; }

    float wheel() const { return now_.wheel; }
    bool KeyPressed(std::string_view name) const { return now_.keys.contains(name); }
    // What was typed in this frame, as UTF-8.
    const std::string& text() const { return now_.text; }

private:
    struct Pulses {
        float wheel = 0;
        std::set<std::string, std::less<>> keys;
        std::string text;
    };

    bool Apply(const Touch& event);

    std::deque<Touch> events_;
    std::vector<Touch> touches_;
    Vec2 pointer_{-1};
    Pulses now_, next_;
};

}  // namespace engine
