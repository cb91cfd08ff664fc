#pragma once

#include <optional>
#include <string>
#include <vector>

// The replies of the game server. Each is one JSON object whose keys are the field names.
namespace DataInfo {

// The values of result_code that the client acts on.
namespace ResultCode {
inline constexpr const char* kOk = "1";
inline constexpr const char* kMemberError = "2";
inline constexpr const char* kUnknownAccount = "1001";
inline constexpr const char* kInvalidToken = "1002";
inline constexpr const char* kSignedInElsewhere = "1003";
inline constexpr const char* kDeleted = "1005";
inline constexpr const char* kBanned = "1006";
inline constexpr const char* kAlreadyLinked = "1007";
inline constexpr const char* kLinkedToAnother = "1008";

// Answers to a change of name.
inline constexpr const char* kNameTaken = "2";
inline constexpr const char* kNameTooSoon = "3";
inline constexpr const char* kNameForbidden = "4";
}  // namespace ResultCode

enum LoginType { kGuestLogin = 1, kGoogleLogin = 2, kAppleLogin = 3 };

struct SetCommonResult {
    bool success = false;
};

// A refusal without a code is an error that the server did not foresee, so absent differs from empty.
struct SetCommonResultCode {
    bool success = false;
    std::optional<std::string> result_code;
};

struct SetCommonCountResult {
    bool success = false;
    int count = 0;
};

struct SetCommonTypeCountResult {
    bool success = false;
    int type = 0;
    int count = 0;
};

struct MemberData {
    std::string playUserId;
    std::string userToken;
    std::string gameUserName;
    std::string server;
    std::string serverCode;
    std::string encrypt_gameData;
    int loginType = 0;
    std::optional<std::string> result_code;
};

struct GameDataResult {
    bool success = false;
    int earnedExp = 0;
    int getCube = 0;
    int getCandy = 0;
    int getStar = 0;
    int getScore = 0;
    int killMonsterCount = 0;
    int killBossCount = 0;
};

struct RewardStageDataResult {
    bool success = false;
    int countSugar = 0;
    int countCandy = 0;
};

struct RewardDataResult {
    bool success = false;
    int type = 0;
    int count = 0;
};

struct ExchangeResult {
    bool success = false;
    int type = 0;
    int count = 0;
    int soul_count = 0;
};

// One box. The types are "cube", "candy", "pet", "god3" and "god4": the original is shown, the reward credited.
struct RandomBoxLog {
    std::string rewardType;
    int amount = 0;
    std::string originalType;
    int originalId = 0;
    bool isDuplicate = false;
};

struct RandomBoxLogListResponse {
    bool success = false;
    std::vector<RandomBoxLog> list;
};

struct BuyClothResult {
    bool success = false;
    int cloth_no = 0;
    int count = 0;
};

struct BuySkillLevelUpResult {
    bool success = false;
    int skill_no = 0;
    int count = 0;
};

struct BuyPetResult {
    bool success = false;
    int pet_no = 0;
    int count = 0;
};

struct BuyGodResult {
    bool success = false;
    int god_no = 0;
    int count = 0;
};

struct GetIslandEnter {
    bool success = false;
    int getcount = 0;
};

// getcount is the number of today's claims before this one.
struct GetIslandProductionResult {
    bool success = false;
    int getcount = 0;
    int count = 0;
    std::string datetime;
};

struct GetServerTimeUTC {
    std::string serverTimeUTC;
};

struct MailLetter {
    int id = 0;
    std::string type;
    int reward_type = 0;
    int count = 0;
    std::string end_time;
};

struct MailLetterList {
    bool success = false;
    std::vector<MailLetter> letters;
};

struct RankList {
    std::string gameuser_id;
    std::string gameuser_name;
    std::string stagescore;
    int total_exp = 0;
};

struct RankData {
    std::vector<RankList> rankList;
    std::string countRankList;
    std::string result_code;
    int total_exp = 0;
};

}  // namespace DataInfo
