/*
 * Removes its own object, not the wall, one second after it collides with something that
 * Tags::IsWall accepts.
 */
#include "client/Scripts/Stage/Level/CubeDestroyOnOutBox.h"

#include "client/Scripts/Stage/Tags.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(CubeDestroyOnOutBox);

void CubeDestroyOnOutBox::OnCollisionEnter(const engine::Collision& collision) {
    constexpr float kLingerSeconds = 1;
    if (Tags::IsWall(collision.other)) object().DestroyAfter(kLingerSeconds);
}
