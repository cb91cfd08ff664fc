#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

// One installed font family in its bold weight. Typefaces are opened on first use and stay open for the process.
class Typeface {
public:
    // A glyph as distances to its edge: 128 on the edge, 255 at kFieldSpread pixels inside, 0 as far outside.
    struct DistanceField {
        int width = 0;
        int height = 0;
        int left = 0;  // Pixels from the pen to the first column.
        int top = 0;   // Pixels from the baseline up to the first row.
        std::vector<std::uint8_t> pixels;
    };

    static constexpr int kFieldEm = 56;
    static constexpr int kFieldSpread = 12;
    static constexpr int kShapingEm = 1024;

    // Null when the family is not installed.
    static const Typeface* Find(const std::string& family);

    Typeface(FT_FaceRec_* face, hb_font_t* shaper) : face_(face), shaper_(shaper) {}
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    bool Covers(char32_t character) const;
    hb_font_t* Shaper() const { return shaper_; }
    DistanceField Render(std::uint32_t glyph) const;

private:
    FT_FaceRec_* face_;
    hb_font_t* shaper_;
};

}  // namespace engine
