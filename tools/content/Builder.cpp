/*
 * Brings the output folder up to date with the sources, phase by phase. For each phase Plan turns
 * the steps into keyed tasks, worker threads Perform them through the cache, and Collect then
 * records the results on the calling thread. Collect registers outputs in the workspace, which is
 * how later phases see what earlier ones built. RemoveLeftovers comes last, because it needs the
 * makers of all outputs.
 */
#include "tools/content/Builder.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <sstream>
#include <thread>

#include "engine/core/Files.h"
#include "tools/content/Storage.h"

namespace builder {
namespace {

// Lists what the builder has put into the output folder. Nothing else there is ever removed.
constexpr const char* kOutputList = ".outputs";

}  // namespace

Builder::Builder(BuildOptions options)
    : options_(std::move(options)), workspace_(options_.sourceDir, options_.outDir), cache_(options_.cacheDir) {}

// Meant for one call per Builder: makers_ and report_ are not reset, so a second run would report
// its outputs as made twice.
BuildReport Builder::Run(const std::vector<Step>& steps) {
    for (const Phase phase : {Phase::Assets, Phase::Films, Phase::Scenes, Phase::Bundles}) {
        std::vector<Task> tasks = Plan(steps, phase);
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> workers;
        // hardware_concurrency may return 0 when the count is unknown, and then one worker still
        // runs.
        for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
            workers.emplace_back([&] {
                // The atomic increment gives each index to exactly one worker, so no task runs
                // twice and none needs a lock.
                for (size_t index = next++; index < tasks.size(); index = next++) Perform(tasks[index]);
            });
        }
        // Destroying the jthreads joins them. Collect must not start earlier, as it changes the
        // workspace that the workers read.
        workers.clear();
        for (const Task& task : tasks) Collect(task);
        if (!report_.errors.empty()) break;
    }
    RemoveLeftovers();
    return report_;
}

// Called at the start of each phase, so a plan can depend on earlier outputs. A step whose plan
// throws adds an error, and the other steps are still planned and run.
std::vector<Builder::Task> Builder::Plan(const std::vector<Step>& steps, Phase phase) {
    std::vector<Task> tasks;
    for (const Step& step : steps) {
        if (step.phase != phase) continue;
        try {
            const std::string identity = Identity(step);
            for (Job& job : step.plan(workspace_)) {
                // With the main source in the key, trees that differ in it keep separate records in a shared cache.
                std::string key = Hash(identity + job.name + '\0' + workspace_.HashOf(Tree::Source, job.name));
                tasks.push_back({std::move(job), std::move(key)});
            }
        } catch (const std::exception& error) {
            report_.errors.push_back(error.what());
        }
    }
    return tasks;
}

std::string Builder::Identity(const Step& step) const {
    // The zero bytes keep the parts apart: without them, name "ab" with version "c" would equal
    // "a" with "bc".
    std::string identity = step.name + '\0' + step.version + '\0';
    if (!options_.codeDir.empty()) {
        const Workspace code(options_.codeDir, "");
        for (const std::string& file : code.List(Tree::Source, "")) {
            const auto isIts = [&](const std::string& start) { return file.starts_with(start); };
            // A step lists beginnings of file names, so "BundleStep" covers each source file that
            // starts so. Editing one changes the identity, and with it the keys of all the step's
            // jobs.
            if (std::ranges::any_of(step.code, isIts)) identity += code.HashOf(Tree::Source, file);
        }
    }
    return Hash(identity);
}

// Runs on several threads at once, and therefore writes to nothing in the Builder except its own
// task.
void Builder::Perform(Task& task) const {
    try {
        // A record whose data is gone or damaged counts as unknown, and the job runs again.
        if (auto known = cache_.Find(task.key, workspace_); known && Restore(*known)) {
            task.outputs = std::move(*known);
            return;
        }
        task.redone = true;
        JobContext context(workspace_);
        task.job.run(context);
        task.outputs = cache_.Store(task.key, workspace_, context);
        // New results also reach the output folder by way of the cache, so both routes write files
        // in the same manner.
        if (!Restore(task.outputs)) task.error = task.job.name + ": the cache did not keep the result";
    } catch (const std::exception& error) {
        const std::string message = error.what();
        const bool namesJob = message.find(task.job.name) != std::string::npos;
        task.error = namesJob ? message : message + " (building " + task.job.name + ")";
    }
}

// True for a job without outputs, which can thus be up to date as well.
bool Builder::Restore(const Cache::Outputs& outputs) const {
    return std::ranges::all_of(outputs, [&](const auto& output) {
        return cache_.Restore(output.second, workspace_.PathOf(Tree::Built, output.first));
    });
}

void Builder::Collect(const Task& task) {
    ++report_.jobs;
    report_.redone += task.redone;
    if (!task.error.empty()) report_.errors.push_back(task.error);
    for (const auto& [name, hash] : task.outputs) {
        // When the name is taken, emplace keeps the first maker, and the error can name both jobs.
        if (const auto [maker, added] = makers_.emplace(name, task.job.name); !added) {
            report_.errors.push_back(task.job.name + ": " + name + " is also made by " + maker->second);
        }
        workspace_.AddBuilt(name, hash);
    }
}

// Compares the previous list with the outputs of this run. If it held a and b and only a was made,
// b is deleted and leaves the list. After errors b stays on both disk and list, so that a later
// successful run can still remove it.
void Builder::RemoveLeftovers() const {
    const std::string listPath = workspace_.PathOf(Tree::Built, kOutputList);
    const std::string before = engine::ReadFile(listPath).value_or("");
    std::string after;
    for (const auto& [name, maker] : makers_) after += name + '\n';
    std::istringstream lines(before);
    for (std::string name; std::getline(lines, name);) {
        if (makers_.contains(name)) continue;
        // After an error it is not known what the remaining jobs would have made.
        if (report_.errors.empty()) {
            std::filesystem::remove(workspace_.PathOf(Tree::Built, name));
        } else {
            after += name + '\n';
        }
    }
    if (after != before) WriteBytes(listPath, after);
}

}  // namespace builder
