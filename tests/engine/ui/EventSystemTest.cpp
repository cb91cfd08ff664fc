/*
 * Sends touches and hit tests to canvases built from JSON and checks which element takes them.
 * Touch reports one phase and runs a frame, Stroke joins three phases into a gesture, and HitAt
 * asks for the topmost taker without touching. Positions are offsets from kMiddle, the middle of
 * the screen. Clicks add up over a whole test, so later checks compare with the running total.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/engine/TestWorld.h"

namespace engine {
namespace {

const Vec2 kMiddle{720, 1280};

class EventSystemTest : public WorldTest {
protected:
    void Touch(TouchPhase phase, Vec2 offset, int finger = 0) {
        world.input().ReportTouch(finger, phase, kMiddle + offset);
        Frames(1);
    }
    void Stroke(Vec2 from, Vec2 to) {
        Touch(TouchPhase::Began, from);
        Touch(TouchPhase::Moved, to);
        Touch(TouchPhase::Ended, to);
    }
    std::string HitAt(Vec2 offset) {
        const Object* hit = world.Get<EventSystem>().HitTest(kMiddle + offset);
        return hit ? hit->name() : "";
    }
    Button& CountClicks(std::string_view name) {
        Button& button = world.Need(name)->Need<Button>();
        button.onClick.Add([this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(EventSystemTest, TheTopmostElementThatTakesATouchGetsIt) {
    Make(
        R"({"name": "High", "Canvas": {"order": 1}, "children": [{"name": "Over", "rect": {"at": [90, 0]}, "Button": {}}]})");
    Make(R"({"name": "Low", "Canvas": {}, "children": [
        {"name": "Panel", "rect": {"size": 1000}, "Image": {"blocks": true}},
        {"name": "Outer", "CanvasGroup": {}, "children": [
            {"name": "Plain", "rect": {}, "Button": {}},
            {"name": "Exempt", "rect": {"at": [0, 200]}, "Button": {}, "CanvasGroup": {}}]},
        {"name": "Window", "rect": {"at": [0, -300]}, "Clip": {}, "children": [{"name": "Wide", "rect": {"size": [600, 100]}, "Button": {}}]},
        {"name": "Flat", "scale": 0, "rect": {"size": 2000}, "Button": {}},
        {"name": "Decoration", "rect": {"size": 2000}, "Image": {}}]})");
    EXPECT_EQ(HitAt({0, 0}), "Plain");
    // Plain reaches from -50 to 50 and Over from 40 to 140, so both lie here. The canvas of higher
    // order wins although it was made first.
    EXPECT_EQ(HitAt({45, 0}), "Over");
    EXPECT_EQ(HitAt({0, -300}), "Wide");
    // Wide itself reaches to 300, but its parent Window clips it at 50, so the hit falls through
    // to Panel.
    EXPECT_EQ(HitAt({200, -300}), "Panel");
    // Panel ends at 500. Flat is scaled to nothing and Decoration does not block, so neither takes
    // the hit.
    EXPECT_EQ(HitAt({600, 0}), "");

    world.Need("Outer")->Need<CanvasGroup>().takesTouches = false;
    EXPECT_EQ(HitAt({0, 0}), "Panel");
    // Exempt has a CanvasGroup of its own, so switching off the outer one does not reach it.
    EXPECT_EQ(HitAt({0, 200}), "Exempt");
}

TEST_F(EventSystemTest, AClickBeginsAndEndsOnAButtonThatIsSwitchedOn) {
    Make(R"({"name": "Canvas", "Canvas": {}, "children": [{"name": "B", "rect": {}, "Button": {}}]})");
    Button& button = CountClicks("B");
    Stroke({0, 0}, {40, 0});
    EXPECT_EQ(clicks, 1);
    // Leaving the button before the end gives no click, and neither does entering it after the
    // beginning.
    Stroke({0, 0}, {200, 0});
    Stroke({200, 0}, {0, 0});
    button.interactable = false;
    Stroke({0, 0}, {0, 0});
    button.interactable = true;
    button.SetEnabled(false);
    Stroke({0, 0}, {0, 0});
    EXPECT_EQ(clicks, 1);

    button.SetEnabled(true);
    Touch(TouchPhase::Began, {0, 0});
    button.object().Destroy();
    Frames(1);
    // The button went away between the beginning and the end of this touch, so the end must pass
    // without a click.
    Touch(TouchPhase::Ended, {0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, OneFingerClicksWhileAnotherDrags) {
    Make(R"({"name": "Canvas", "Canvas": {}, "children": [{"name": "B", "rect": {"at": [0, 500]}, "Button": {}},
        {"name": "S", "rect": {"size": [400, 100]}, "Slider": {}}]})");
    CountClicks("B");
    const Slider& slider = world.Need("S")->Need<Slider>();
    Touch(TouchPhase::Began, {-100, 0});
    // The slider reaches from -200 to 200, and -100 is a quarter of the way.
    EXPECT_FLOAT_EQ(slider.value, 0.25f);
    Touch(TouchPhase::Began, {0, 500}, 1);
    Touch(TouchPhase::Ended, {0, 500}, 1);
    Touch(TouchPhase::Moved, {600, 300});
    EXPECT_EQ(clicks, 1);
    // The first finger keeps the slider even far outside it, and the value stops at its upper end.
    EXPECT_EQ(slider.value, 1);
}

TEST_F(EventSystemTest, AListScrollsInsteadOfClickingGlidesAndStaysWithinItsEnds) {
    Make(R"({"name": "Canvas", "Canvas": {}, "children": [
        {"name": "List", "rect": {"size": 600}, "ScrollView": {"content": "Content"}, "children": [
            {"name": "Content", "rect": {"anchor": "stretch-top", "size": 1600}, "Button": {}}]}]})");
    CountClicks("Content");
    const RectTransform& list = world.Need("Content")->Need<RectTransform>();
    Stroke({0, 0}, {0, 10});
    EXPECT_EQ(clicks, 1);

    Stroke({0, 0}, {0, 60});
    EXPECT_EQ(clicks, 1);
    Wait(1);
    // The finger moved the list by only 60 in this stroke, so the rest is gliding.
    EXPECT_GT(list.AnchoredPosition().y, 150);

    // Content of 1600 in a view of 600 leaves 1000 to scroll. The first pair is spelled out
    // because the loop cannot deduce a type from bare braces.
    for (const auto& [pull, end] : {std::pair(2000.0f, 1000.0f), {-3000.0f, 0.0f}}) {
        Stroke({0, 0}, {0, pull});
        Wait(2);
        EXPECT_NEAR(list.AnchoredPosition().y, end, 0.01f);
    }
}

}  // namespace
}  // namespace engine
