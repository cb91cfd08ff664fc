/*
 * Loads the catalogue only if no keys are known yet, then appends the location of each key in the
 * order of the keys.
 */
#include "client/Scripts/Start/RemoteContentManager.h"

#include "engine/content/RemoteContent.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(RemoteContentManager);

engine::Routine RemoteContentManager::CollectLocations() {
    engine::RemoteContent& content = world().Get<engine::RemoteContent>();
    if (content.Keys().empty()) co_await content.LoadCatalogue();
    for (const std::string& key : content.Keys()) locations.push_back(content.LocationOf(key));
}
