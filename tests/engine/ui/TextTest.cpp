/*
 * Shapes and wraps text in several scripts and checks glyphs, sizes and line counts. Text goes
 * through a chain of font families whose first name cannot be found and has to be passed over. The
 * last test fills a GlyphAtlas until it has no room, then clears it and goes on.
 */
#include <gtest/gtest.h>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextBlock.h"
#include "engine/ui/text/Typeface.h"

namespace engine {
namespace {

const Font kFont{{"No Such Family", "Quicksand", "Noto Sans Thai", "Noto Sans Devanagari", "Noto Sans CJK SC"}};

TEST(Text, EveryScriptFindsItsGlyphsAndFitsItsBox) {
    for (const char* text :
         {"Donaudampfschifffahrtsgesellschaft", "Những viên đường ngọt ngào", "달콤한 각설탕을 모아 보세요",
          "あまい角砂糖を集めて、島を育てよう。", "เก็บน้ำตาลก้อนแสนหวานเพื่อพัฒนาเกาะ", "मीठी शक्कर इकट्ठा करके द्वीप बढ़ाइए"}) {
        TextBlock block;
        block.Set(text, kFont, {.box = {300, 120}, .size = 60});
        EXPECT_LT(block.size(), 60) << text;
        EXPECT_GT(block.size(), 10) << text;
        EXPECT_FALSE(block.glyphs().empty()) << text;
        for (const ShapedText::Glyph& glyph : block.glyphs()) {
            // Index 0 is a font's own sign for a character it lacks.
            EXPECT_NE(glyph.index, 0u) << text;
            EXPECT_TRUE((Rect{{0, 0}, {300, 120}}.Contains({glyph.x, glyph.y}))) << text;
        }
    }
    EXPECT_EQ(MissingCharacters("a\nש", kFont.families), U"ש");
}

TEST(Text, LinesBreakWhereTheLanguageAllows) {
    // Width 0 breaks wherever a break is allowed. "方糖。" then gives two lines and not three,
    // because the full stop may not begin one, and the Thai text breaks between words without a
    // space.
    const struct {
        const char* text;
        float width;
        size_t lines;
    } cases[] = {
        {"one two three", 100, 1}, {"one two three", 0, 3}, {"one\n\ntwo", 100, 3}, {"각설탕을 모아", 0, 2},
        {"方糖。", 0, 2},          {"กินข้าว", 0, 2},         {"", 100, 0},           {"\xff\xfe", 100, 1},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ShapedText(each.text, kFont.families).Wrap(each.width).size(), each.lines) << each.text;
    }
}

TEST(Text, AFullAtlasSaysSoAndCanBeginAgain) {
    const Typeface& ideographs = *Typeface::Find("Noto Sans CJK SC");
    GlyphAtlas atlas;
    atlas.Clear();
    uint32_t glyph = 20000;
    while (atlas.Find(ideographs, glyph).box.Size().x > 0) ++glyph;
    // The loop ended at an empty box, and IsFull confirms that lack of room was the cause.
    EXPECT_TRUE(atlas.IsFull());
    EXPECT_GT(glyph, 20500u);
    atlas.Clear();
    EXPECT_GT(atlas.Find(ideographs, glyph).box.Size().x, 1);
}

}  // namespace
}  // namespace engine
