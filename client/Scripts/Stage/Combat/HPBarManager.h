#pragma once

#include "engine/scene/World.h"

namespace engine {
class Camera;
class ModelRenderer;
}  // namespace engine

// Keeps a health bar above its monster, and shows the damage of each hit there.
class HPBarManager : public engine::Component {
public:
    void SetHP(float currentHP, float maxHP);
    void SetDamageText(float damage);
    void SetActiveDamage() { object().SetActive(true); }
    float GetMonsterTopY() const;

    // It holds "FillParent/Fill", and "damageText" with a label and an Animation.
    engine::Prefab hpBarPrefab;

private:
    void OnStart() override;
    void OnLateFrame() override;

    engine::Handle<engine::Object> hpBarInstance, textDamage;
    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<engine::ModelRenderer> rendererObject;
};
