/*
 * Runs the content builder on a tiny project in a temporary folder and checks what it redoes,
 * removes and reports. Two pages are built in one phase and an index of them in a later one, so
 * the tests can tell a page's own changes from changes to the set of pages. The cache stays in
 * place between builds of one test, which is what makes the counts of redone jobs meaningful. A
 * last test covers the YAML reader alone.
 */
#include "tools/content/Builder.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "tests/engine/TestWorld.h"
#include "tools/content/Storage.h"
#include "tools/content/Yaml.h"

namespace builder {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A page is the text of the file it names; the index, a phase later, lists the built pages.
class BuilderTest : public testing::Test {
protected:
    BuilderTest() {
        Put("pages/a.yaml", "text: one.txt");
        Put("pages/b.yaml", "text: two.txt");
        Put("one.txt", "1");
        Put("two.txt", "2");
    }

    void Put(const std::string& name, const std::string& text) { WriteBytes(root_ + "/source/" + name, text); }
    std::string Built(const std::string& name) { return engine::ReadFile(root_ + "/out/" + name).value_or("missing"); }

    // The version belongs to the pages step only, and the cache is the same whatever the output
    // folder.
    BuildReport Build(const std::string& version = "1", const std::string& out = "/out") {
        const auto page = [](JobContext& context, const std::string& path) {
            // Both the YAML file and the text it names are read through the context, so a change
            // in either makes the page stale.
            context.Write(ReplaceSuffix(path, ".yaml", ""), context.Read(context.ReadYaml(path).At("text").AsText()));
        };
        const auto index = [](JobContext& context) {
            context.Write("index", std::to_string(context.List("pages", "", Tree::Built).size()));
        };
        // The index is listed first on purpose of no order: its phase, not its place, puts it
        // after the pages.
        return Builder({root_ + "/source", root_ + out, root_ + "/cache"})
            .Run({{.name = "index",
                   .phase = Phase::Scenes,
                   .plan =
                       [&](auto&) {
                           return std::vector{Job{"i", index}};
                       }},
                  {.name = "pages", .version = version, .plan = [&](const Workspace& workspace) {
                       return JobForEach(workspace, "pages", ".yaml", page);
                   }}});
    }

    engine::TempFolder folder_;
    // Declared after folder_, from which it is initialised.
    const std::string root_ = folder_.path();
};

TEST_F(BuilderTest, RedoesOnlyWhatChanged) {
    EXPECT_EQ(Build().redone, 3);
    EXPECT_EQ(Build().redone, 0);
    Put("two.txt", "changed");
    // Only page b is redone: the index depends on the list of pages, which is still the same.
    EXPECT_EQ(Build().redone, 1);
    EXPECT_EQ(Built("pages/b"), "changed");
    EXPECT_EQ(Build("2").redone, 2);
    // A new output folder is filled from the cache without running a job.
    EXPECT_EQ(Build("2", "/other").redone, 0);
    EXPECT_EQ(engine::ReadFile(root_ + "/other/pages/b"), "changed");
}

TEST_F(BuilderTest, RemovesOnlyItsOwnLeftovers) {
    Build();
    WriteBytes(root_ + "/out/notes", "mine");
    std::filesystem::remove(root_ + "/source/pages/a.yaml");
    Build();
    EXPECT_EQ(Built("pages/a"), "missing");
    EXPECT_EQ(Built("index"), "1");
    EXPECT_EQ(Built("notes"), "mine");
}

TEST_F(BuilderTest, ReportsEveryErrorOfAPhaseWithItsPlace) {
    Build();
    Put("pages/a.yaml", "\ntext: [1]");
    Put("pages/b.yaml", "text: a\n\ntext: b");
    EXPECT_THAT(Build().errors, ElementsAre(HasSubstr("pages/a.yaml:2:"), HasSubstr("pages/b.yaml:3:")));
    // This is the index of the first build, left as it was.
    EXPECT_EQ(Built("index"), "2");
}

TEST(Yaml, TellsKindsApartAndMerges) {
    // A quoted 7 and a bare no stay text, ~ is null, and a key of b's own wins over the merged
    // one.
    EXPECT_EQ(ParseYaml("a: &a {n: -.5, t: '7', y: no}\nb: {<<: *a, n: true, e: ~}", "f").ToJson(),
              R"({"a":{"n":-0.5,"t":"7","y":"no"},"b":{"n":true,"e":null,"t":"7","y":"no"}})");
}

}  // namespace
}  // namespace builder
