#pragma once

#include <string>

#include "engine/scene/Component.h"

// A tunnel's mouth, which turns the level so that another face comes up. The character is held meanwhile inside the
// mouth at the other end, so that one passage makes four events: into and out of this mouth, into and out of that one.
class TunnelController : public engine::Component {
public:
    void StartRotation();
    void StopRotation() { Stop(rotationCoroutine); }

    void OnTriggerEnter(engine::Object& other) override;
    void OnTriggerExit(engine::Object& other) override;

    // "ReverseToTop", "TopToDown" or "TopToRight". Any other turns to `targetAngle`.
    std::string TunnelType;
    engine::Vec3 targetAngle{0};
    engine::Handle<engine::Object> RePostion;
    // Turns a second.
    float rotationSpeed = 1;

private:
    void OnStart() override;
    engine::Routine RotateToTarget();

    engine::Handle<engine::Object> player, Leveling;
    engine::RoutineId rotationCoroutine = 0;
};
