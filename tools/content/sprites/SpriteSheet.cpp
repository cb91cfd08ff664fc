/*
 * Turns the symbols of an SVG file into separate bitmaps, one for each symbol and tone. The file
 * is searched as text for its symbol tags, whose attributes give name, size, border, tones and
 * filter. For each bitmap a new document is put together from the file's body with its colours
 * filled in, gradients made from the palette, and the shared shapes, and a single use element
 * shows the wanted symbol. librsvg renders that, and the result is converted to plain RGBA. Errors
 * carry the file, and where possible the line, of the original text.
 */
#include "tools/content/sprites/SpriteSheet.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <iterator>
#include <map>
#include <regex>
#include <sstream>

#include "engine/core/Palette.h"

namespace builder {
namespace {

using engine::Value;
using Attributes = std::map<std::string, std::string>;

// Pixels for each unit of the viewBox, unless the symbol or the root element sets data-density.
constexpr float kDefaultDensity = 0.75f;
// Together with the atlas padding on both sides this must stay within an atlas page, or the sprite
// could never be packed.
constexpr int kMaxSide = 2000;

// Reads words parted by white space and stops at the first that is not a T, without an error.
// "1,2" read as numbers gives only 1, so callers check how many they got.
template <class T>
std::vector<T> Split(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<T>(stream), std::istream_iterator<T>()};
}

// A blank value that fails with the file and line of a place in the text.
Value PlaceOf(const std::string& text, std::size_t offset, const std::string& file) {
    // The line is one more than the number of line breaks before the offset.
    Value place;
    place.SetOrigin({std::make_shared<const std::string>(file),
                     1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'))});
    return place;
}

// Starts from the given attributes and lets those of the tag replace them, which is how a symbol
// overrides its root element. Only values in double quotes are seen.
Attributes ReadTag(const std::string& svg, std::size_t begin, Attributes attributes = {}) {
    static const std::regex kAttribute(R"re(([\w-]+)="([^"]*)")re");
    const std::string tag = svg.substr(begin, svg.find('>', begin) - begin);
    for (std::sregex_iterator match(tag.begin(), tag.end(), kAttribute), end; match != end; ++match) {
        attributes[(*match)[1]] = (*match)[2];
    }
    return attributes;
}

// What stands between the root element's tags, on the lines where it was written.
std::string BodyOf(const std::string& svg, const std::string& file) {
    // If there is no root element, the inner search gives npos and so does the outer one, so one
    // test covers both.
    const std::size_t begin = svg.find('>', svg.find("<svg"));
    const std::size_t end = svg.rfind("</svg>");
    if (begin == std::string::npos || end == std::string::npos) PlaceOf(svg, 0, file).Fail("not an SVG document");
    // As many blank lines are put in front as the removed head had, so that the parser's line
    // numbers agree with the file.
    return std::string(std::count(svg.begin(), svg.begin() + begin, '\n'), '\n') +
           svg.substr(begin + 1, end - begin - 1);
}

// Turns $pink, $pink.dark and the like into colours.
std::string Paint(const std::string& svg, const std::string& file, const Value& palette) {
    // Copies the text between the marks and puts the shade's text in place of each mark. A name
    // runs over lower-case letters and dots, so "$pink.dark;" looks up "pink.dark" and leaves the
    // semicolon.
    std::string painted;
    std::size_t done = 0;
    for (std::size_t mark = svg.find('$'); mark != std::string::npos; mark = svg.find('$', done)) {
        // The minimum turns npos into the end of the text when a name is the last thing in it.
        const std::size_t end = std::min(svg.find_first_not_of("abcdefghijklmnopqrstuvwxyz.", mark + 1), svg.size());
        const std::string name = svg.substr(mark + 1, end - mark - 1);
        const Value* shade = engine::Palette::Shade(palette, name);
        if (!shade) PlaceOf(svg, mark, file).Fail("unknown colour $" + name);
        painted.append(svg, done, mark - done);
        painted += shade->AsText();
        done = end;
    }
    return painted.append(svg, done);
}

// Each tone is also a gradient of its own name, from light at the top to its base shade.
std::string Gradients(const Value& palette) {
    // Each palette entry needs at least two shades, the light one first and the base second; the
    // base is reached at 70% of the height. DrawSpriteSheet adds an entry called tone beforehand,
    // so a gradient of that id exists too and follows the chosen tone.
    std::string gradients;
    for (const auto& [name, shades] : palette.Members()) {
        gradients += fmt::format(R"(<linearGradient id="{}" x2="0" y2="1"><stop stop-color="{}"/>)"
                                 R"(<stop offset=".7" stop-color="{}"/></linearGradient>)",
                                 name, shades.Items().at(0).AsText(), shades.Items().at(1).AsText());
    }
    return gradients;
}

// Needs the width and height from Measure, and appends to the pixels, which must still be empty.
// An error is only remembered at first, so that the handle and the surface are released before it
// is thrown.
void Rasterise(const std::string& document, const std::string& file, Drawing& drawing) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, drawing.width, drawing.height);
    if (handle) {
        cairo_t* pen = cairo_create(surface);
        const RsvgRectangle whole{0, 0, static_cast<double>(drawing.width), static_cast<double>(drawing.height)};
        rsvg_handle_render_document(handle, pen, &whole, &error);
        cairo_destroy(pen);
        g_object_unref(handle);
    }
    // Cairo requires a flush before its pixels are read directly.
    cairo_surface_flush(surface);
    const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    // Rows of this format are exactly four bytes a pixel wide, so the surface can be read as one
    // run.
    for (int i = 0; i < drawing.width * drawing.height; ++i) {
        const std::uint32_t alpha = argb[i] >> 24;
        for (const int shift : {16, 8, 0}) {
            // Cairo stores colours multiplied by alpha, and this divides it out again: 64 at alpha
            // 128 becomes 64 * 255 / 128 = 127. A transparent pixel would divide by zero and is
            // written as black.
            drawing.pixels.push_back(alpha == 0 ? 0 : std::min(255u, ((argb[i] >> shift) & 0xff) * 255 / alpha));
        }
        drawing.pixels.push_back(alpha);
    }
    cairo_surface_destroy(surface);
    if (error) {
        // The message belongs to the error and must be copied before that is freed.
        const std::string message = error->message;
        g_error_free(error);
        throw engine::ContentError(file + ": " + message);
    }
}

// Written as one number, or as left, top, right and bottom.
engine::Vec4 ReadBorder(const std::string& text, const Value& place) {
    const std::vector<float> sides = Split<float>(text);
    // No number means no border, and one number holds for all four sides.
    if (sides.size() <= 1) return engine::Vec4(sides.empty() ? 0 : sides[0]);
    if (sides.size() != 4) place.Fail("data-border takes one number or four");
    // Reordered to left, bottom, right, top, as Drawing keeps them: "1 2 3 4" becomes 1, 4, 3, 2.
    return {sides[0], sides[3], sides[2], sides[1]};
}

// Takes the attributes by reference to non-const because looking up a missing one adds it as
// blank. A blank density or border then falls back to its default.
Drawing Measure(Attributes& symbol, const Value& place) {
    const std::vector<float> box = Split<float>(symbol["viewBox"]);
    if (symbol["id"].empty() || box.size() != 4) place.Fail("a symbol needs an id and a viewBox");
    const std::vector<float> density = Split<float>(symbol["data-density"]);
    Drawing drawing{symbol["id"], place.origin(), {box[2], box[3]}, ReadBorder(symbol["data-border"], place)};
    // A viewBox of 33 by 20 at density 0.75 gives 24.75 by 15, rounded up to 25 by 15. Each side
    // is rounded alone, so the shape may change slightly, and the document is rendered without
    // keeping its aspect ratio in order to fill every pixel.
    const engine::Vec2 pixels = glm::ceil(drawing.size * (density.empty() ? kDefaultDensity : density[0]));
    if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > kMaxSide) {
        place.Fail(fmt::format("a sprite has from 1 to {} pixels a side; change its data-density", kMaxSide));
    }
    drawing.width = static_cast<int>(pixels.x);
    drawing.height = static_cast<int>(pixels.y);
    return drawing;
}

}  // namespace

std::vector<Drawing> DrawSpriteSheet(const std::string& svg, const std::string& file, const SpriteKit& kit) {
    const std::string body = BodyOf(svg, file);
    // Painted once with the kit's own palette, before a tone is chosen, so its $ colours are the
    // same in every sprite.
    const std::string shared = Paint(BodyOf(kit.shared, "sprites/shared.svg"), "sprites/shared.svg", kit.palette);
    // Attributes on the root element, such as data-density or data-tones, hold for each symbol
    // that does not set its own. BodyOf has already made sure that there is a root element.
    const Attributes defaults = ReadTag(svg, svg.find("<svg"));

    std::vector<Drawing> drawings;
    for (std::size_t at = svg.find("<symbol"); at != std::string::npos; at = svg.find("<symbol", at + 1)) {
        const Value place = PlaceOf(svg, at, file);
        Attributes symbol = ReadTag(svg, at, defaults);
        std::vector<std::string> tones = Split<std::string>(symbol["data-tones"]);
        // Without tones the list gets one blank entry, so that the loop below still draws the
        // symbol once.
        if (tones.empty()) tones.emplace_back();
        const std::string filter = symbol["data-filter"].empty() ? "none" : "url(#" + symbol["data-filter"] + ")";

        for (const std::string& tone : tones) {
            Drawing drawing = Measure(symbol, place);
            Value palette = kit.palette;
            if (!tone.empty() && !palette.Has(tone)) place.Fail("unknown tone " + tone);
            // Lets the file write $tone for whichever tone is being drawn. A symbol without tones
            // gets the first one in the palette.
            palette.Set("tone", tone.empty() ? kit.palette.Members().at(0).second : kit.palette[tone]);
            // A symbol "gem" with the tones "pink blue" yields gem_pink and gem_blue. Only the
            // sprite's name changes; the use element still refers to the plain id.
            if (!tone.empty()) drawing.name += "_" + tone;
            // The file's own text comes first, so that a syntax error is reported with its true line.
            Rasterise(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" )"
                                  R"(preserveAspectRatio="none"><defs>{2}{3}{4}</defs>)"
                                  R"(<g filter="{5}"><use href="#{6}" width="{0}" height="{1}"/></g></svg>)",
                                  drawing.size.x, drawing.size.y, Paint(body, file, palette), Gradients(palette),
                                  shared, filter, symbol["id"]),
                      file, drawing);
            drawings.push_back(std::move(drawing));
        }
    }
    return drawings;
}

}  // namespace builder
