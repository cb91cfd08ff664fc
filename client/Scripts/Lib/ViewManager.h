#pragma once

#include <vector>

#include "engine/scene/Component.h"

// Shows one of a scene's numbered view groups at a time. A group is an interface object and a world object; either may
// be left out.
class ViewManager : public engine::Component {
public:
    std::vector<engine::Handle<engine::Object>> UI_Group, OBJ_Group;

    void ViewGroupChange(int groupNum);
};
