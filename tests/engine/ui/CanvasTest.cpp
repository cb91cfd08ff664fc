/*
 * Lays out elements described in JSON and compares their centers, sizes and draw batches with
 * numbers worked out by hand. Most of these rest on a canvas of 1440 by 2560 units with the origin
 * at the bottom left and y going up. RectOf, Center and Size look elements up by name, so a test
 * with several cases switches the old canvas off before it makes the next.
 */
#include <fmt/core.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/TestWorld.h"

namespace engine {
namespace {

class CanvasTest : public WorldTest {
protected:
    // The root comes out as "Canvas(Clone)", while the children keep the names they are given.
    // Doubled braces are literal ones to fmt.
    Object* MakeCanvas(std::string_view children, std::string_view fields = "{}") {
        return Make(fmt::format(R"({{"name": "Canvas", "Canvas": {}, "children": [{}]}})", fields, children));
    }
    RectTransform& RectOf(std::string_view name) { return world.Need(name)->Need<RectTransform>(); }
    Vec3 Center(std::string_view name) { return {RectOf(name).ScreenCenter(), 0}; }
    Vec3 Size(std::string_view name) { return {RectOf(name).Size(), 0}; }
    void Resize(int width, int height) {
        world.screen().pixelWidth = width;
        world.screen().pixelHeight = height;
        Frames(1);
    }
};

TEST_F(CanvasTest, RectsStandWhereTheirAnchorsSay) {
    // Without a pivot an element hangs by its anchor: the first center is 40 + 300 / 2 = 190
    // across and 2560 - 90 - 130 / 2 = 2405 up. Margins run left, top, right, bottom, so the third
    // is 1440 - 10 - 30 = 1400 wide, and its size of 7 has no effect on stretched sides.
    const struct {
        const char* rect;
        Vec3 center, size;
    } cases[] = {
        {R"({"anchor": "top-left", "at": [40, -90], "size": [300, 130]})", {190, 2405, 0}, {300, 130, 0}},
        {R"({"anchor": "bottom-right", "pivot": "center", "size": 50})", {1440, 0, 0}, {50, 50, 0}},
        {R"({"anchor": "stretch", "margin": [10, 20, 30, 40], "size": 7})", {710, 1290, 0}, {1400, 2500, 0}},
        {R"({"anchor": "stretch-top", "margin": [100, 0], "at": [0, -10], "size": 80})", {720, 2510, 0}, {1240, 80, 0}},
        {R"({"anchor": [0, 0, 0.5, 0.25], "pivot": [1, 0]})", {360, 320, 0}, {720, 640, 0}},
    };
    for (const auto& each : cases) {
        Object* canvas = MakeCanvas(fmt::format(R"({{"name": "A", "rect": {}}})", each.rect));
        EXPECT_TRUE(Near(Center("A"), each.center)) << each.rect;
        EXPECT_TRUE(Near(Size("A"), each.size)) << each.rect;
        canvas->SetActive(false);
    }
}

TEST_F(CanvasTest, ScalingDecidesTheSizeInReferenceUnits) {
    // "fit" takes the smaller ratio of screen to reference. At 900 by 1200 the ratios are 0.625
    // and 0.46875, so the width becomes 900 / 0.46875 = 1920. At 900 by 2100 the width decides,
    // and the height becomes 2100 / 0.625 = 3360.
    const struct {
        const char* scaling;
        int width, height;
        Vec3 size;
    } cases[] = {
        {"fit", 900, 2100, {1440, 3360, 0}},
        {"fit", 900, 1200, {1920, 2560, 0}},
        {"width", 900, 1200, {1440, 1920, 0}},
        {"height", 800, 2000, {1024, 2560, 0}},
    };
    for (const auto& each : cases) {
        Object* canvas = MakeCanvas(R"({"name": "Corner", "rect": {"anchor": "top-right", "size": 0}})",
                                    fmt::format(R"({{"scaling": "{}"}})", each.scaling));
        Resize(each.width, each.height);
        EXPECT_TRUE(Near(Size("Canvas(Clone)"), each.size, 0.01f)) << each.scaling;
        EXPECT_TRUE(Near(world.Need("Corner")->Position(), {world.screen().Size(), 0}, 0.01f)) << each.scaling;
        canvas->SetActive(false);
    }
}

TEST_F(CanvasTest, AnchoredAndWorldPositionsAreOne) {
    Object* canvas = MakeCanvas(R"({"name": "A", "active": false, "rect": {"anchor": "top-left"}})");
    Object* element = canvas->Child("A");
    RectTransform& rect = element->Need<RectTransform>();
    element->SetPosition({100, 2500, 0});
    element->SetActive(true);
    // The anchor is the corner at (0, 2560), and 2500 lies 60 below it.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(100, -60));

    element->SetParent(nullptr);
    element->SetParent(canvas);
    EXPECT_TRUE(Near(element->Position(), {100, 2500, 0}));
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(100, -60));

    Object* loose = Make(R"({"name": "B", "rect": {"anchor": "stretch-bottom", "at": [0, 30]}})");
    // With false the element keeps its rect instead of its place in the world. Its center is 30 +
    // 100 / 2 = 80 up, 100 being the height when no size is given.
    loose->SetParent(canvas, false);
    EXPECT_TRUE(Near(Center("B(Clone)"), {720, 80, 0}));
    EXPECT_EQ(RectOf("B(Clone)").Size().x, 1440);
}

TEST_F(CanvasTest, ACamerasCanvasStandsInTheWorld) {
    Make(R"({"name": "Camera", "position": [3, 0, -10], "Camera": {"orthographic": true}, "children": [
        {"name": "Canvas", "Canvas": {"camera": "..", "distance": 12}, "children": [
            {"name": "Top", "rect": {"anchor": "top", "size": 0}}]}]})");
    // The canvas stands 12 in front of the camera, at z = -10 + 12 = 2, and its top edge is half
    // the view's height above the camera, here 5.
    EXPECT_TRUE(Near(world.Need("Top")->Position(), {3, 5, 2}));
    EXPECT_TRUE(Near(Center("Top"), {720, 2560, 0}, 0.1f));
}

TEST_F(CanvasTest, LayoutsPlaceTheirLivingChildrenAndFitAroundThem) {
    MakeCanvas(R"({"name": "List", "rect": {"anchor": "top-left", "size": [500, 10]},
        "Layout": {"flow": "column", "spacing": 10, "padding": 20, "fit": true, "stretch": true}, "children": [
        {"name": "Gone", "rect": {}}, {"name": "Hidden", "active": false, "rect": {}}, {"name": "Free", "rect": {"free": true}},
        {"name": "Grid", "rect": {}, "Layout": {"flow": "grid", "cell": [200, 50], "spacing": 20, "fit": true},
         "children": [{"name": "G1", "rect": {}}, {"name": "G2", "rect": {}}, {"name": "G3", "rect": {}}]},
        {"name": "Row", "rect": {}, "Layout": {"flow": "row", "align": "right"},
         "children": [{"name": "R1", "rect": {"size": 60}}, {"name": "R2", "rect": {"size": 40}}]}]})");
    world.Need("Gone")->Destroy();
    // Inside its padding the list is 460 wide. Two cells and their gap take 420, and the spare 40
    // is split between both sides, so G2 is centered at 20 + 20 + 200 + 20 + 100 = 360. Gone takes
    // no room although no frame has passed since Destroy.
    EXPECT_TRUE(Near(Center("G2"), {360, 2515, 0}));
    EXPECT_TRUE(Near(Center("G3"), {140, 2445, 0}));
    EXPECT_TRUE(Near(Center("R1"), {410, 2360, 0}));
    // Padding 20, two grid rows with their gap 120, spacing 10, Row 100 and padding 20 make 270.
    EXPECT_TRUE(Near(Size("List"), {500, 270, 0}));
}

TEST_F(CanvasTest, PicturesShareADrawUnlessAnotherLiesBetweenThem) {
    const auto first = std::make_shared<Texture>(), second = std::make_shared<Texture>();
    first->width = first->height = second->width = second->height = 4;
    MakeCanvas(R"({"name": "A", "rect": {}, "Image": {}}, {"name": "B", "rect": {}, "Image": {}},
        {"name": "C", "rect": {"at": [500, 0]}, "Image": {}}, {"name": "Away", "rect": {"at": [5000, 0]}, "Image": {}})");
    for (const char* name : {"A", "C", "Away"}) world.Need(name)->Need<Image>().texture = first;
    world.Need("B")->Need<Image>().texture = second;
    const auto quadsOfBatches = [&] {
        std::vector<FlatList> lists;
        world.Get<CanvasSystem>().CollectFlats(lists);
        std::vector<uint32_t> quads;
        for (const FlatBatch& batch : lists.at(0).batches) quads.push_back(batch.vertexCount / 4);
        return quads;
    };
    // C has A's texture and does not touch B, so it can be drawn together with A. Away lies off
    // the screen and adds no quad.
    EXPECT_EQ(quadsOfBatches(), (std::vector<uint32_t>{2, 1}));
    RectOf("C").SetAnchoredPosition({20, 0});
    // Now C overlaps B and has to be drawn after it, which splits it from A.
    EXPECT_EQ(quadsOfBatches(), (std::vector<uint32_t>{1, 1, 1}));
}

}  // namespace
}  // namespace engine
