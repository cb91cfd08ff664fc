#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Typeface;

// The first of the families that is installed and has the character; null when none has.
const Typeface* TypefaceFor(char32_t character, std::span<const std::string> families);

// The characters of a UTF-8 text that none of the families can draw.
std::u32string MissingCharacters(std::string_view text, std::span<const std::string> families);

// A text turned into glyphs and cut into words, the pieces between which a line may break. All lengths are in ems, so
// one shaping serves every size at which the text is tried.
class ShapedText {
public:
    struct Glyph {
        const Typeface* typeface = nullptr;
        std::uint32_t index = 0;
        float x = 0;  // From the start of the whole text, as if it were one line.
        float y = 0;
    };

    struct Line {
        std::span<const Glyph> glyphs;
        float start = 0;  // The x at which the line begins.
        float width = 0;  // Without trailing spaces.
    };

    ShapedText() = default;
    ShapedText(std::string_view text, std::span<const std::string> families);

    // Fills lines up to the width. A word that is wider gets a line of its own and sticks out.
    std::vector<Line> Wrap(float width) const;

    // True when the text has marks stacked above and below its letters, or ideographs, so that lines need more room.
    bool IsTall() const { return tall_; }

private:
    struct Word {
        std::size_t glyphEnd = 0;
        float inkEnd = 0;
        float end = 0;
        bool endsLine = false;
    };

    std::vector<Glyph> glyphs_;
    std::vector<Word> words_;
    bool tall_ = false;
};

}  // namespace engine
