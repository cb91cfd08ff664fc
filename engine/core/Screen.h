#pragma once

#include "engine/core/Math.h"

namespace engine {

// The screen as the game sees it: always 2560 points high, whatever the window's pixels, and as wide as its shape
// makes it. Points count from the bottom left.
struct Screen {
    static constexpr float kHeight = 2560;

    int pixelWidth = 540, pixelHeight = 960;
    // The part that no notch or rounded corner covers, as fractions of the screen.
    Rect safeFraction{{0, 0}, {1, 1}};

    float Aspect() const { return static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight); }
    float Width() const { return kHeight * Aspect(); }
    Vec2 Size() const { return {Width(), kHeight}; }
};

}  // namespace engine
