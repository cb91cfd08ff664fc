/*
 * Converts between encoded pictures and raw RGBA bytes in memory, using the stb libraries.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

std::shared_ptr<Texture> Texture::Load(Resources& resources, const std::string& name) {
    const std::string bytes = resources.Read(name);
    auto texture = std::make_shared<Texture>();
    // Asking for 4 channels makes stb expand grey or RGB files, so the copy below can count on 4
    // bytes per pixel.
    stbi_uc* pixels =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &texture->width, &texture->height, nullptr, 4);
    if (!pixels) throw ContentError(name + ": broken picture");
    texture->pixels.assign(pixels, pixels + static_cast<size_t>(texture->width) * texture->height * 4);
    stbi_image_free(pixels);
    return texture;
}

// The pixels must hold width * height * 4 bytes without padding between rows. The callback
// appends, so the output may arrive in pieces.
std::string EncodePng(const std::vector<uint8_t>& rgba, int width, int height) {
    std::string png;
    const auto append = [](void* text, void* bytes, int count) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
    };
    stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4);
    return png;
}

}  // namespace engine
