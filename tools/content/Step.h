#pragma once

#include <functional>
#include <string>
#include <vector>

namespace builder {

class JobContext;
class Workspace;

// A phase starts when the one before it has finished, so its jobs can read what was built there.
enum class Phase { Assets, Films, Scenes, Bundles };

// One piece of work. It reads and writes only through its context, which is how the builder learns what it depends on.
// Jobs run at the same time on several threads. A job reports a fault in the content by throwing.
struct Job {
    std::string name;  // Unique within the step: usually the path of the main source.
    std::function<void(JobContext&)> run;
};

// One kind of conversion, such as models or sounds. Its jobs are redone when what they read, `version` or `code`
// changes.
struct Step {
    std::string name;
    Phase phase = Phase::Assets;
    std::string version;            // Anything else that the results depend on.
    std::vector<std::string> code;  // How the paths of the step's own C++ files begin, below tools/content/.
    std::function<std::vector<Job>(const Workspace&)> plan;
};

// A static object of this type, in the step's own source file, makes the step known to the builder.
struct StepRegistration {
    explicit StepRegistration(Step step);
};

const std::vector<Step>& RegisteredSteps();

// A plan with one job for each source below `folder` whose name ends in `suffix`.
std::vector<Job> JobForEach(const Workspace& workspace, const std::string& folder, const std::string& suffix,
                            const std::function<void(JobContext&, const std::string& path)>& convert);

// The names of the folders directly below `folder` that hold, at any depth, a source whose name ends in `suffix`.
std::vector<std::string> FoldersWith(const Workspace& workspace, const std::string& folder, const std::string& suffix);

// "a/b.model.yaml", ".model.yaml" and ".glb" give "a/b.glb".
std::string ReplaceSuffix(const std::string& path, const std::string& suffix, const std::string& replacement);

}  // namespace builder
