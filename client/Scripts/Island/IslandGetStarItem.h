#pragma once

#include "engine/scene/Component.h"

class IslandManager;

// A star on the island. A tap claims it from the server; with no network it stays.
class IslandGetStarItem : public engine::Component {
public:
    static constexpr int kCarried = 1, kDropped = 2;

    int type = kDropped;

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Handle<IslandManager> islandManager;
    engine::Handle<engine::Object> txt_mystar;
    // Claimed.
    bool clickbool = false;
};
