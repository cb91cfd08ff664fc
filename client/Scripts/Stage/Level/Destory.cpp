/*
 * Destroys the other object of a collision without looking at its tag.
 */
#include "client/Scripts/Stage/Level/Destory.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(Destory);

void Destory::OnCollisionEnter(const engine::Collision& collision) { collision.other.Destroy(); }
