#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

// The screen of a local stand-in for an outside service: a template below services/ whose buttons each name a choice.
class StandInDialog final : public Component {
public:
    // Shows the template, and gives the choice made; empty when the dialog went with its scene.
    static Task<std::string> Ask(World& world, std::string templateName);

    void Choose(const std::string& choice);

private:
    std::shared_ptr<std::string> choice_ = std::make_shared<std::string>();
};

}  // namespace engine
