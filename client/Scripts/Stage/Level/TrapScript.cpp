/*
 * Starts the MoveBlock of each listed object when the player enters the trigger; null entries and
 * objects without a MoveBlock are passed over.
 */
#include "client/Scripts/Stage/Level/TrapScript.h"

#include "client/Scripts/Stage/Level/MoveBlock.h"
#include "client/Scripts/Stage/Tags.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(TrapScript, trapObjects);

void TrapScript::OnTriggerEnter(engine::Object& other) {
    if (other.tag() != Tags::kPlayer) return;
    for (const engine::Object* trap : trapObjects) {
        if (auto* block = trap ? trap->Get<MoveBlock>() : nullptr) block->CallFunctionMoveBlock();
    }
}
