#pragma once

#include "client/Scripts/Stage/Steering.h"
#include "client/Scripts/Stage/Tags.h"

// What the movement of monsters and of bosses shares: they go for the character, and keep their own height.
class Pursuer : public engine::Component {
protected:
    void OnCreate() override {
        monstertr = &object();
        playertr = world().FindWithTag(Tags::kPlayer);
    }

    float DistanceToPlayer() const { return engine::Distance(monstertr->Position(), playertr->Position()); }
    engine::Vec3 PlayerAtOwnHeight() const { return Steering::AtHeight(playertr->Position(), monstertr->Position().y); }
    void Chase(float speed) const { Steering::StepTowards(*monstertr, PlayerAtOwnHeight(), speed * DeltaTime()); }

    engine::Handle<engine::Object> monstertr, playertr;
};
