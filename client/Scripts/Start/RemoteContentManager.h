#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

// A diagnostic aid for a scene: loads the catalogue and lists every location it names, to be seen in a debugger.
class RemoteContentManager final : public engine::Component {
public:
    std::vector<std::string> locations;

private:
    void OnStart() override { Run(CollectLocations()); }
    engine::Routine CollectLocations();
};
