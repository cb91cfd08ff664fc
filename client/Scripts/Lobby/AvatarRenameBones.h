#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

// Makes an accessory follow the costume that carries this component. The accessory's bones are given the avatar's bone
// names, and each is then moved under its namesake.
class AvatarRenameBones : public engine::Component {
public:
    // Binds when created, with the roots set in the scene.
    bool SetAwake = true;
    engine::Handle<engine::Object> BodyBoneRoot, ClothingBoneRoot;

    // From an accessory's bone name to the avatar's.
    static const std::map<std::string, std::string> reversedBoneNameMapping;

    void Init(engine::Object* bodyBoneRoot, engine::Object* clothingBoneRoot);
    void RenameBones();
    void AttachBones();
    static engine::Object* FindMatchingBone(const std::vector<engine::Object*>& bodyBones, std::string_view targetName);

    void Validate(const engine::Value& fields) override;

private:
    void OnCreate() override;
};
