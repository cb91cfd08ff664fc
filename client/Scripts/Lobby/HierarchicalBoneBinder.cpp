/*
 * Merges an outfit's bone tree into a character's at start, walking both down from Armature and
 * Root. At each level an outfit bone either finds its counterpart by shared words, and the walk
 * goes on below the pair, or moves to the character with everything beneath it. A matched outfit
 * bone keeps its parent.
 */
#include "client/Scripts/Lobby/HierarchicalBoneBinder.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>

#include "engine/scene/Fields.h"

using engine::Object;

namespace {

std::vector<std::string> WordsOf(const std::string& name) {
    std::vector<std::string> words;
    return boost::split(words, HierarchicalBoneBinder::NormalizeName(name), boost::is_any_of(" "));
}

}  // namespace

ENGINE_COMPONENT(HierarchicalBoneBinder, outfitObject, characterObject);

void HierarchicalBoneBinder::MergeBones(Object& outfitBone, Object& characterBone) {
    // A copy, since children are moved away on the walk.
    for (Object* child : std::vector(outfitBone.children())) {
        if (Object* match = FindBoneByWordMatching(characterBone, child->name())) {
            MergeBones(*child, *match);
        } else {
            child->SetParent(&characterBone);
        }
    }
}

Object* HierarchicalBoneBinder::FindBoneByWordMatching(const Object& parentBone, const std::string& targetName) {
    const std::vector<std::string> words = WordsOf(targetName);
    Object* best = nullptr;
    int bestScore = 0;
    for (Object* child : parentBone.children()) {
        const int score = CountMatchingWords(words, WordsOf(child->name()));
        if (score <= bestScore) continue;
        best = child;
        bestScore = score;
    }
    return best;
}

std::string HierarchicalBoneBinder::NormalizeName(std::string name) {
    // Trimming comes after the replacement, so that a separator at either end leaves no empty
    // word: "_Arm.L" becomes "Arm L".
    std::ranges::replace_if(name, boost::is_any_of("._-"), ' ');
    return boost::trim_copy(name);
}

// Counts equal pairs, ignoring case, so a repeated word weighs more: "Arm L" against "arm l"
// scores 2, and so does "L L" against "L".
int HierarchicalBoneBinder::CountMatchingWords(const std::vector<std::string>& words1,
                                               const std::vector<std::string>& words2) {
    int pairs = 0;
    for (const std::string& first : words1) {
        for (const std::string& second : words2) pairs += boost::iequals(first, second);
    }
    return pairs;
}

void HierarchicalBoneBinder::OnStart() {
    if (!outfitObject || !characterObject) return;
    Object* armature = outfitObject->FindChild("Armature");
    Object* root = characterObject->FindChild("Root");
    if (armature && root) MergeBones(*armature, *root);
}
