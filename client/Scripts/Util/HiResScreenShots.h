#pragma once

#include <string>

#include "engine/scene/Component.h"

// Saves a picture of the screen in the data folder, when asked to or when "k" is pressed.
class HiResScreenShots : public engine::Component {
public:
    int resWidth = 1280, resHeight = 752;
    bool takeHiResShot = false;

    void TakeHiResShot() { takeHiResShot = true; }
    std::string ScreenShotName(int width, int height) const;

private:
    void OnCreate() override;
    void OnLateFrame() override;
};
