// Films are shot with the game's own renderer and models, offscreen, one fixed step to a frame (docs/rendering.md).

#include <future>
#include <mutex>

#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "tools/content/Step.h"
#include "tools/content/film/FilmEncoder.h"
#include "tools/content/scenes/Expander.h"

namespace builder {
namespace {

using engine::Value;
using Pixels = std::vector<uint8_t>;

constexpr float kDissolveSeconds = 0.45f;

// Everything of one shot is below this object.
engine::Object& BuildSet(JobContext& context, engine::World& world, const Value& shot) {
    const std::string name = shot.At("scene").AsText();
    const std::string path = "films/shots/" + name + ".yaml";
    // Asked first, so that the error points at the film's line and not at a missing file.
    if (!context.Has(path)) shot["scene"].Fail("there is no " + path);
    const Value root = Value::Map({{"name", name}, {"children", Expander(context).ExpandScene(path)}});
    engine::Template(root).Check(world);
    // The expanded scene is mounted from memory under a template's resource name, so Instantiate
    // finds it by name without a file being written.
    const std::string file = engine::ResourceFile("templates", name, ".json");
    world.resources().Mount(file, {{file, root.ToJson()}});
    return *world.Instantiate({world.resources(), name});
}

// Hides, then shows, then plays, so an object that one cue both shows and animates is active
// before its animation starts. An actor is looked up only when the cue has "play".
void Perform(const Value& cue, engine::Object& set) {
    cue.AllowKeys({"at", "show", "hide", "actor", "play"});
    const auto named = [&](const char* key) -> engine::Object& {
        engine::Object* object = set.FindBelow(cue.At(key).AsText());
        if (!object) cue[key].Fail("the shot has no \"" + cue[key].AsText() + '"');
        return *object;
    };
    if (cue.Has("hide")) named("hide").SetActive(false);
    if (cue.Has("show")) named("show").SetActive(true);
    if (!cue.Has("play")) return;
    for (auto* animator : named("actor").GetAllInChildren<engine::Animator>()) animator->Play(cue["play"].AsText());
}

// Blends the last picture of the shot before into the new one: 200 and 100 at progress 0.25 give
// 175. For the first shot `from` is empty, so nothing is blended.
void Dissolve(const Pixels& from, Pixels& into, float progress) {
    if (progress >= 1) return;
    for (size_t i = 0; i < from.size(); ++i) into[i] = static_cast<uint8_t>(engine::Lerp(from[i], into[i], progress));
}

void Shoot(JobContext& context, const std::string& path, const std::string& builtDirectory) {
    // Worlds and windows are made for one thread.
    static std::mutex studio;
    const std::scoped_lock lock(studio);

    const Value source = context.ReadYaml(path);
    source.AllowKeys({"size", "rate", "shots"});
    const glm::ivec2 size = source.At("size").AsVec2();
    const int rate = source.At("rate").AsInt();
    const float step = 1.0f / static_cast<float>(rate);
    // Times are rounded to whole frames, so cues can be matched with ==. At 30 frames a second,
    // 0.34 s is frame 10.
    const auto frameAt = [rate](const Value& seconds) { return std::lround(seconds.AsFloat() * rate); };

    engine::World world({.contentDirectory = builtDirectory});
    world.screen() = {size.x, size.y};
    // The engine opens built files by itself. Passing each one to PathOf makes it a dependency of
    // this job, so the hook is set before the first shot is built.
    world.resources().OnRead([&](const std::string& file) { context.PathOf(file, Tree::Built); });

    // The encoder and `latest` are declared before the future, so they outlive it. If something
    // throws below, the future's destructor waits for the task that still uses both.
    FilmEncoder encoder(size.x, size.y, rate);
    Pixels latest;
    // A frame is encoded while the next one is drawn.
    std::future<void> encoding = std::async([] {});
    long frame = 0;
    const std::vector<Value>& shots = source.At("shots").Items();
    for (const Value& shot : shots) {
        shot.AllowKeys({"scene", "until", "cues"});
        engine::Object& set = BuildSet(context, world, shot);
        // The task may still be reading `latest`, which does no harm as this only reads it too.
        const Pixels before = latest;
        // "until" counts from the start of the film, a cue's "at" from the start of its shot. At
        // 30 frames a second, shots until 2 and 5 take frames 0 to 59 and 60 to 149, and a cue at
        // 1 in the second falls on frame 90.
        for (const long first = frame, end = frameAt(shot.At("until")); frame < end; ++frame) {
            for (const Value& cue : shot["cues"].Items()) {
                if (frameAt(cue.At("at")) == frame - first) Perform(cue, set);
            }
            // Drawn after the cues, so they show in their own frame.
            world.Frame(step);
            Pixels pixels = world.Get<engine::Renderer>().Capture();
            Dissolve(before, pixels, static_cast<float>(frame - first) * step / kDissolveSeconds);
            // Wait before `latest` is replaced, because the task reads it. This also keeps the
            // frames in order and passes on what the encoder threw.
            encoding.get();
            latest = std::move(pixels);
            // `shot` refers to an element of `shots`, so its address tells whether it is the last.
            const bool last = &shot == &shots.back() && frame + 1 == end;
            encoding = std::async(std::launch::async, [&encoder, &latest, last] { encoder.Add(latest, last); });
        }
        // The old set stays in the world, so it is switched off to keep it out of the next shot.
        set.SetActive(false);
    }
    // The film's bytes are not complete until the last frame is encoded.
    encoding.get();
    context.Write(ReplaceSuffix(path, ".yaml", ".ogv"), encoder.Bytes());
}

std::vector<Job> Plan(const Workspace& workspace) {
    const std::string built = workspace.PathOf(Tree::Built, "");
    std::vector<Job> jobs =
        JobForEach(workspace, "films", ".yaml",
                   [built](JobContext& context, const std::string& path) { Shoot(context, path, built); });
    // The listing goes to any depth, but files in films/shots/ are scenes that films use, not
    // films.
    std::erase_if(jobs, [](const Job& job) { return job.name.starts_with("films/shots/"); });
    return jobs;
}

// The renderer's code is not watched. Raise the version when a change there should reach the films.
const StepRegistration kFilms(
    {.name = "films", .phase = Phase::Films, .version = "1", .code = {"film/", "scenes/Expander"}, .plan = Plan});

}  // namespace
}  // namespace builder
