/*
 * Plans the jobs that compile model sources to binary glTF, from `.yaml` in models and
 * `.model.yaml` in remote, and registers them as a step.
 */
#include "tools/content/JobContext.h"
#include "tools/content/Step.h"
#include "tools/content/models/Model.h"

namespace builder {
namespace {

std::vector<Job> Plan(const Workspace& workspace) {
    std::vector<Job> jobs;
    for (const auto& [folder, suffix] : {std::pair{"models", ".yaml"}, std::pair{"remote", ".model.yaml"}}) {
        // The suffix is copied into the closure, because the jobs are returned and outlive this
        // loop's pairs.
        const auto convert = [suffix = suffix](JobContext& context, const std::string& path) {
            context.Write(ReplaceSuffix(path, suffix, ".glb"), WriteGlb(CompileModel(context, context.ReadYaml(path))));
        };
        for (Job& job : JobForEach(workspace, folder, suffix, convert)) jobs.push_back(std::move(job));
    }
    return jobs;
}

const StepRegistration kModels({.name = "models", .code = {"models/"}, .plan = Plan});

}  // namespace
}  // namespace builder
