#include "client/Scripts/Lib/UrlLink.h"

#include "client/Scripts/Data/DataManager.h"
#include "engine/scene/Fields.h"

ENGINE_SUBCOMPONENT(UrlLink, DelayedButton);

void UrlLink::Act() { world().OpenUrl(DataManager::instance->androidLink); }
