/*
 * Scales each step by the frame time, so Speed is in units per second.
 */
#include "client/Scripts/Stage/Combat/MonsterSpawnUpDown.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(MonsterSpawnUpDown, Speed);

void MonsterSpawnUpDown::OnFrame() { object().Translate(-object().Up() * (Speed * DeltaTime())); }
