#pragma once

namespace engine {
class Object;
}

// The number of the costume that the player wears; 0 when none is worn.
int WornCostume();

// Both replace whatever stands under `parent` with a costume's model. A number without a model shows costume 0.
void ShowCostume(engine::Object* parent, int clothNo);
void ShowWornCostume(engine::Object* parent);
