#pragma once

#include <array>
#include <string_view>

#include "engine/render/ModelRenderer.h"

class ShopManager;

namespace engine {
class Camera;
}

// One box of a draw, waiting to be tapped. Its wrapping tells what kind of thing it holds.
class RandomBoxDummy final : public engine::Component {
public:
    void Wrap(std::string_view originalType);

    engine::Handle<engine::Camera> mainCamera;
    // The wrappings for sugar cubes, candy, a pet, and a god of grade 3 and of grade 4.
    std::array<engine::Asset<engine::Model>, 5> newMaterial;
    engine::Handle<engine::Object> rareEffect;
    int box_no = 1;

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Handle<ShopManager> shopManager;
};
