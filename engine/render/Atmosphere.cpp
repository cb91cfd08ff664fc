/*
 * Collects ambient light, fog, sun and lamps for one view, starting from Lighting's defaults and
 * overwriting them with what enabled components provide.
 */
#include "engine/render/Atmosphere.h"

#include "engine/render/Light.h"
#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(Atmosphere, ambient, fogColor, fogStart, fogEnd);

Atmosphere* Atmosphere::Current(const World& world) {
    Atmosphere* newest = nullptr;
    for (Atmosphere* atmosphere : world.FindAll<Atmosphere>()) {
        if (atmosphere->enabled()) newest = atmosphere;
    }
    return newest;
}

Lighting GatherLighting(const World& world, const View& view) {
    Lighting lighting;
    // The default direction turns with the view; a sun found below replaces it.
    lighting.toSun = view.rotation * lighting.toSun;
    if (const Atmosphere* atmosphere = Atmosphere::Current(world)) {
        lighting.ambient = atmosphere->ambient;
        lighting.fog = atmosphere->fogColor;
        lighting.fogStart = atmosphere->fogStart;
        lighting.fogEnd = atmosphere->fogEnd;
    }

    // The first enabled light that is not a point light becomes the sun, and later ones are
    // ignored.
    bool hasSun = false;
    for (const Light* light : world.FindAll<Light>()) {
        if (!light->enabled()) continue;
        const Color color = light->color * Color{light->intensity, light->intensity, light->intensity};
        const Vec3 position = light->object().Position();
        if (light->type == Light::Type::Point) {
            if (light->range > 0 && view.Sees({position - light->range, position + light->range})) {
                lighting.lamps.push_back({position, light->range, color});
            }
        } else if (!std::exchange(hasSun, true)) {
            lighting.sun = color;
            lighting.toSun = -light->object().Forward();
        }
    }
    // Lamps closest to the view's middle axis come first; depth plays no part in the distance.
    std::ranges::stable_sort(lighting.lamps, {},
                             [&](const Lighting::Lamp& lamp) { return Length(Vec2(view.ToLocal(lamp.position))); });
    return lighting;
}

}  // namespace engine
