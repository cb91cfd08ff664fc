/*
 * Gives each record a compile-time list of its public fields, which ForEachField in the codec
 * walks to turn members into JSON keys and back. A member left out of its list still compiles, but
 * is neither read nor written, so a new field must be added in both places. A key is the member's
 * name as spelt, less one trailing underscore. Each list stands in its record's own namespace,
 * because Boost.Describe finds it by argument-dependent lookup. A record used as a field or list
 * entry of another needs a list of its own.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "client/Scripts/Data/Model/AppVerdata.h"
#include "client/Scripts/Data/Model/GameData.h"
#include "client/Scripts/Data/Model/LocalizationData.h"
#include "client/Scripts/Data/Model/Replies.h"
#include "client/Scripts/Data/Model/UserData.h"

// The field list of every record, which serves both reading and writing. The lists stand apart from the records
// because they are slow to compile and few files need them.

namespace ClothInfo {
// The empty parentheses name the base classes, of which there are none. The codec asks only for a
// record's own members, so an inherited field would be passed over.
BOOST_DESCRIBE_STRUCT(ClothList, (), (No, Candy, Hp, Speed, Booster))
}  // namespace ClothInfo

namespace PetInfo {
// Keys are compared with their case: No here and no in PetInven are different keys, and one does
// not fill the other.
BOOST_DESCRIBE_STRUCT(PetList, (), (No, Candy, Type))
}  // namespace PetInfo

namespace GodInfo {
// A name that is not a member of the record stops the build, so a misspelling shows at once,
// unlike a field that was forgotten.
BOOST_DESCRIBE_STRUCT(GodList, (),
                      (No, Grade, Candy, SkillId, Damage, SkillType, SkillCoolTime, SkillDuration, Attribute))
}  // namespace GodInfo

namespace SkillInfo {
// List order only sets the order in which fields are visited. The JSON library sorts an object's
// keys by default, so reordering a list does not change the text.
BOOST_DESCRIBE_STRUCT(SkillList, (), (No, Cube, LevelRequire))
}  // namespace SkillInfo

namespace QuestDailyInfo {
// One entry is one quest. AddToDaily and CanClaimDaily look it up by number, and QuestCount is the
// count from which it can be claimed.
BOOST_DESCRIBE_STRUCT(QuestDailyList, (), (No, QuestCount, MaxCount, RewardType, RewardCount, ThumbType))
}  // namespace QuestDailyInfo

namespace AchievementInfo {
// One entry is one achievement. Category must equal a name in Quests::Counters exactly, or Pending
// passes the entry over. NextAchievementId links the chain that MarkAchievementClaimed follows, up
// to kEndOfChain.
BOOST_DESCRIBE_STRUCT(AchievementList, (),
                      (AchievementId, GoalCount, RewardType, RewardCount, Category, NextAchievementId))
}  // namespace AchievementInfo

namespace DataInfo {
// Renaming a member here renames its key. Text written under the old name still reads without an
// error, but the field keeps its start value, so saved data would silently lose it. The fields of
// SensitiveData are absent from GameData's list because the codec reads and writes them
// separately, at the same level of one JSON object. A name must therefore stand in only one of the
// two lists; otherwise the value from SensitiveData would replace the other on writing. In
// SkillInven, auto_ is read and written as "auto".
BOOST_DESCRIBE_STRUCT(RewardEntry, (), (score, candy))
BOOST_DESCRIBE_STRUCT(ScoreStageRewardTable, (), (stage, rewards))
BOOST_DESCRIBE_STRUCT(GameBalanceData, (),
                      (ItemSpawnStarPercent, expForStatusLevelUp, expForIslandLevelUp, IslandMakeCubePerHour,
                       expForPetLevelUp, expForGodLevelUp, expForLevelUp, skillTable, status3God_Once_Damage,
                       status3God_Loop_Damage, status3God_Buff_Duration, status4God_Once_Damage, status4God_Loop_Damage,
                       status4God_Buff_Duration, scoreStageRewardTable, exchangeRatioCube, exchangeRatioCandy))
BOOST_DESCRIBE_STRUCT(GodInven, (), (no, exp, awakening, equip))
BOOST_DESCRIBE_STRUCT(PetInven, (), (no, exp, count, equip))
BOOST_DESCRIBE_STRUCT(ClothInven, (), (no, equip))
BOOST_DESCRIBE_STRUCT(SkillInven, (), (no, awakening, equip, auto_))
BOOST_DESCRIBE_STRUCT(StageRewarded, (), (stage, no, rewarded))
BOOST_DESCRIBE_STRUCT(QuestDailyInven, (), (no, count, rewarded))
BOOST_DESCRIBE_STRUCT(AchievementProgress, (), (achievementId, currentCount, rewarded))
BOOST_DESCRIBE_STRUCT(SensitiveData, (),
                      (userSugar, userCandy, userStar, userSoul, spentStarIsland, userExp, userHpLevelExp,
                       userSpeedLevelExp, userBoosterLevelExp, godInven))
BOOST_DESCRIBE_STRUCT(GameData, (),
                      (tutorial, planet, stage, curstage, userAge, totalScore, userCharaterType, totalSugar, spentSugar,
                       totalCandy, spentCandy, totalStar, spentStar, totalSoul, spentSoul, killMonsterTotal,
                       killBossTotal, collectCubeTotal, collectCandyTotal, collectStarTotal, collectSoulTotal,
                       clothInven, petInven, skillInven, stageBestScore, stageClear, rewardCompleteMode1, dailyReward,
                       dailyDay, islandCubeGetTime, islandCubeGetCount, islandCubeGetCountTotal,
                       islandProductionCubeCount, islandProductionCubeTotal, islandLastUpdateTime,
                       islandLastCubePerMinute, questDailyInven, lastDailyQuestResetTime, achievementProgress,
                       serverCurrentTime))
BOOST_DESCRIBE_STRUCT(SetCommonResult, (), (success))
BOOST_DESCRIBE_STRUCT(SetCommonResultCode, (), (success, result_code))
BOOST_DESCRIBE_STRUCT(SetCommonCountResult, (), (success, count))
BOOST_DESCRIBE_STRUCT(SetCommonTypeCountResult, (), (success, type, count))
BOOST_DESCRIBE_STRUCT(MemberData, (),
                      (playUserId, userToken, gameUserName, server, serverCode, encrypt_gameData, loginType,
                       result_code))
BOOST_DESCRIBE_STRUCT(GameDataResult, (),
                      (success, earnedExp, getCube, getCandy, getStar, getScore, killMonsterCount, killBossCount))
BOOST_DESCRIBE_STRUCT(RewardStageDataResult, (), (success, countSugar, countCandy))
BOOST_DESCRIBE_STRUCT(RewardDataResult, (), (success, type, count))
BOOST_DESCRIBE_STRUCT(ExchangeResult, (), (success, type, count, soul_count))
BOOST_DESCRIBE_STRUCT(RandomBoxLog, (), (rewardType, amount, originalType, originalId, isDuplicate))
BOOST_DESCRIBE_STRUCT(RandomBoxLogListResponse, (), (success, list))
BOOST_DESCRIBE_STRUCT(BuyClothResult, (), (success, cloth_no, count))
BOOST_DESCRIBE_STRUCT(BuySkillLevelUpResult, (), (success, skill_no, count))
BOOST_DESCRIBE_STRUCT(BuyPetResult, (), (success, pet_no, count))
BOOST_DESCRIBE_STRUCT(BuyGodResult, (), (success, god_no, count))
BOOST_DESCRIBE_STRUCT(GetIslandEnter, (), (success, getcount))
BOOST_DESCRIBE_STRUCT(GetIslandProductionResult, (), (success, getcount, count, datetime))
BOOST_DESCRIBE_STRUCT(GetServerTimeUTC, (), (serverTimeUTC))
BOOST_DESCRIBE_STRUCT(MailLetter, (), (id, type, reward_type, count, end_time))
BOOST_DESCRIBE_STRUCT(MailLetterList, (), (success, letters))
BOOST_DESCRIBE_STRUCT(RankList, (), (gameuser_id, gameuser_name, stagescore, total_exp))
BOOST_DESCRIBE_STRUCT(RankData, (), (rankList, countRankList, result_code, total_exp))
BOOST_DESCRIBE_STRUCT(ApiUrls, (), (asia, naus, euro))
BOOST_DESCRIBE_STRUCT(EtcUrls, (),
                      (url_androidLink, url_iosLink, url_privacy, url_agreement, url_credits, url_request, url_rates))
BOOST_DESCRIBE_STRUCT(ApiEndpoints, (),
                      (url_insertMember, url_loginMember, url_pingSend, url_setUserName, url_accountLink,
                       url_accountDelete, url_saveDataGameOver, url_saveDataAdver, url_getAdverAvailCount,
                       url_saveDataAdverStageOver, url_saveDataRewardDaily, url_saveDataRewardStage,
                       url_savePurchaseExchange, url_saveDataClothBuy, url_saveDataPetBuy, url_saveDataPetLevelUp,
                       url_saveDataIslandGetProduction, url_saveDataIslandGetStar, url_saveDataIslandSetLevelup,
                       url_saveDataIslandSetPetAdd, url_getCurrentTime, url_planetMove, url_tutorialUpdate,
                       url_saveDataClothEquip, url_saveDataPetEquip, url_saveDataStatusLevelUp,
                       url_saveDataQuestDailyReward, url_resetQuestDailyReward, url_saveDataAchievementReward,
                       url_setAchievementListUpdate, url_saveDataSkillLevelUp, url_saveDataGodBuy,
                       url_saveDataGodLevelUp, url_saveDataGodEquip, url_saveDataRandomBox, url_getLetterList,
                       url_getLetterReward))
BOOST_DESCRIBE_STRUCT(AppVerdata, (),
                      (apiUrls, serverApiUrl, serverCdnUrl, catalogSigned, webClientId, is_live, appver, appverName, s,
                       ip, country_code, country_name, time_zone, utc_offset_minutes, api, etcUrls, balance, clothList,
                       petList, godList, skillList, achievementList, questDailyList))
BOOST_DESCRIBE_STRUCT(SignedCatalogResponse::Entry, (), (key, value))
BOOST_DESCRIBE_STRUCT(SignedCatalogResponse, (), (catalogurl, entries))
}  // namespace DataInfo

namespace UserInfo {
// Five of these keys also stand in MemberData. The lists are independent, so a change to a shared
// name has to be made in both records to keep the keys alike.
BOOST_DESCRIBE_STRUCT(UserData, (),
                      (appverAndroid, appverIos, os_type, playUserId, userToken, gameUserName, server, serverCode))
}  // namespace UserInfo

// These two lie outside any namespace because their records do. A text such as
// {"items":[{"key":"a","value":"b"}]} gives one item. Items stay in the order of the text, and a
// repeated key gives two items, since they are kept as a list and not as a map.
BOOST_DESCRIBE_STRUCT(LocalizationItem, (), (key, value))
BOOST_DESCRIBE_STRUCT(LocalizationData, (), (items))
