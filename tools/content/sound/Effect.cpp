// A small synthesiser for effects: each layer is a gliding tone or a filtered noise that swells and dies away.

#include "engine/core/Random.h"
#include "tools/content/sound/Samples.h"

namespace builder {
namespace {

using engine::Value;
using Wave = float (*)(float turn);

constexpr float kTau = 2 * engine::kPi;

// A wave maps a position within one turn, from 0 to 1, to a sample. The null function marks noise,
// which AddNote filters from random numbers instead.
const std::pair<std::string_view, Wave> kWaves[] = {
    {"sine", [](float turn) { return std::sin(kTau * turn); }},
    {"bell",
     [](float turn) {
         return std::sin(kTau * turn) + 0.35f * std::sin(kTau * 3 * turn) + 0.15f * std::sin(kTau * 5 * turn);
     }},
    {"soft", [](float turn) { return std::tanh(2.5f * std::sin(kTau * turn)); }},
    {"buzz", [](float turn) { return std::sin(kTau * turn + 2 * std::sin(kTau * turn)); }},
    {"noise", nullptr},
};

float NumberOr(const Value& layer, std::string_view key, float fallback) {
    return layer.Has(key) ? layer[key].AsFloat() : fallback;
}

// Adds the note onto what `out` already holds and lengthens it where needed, so notes and layers
// may overlap. 12 semitones double the pitch.
void AddNote(const Value& layer, float start, float semitones, std::vector<float>& out) {
    const std::string name = layer.At("wave").AsText();
    const auto wave = std::ranges::find_if(kWaves, [&](const auto& each) { return each.first == name; });
    if (wave == std::end(kWaves)) layer["wave"].Fail("unknown wave");
    const engine::Vec2 hertz = layer.At("hz").AsVec2() * std::exp2(semitones / 12);
    const engine::Vec2 wobble = layer.Has("wobble") ? layer["wobble"].AsVec2() : engine::Vec2{0};
    const float length = layer.At("length").AsFloat();
    const float attack = NumberOr(layer, "attack", 0.004f), gain = NumberOr(layer, "gain", 1);

    const auto first = static_cast<size_t>(start * kSampleRate), count = static_cast<size_t>(length * kSampleRate);
    out.resize(std::max(out.size(), first + count));
    // Seeded by the start alone, so the noise does not depend on what was rendered before.
    engine::Random random(first);
    float turn = 0, low = 0, band = 0;
    for (size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / kSampleRate, progress = time / length;
        // In turns per sample. The glide is even in ratio, not in hertz: from 800 to 200 it passes
        // 400 halfway, so both ends must be above zero.
        const float step = hertz.x * std::pow(hertz.y / hertz.x, progress) *
                           (1 + wobble.y * std::sin(kTau * wobble.x * time)) / kSampleRate;
        // Summing up the steps keeps the wave free of jumps while the pitch changes.
        turn = std::fmod(turn + step, 1.0f);
        if (!wave->second) {
            // A band-pass filter around the pitch.
            const float tuning = std::min(kTau * step, 0.9f);
            low += tuning * band;
            band += tuning * (random.Range(-1, 1) - low - 0.9f * band);
        }
        // At a low pitch the filter lets less of the noise through, which the square root makes up
        // for.
        const float sample = wave->second ? wave->second(turn) : band * 0.35f / std::sqrt(step);
        // Rises in a straight line during the attack, under a fade that is down to about 0.18
        // halfway through the note.
        out[first + i] += sample * gain * std::min(time / attack, 1.0f) * std::pow(1 - progress, 2.5f);
    }
}

}  // namespace

Samples RenderEffect(const Value& layers) {
    Samples samples;
    const Value once = Value::List({0});
    for (const Value& layer : layers.Items()) {
        layer.AllowKeys({"wave", "hz", "length", "at", "attack", "gain", "wobble", "notes", "every"});
        float start = NumberOr(layer, "at", 0);
        for (const Value& note : (layer.Has("notes") ? layer["notes"] : once).Items()) {
            AddNote(layer, start, note.AsFloat(), samples.values);
            // Without `every` the notes sound together as a chord. With 0.2 they start 0, 0.2, 0.4
            // and so on after `at`.
            start += NumberOr(layer, "every", 0);
        }
    }
    return samples;
}

}  // namespace builder
