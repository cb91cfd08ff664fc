#pragma once

#include <string>
#include <string_view>

#include "client/Scripts/Lib/AudioManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// The small things that every screen does to its widgets.

// Restarts the object's AnimBounce, if it has one.
void Bounce(const engine::Object* object);
// Plays the object's own sound source; one without gets the click.
void PlayOwnSound(const engine::Object& object);
// Bounce and click.
void PressFeedback(const engine::Object* button);
// Whether the object's button takes presses. A screen switches it off while the write that it sent is under way.
void SetPressable(const engine::Object* button, bool pressable);

// The object's label, or that of the child at the path. Both throw when there is none.
void SetText(const engine::Object* object, std::string text);
void SetText(const engine::Object& parent, std::string_view path, std::string text);

// "Lv. 7".
std::string LevelText(int level);

// A paging arrow is dim at the end of its range. SetArrow also stops the button from bouncing there.
void TintArrow(engine::Image& arrow, bool available);
void SetArrow(const engine::Object& button, engine::Image& arrow, bool available);
// For a button whose own image is the arrow.
void SetArrow(const engine::Object& button, bool available);

// Switches the marks and buttons of a costume's, god's or pet's card.
void ShowOwnership(const engine::Object& card, bool owned, bool equipped);
