#pragma once

#include "engine/render/Camera.h"

// Makes its camera show what another one frames, and a margin around that. The stage's rules (the showers, the zoom)
// work on the player camera's close frame, but attacks land five units ahead and bosses strike from further still, and
// the player must see those too. On a narrow screen the margin grows, so that as much is seen to the sides.
class ViewMargin : public engine::Component {
public:
    engine::Handle<engine::Camera> framed;
    float factor = 1;

private:
    void OnLateFrame() override;
};
