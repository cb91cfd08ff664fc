#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/content/Cache.h"
#include "tools/content/Step.h"
#include "tools/content/Workspace.h"

namespace builder {

struct BuildOptions {
    std::string sourceDir;
    std::string outDir;
    std::string cacheDir;
    std::string codeDir;  // The builder's own sources, when they are at hand.
};

struct BuildReport {
    int jobs = 0;
    int redone = 0;
    std::vector<std::string> errors;
};

// One run of the content builder. It takes the phases in order, runs in parallel the jobs that are out of date, and
// removes the outputs that no job makes any more. A phase with errors is finished, and is the last.
class Builder {
public:
    explicit Builder(BuildOptions options);

    BuildReport Run(const std::vector<Step>& steps);

private:
    struct Task {
        Job job;
        std::string key;
        Cache::Outputs outputs;
        bool redone = false;
        std::string error;
    };

    std::vector<Task> Plan(const std::vector<Step>& steps, Phase phase);
    std::string Identity(const Step& step) const;
    void Perform(Task& task) const;
    bool Restore(const Cache::Outputs& outputs) const;
    void Collect(const Task& task);
    void RemoveLeftovers() const;

    BuildOptions options_;
    Workspace workspace_;
    Cache cache_;
    BuildReport report_;
    std::map<std::string, std::string> makers_;  // The job behind each output.
};

}  // namespace builder
