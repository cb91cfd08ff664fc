/*
 * Collects the steps that static objects register before main, and offers helpers from which a
 * step's plan is built. The helpers look at sources only and rely on the sorted order of
 * Workspace::List.
 */
#include "tools/content/Step.h"

#include "tools/content/Workspace.h"

namespace builder {
namespace {

std::vector<Step>& Registry() {
    // Made on first use, so it exists whichever source file's static registration runs first.
    static std::vector<Step> steps;
    return steps;
}

}  // namespace

StepRegistration::StepRegistration(Step step) { Registry().push_back(std::move(step)); }

const std::vector<Step>& RegisteredSteps() { return Registry(); }

std::vector<Job> JobForEach(const Workspace& workspace, const std::string& folder, const std::string& suffix,
                            const std::function<void(JobContext&, const std::string& path)>& convert) {
    std::vector<Job> jobs;
    for (const std::string& path : workspace.List(Tree::Source, folder, suffix)) {
        // The path is captured by value because the job runs after this loop has ended.
        jobs.push_back({path, [convert, path](JobContext& context) { convert(context, path); }});
    }
    return jobs;
}

std::vector<std::string> FoldersWith(const Workspace& workspace, const std::string& folder, const std::string& suffix) {
    std::vector<std::string> names;
    for (const std::string& path : workspace.List(Tree::Source, folder, suffix)) {
        // With folder "a", "a/b/c.yaml" gives "b", and "a/c.yaml" is skipped.
        const std::size_t begin = folder.size() + 1;
        const std::size_t end = path.find('/', begin);
        if (end == std::string::npos) continue;
        const std::string name = path.substr(begin, end - begin);
        // Sorting keeps one folder's paths together, so comparing with the last name is enough.
        if (names.empty() || names.back() != name) names.push_back(name);
    }
    return names;
}

std::string ReplaceSuffix(const std::string& path, const std::string& suffix, const std::string& replacement) {
    return path.substr(0, path.size() - suffix.size()) + replacement;
}

}  // namespace builder
