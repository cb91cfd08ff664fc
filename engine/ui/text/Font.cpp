/*
 * Reads the JSON resource of the font's name as a list of families, keeping the order in which
 * they are tried.
 */
#include "engine/ui/text/Font.h"

namespace engine {

std::shared_ptr<Font> Font::Load(Resources& resources, const std::string& name) {
    auto font = std::make_shared<Font>();
    const Value families = resources.ReadJson(name + ".json");
    for (const Value& family : families.Items()) font->families.push_back(family.AsText());
    return font;
}

}  // namespace engine
