/*
 * Draws small scenes and reads pixels back to check models, contours, batching, cameras and films.
 * Each test writes any sources it needs, builds them, and then places objects before a fixed
 * orthographic camera. ColorAt captures a frame and picks one point in world units, so the
 * expectations can be stated as positions. Draw calls and triangles come from the renderer's
 * statistics of the latest drawing.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/video/VideoPlayer.h"
#include "tests/tools/ModelWorld.h"

namespace engine {
namespace {

// The camera sees x and y from -5 to 5, on 100 pixels each way, against a blue sky.
class Drawing : public ModelWorld {
protected:
    Drawing() {
        world.screen() = {100, 100};
        sources.Write("models/arm.yaml", R"(
triangles: 1200
lods: [500, 100]
shapes: [{joint: Arm, shapes: [{ball: 1, at: [3, 0, 0], color: "#ff8000", glow: true}]}]
clips: {Idle: {Arm: {turn: [0, 0, 90]}}})");
    }

    Camera& AddCamera() {
        return Make(R"({"name": "It", "position": [0, 0, -20], "Camera": {"orthographic": true, "sky": "#0000ff"}})")
            ->Need<Camera>();
    }
    Vec3 ColorAt(float x, float y) {
        // Rows run downwards from the top, with four bytes to a pixel. The point (3, 0) is row 50,
        // column 80, so pixel 5080. Coordinates must stay inside the view: x = 5 would already
        // fall into the next row.
        const size_t pixel = static_cast<int>(50 - y * 10) * 100 + static_cast<int>(50 + x * 10);
        const std::vector<uint8_t> pixels = renderer.Capture();
        return Vec3(pixels[pixel * 4], pixels[pixel * 4 + 1], pixels[pixel * 4 + 2]);
    }

    const Vec3 kOrange{255, 128, 0}, kSky{0, 0, 255};
    Renderer& renderer = world.Get<Renderer>();
};

TEST_F(Drawing, AModelKeepsItsSideItsColourAndItsClipsTurn) {
    Build();
    AddCamera();
    for (const char* exposed : {"false", "true"}) {
        Object* arm = Make(fmt::format(
            R"({{"name": "It", "ModelRenderer": {{"model": "arm", "exposeBones": {}}}, "Animator": {{}}}})", exposed));
        // No frame has run yet, so the ball is still at x = 3. After one frame the clip's quarter
        // turn has carried it to y = 3.
        EXPECT_TRUE(Near(ColorAt(3, 0), kOrange, 3));
        EXPECT_TRUE(Near(ColorAt(-3, 0), kSky));
        Frames(1);
        EXPECT_TRUE(Near(ColorAt(0, 3), kOrange, 3));
        EXPECT_TRUE(Near(ColorAt(3, 0), kSky));
        // Hidden, so that the next round sees its own model alone.
        arm->SetActive(false);
    }
}

TEST_F(Drawing, AContourSurroundsAModelWithoutCoveringIt) {
    Build();
    AddCamera();
    Make(R"({"name": "It", "ModelRenderer": {"model": "arm", "contour": 0.5}})");
    EXPECT_TRUE(Near(ColorAt(3, 0), kOrange, 3));
    // The ball ends at x = 4 and the contour at 4.5. Orange has a length of about 285 and the sky
    // 255, so a value below 150 is neither.
    EXPECT_LT(Length(ColorAt(4.25f, 0)), 150);
    EXPECT_TRUE(Near(ColorAt(4.8f, 0), kSky));
}

TEST_F(Drawing, ACrowdSharesDrawsAndStaysWithinTheTriangleBudget) {
    Build();
    AddCamera();
    const Prefab copy =
        WriteTemplate("copy", R"({"name": "It", "scale": 0.3, "ModelRenderer": {"model": "arm"}, "Animator": {}})");
    // Far outside the view, so it must add nothing to the count.
    world.Instantiate(copy, {100, 0, 0});
    renderer.Draw();
    EXPECT_EQ(renderer.stats().triangles, 2) << "only the sky is in view";

    for (int i = 0; i < 160; ++i) world.Instantiate(copy);
    renderer.Draw();
    EXPECT_EQ(renderer.stats().drawCalls, 3);
    // At full detail 160 copies would take 192,000 triangles, and 80,000 at the 500 level, so some
    // must be drawn at a coarser level still.
    EXPECT_THAT(renderer.stats().triangles, testing::AllOf(testing::Gt(50'000), testing::Lt(60'000)));
}

TEST_F(Drawing, ManyDifferentModelsAreMergedWithoutChangingThePicture) {
    constexpr int kKinds = 100;
    for (int i = 0; i < kKinds; ++i) sources.Write(fmt::format("models/m{}.yaml", i), "shapes: [{box: 1, glow: true}]");
    Build();
    AddCamera();
    for (int i = 0; i < kKinds; ++i) {
        Make(fmt::format(
            R"({{"name": "It", "position": [{}, {}, 0], "ModelRenderer": {{"model": "m{}", "color": "#ff8000"}}}})",
            i % 10 - 4.5, i / 10 - 4.5, i));
    }
    for (float at : {-4.5f, -0.5f, 4.5f}) EXPECT_TRUE(Near(ColorAt(at, at), kOrange, 3));
    // The count is that of the last capture above; one draw for each model would make at least
    // 100.
    EXPECT_LT(renderer.stats().drawCalls, 50);
}

TEST_F(Drawing, ScreenPointsAndRaysAgreeInBothKindsOfCamera) {
    Camera& camera = AddCamera();
    // The top left corner, one unit ahead of a camera at z = -20.
    EXPECT_TRUE(Near(camera.ViewportToWorldPoint({0, 1, 1}), {-5, 5, -19}));
    // A turned camera brings out mistakes that a view along the axes would hide.
    camera.object().SetRotation(Euler(20, 10, 0));
    for (bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        const Vec3 point{4, -3, 2};
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_TRUE(Near(camera.ScreenToWorldPoint(onScreen), point));
        const Ray ray = camera.ScreenPointToRay(onScreen);
        // Going the point's distance along the ray must end at the point, which also needs a
        // direction of length one.
        EXPECT_TRUE(Near(ray.origin + ray.direction * Distance(ray.origin, point), point));
    }
}

TEST_F(Drawing, ABrokenModelIsAnErrorThatNamesItsFile) {
    Build();
    const std::string good = world.resources().Read("models/arm.glb");
    std::string overlong = good;
    // Only the first digit is overwritten, so the file keeps its length and just the number is
    // wrong. The joint below is changed in the same way.
    overlong.replace(overlong.find("\"count\":"), 9, "\"count\":9");
    std::string wrongNode = good;
    wrongNode.replace(wrongNode.find("\"joints\":["), 11, "\"joints\":[9");
    for (const std::string& bytes : {std::string(), good.substr(0, good.size() / 2), overlong, wrongNode}) {
        // Written straight into the built content, past the builder. The same name serves every
        // round, so a failed load must not be remembered.
        content.Write("models/bad.glb", bytes);
        EXPECT_FALSE(world.resources().TryLoad<Model>("bad"));
        EXPECT_THAT(TakeWarnings(), testing::StartsWith("models/bad.glb: "));
    }
}

TEST_F(Drawing, AFilmIsShotPlayedPausedAndEnds) {
    sources.Write("films/shots/blue.yaml", "[{name: Camera, Camera: {sky: '#0000ff'}}]");
    sources.Write("films/shots/orange.yaml", "[{name: Camera, Camera: {sky: '#ff8000'}}]");
    sources.Write("films/two.yaml",
                  "{size: 32, rate: 10, shots: [{scene: blue, until: 1}, {scene: orange, until: 2}]}");
    Build();
    auto* player = Make(R"({"name": "It", "RectTransform": {}, "Canvas": {}, "children": [
        {"name": "Film", "RectTransform": {"anchor": "stretch"}, "VideoPlayer": {"film": "two"}}]})")
                       ->GetInChildren<VideoPlayer>();
    // The film has to run although the game's time stands still.
    world.time().scale = 0;
    player->Play();
    // 0.8 seconds is within the blue shot. The pause must not count, so the next second leads to
    // 1.8, in the orange shot, and 0.3 more passes the end at 2.
    Wait(0.8f);
    player->Pause();
    Wait(2);
    EXPECT_TRUE(Near(ColorAt(0, 0), kSky, 8));
    player->Play();
    Wait(1);
    EXPECT_TRUE(Near(ColorAt(0, 0), kOrange, 8));
    EXPECT_FALSE(player->HasEnded());
    Wait(0.3f);
    EXPECT_TRUE(player->HasEnded());

    content.Write("films/bad.ogv", "no film");
    EXPECT_FALSE(world.resources().TryLoad<Film>("bad"));
    EXPECT_THAT(TakeWarnings(), testing::StartsWith("films/bad.ogv: "));
}

}  // namespace
}  // namespace engine
