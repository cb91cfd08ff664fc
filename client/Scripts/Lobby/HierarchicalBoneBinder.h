#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

// Binds an outfit to a character without a table, by the words that their bones' names have in common. An outfit bone
// that matches nothing is moved under the character's bone of its level.
class HierarchicalBoneBinder : public engine::Component {
public:
    engine::Handle<engine::Object> outfitObject, characterObject;

    static void MergeBones(engine::Object& outfitBone, engine::Object& characterBone);
    // The child that shares the most words, the earlier of equals; null when none shares any.
    static engine::Object* FindBoneByWordMatching(const engine::Object& parentBone, const std::string& targetName);
    static std::string NormalizeName(std::string name);
    static int CountMatchingWords(const std::vector<std::string>& words1, const std::vector<std::string>& words2);

private:
    void OnStart() override;
};
