/*
 * Builds one scene from YAML through the registered steps and compares the resulting JSON, or the
 * first error, with what is expected. The fixture supplies the template Board, and Sign gives the
 * scenes a component with a field of each kind under test: text, number, object handle, prefab and
 * event. Build returns either outcome as a string, so both tests share it.
 */
#include <gmock/gmock.h>

#include "engine/scene/Fields.h"
#include "tests/engine/TestWorld.h"
#include "tools/content/Builder.h"

namespace builder {
namespace {

class Sign : public engine::Component {
public:
    void Read() {}

    std::string words;
    int size = 0;
    engine::Handle<engine::Object> post;
    engine::Prefab copy;
    engine::Event onRead;
};
ENGINE_COMPONENT(Sign, words, size, post, copy, onRead);
ENGINE_HANDLERS(Sign, Read);

class SceneStep : public testing::Test {
protected:
    SceneStep() {
        folder.Write("source/templates/Board.yaml",
                     "params: {words: hello}\nSign: {words: $words, size: 1}\nchildren: [{name: post, children: "
                     "[{name: nail}]}]");
    }

    std::string Build(const std::string& scene) {
        folder.Write("source/scenes/Road.yaml", scene);
        std::vector<Step> steps = RegisteredSteps();
        // Leaves the scenes and check steps, so errors from other kinds of content cannot reach
        // the report.
        std::erase_if(steps, [](const Step& step) { return step.name != "scenes" && step.name != "check"; });
        const BuildReport report =
            Builder({folder.path() + "/source", folder.path() + "/out", folder.path() + "/cache"}).Run(steps);
        return report.errors.empty() ? *engine::ReadFile(folder.path() + "/out/scenes/Road.json")
                                     : report.errors.front();
    }

    engine::TempFolder folder;
};

TEST_F(SceneStep, ComposesObjectsFromTemplates) {
    // The list [x] makes one object: $item is x and $(n) counts from 1, giving b1. Its size 2
    // replaces the template's 1. The path post/nail changes a child inside the template, bird is
    // added beside post, and the child with a false condition disappears.
    EXPECT_EQ(
        Build("- {name: b$(n), each: [x], use: Board, with: {words: $item}, Sign: {size: 2},\n"
              "   children: [{name: post/nail, active: false}, {name: bird}, {name: no, if: false}]}"),
        R"([{"Sign":{"words":"x","size":2},"children":[{"name":"post","children":[{"name":"nail","active":false}]},)"
        R"({"name":"bird"}],"name":"b1"}])");
}

TEST_F(SceneStep, NamesTheFileAndLineOfWhatIsUnknown) {
    for (const char* line : {"Sing: {}", "Sign: {sise: 1}", "Sign: {size: big}", "Sign: {post: nowhere}",
                             "Sign: {copy: Nothing}", "Sign: {onRead: Sign.Write}", "use: Nothing",
                             "with: {colour: red}", "tag: $nothing", "children: [{name: a/b}]"}) {
        EXPECT_THAT(Build(std::string("- name: a\n  ") + line), testing::HasSubstr("scenes/Road.yaml:2:")) << line;
    }
}

}  // namespace
}  // namespace builder
