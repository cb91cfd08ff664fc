/*
 * Takes a screenshot at the end of a frame in which one was requested or the key was pressed, and
 * names it by size and local time.
 */
#include "client/Scripts/Util/HiResScreenShots.h"

#include <fmt/chrono.h>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/EventSystem.h"

ENGINE_COMPONENT(HiResScreenShots, resWidth, resHeight, takeHiResShot);
ENGINE_HANDLERS(HiResScreenShots, TakeHiResShot);

void HiResScreenShots::OnCreate() {
    // Replaces the values set in the fields; here the size only goes into the file's name.
    resWidth = world().screen().pixelWidth;
    resHeight = world().screen().pixelHeight;
}

void HiResScreenShots::OnLateFrame() {
    // A "k" typed into a name is a letter, not a request.
    const bool keyed = world().input().KeyPressed("k") && !world().Get<engine::EventSystem>().focus();
    // The request is cleared first, even if the key was pressed too, or a second picture would
    // follow in the next frame.
    if (!std::exchange(takeHiResShot, false) && !keyed) return;
    const std::string file = ScreenShotName(resWidth, resHeight);
    if (!world().Get<engine::Renderer>().Screenshot(file)) engine::Warn("could not write " + file);
}

std::string HiResScreenShots::ScreenShotName(int width, int height) const {
    const engine::Environment& device = world().environment();
    return fmt::format("{}/screen_{}x{}_{:%Y-%m-%d_%H-%M-%S}.png", device.dataDirectory, width, height,
                       fmt::localtime(std::chrono::system_clock::to_time_t(device.utcNow())));
}
