// Packs everything built under remote/KEY/ into the bundle KEY, and writes the catalogue of the bundles.

#include "engine/content/Bundle.h"
#include "tools/content/JobContext.h"
#include "tools/content/Step.h"

namespace builder {
namespace {

using engine::Value;
using engine::bundle::kFolder;

// The host does not exist: the game server hands out a signed URL for each of these locations.
constexpr const char* kLocationPrefix = "https://content.invalid/";

void PackAll(JobContext& context) {
    std::map<std::string, engine::Resources::Files> bundles;
    for (const std::string& name : context.List("remote", "", Tree::Built)) {
        const std::string inFolder = name.substr(std::string_view(kFolder).size());
        const size_t slash = inFolder.find('/');
        if (slash != std::string::npos) bundles[inFolder.substr(0, slash)][name] = context.Read(name, Tree::Built);
    }

    std::vector<Value> rows;
    for (const auto& [key, files] : bundles) {
        const std::string file = key + ".bundle";
        std::string bytes = engine::bundle::Pack(files);
        rows.push_back(Value::Map({{"key", key},
                                   {"location", kLocationPrefix + file},
                                   {"size", static_cast<int>(bytes.size())},
                                   {"hash", engine::bundle::Hash(bytes)}}));
        context.Write(kFolder + file, std::move(bytes));
    }
    context.Write(std::string(kFolder) + "catalogue.json",
                  Value::Map({{"bundles", Value::List(std::move(rows))}}).ToJson());
}

const StepRegistration kBundles(
    {.name = "bundles", .phase = Phase::Bundles, .code = {"BundleStep"}, .plan = [](const Workspace&) {
         return std::vector<Job>{{"remote", PackAll}};
     }});

}  // namespace
}  // namespace builder
