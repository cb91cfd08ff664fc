#pragma once

#include <array>
#include <vector>

#include "server/Call.h"

namespace server {

// Each region is a path prefix over the same accounts.
inline constexpr std::array kRegions{"asia", "naus", "euro"};

// The endpoints, by area. Each list is in the file of its name.
std::vector<Route> StartUpRoutes();
std::vector<Route> MemberRoutes();
std::vector<Route> StageRoutes();
std::vector<Route> CharacterRoutes();
std::vector<Route> CompanionRoutes();
std::vector<Route> ShopRoutes();
std::vector<Route> RewardRoutes();
std::vector<Route> IslandRoutes();

// Makes the call's account a new one with this game data, and gives its token.
std::string OpenAccount(Call& call, DataInfo::GameData data);

}  // namespace server
