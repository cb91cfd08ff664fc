// Scores and effect recipes to Ogg, each kind at one loudness.

#include "tools/content/JobContext.h"
#include "tools/content/Step.h"
#include "tools/content/sound/Samples.h"

namespace builder {
namespace {

// Low enough that the boss tunes, which play 10 dB up, barely reach the limiter.
constexpr float kMusicDecibels = -23, kMusicStretchSeconds = 3;
constexpr float kEffectDecibels = -18, kEffectStretchSeconds = 0.08f;

void ConvertTune(JobContext& context, const std::string& path) {
    Samples samples = RenderScore(context.ReadYaml(path));
    SetLoudness(samples, kMusicDecibels, kMusicStretchSeconds);
    context.Write(ReplaceSuffix(path, ".yaml", ".ogg"), EncodeOgg(samples));
}

void ConvertEffects(JobContext& context, const std::string& path) {
    const engine::Value effects = context.ReadYaml(path);
    for (const auto& [name, layers] : effects.Members()) {
        Samples samples = RenderEffect(layers);
        SetLoudness(samples, kEffectDecibels, kEffectStretchSeconds);
        context.Write("sounds/" + name + ".ogg", EncodeOgg(samples));
    }
}

std::vector<Job> Plan(const Workspace& workspace) {
    std::vector<Job> jobs = JobForEach(workspace, "sounds/music", ".yaml", ConvertTune);
    for (Job& job : JobForEach(workspace, "sounds/effects", ".yaml", ConvertEffects)) jobs.push_back(std::move(job));
    return jobs;
}

const StepRegistration kSounds({.name = "sounds", .code = {"sound/"}, .plan = Plan});

}  // namespace
}  // namespace builder
