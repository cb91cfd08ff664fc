/*
 * Builds a preset from JSON in which each of the three gradients is a list of [position, colour]
 * pairs. The pairs are kept in the order of the source, and an entry without exactly two items is
 * rejected.
 */
#include "client/lighting/LightPreset.h"

std::shared_ptr<LightPreset> LightPreset::Load(engine::Resources& resources, const std::string& name) {
    const engine::Value source = resources.ReadJson(engine::ResourceFile("presets", name, ".json"));
    const auto gradient = [&](std::string_view key) {
        engine::Gradient read;
        for (const engine::Value& stop : source.At(key).Items()) {
            if (stop.Items().size() != 2) stop.Fail("expected [position, colour]");
            read.keys.emplace_back(stop.Items()[0].AsFloat(), stop.Items()[1].AsColor());
        }
        return read;
    };
    return std::make_shared<LightPreset>(
        LightPreset{gradient("AmbientColour"), gradient("DirectionalColour"), gradient("FogColour")});
}
