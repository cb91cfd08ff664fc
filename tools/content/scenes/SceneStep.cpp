// Scenes and templates are expanded along with the other assets. A phase later, when everything that they can name has
// been built, each is built once in an empty world to see that it holds together.

#include <filesystem>

#include "engine/scene/Template.h"
#include "tools/content/Step.h"
#include "tools/content/levels/Level.h"
#include "tools/content/scenes/Expander.h"

namespace builder {
namespace {

using engine::Value;

constexpr std::string_view kTemplateFolder = "templates/";

struct Sources {
    std::map<std::string, Value> scenes;
    std::map<std::string, Value> templates;
    // Those that nothing uses as a building block, so that they must be meant to be copied.
    std::vector<std::string> standalone;
};

// Every error of the run is reported, each once.
class Errors {
public:
    template <class Work>
    void Collect(Work work) {
        try {
            work();
        } catch (const engine::ContentError& error) {
            messages_.insert(error.what());
        }
    }
    void ThrowIfAny() const {
        std::string all;
        for (const std::string& message : messages_) all += message + '\n';
        if (!all.empty()) throw engine::ContentError(all);
    }

private:
    std::set<std::string> messages_;
};

std::vector<std::string> TemplateNames(JobContext& context) {
    std::vector<std::string> names;
    for (const std::string& path : context.List("templates", ".yaml")) {
        names.push_back(ReplaceSuffix(path.substr(kTemplateFolder.size()), ".yaml", ""));
    }
    for (const std::string& path : context.List("remote", ".yaml")) {
        // Remote sources of other kinds have a second suffix, such as ".model.yaml".
        if (std::ranges::count(path, '.') == 1) names.push_back(ReplaceSuffix(path, ".yaml", ""));
    }
    return names;
}

Sources Expand(JobContext& context) {
    Expander expander(context);
    Sources sources;
    Errors errors, ofBuildingBlocks;
    for (const std::string& path : context.List("scenes", ".yaml")) {
        errors.Collect([&] { sources.scenes[path] = expander.ExpandScene(path); });
    }
    std::vector<std::string> names;
    for (const std::string& name : TemplateNames(context)) {
        // One with parameters need not make sense without arguments.
        (expander.HasParameters(name) ? ofBuildingBlocks : errors).Collect([&] {
            for (auto& [member, root] : expander.ExpandTemplate(name)) {
                sources.templates[member] = std::move(root);
                if (!expander.HasParameters(name)) names.push_back(member);
            }
        });
    }
    for (const std::string& path : LevelPaths(context.List("levels", ".yaml"))) {
        errors.Collect([&] {
            const Level level(context, path);
            const std::string name = level.Resource(level.key);
            ApplyToughness(level, sources.templates[name] = expander.ExpandSource(LevelObjects(level)));
            sources.standalone.push_back(name);
        });
    }
    errors.ThrowIfAny();
    for (const std::string& name : names) {
        if (!expander.IsUsed(name)) sources.standalone.push_back(name);
    }
    return sources;
}

void WriteAll(JobContext& context) {
    const Sources sources = Expand(context);
    for (const auto& [path, scene] : sources.scenes)
        context.Write(ReplaceSuffix(path, ".yaml", ".json"), scene.ToJson());
    for (const auto& [name, root] : sources.templates) {
        context.Write(engine::ResourceFile("templates", name, ".json"), root.ToJson());
    }
}

void CheckAll(JobContext& context, const std::string& builtDirectory) {
    // The world below reads built files by itself, so the check depends on all of them.
    for (const std::string& file : context.List("", "", Tree::Built)) context.PathOf(file, Tree::Built);

    const Sources sources = Expand(context);
    engine::World world({.contentDirectory = builtDirectory});
    Errors errors;
    std::vector<std::string> pending = sources.standalone;
    const auto check = [&](const Value& source) {
        errors.Collect([&] {
            for (std::string& name : engine::Template(source).Check(world)) pending.push_back(std::move(name));
        });
    };
    for (const auto& [path, scene] : sources.scenes) check(scene);
    for (std::set<std::string> checked; !pending.empty();) {
        const std::string name = std::move(pending.back());
        pending.pop_back();
        // Other steps make templates too, and check their own.
        if (checked.insert(name).second && sources.templates.contains(name)) check(sources.templates.at(name));
    }
    errors.ThrowIfAny();
}

// The components are compiled into this program, so a new build of it may judge the same scenes differently.
std::string ProgramVersion() {
    return std::to_string(std::filesystem::last_write_time("/proc/self/exe").time_since_epoch().count());
}

std::vector<Job> PlanWrite(const Workspace&) { return {{"scenes", WriteAll}}; }

std::vector<Job> PlanCheck(const Workspace& workspace) {
    return {{"scenes", [built = workspace.PathOf(Tree::Built, "")](JobContext& context) { CheckAll(context, built); }}};
}

const StepRegistration kWrite({.name = "scenes", .code = {"scenes/", "levels/", "Yaml"}, .plan = PlanWrite});
const StepRegistration kCheck(
    {.name = "check", .phase = Phase::Scenes, .version = ProgramVersion(), .plan = PlanCheck});

}  // namespace
}  // namespace builder
