#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/Scripts/Data/Model/Catalogues.h"

// The start-up configuration and the signed content map.
namespace DataInfo {

// Appended to the start-up base URL. Every other path comes with the configuration.
inline constexpr const char* kServerInfoPath = "update/getserverinfo";

// The base URL of each region.
struct ApiUrls {
    std::string asia;
    std::string naus;
    std::string euro;
};

// Pages that open in the browser.
struct EtcUrls {
    std::string url_androidLink;
    std::string url_iosLink;
    std::string url_privacy;
    std::string url_agreement;
    std::string url_credits;
    std::string url_request;
    std::string url_rates;
};

// The path of each server operation.
struct ApiEndpoints {
    std::string url_insertMember;
    std::string url_loginMember;
    std::string url_pingSend;
    std::string url_setUserName;
    std::string url_accountLink;
    std::string url_accountDelete;
    std::string url_saveDataGameOver;
    std::string url_saveDataAdver;
    std::string url_getAdverAvailCount;
    std::string url_saveDataAdverStageOver;
    std::string url_saveDataRewardDaily;
    std::string url_saveDataRewardStage;
    std::string url_savePurchaseExchange;
    std::string url_saveDataClothBuy;
    std::string url_saveDataPetBuy;
    std::string url_saveDataPetLevelUp;
    std::string url_saveDataIslandGetProduction;
    std::string url_saveDataIslandGetStar;
    std::string url_saveDataIslandSetLevelup;
    std::string url_saveDataIslandSetPetAdd;
    std::string url_getCurrentTime;
    std::string url_planetMove;
    std::string url_tutorialUpdate;
    std::string url_saveDataClothEquip;
    std::string url_saveDataPetEquip;
    std::string url_saveDataStatusLevelUp;
    std::string url_saveDataQuestDailyReward;
    std::string url_resetQuestDailyReward;
    std::string url_saveDataAchievementReward;
    std::string url_setAchievementListUpdate;
    std::string url_saveDataSkillLevelUp;
    std::string url_saveDataGodBuy;
    std::string url_saveDataGodLevelUp;
    std::string url_saveDataGodEquip;
    std::string url_saveDataRandomBox;
    std::string url_getLetterList;
    std::string url_getLetterReward;
};

// The same endpoints with the base URL in front of each.
ApiEndpoints WithBase(const std::string& base, ApiEndpoints paths);

struct AppVerdata {
    ApiUrls apiUrls;
    std::string serverApiUrl;  // The base URL while no region is chosen.
    std::string serverCdnUrl;
    std::string catalogSigned;  // Answers with a SignedCatalogResponse.
    std::string webClientId;
    std::string is_live;  // Anything but "1" means maintenance.
    std::string appver;   // The oldest client version that may play.
    std::string appverName;
    std::string s;  // The payload cipher's key, in Base64.
    std::string ip;
    std::string country_code;
    std::string country_name;
    std::string time_zone;
    int utc_offset_minutes = 0;  // Days change at midnight at this offset.
    ApiEndpoints api;
    EtcUrls etcUrls;
    std::optional<GameBalanceData> balance;
    std::vector<ClothInfo::ClothList> clothList;
    std::vector<PetInfo::PetList> petList;
    std::vector<GodInfo::GodList> godList;
    std::vector<SkillInfo::SkillList> skillList;
    std::vector<AchievementInfo::AchievementList> achievementList;
    std::vector<QuestDailyInfo::QuestDailyList> questDailyList;
};

// Where to fetch the remote content: the catalogue, and a signed URL for each location that it names.
struct SignedCatalogResponse {
    struct Entry {
        std::string key;
        std::string value;
    };

    std::map<std::string, std::string> ToDictionary() const;

    std::string catalogurl;
    std::vector<Entry> entries;
};

}  // namespace DataInfo
