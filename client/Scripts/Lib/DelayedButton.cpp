/*
 * Takes each press through feedback, the virtual Wait and, if that answers true, the subclass's
 * Act.
 */
#include "client/Scripts/Lib/DelayedButton.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(DelayedButton, waitTime);

void DelayedButton::OnPointerDown(engine::PointerEvent&) {
    Bounce(&object());
    sound_ == Sound::Click ? PlayClick() : PlayOwnSound(object());
    Run(Respond());
}

engine::Routine DelayedButton::Respond() {
    const bool goAhead = co_await Wait();
    if (goAhead) Act();
}

engine::Task<bool> DelayedButton::Wait() {
    co_await engine::Seconds{waitTime};
    co_return true;
}

engine::Task<bool> DelayedButton::WaitForServer() {
    const auto serverTime = co_await Data().GetCurrentTime();
    // The time itself goes unused: it only shows that the server answers. Without it the player
    // gets a toast and Act is not called.
    if (!serverTime) {
        Toast("alert_servererror");
        co_return false;
    }
    co_await engine::RealSeconds{waitTime};
    co_return true;
}
