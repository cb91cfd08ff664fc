/*
 * Pins down small conventions that other code builds on: the order of rotations, the rounding of
 * numbers in text, the fallback of settings and the phases of a touch. The tests stand alone and
 * mostly compare a call with a value worked out by hand.
 */
#include "engine/core/Format.h"
#include "tests/engine/TestWorld.h"

namespace engine {
namespace {

TEST(Math, EulerAnglesTurnZThenXThenYAndReadBack) {
    const struct {
        Vec3 angles, from, to;
    } cases[] = {{{0, 135, 0}, {-1, 0, 0}, {0.707f, 0, 0.707f}},
                 {{90, 0, 0}, {0, 0, -56}, {0, 56, 0}},
                 {{0, 0, 90}, {56, 0, 0}, {0, 56, 0}},
                 {{30, 90, 0}, {0, 0, 1}, {0.866f, -0.5f, 0}}};
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Euler(c.angles) * c.from, c.to));
        EXPECT_TRUE(Near(EulerAngles(Euler(c.angles)), c.angles, 0.05f));
    }
    // Angles are read back from 0 to 360, so -30 comes out as 330.
    EXPECT_TRUE(Near(EulerAngles(Euler(-30, -90, -10)), {330, 270, 350}));
    EXPECT_TRUE(Near(EulerAngles(LookRotation({1, -1, 0})), {45, 90, 0}));
}

TEST(Format, NumbersAsText) {
    EXPECT_EQ(FormatGeneral(12.5f), "12.5");
    EXPECT_EQ(FormatGeneral(1.7f - 0.3f), "1.4");
    // Ties round away from zero; rounding to even would give 0.2.
    EXPECT_EQ(FormatFixed(0.25f, 1), "0.3");
    // As a float 1.15 lies just below the tie, yet it must round as it is written.
    EXPECT_EQ(FormatFixed(1.15f, 1), "1.2");
    EXPECT_EQ(FormatFixed(-2.5f, 0), "-3");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(FormatFixed(-0.01f, 1), "0.0");
    EXPECT_EQ(FormatGrouped(-123456), "-123,456");
    EXPECT_EQ(FormatGrouped(1234567), "1,234,567");
}

TEST(Settings, AreSavedAtOnceAndABrokenFileGivesTheDefaults) {
    const TempFolder folder;
    const std::string path = folder.path() + "/settings.json";
    // This object is gone at the end of the statement, so the next one has to read the value from
    // the file.
    Settings(path).Set("MusicVolume", 0.5);
    EXPECT_EQ(Settings(path).GetFloat("MusicVolume", 1), 0.5f);
    // The three cases are text that is cut short, a root that is not a map, and a value of the
    // wrong type.
    for (const char* broken : {"{\"MusicVol", "[1]", "{\"MusicVolume\":\"loud\"}"}) {
        folder.Write("settings.json", broken);
        EXPECT_EQ(Settings(path).GetFloat("MusicVolume", 1), 1);
    }
}

TEST(Input, ATapWithinOneFrameIsSeenToBeginAndToEnd) {
    Input input;
    input.ReportTouch(0, TouchPhase::Began, {1, 2});
    input.ReportTouch(0, TouchPhase::Ended, {1, 2});
    // Both reports arrived before this frame. The start is shown first, the end is held for the
    // next frame, and the touch is dropped in the third.
    input.BeginFrame();
    EXPECT_TRUE(input.PointerPressed());
    input.BeginFrame();
    EXPECT_EQ(input.touches().at(0).phase, TouchPhase::Ended);
    input.BeginFrame();
    EXPECT_TRUE(input.touches().empty());
}

}  // namespace
}  // namespace engine
