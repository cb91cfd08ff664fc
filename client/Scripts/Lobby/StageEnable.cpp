/*
 * Reads the stage number from the parent's name, then either hides this object for an open stage
 * or greys it and stops its touch and motion.
 */
#include "client/Scripts/Lobby/StageEnable.h"

#include "client/Scripts/Data/Requests.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(StageEnable);

namespace {

// The length of "Stage", so "Stage12" leaves "12" for std::stoi, which throws on text without a
// number.
constexpr size_t kPrefixLength = 5;
const engine::Color kLocked{0.35f, 0.35f, 0.35f, 1};

}  // namespace

void StageEnable::OnStart() {
    stagenum = object().parent()->name().substr(kPrefixLength);
    if (RuleBook::IsStageOpen(Game(), std::stoi(stagenum))) return object().SetActive(false);
    object().Need<engine::SpriteRenderer>().color = kLocked;
    if (auto* collider = Get<engine::CapsuleCollider>()) collider->SetEnabled(false);
    if (auto* animation = Get<engine::Animation>()) animation->Stop();
}
