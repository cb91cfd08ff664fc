/*
 * Turns UTF-8 text into glyphs with pen positions in ems, and into words after which a line may
 * break. The text becomes UTF-16 and is split into runs, HarfBuzz shapes each run, and the
 * constructor walks the glyphs and ICU's line breaks side by side to fill glyphs_ and words_. Run
 * bounds, clusters and breaks are all indices into the same UTF-16 string, so they can be
 * compared. Wrap only measures the stored words, so a new width needs no new shaping.
 */
#include "engine/ui/text/ShapedText.h"

#include <hb.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <memory>

#include "engine/ui/text/Typeface.h"

namespace engine {
namespace {

// Letters are drawn bolder than the fonts make them, so they need a little more air.
constexpr float kTracking = 0.015f;

// A stretch of UTF-16 units in one typeface and script.
struct Run {
    int begin = 0;
    int end = 0;
    const Typeface* typeface = nullptr;
    UScriptCode script = USCRIPT_COMMON;
};

struct RawGlyph {
    ShapedText::Glyph glyph;
    int cluster = 0;
    float end = 0;
};

UScriptCode ScriptOf(UChar32 character) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(character, &status);
}

bool IsNeutral(UScriptCode script) { return script == USCRIPT_COMMON || script == USCRIPT_INHERITED; }

bool IsInvisible(UChar32 character) {
    return u_iscntrl(character) || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

icu::UnicodeString ToUtf16(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// A word takes one typeface when some family has all its letters, so that an accented letter does not stand out.
const Typeface* TypefaceForWord(const icu::UnicodeString& text, int begin, std::span<const std::string> families) {
    const UScriptCode script = ScriptOf(text.char32At(begin));
    for (const std::string& family : families) {
        const Typeface* typeface = Typeface::Find(family);
        if (!typeface) continue;
        int at = begin;
        const auto inWord = [&] { return at < text.length() && ScriptOf(text.char32At(at)) == script; };
        while (inWord() && typeface->Covers(text.char32At(at))) at = text.moveIndex32(at, 1);
        if (!inWord()) return typeface;
    }
    // No family has the whole word, so this character gets the first that has it, and
    // SplitIntoRuns asks again at the first letter which that typeface lacks.
    return TypefaceFor(text.char32At(begin), families);
}

std::vector<Run> SplitIntoRuns(const icu::UnicodeString& text, std::span<const std::string> families) {
    std::vector<Run> runs;
    UScriptCode previous = USCRIPT_COMMON;
    for (int at = 0; at < text.length();) {
        const UChar32 character = text.char32At(at);
        const UScriptCode script = ScriptOf(character);
        const int next = text.moveIndex32(at, 1);
        const Typeface* current = runs.empty() ? nullptr : runs.back().typeface;
        // A combining mark belongs to whatever precedes it; common characters such as spaces and
        // digits continue no word.
        const bool continuesWord = script == USCRIPT_INHERITED || (script == previous && script != USCRIPT_COMMON);

        const Typeface* typeface = nullptr;
        if (IsInvisible(character) || (continuesWord && current && current->Covers(character))) {
            typeface = current;
        } else {
            typeface = IsNeutral(script) ? TypefaceFor(character, families) : TypefaceForWord(text, at, families);
        }
        // When no family has the character, the typeface of the space stands in. That may be null
        // too, and Shape skips such a run.
        if (!typeface) typeface = TypefaceFor(U' ', families);

        if (!runs.empty() && typeface == current &&
            (IsNeutral(script) || IsNeutral(runs.back().script) || script == runs.back().script)) {
            runs.back().end = next;
            // In "(abc" the bracket opens a common run, which turns Latin at the a if the typeface
            // is the same, instead of being split.
            if (!IsNeutral(script)) runs.back().script = script;
        } else {
            runs.push_back({at, next, typeface, script});
        }
        // A mark is passed over, so the letter after it still continues the word.
        if (script != USCRIPT_INHERITED) previous = script;
        at = next;
    }
    return runs;
}

std::vector<RawGlyph> Shape(const icu::UnicodeString& text, std::span<const std::string> families) {
    constexpr float kEmsPerUnit = 1.0f / Typeface::kShapingEm;
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    std::vector<RawGlyph> glyphs;
    float pen = 0;
    for (const Run& run : SplitIntoRuns(text, families)) {
        if (!run.typeface) continue;
        hb_buffer_clear_contents(buffer.get());
        // Giving the whole text lets HarfBuzz see the characters around the run and number
        // clusters from the start of the text.
        hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t*>(text.getBuffer()), text.length(), run.begin,
                            run.end - run.begin);
        // The guess below fills in only what is unset, so it finds the script and leaves the
        // direction. Left to right keeps the clusters ascending, which the constructor's loop
        // relies on.
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
        hb_buffer_guess_segment_properties(buffer.get());
        // Spaced-out letters would show a ligature up.
        const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        const bool spaced = run.script == USCRIPT_LATIN || IsNeutral(run.script);
        hb_shape(run.typeface->Shaper(), buffer.get(), &noLigatures, spaced ? 1 : 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        for (unsigned i = 0; i < count; ++i) {
            const int cluster = static_cast<int>(infos[i].cluster);
            // Control characters such as a newline get neither a glyph nor an advance; the
            // constructor finds the line end in the text itself.
            if (text[cluster] < u' ') continue;
            const ShapedText::Glyph glyph{run.typeface, infos[i].codepoint, pen + places[i].x_offset * kEmsPerUnit,
                                          places[i].y_offset * kEmsPerUnit};
            pen += places[i].x_advance * kEmsPerUnit;
            if (spaced && places[i].x_advance != 0) pen += kTracking;
            glyphs.push_back({glyph, cluster, pen});
        }
    }
    return glyphs;
}

// One per thread, because it is reused and holds the text being broken. Null when ICU cannot
// create it.
icu::BreakIterator* LineBreaker() {
    thread_local const std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(
            icu::BreakIterator::createLineInstance(icu::Locale("en@lb=strict"), status));
    }();
    return breaker.get();
}

// Korean reads best when it is broken at its spaces only.
bool IsInsideKoreanWord(const icu::UnicodeString& text, int at) {
    // `at` must be at least 1 for the look back. At the end of the text the answer is false, so
    // the last word is always closed.
    return at < text.length() && ScriptOf(text[at]) == USCRIPT_HANGUL && !u_isWhitespace(text[at - 1]);
}

}  // namespace

const Typeface* TypefaceFor(char32_t character, std::span<const std::string> families) {
    for (const std::string& family : families) {
        const Typeface* typeface = Typeface::Find(family);
        if (typeface && typeface->Covers(character)) return typeface;
    }
    return nullptr;
}

std::u32string MissingCharacters(std::string_view text, std::span<const std::string> families) {
    const icu::UnicodeString units = ToUtf16(text);
    std::u32string missing;
    for (int at = 0; at < units.length(); at = units.moveIndex32(at, 1)) {
        const UChar32 character = units.char32At(at);
        if (!IsInvisible(character) && !TypefaceFor(character, families)) missing += static_cast<char32_t>(character);
    }
    return missing;
}

ShapedText::ShapedText(std::string_view text, std::span<const std::string> families) {
    const icu::UnicodeString units = ToUtf16(text);
    const std::vector<RawGlyph> raw = Shape(units, families);
    icu::BreakIterator* breaker = LineBreaker();
    if (!breaker) return;
    breaker->setText(units);

    std::size_t next = 0;
    float pen = 0;
    for (int limit = breaker->next(); limit != icu::BreakIterator::DONE; limit = breaker->next()) {
        // `next` stays put, so the skipped stretch joins the following word.
        if (IsInsideKoreanWord(units, limit)) continue;
        float inkEnd = pen;
        for (; next < raw.size() && raw[next].cluster < limit; ++next) {
            pen = raw[next].end;
            const UChar32 character = units.char32At(raw[next].cluster);
            // A blank moves the pen but is not kept as a glyph, and inkEnd stays before it, so
            // blanks at a line's end take no width.
            if (u_isWhitespace(character)) continue;
            tall_ |= u_isalpha(character) && ScriptOf(character) != USCRIPT_LATIN;
            glyphs_.push_back(raw[next].glyph);
            inkEnd = pen;
        }
        words_.push_back({glyphs_.size(), inkEnd, pen, units[limit - 1] == u'\n'});
    }
}

// The spans point into glyphs_, so the lines must not outlive this object. Text without words
// gives no lines.
std::vector<ShapedText::Line> ShapedText::Wrap(float width) const {
    std::vector<Line> lines;
    std::size_t firstGlyph = 0;
    float start = 0;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const Word& word = words_[i];
        const bool last = i + 1 == words_.size();
        // Looks one word ahead, so a word wider than the whole width still gets a line of its own.
        // With ink ends 2, 5 and 9, ends 2.5, 5.5 and 9, and a width of 5.5, the first line takes
        // two words and is 5 wide; the second starts at 5.5 and is 3.5 wide.
        if (!last && !word.endsLine && words_[i + 1].inkEnd - start <= width) continue;
        lines.push_back(
            {std::span(glyphs_).subspan(firstGlyph, word.glyphEnd - firstGlyph), start, word.inkEnd - start});
        firstGlyph = word.glyphEnd;
        start = word.end;
    }
    return lines;
}

}  // namespace engine
