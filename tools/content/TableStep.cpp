// Plain data that needs no conversion but from YAML to JSON.

#include "tools/content/JobContext.h"
#include "tools/content/Step.h"

namespace builder {
namespace {

void Convert(JobContext& context, const std::string& path) {
    context.Write(ReplaceSuffix(path, ".yaml", ".json"), context.ReadYaml(path).ToJson());
}

std::vector<Job> Plan(const Workspace& workspace) {
    std::vector<Job> jobs;
    for (const char* folder : {"balance", "animators", "presets"}) {
        for (Job& job : JobForEach(workspace, folder, ".yaml", Convert)) jobs.push_back(std::move(job));
    }
    return jobs;
}

const StepRegistration kTables({.name = "tables", .code = {"TableStep", "Yaml"}, .plan = Plan});

}  // namespace
}  // namespace builder
