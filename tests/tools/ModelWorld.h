#pragma once

#include <fmt/core.h>

#include "tests/engine/TestWorld.h"
#include "tools/content/Builder.h"

namespace engine {

// A world whose models and films come from sources that the test writes, through the real builder.
class ModelWorld : public WorldTest {
protected:
    ModelWorld() { sources.Write("shapes/palette.yaml", "colors: {white: '#ffffff'}"); }

    void Build() {
        std::vector<builder::Step> steps = builder::RegisteredSteps();
        std::erase_if(steps, [](const builder::Step& step) {
            return step.name != "models" && step.name != "tables" && step.name != "films";
        });
        const auto report = builder::Builder({sources.path(), content.path(), cache.path()}).Run(steps);
        for (const std::string& error : report.errors) ADD_FAILURE() << error;
    }

    TempFolder sources, cache;
};

}  // namespace engine
