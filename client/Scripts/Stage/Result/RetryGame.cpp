/*
 * Loads the scene "Start" as soon as the pointer goes down, without waiting for its release.
 */
#include "client/Scripts/Stage/Result/RetryGame.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(RetryGame);

void RetryGame::OnPointerDown(engine::PointerEvent&) { world().LoadScene("Start"); }
