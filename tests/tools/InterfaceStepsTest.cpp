/*
 * Checks the build steps for sprites and texts, mostly by the errors they give. Sprite sheets are
 * drawn directly from an SVG string with a small palette, while the text cases run the registered
 * steps on a whole miniature project. Expected messages include the file and, where known, the
 * line, so the layout of the test strings matters.
 */
#include <gmock/gmock.h>

#include <span>

#include "tests/engine/TestWorld.h"
#include "tools/content/Builder.h"
#include "tools/content/Yaml.h"
#include "tools/content/sprites/SpriteSheet.h"

namespace builder {
namespace {

using testing::HasSubstr;

std::vector<Drawing> Draw(const std::string& symbols) {
    const SpriteKit kit{ParseYaml(R"({red: [a, "#ff0000", b, c], blue: [a, "#0000ff", b, c]})", "palette"),
                        "<svg></svg>"};
    return DrawSpriteSheet("<svg data-density=\"2\">\n" + symbols + "</svg>", "art.svg", kit);
}

TEST(SpriteSheet, DrawsASymbolInEachOfItsTones) {
    const std::vector<Drawing> drawings = Draw(
        R"(<symbol id="dot" viewBox="0 0 4 2" data-border="1 2 3 4" data-tones="red blue"><path d="M0 0H4V2H0Z" fill="$tone"/></symbol>)");
    ASSERT_EQ(drawings.size(), 2u);
    EXPECT_EQ(drawings[1].name, "dot_blue");
    // Four units wide at density 2. The border is not scaled, but its second and fourth numbers
    // change places.
    EXPECT_EQ(drawings[1].width, 8);
    EXPECT_EQ(drawings[1].border, engine::Vec4(1, 4, 3, 2));
    // The first pixel as red, green, blue and alpha; the tones come in the order in which the
    // symbol names them.
    EXPECT_THAT(std::span(drawings[0].pixels).first(4), testing::ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(std::span(drawings[1].pixels).first(4), testing::ElementsAre(0, 0, 255, 255));
}

TEST(SpriteSheet, FaultsNameFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<symbol id=\"a\" viewBox=\"0 0 4 4\">\n<g fill=\"$red.pale\"/></symbol>", "art.svg:3: unknown colour"},
        {R"(<symbol id="a"></symbol>)", "art.svg:2: a symbol needs"},
        {R"(<symbol id="a" viewBox="0 0 4000 4"></symbol>)", "art.svg:2: a sprite has"},
        {R"(<symbol id="a" viewBox="0 0 4 4"><g></symbol>)", "art.svg: "},
    };
    for (const auto& [symbols, message] : cases) {
        EXPECT_THAT([&] { Draw(symbols); }, testing::ThrowsMessage<engine::ContentError>(HasSubstr(message)));
    }
}

TEST(TextStep, RefusesWhatWouldShowAsAMissingText) {
    const struct {
        const char *file, *text, *error;
    } cases[] = {
        {"texts/EN/more.yaml", "\nyes_: Again", "texts/EN/more.yaml:2: the key yes_ is also in"},
        {"texts/DE/base.yaml", "yes_: Ja", "texts/EN/base.yaml:2: DE lacks the key no_"},
        {"texts/FR/base.yaml", "maybe: Peut-être", "texts/FR/base.yaml:1: EN has no key maybe"},
        {"texts/FR/base.yaml", "no_: いいえ", "texts/FR/base.yaml:1: no packaged font has U+3044"},
        {"scenes/S.yaml", "- name: A\n  LocalizedText: {key: nope}", "scenes/S.yaml:2: unknown text key"},
    };
    for (const auto& each : cases) {
        const engine::TempFolder root;
        root.Write("source/fonts.yaml", "{packaged: [Quicksand], fonts: {}}");
        root.Write("source/texts/languages.yaml", "{original: EN, unfinished: [FR], finished: [DE]}");
        root.Write("source/texts/EN/base.yaml", "yes_: Yes\nno_: No");
        root.Write("source/texts/DE/base.yaml", "yes_: Ja\nno_: Nein");
        // Written last, so that a case can replace one of the files above or add a new one.
        root.Write(std::string("source/") + each.file, each.text);
        Builder builder({root.path() + "/source", root.path() + "/out", root.path() + "/cache"});
        // Other errors may come along, since a case's file can be incomplete in more than one way.
        EXPECT_THAT(builder.Run(RegisteredSteps()).errors, testing::Contains(HasSubstr(each.error)));
    }
}

}  // namespace
}  // namespace builder
