// Each folder below sprites/ becomes an atlas: PNG pages and an index of the sprites on them.

#include <fmt/format.h>
#include <stb/stb_rect_pack.h>

#include <set>

#include "engine/render/Texture.h"
#include "tools/content/JobContext.h"
#include "tools/content/Step.h"
#include "tools/content/sprites/SpriteSheet.h"

namespace builder {
namespace {

using engine::Value;

constexpr const char* kPaletteFile = "sprites/palette.yaml";
constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 2048;
// Each sprite's edge pixels are repeated this far around it, so that filtering does not reach a neighbour.
constexpr int kPadding = 4;
constexpr int kChannels = 4;

// Rows run from the top without gaps, four bytes a pixel. The size is that of the used area, not
// of the full packing area.
struct Page {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Fills the whole padded rectangle; the clamps make the margin repeat the nearest edge pixel. For
// a drawing 10 wide the place is 18 wide: x from 0 to 4 reads column 0, and x from 13 to 17 reads
// column 9.
void Blit(const Drawing& drawing, const stbrp_rect& place, Page& page) {
    for (int y = 0; y < place.h; ++y) {
        for (int x = 0; x < place.w; ++x) {
            const int from = std::clamp(y - kPadding, 0, drawing.height - 1) * drawing.width +
                             std::clamp(x - kPadding, 0, drawing.width - 1);
            const int to = (place.y + y) * page.width + place.x + x;
            std::copy_n(&drawing.pixels[from * kChannels], kChannels, &page.pixels[to * kChannels]);
        }
    }
}

Value Numbers(engine::Vec4 numbers) { return Value::List({numbers.x, numbers.y, numbers.z, numbers.w}); }

// Fills one page from `waiting` and leaves there what did not fit.
void PackPage(JobContext& context, const std::string& file, const std::vector<Drawing>& drawings,
              std::vector<stbrp_rect>& waiting, Value& index) {
    stbrp_context packer;
    // With as many nodes as the page has columns, the packer can work to the exact pixel. It keeps
    // pointers into this vector, which must outlive the packing.
    std::vector<stbrp_node> nodes(kPageWidth);
    stbrp_init_target(&packer, kPageWidth, kPageHeight, nodes.data(), kPageWidth);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));

    // The extent of what was packed is found before any pixel is allocated, so a page with few
    // sprites stays small. Pixels that no sprite covers remain zero, hence transparent.
    Page page;
    for (const stbrp_rect& place : waiting) {
        if (!place.was_packed) continue;
        page.width = std::max<int>(page.width, place.x + place.w);
        page.height = std::max<int>(page.height, place.y + place.h);
    }
    page.pixels.resize(static_cast<std::size_t>(page.width) * page.height * kChannels);
    for (const stbrp_rect& place : waiting) {
        if (!place.was_packed) continue;
        // The id is the drawing's index in the full list, so it holds even after earlier pages
        // have taken rectangles out of the waiting list.
        const Drawing& drawing = drawings[place.id];
        Blit(drawing, place, page);
        // The entry's pixels leave out the padding: a place at 0, 0 is listed as starting at 4, 4.
        // Its size is in the drawing's own units, which differ from pixels by the density.
        index.Set(drawing.name,
                  Value::Map(
                      {{"page", file},
                       {"pixels", Value::List({place.x + kPadding, place.y + kPadding, drawing.width, drawing.height})},
                       {"size", Value::List({drawing.size.x, drawing.size.y})},
                       {"border", Numbers(drawing.border)}}));
    }
    context.Write(file, engine::EncodePng(page.pixels, page.width, page.height));
    // What remains is packed again by the next call, on a page of its own.
    std::erase_if(waiting, [](const stbrp_rect& place) { return place.was_packed; });
}

// All sheets of the folder are drawn before packing, so that sprites from different files can
// share a page. The index is keyed by name, which is why a name may occur only once in the folder,
// not just in its file.
void BuildAtlas(JobContext& context, const std::string& folder) {
    const SpriteKit kit{context.ReadYaml(kPaletteFile), context.Read("sprites/shared.svg")};
    std::vector<Drawing> drawings;
    std::vector<stbrp_rect> waiting;
    std::set<std::string> names;
    for (const std::string& file : context.List(folder, ".svg")) {
        for (Drawing& drawing : DrawSpriteSheet(context.Read(file), file, kit)) {
            if (!names.insert(drawing.name).second) {
                throw engine::ContentError(
                    fmt::format("{}:{}: there is another sprite named {}", file, drawing.origin.line, drawing.name));
            }
            // The id must be taken before the drawing is appended, while the size of the list is
            // still its future index.
            waiting.push_back({.id = static_cast<int>(drawings.size()),
                               .w = drawing.width + 2 * kPadding,
                               .h = drawing.height + 2 * kPadding});
            drawings.push_back(std::move(drawing));
        }
    }
    Value index = Value::Map();
    // A sprite has at most 2000 pixels a side, 2008 with its padding, and so fits an empty page of
    // 2048. Each round therefore places something and the loop ends. A folder without symbols gets
    // an empty index and no page.
    for (int page = 0; !waiting.empty(); ++page) {
        PackPage(context, fmt::format("{}_{}.png", folder, page), drawings, waiting, index);
    }
    context.Write(folder + ".json", index.ToJson());
}

void BuildPalette(JobContext& context) { context.Write("palette.json", context.ReadYaml(kPaletteFile).ToJson()); }

// One job for the palette, if there is one, and one for each folder that holds SVG files.
std::vector<Job> Plan(const Workspace& workspace) {
    std::vector<Job> jobs;
    if (workspace.Has(Tree::Source, kPaletteFile)) jobs.push_back({kPaletteFile, BuildPalette});
    for (const std::string& name : FoldersWith(workspace, "sprites", ".svg")) {
        const std::string folder = "sprites/" + name;
        // The folder is captured by value because the job runs after this loop's variable is gone.
        jobs.push_back({folder, [folder](JobContext& context) { BuildAtlas(context, folder); }});
    }
    return jobs;
}

const StepRegistration kSprites({.name = "sprites", .code = {"sprites/"}, .plan = Plan});

}  // namespace
}  // namespace builder
