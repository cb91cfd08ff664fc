#pragma once

#include "client/Scripts/Lib/DelayedButton.h"

// A button that replaces the current scene.
class LoadSceneUI : public DelayedButton {
public:
    LoadSceneUI() : DelayedButton(Sound::Click) {}

    std::string scene_name;

private:
    void Act() override;
};
