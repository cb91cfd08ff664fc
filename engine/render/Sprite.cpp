/*
 * Finds a sprite by name in its atlas's JSON index, loads the page it lies on and turns its pixel
 * rectangle into texture coordinates. An unknown name ends in the index's Fail.
 */
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr std::string_view kDefaultAtlas = "ui";

// Where each sprite of one atlas lies.
struct AtlasIndex {
    static std::shared_ptr<AtlasIndex> Load(Resources& resources, const std::string& name) {
        return std::make_shared<AtlasIndex>(AtlasIndex{resources.ReadJson(ResourceFile("sprites", name, ".json"))});
    }

    Value sprites;
};

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(Resources& resources, const std::string& name) {
    // The last slash divides the name, so "icons/round/star" is "star" in "icons/round". Without a
    // slash, npos + 1 wraps to 0 and the whole name is looked up.
    const std::size_t slash = name.rfind('/');
    const std::string atlas = slash == std::string::npos ? std::string(kDefaultAtlas) : name.substr(0, slash);
    const std::shared_ptr<AtlasIndex> index = resources.Load<AtlasIndex>(atlas);
    const Value* entry = index->sprites.Find(name.substr(slash + 1));
    if (!entry) index->sprites.Fail("there is no sprite " + name);

    auto sprite = std::make_shared<Sprite>();
    sprite->texture = resources.Load<Texture>(entry->At("page").AsText());
    const Vec2 page(sprite->texture->width, sprite->texture->height);
    const Vec4 pixels = entry->At("pixels").AsVec4();
    // On a 256 by 128 page, pixels 64, 32, 64, 32 run from (0.25, 0.25) to (0.5, 0.5).
    sprite->uv = {Vec2(pixels.x, pixels.y) / page, Vec2(pixels.x + pixels.z, pixels.y + pixels.w) / page};
    sprite->size = entry->At("size").AsVec2();
    sprite->border = entry->At("border").AsVec4();
    return sprite;
}

}  // namespace engine
