/*
 * Compiles small YAML models and checks their triangles, how the engine reads them back, and the
 * messages for mistakes. The fixture first writes a palette and a clip file to a temporary folder,
 * and Compile resolves each source against it. One test goes on through WriteGlb and
 * engine::ReadModel, so an axis flipped on only one side would show.
 */
#include "tools/content/models/Model.h"

#include <gmock/gmock.h>

#include "engine/render/ModelReader.h"
#include "tests/engine/TestWorld.h"
#include "tools/content/JobContext.h"
#include "tools/content/Storage.h"
#include "tools/content/Yaml.h"

namespace builder {
namespace {

using testing::HasSubstr;

class ModelTest : public testing::Test {
protected:
    ModelTest() {
        WriteBytes(folder_.path() + "/shapes/palette.yaml", "colors: {red: '#ff0000', grey: '#808080'}");
        // The model that uses this file has no Tail joint and must still compile, whereas a
        // model's own clip for a missing joint must fail.
        WriteBytes(folder_.path() + "/shapes/wave.yaml",
                   "clips: {Wave: {events: {Hello: .4}, Arm.*: {turn: [0, 0, 90]}, Tail: {turn: 9}}}");
    }

    Model Compile(const std::string& source) {
        const Workspace workspace(folder_.path(), "");
        JobContext context(workspace);
        return CompileModel(context, ParseYaml(source, "m.yaml"));
    }

    engine::TempFolder folder_;
};

TEST_F(ModelTest, SolidsAreClosedAndFaceOutward) {
    // The capsule's 4 includes its round ends: 2 pi + 4/3 pi = 10.47. The carved box covers y from
    // 0 to 4 and leaves half a ball, 2.09. The negative scale mirrors the cylinder, whose
    // triangles must still face outward.
    const std::pair<std::string, float> volumes[] = {
        {"ball: [1, 2, .5]", 4.19f},
        {"box: [1, 2, 3]", 6},
        {"box: 2, round: 1", 4.19f},
        {"cylinder: [1, 2], scale: [-1, 1, 1]", 6.28f},
        {"cone: [1, 3]", 3.14f},
        {"capsule: [1, 4]", 10.47f},
        {"torus: [2, .5]", 9.87f},
        {"outline: [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], depth: 1", 3},
        {"disc: 1, puff: 2", 4.19f},
        {"blend: .01, shapes: [{ball: 1}, {box: 4, at: [0, 2, 0], carve: true}]", 2.09f},
        {"cylinder: [1, 2], stripes: [red, grey], bands: 5", 6.28f},
    };
    for (const auto& [shape, expected] : volumes) {
        const Model model = Compile("{tolerance: .002, shapes: [{at: [.3, .2, .1], " + shape + "}]}");
        float volume = 0;
        for (const Triangle& each : model.levels[0].triangles) {
            // Adds the signed volume of the tetrahedron between the origin and the triangle. Over
            // a closed surface this sums to the enclosed volume wherever the shape stands.
            // Triangles wound inward count as negative, so an inside-out cylinder would give
            // -6.28.
            volume += glm::dot(each[0].position, glm::cross(each[1].position, each[2].position)) / 6;
        }
        EXPECT_NEAR(volume, expected, expected * 0.03f) << shape;
    }
}

TEST_F(ModelTest, KeepsToItsBudgetsWithTheFaceOnTheSurface) {
    const Model model = Compile(R"({triangles: 600, lods: [200], shapes: [
        {ball: 1, name: head, color: grey}, {disc: .3, on: head, turn: [-30, 40, 0], color: red}]})");
    EXPECT_THAT(model.levels[0].triangles.size(), testing::AllOf(testing::Gt(500u), testing::Le(600u)));
    EXPECT_LE(model.levels[1].triangles.size(), 200u);
    const Vertex& sticker = model.levels[0].triangles.back()[0];
    EXPECT_EQ(sticker.color, Vec4(1, 0, 0, 1));
    // Accepts 1 to 1.03, which is on the ball of radius 1 or just above it.
    EXPECT_NEAR(glm::length(sticker.position), 1.015f, 0.015f);
    EXPECT_GT(Shortest(sticker.position), 0);
}

TEST_F(ModelTest, ReachesTheEngineInTheSpaceItWasWrittenIn) {
    const engine::Model model = engine::ReadModel(WriteGlb(Compile(R"({use: wave, with: {reach: 1}, shade: 0, shapes: [
        {joint: Arm.R, at: [$reach * 2, 0, 0], mirror: x, box: 1, color: grey}, {box: 1, at: [5, 0, 0], color: grey}]})")));
    EXPECT_EQ(model.bounds.max.x, 5.5f);
    EXPECT_EQ(model.levels[0][0]->vertices[0].color[0], 0x80);
    const engine::ModelClip& clip = *model.FindClip("Wave");
    EXPECT_EQ(clip.events.at(0).call, "Hello");
    engine::Pose pose = model.RestPose();
    clip.Sample(0.5f, pose);
    for (const auto& [name, side] : {std::pair{"Arm.R", 1.0f}, std::pair{"Arm.L", -1.0f}}) {
        const auto bone = std::ranges::find(model.bones, name, &engine::Model::Bone::name) - model.bones.begin();
        // The arms pivot at x = 2 and x = -2. Turning 90 about z takes the right hand from (1, 0,
        // 0) to (0, 1, 0), hence (2, 1, 0). The left hand starts at (-1, 0, 0) and rises as high
        // only if its turn is mirrored to -90.
        const Vec3 hand = pose.at(bone).Matrix() * Vec4{side, 0, 0, 1};
        EXPECT_LT(glm::distance(hand, Vec3{2 * side, 1, 0}), 1e-4f) << name;
    }
}

TEST_F(ModelTest, NamesTheLineOfAMistake) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"shapes: [{bal: 1}]", "unknown key"},
        {"shapes: [{ball: 0}]", "above 0"},
        {"shapes: [{ball: 1, color: puce}]", "unknown colour"},
        {"shapes: [{ball: 2 * $size}]", "unknown parameter"},
        {"shapes: [{ball: 1, on: head}]", "no shape above"},
        {"{parts: {p: {shapes: [{part: p}]}}, shapes: [{part: p}]}", "contain itself"},
        {"{shapes: [{ball: 1}], clips: {Idle: {Head: {turn: 1}}}}", "unknown joint"},
        {"{shapes: [{box: 1}], triangles: 5}", "do not fit"},
        {"{shapes: [{box: 1}], avatar: Nobody}", "needs the joint"},
    };
    for (const auto& [source, message] : mistakes) {
        EXPECT_THAT([&] { Compile("\n" + source); },
                    testing::ThrowsMessage<engine::ContentError>(AllOf(HasSubstr("m.yaml:2:"), HasSubstr(message))));
    }
}

}  // namespace
}  // namespace builder
