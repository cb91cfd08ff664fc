#pragma once

#include "client/Scripts/Data/Model/TimeStamp.h"
#include "engine/scene/Object.h"

// Counts the label down from that server time to midnight at the server's offset, and on through the next day.
engine::Routine CountDownToReset(engine::Handle<engine::Object> label, TimeStamp::Time serverTime);
