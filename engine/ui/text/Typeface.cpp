/*
 * Finds installed bold typefaces, tells which characters they have, and renders glyphs as distance
 * fields. One TypeCase, built at the first Find, owns the libraries and remembers the result for
 * each family under a lock. A typeface holds its font twice: as a FreeType face for pixels and as
 * a HarfBuzz font for shaping and coverage. Render overwrites the face's one glyph slot, so calls
 * on the same typeface must not overlap.
 */
#include "engine/ui/text/Typeface.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <hb.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace engine {
namespace {

// The libraries' state and every typeface opened so far.
class TypeCase {
public:
    TypeCase() : config_(FcInitLoadConfigAndFonts()) {
        FT_Init_FreeType(&library_);
        const FT_Int spread = Typeface::kFieldSpread;
        // Of FreeType's two field renderers, "bsdf" is the one that starts from a bitmap, as
        // Render does; "sdf" starts from outlines and has a spread of its own.
        FT_Property_Set(library_, "bsdf", "spread", &spread);
    }

    ~TypeCase() {
        // FT_Done_FreeType also frees the faces still open, so the typefaces must go first, or
        // their destructors would free them again.
        opened_.clear();
        FT_Done_FreeType(library_);
        FcConfigDestroy(config_);
    }

    const Typeface* Find(const std::string& family) {
        const std::lock_guard lock(mutex_);
        const auto [entry, isNew] = opened_.try_emplace(family);
        // A family that is not found stays in the map as null, so it is searched for only once.
        if (isNew) entry->second = Locate(family);
        return entry->second.get();
    }

private:
    // Lists rather than matches, because a match would answer a missing family with some other one.
    std::unique_ptr<Typeface> Locate(const std::string& family) {
        FcPattern* pattern =
            FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT, FcTypeInteger, FC_WEIGHT_BOLD,
                           FC_SLANT, FcTypeInteger, FC_SLANT_ROMAN, FC_WIDTH, FcTypeInteger, FC_WIDTH_NORMAL, nullptr);
        FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
        FcFontSet* found = FcFontList(config_, pattern, wanted);
        std::unique_ptr<Typeface> typeface;
        FcChar8* file = nullptr;
        int index = 0;
        if (found && found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
            typeface = Open(reinterpret_cast<const char*>(file), index);
        }
        // The file name belongs to this set, which must therefore outlive the call to Open.
        if (found) FcFontSetDestroy(found);
        FcObjectSetDestroy(wanted);
        FcPatternDestroy(pattern);
        return typeface;
    }

    std::unique_ptr<Typeface> Open(const char* file, int index) {
        FT_Face face = nullptr;
        if (FT_New_Face(library_, file, index, &face) != 0) return nullptr;
        FT_Set_Pixel_Sizes(face, 0, Typeface::kFieldEm);

        // The low half of the index is the face in a collection, the high half a variable font's named instance.
        hb_blob_t* blob = hb_blob_create_from_file(file);
        hb_face_t* tables = hb_face_create(blob, index & 0xffff);
        hb_font_t* shaper = hb_font_create(tables);
        // The font keeps a reference to its face, and the face one to the blob, so only the local
        // references end here.
        hb_face_destroy(tables);
        hb_blob_destroy(blob);
        // The index counts instances from 1, with 0 for none, while HarfBuzz counts from 0:
        // 0x30000 is instance 3 and becomes 2.
        if (const int instance = index >> 16) hb_font_set_var_named_instance(shaper, instance - 1);
        hb_font_set_scale(shaper, Typeface::kShapingEm, Typeface::kShapingEm);
        return std::make_unique<Typeface>(face, shaper);
    }

    std::mutex mutex_;
    FcConfig* config_;
    FT_Library library_ = nullptr;
    std::map<std::string, std::unique_ptr<Typeface>> opened_;
};

}  // namespace

const Typeface* Typeface::Find(const std::string& family) {
    static TypeCase typeCase;
    return typeCase.Find(family);
}

Typeface::~Typeface() {
    hb_font_destroy(shaper_);
    FT_Done_Face(face_);
}

bool Typeface::Covers(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper_, character, &glyph);
}

Typeface::DistanceField Typeface::Render(std::uint32_t glyph) const {
    // Going through a bitmap is many times faster than measuring the outline, and copes with overlapping contours.
    const FT_GlyphSlot slot = face_->glyph;
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0) return {};
    // An empty glyph, such as a space, has nothing to convert. For others the slot now holds a
    // bitmap, which the second rendering replaces with a field that is wider by the spread on each
    // side; sizes and offsets must be read after it.
    if (slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

    DistanceField field{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows), slot->bitmap_left,
                        slot->bitmap_top};
    field.pixels.resize(static_cast<std::size_t>(field.width) * field.height);
    for (int row = 0; row < field.height; ++row) {
        // The slot's rows lie pitch bytes apart, which can be more than the width; the field's
        // rows are packed.
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, field.width, &field.pixels[row * field.width]);
    }
    return field;
}

}  // namespace engine
