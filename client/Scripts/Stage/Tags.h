#pragma once

#include <string_view>

#include "engine/scene/Object.h"

// The tags and layers by which the things of a stage know each other.
namespace Tags {

inline constexpr std::string_view kPlayer = "Player", kMonster = "Monster", kBoss = "Boss";
inline constexpr std::string_view kSugar = "Sugar", kSugarGold = "SugarGold";
inline constexpr std::string_view kHeart = "ItemHeart", kCandy = "ItemCandy", kStar = "ItemStar";
inline constexpr std::string_view kClearZone = "StageClearZone", kGodSkill = "SkillAttackGod";

inline bool IsWall(const engine::Object& object) {
    static const auto kWalls = engine::LayerMask::Of({"OutBox", "SecretBox", "Block"});
    return kWalls.Has(object.layer());
}

// Enemy shots pass through secret walls.
inline bool StopsEnemyShots(const engine::Object& object) {
    static const auto kWalls = engine::LayerMask::Of({"OutBox", "Block"});
    return kWalls.Has(object.layer());
}

}  // namespace Tags
