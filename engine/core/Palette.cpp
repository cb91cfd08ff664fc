/*
 * Turns colour names written in content into colours. The JSON maps each tone to a list of shades,
 * whose positions follow the order of kShades.
 */
#include "engine/core/Palette.h"

#include <array>
#include <charconv>

namespace engine {

std::shared_ptr<Palette> Palette::Load(Resources& resources, const std::string& name) {
    return std::make_shared<Palette>(Palette{resources.ReadJson(name + ".json")});
}

const Value* Palette::Shade(const Value& tones, std::string_view name) {
    constexpr std::array<std::string_view, 4> kShades = {".light", "", ".dark", ".deep"};
    // Without a dot the position becomes the length, so the suffix is empty and matches index 1;
    // "pink.dark" gives index 2. An unknown suffix gives 4, which is always out of range.
    const size_t dot = std::min(name.find('.'), name.size());
    const std::vector<Value>& shades = tones[name.substr(0, dot)].Items();
    const size_t index = std::ranges::find(kShades, name.substr(dot)) - kShades.begin();
    return index < std::min(shades.size(), kShades.size()) ? &shades[index] : nullptr;
}

Color Palette::Find(const Value& written) const {
    const std::string text = written.AsText();
    const std::string name = text.substr(0, text.find('/'));
    const Value* shade = Shade(tones, name);
    int percent = 100;
    const char* end = text.data() + text.size();
    // For "pink/60" the number must run to the end of the text, so "pink/60x" fails.
    const bool wellFormed = name == text || std::from_chars(&text[name.size() + 1], end, percent).ptr == end;
    if (!wellFormed || (!shade && name != "white")) written.Fail("unknown colour \"" + text + '"');
    return (shade ? shade->AsColor() : kWhite).WithAlpha(static_cast<float>(percent) / 100);
}

}  // namespace engine
