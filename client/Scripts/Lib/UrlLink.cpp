#include "client/Scripts/Lib/UrlLink.h"

#include "client/Scripts/Data/DataManager.h"
#include "engine/scene/Fields.h"

ENGINE_SUBCOMPONENT(UrlLink, DelayedButton);

// An iPhone gets its own store's page, which an Android store link would not open.
void UrlLink::Act() {
    const DataManager& data = *DataManager::instance;
    world().OpenUrl(world().environment().platform == engine::Platform::Ios ? data.iosLink : data.androidLink);
}
