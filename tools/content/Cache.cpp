/*
 * Remembers job results under the content of what each job read. A lookup takes two stages: the
 * .reads file under the job's key lists the questions the job asked, and those questions with
 * their present answers form the key of a .made file, which lists outputs by hash. The bytes are
 * in .data files named by their own hash, so equal outputs share one file.
 */
#include "tools/content/Cache.h"

#include <iomanip>
#include <sstream>

#include "engine/core/Files.h"
#include "tools/content/Storage.h"

namespace builder {
namespace {

std::string ResultKey(std::string jobKey, const std::set<Dependency>& dependencies, const Workspace& workspace) {
    // The set's fixed order matters, since Find and Store must arrive at the same key for the same
    // answers.
    for (const Dependency& dependency : dependencies) {
        jobKey += '\0' + dependency.name + '\0' + dependency.Answer(workspace);
    }
    return Hash(jobKey);
}

}  // namespace

std::optional<Cache::Outputs> Cache::Find(const std::string& jobKey, const Workspace& workspace) const {
    const auto questions = engine::ReadFile(PathOf(jobKey, ".reads"));
    if (!questions) return std::nullopt;
    std::set<Dependency> dependencies;
    std::istringstream lines(*questions);
    int kind = 0, tree = 0;
    for (std::string name, suffix; lines >> kind >> tree >> std::quoted(name) >> std::quoted(suffix);) {
        // The numbers are the enum values that Store wrote. Reordering either enum would give old
        // records another meaning.
        dependencies.insert({static_cast<Dependency::Kind>(kind), static_cast<Tree>(tree), name, suffix});
    }

    // A changed input gives another answer and so another key, usually without a file. Changing it
    // back finds the earlier result again.
    const auto result = engine::ReadFile(PathOf(ResultKey(jobKey, dependencies, workspace), ".made"));
    if (!result) return std::nullopt;
    Outputs outputs;
    lines = std::istringstream(*result);
    for (std::string name, hash; lines >> std::quoted(name) >> hash;) outputs[name] = hash;
    return outputs;
}

// Writes the data first, then the list of outputs, then the questions. An interruption therefore
// leaves unused files rather than a list that points to missing data.
Cache::Outputs Cache::Store(const std::string& jobKey, const Workspace& workspace, const JobContext& finished) const {
    Outputs outputs;
    std::ostringstream made;
    for (const auto& [name, bytes] : finished.Outputs()) {
        const std::string& hash = outputs[name] = Hash(bytes);
        WriteBytes(PathOf(hash, ".data"), bytes);
        made << std::quoted(name) << ' ' << hash << '\n';
    }
    WriteBytes(PathOf(ResultKey(jobKey, finished.Dependencies(), workspace), ".made"), made.str());

    std::ostringstream reads;
    for (const Dependency& each : finished.Dependencies()) {
        reads << static_cast<int>(each.kind) << ' ' << static_cast<int>(each.tree) << ' ' << std::quoted(each.name)
              << ' ' << std::quoted(each.suffix) << '\n';
    }
    WriteBytes(PathOf(jobKey, ".reads"), reads.str());
    return outputs;
}

bool Cache::Restore(const std::string& hash, const std::string& path) const {
    // A file that already has the right content is not rewritten and keeps its modification time.
    if (const auto present = engine::ReadFile(path); present && Hash(*present) == hash) return true;
    const auto bytes = engine::ReadFile(PathOf(hash, ".data"));
    // Checks the stored bytes against their name, so a damaged file makes the caller run the job
    // again.
    if (!bytes || Hash(*bytes) != hash) return false;
    WriteBytes(path, *bytes);
    return true;
}

// The first two characters name a subfolder, as in ab/ab12.data for the hash ab12, which keeps
// single folders small.
std::string Cache::PathOf(const std::string& hash, const char* extension) const {
    return dir_ + '/' + hash.substr(0, 2) + '/' + hash + extension;
}

}  // namespace builder
