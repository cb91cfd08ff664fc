#pragma once

#include "client/Scripts/Stage/Tags.h"
#include "engine/scene/World.h"

// The base of the components that act on where the character is.
class PlayerWatcher : public engine::Component {
protected:
    void OnCreate() override { player = world().FindWithTag(Tags::kPlayer); }

    float DistanceToPlayer() const { return engine::Distance(object().Position(), player->Position()); }

    engine::Handle<engine::Object> player;
};
