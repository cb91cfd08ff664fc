#pragma once

namespace engine {
class Camera;
class Object;
}  // namespace engine

// The object of the nearest collider that the camera shows under the pointer, within that many world units of the
// camera. Null when there is none, or no camera.
engine::Object* ObjectUnderPointer(const engine::Camera* camera, float reach = 10000);
