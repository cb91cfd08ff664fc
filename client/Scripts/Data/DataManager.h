#pragma once

#include <map>
#include <optional>

#include "client/Scripts/Data/Model/AESGCMUtility.h"
#include "client/Scripts/Data/Model/Replies.h"
#include "client/Scripts/Data/Model/RuleBook.h"
#include "client/Scripts/Data/Model/TimeStamp.h"
#include "client/Scripts/Data/Model/UserData.h"
#include "client/Scripts/Data/ObjectPairs.h"
#include "engine/content/RemoteContent.h"
#include "engine/net/Http.h"

// The hub of the client, made in the first scene and kept for the whole run. It fetches the configuration, signs the
// player in and holds the player's game data. From RuleBook it has the catalogues, the balance tables and their
// arithmetic; from ApiEndpoints the full URL of every operation in the chosen region. Each duty has a source file of
// its own, named beside its methods.
class DataManager final : public engine::Component, public RuleBook, public DataInfo::ApiEndpoints {
public:
    static constexpr const char* AndroidVersion = "21";
    static constexpr const char* IosVersion = "9";
    static constexpr const char* SaveGameDataVersion = "5";
    static constexpr const char* kOsType = "android";

    // What a stage starts from, before the bonuses.
    static constexpr float userHp = 100;
    static constexpr float userSpeed = 3.5f;
    static constexpr float userBoosterTime = 3;
    static constexpr float userMissileSpeed = 0.5f;
    static constexpr int ItemSpawnStarRandomS = 3;
    static constexpr int ItemSpawnStarRandomE = 6;

    static inline engine::Handle<DataManager> instance;
    // The signed URL of each content location, and of the catalogue that names them.
    static inline std::map<std::string, std::string> signedUrlMap;
    static inline std::string signedCatalogUrl;

    // Null until the first sign-in.
    DataInfo::GameData* gameData() { return _gameData ? &*_gameData : nullptr; }

    // Start-up: DataManagerStartUp.cpp.
    engine::Routine AppVerCheck();
    // Points every endpoint at the identity's region.
    void ApiUrlsUpdate();
    void PopupUpdateNotice();
    void PopupNotice();
    engine::Routine ReloadDataNotice();
    void OnAgreeWebLink();
    void OnPrivacyWebLink();
    const std::string& GetVersionName() const { return GetServerVersionName; }

    // Requests: DataManagerRequests.cpp. Requests.h has the typed helpers that screens use.
    static std::string GenerateSignature(const std::string& timestamp, const std::string& version,
                                         const std::string& secret);
    engine::HttpRequest SignedRequest(std::string url, engine::Form form) const;
    // For the account of the identity file, unless another id is given.
    engine::HttpRequest AccountRequest(std::string url, engine::Form form, std::optional<std::string> accountId = {});
    void LoginDuplicateCheck(const std::string& result) { Run(LoginDuplicateCheckStart(result)); }
    engine::Routine LoginDuplicateCheckStart(std::string result);
    // The server's UTC time. On failure the caller shows "alert_servererror".
    engine::Task<std::optional<TimeStamp::Time>> GetCurrentTime();
    static bool IsValidDateTime(const std::string& text) { return TimeStamp::Parse(text).has_value(); }
    // The device's UTC time.
    TimeStamp::Time DeviceTime() const;
    // The server's UTC time as the client last read it, at sign-in or from the clock; the device's before either.
    TimeStamp::Time LastServerTime() const;
    void AchievementListUpdate();

    // The identity file: DataManagerIdentity.cpp.
    UserInfo::UserData& userData();
    void LoadUserLocal();
    void EncryptSaveUserLocal();
    UserInfo::UserData resumUserdata() const;
    // Forgets the account and its region, in the file too.
    void WipeAccount();

    // Sign-in: DataManagerSignIn.cpp.
    using OptionalText = std::optional<std::string>;
    void CreateMember(int login_type, OptionalText provider_id = {}, OptionalText user_email = {});
    engine::Routine Server_CreateMember(int login_type, OptionalText provider_id, OptionalText user_email);
    void LoginMember() { Run(Server_LoginMember()); }
    engine::Routine Server_LoginMember();
    // The record held, or the starter data when there is none; either way with its stage rewards indexed.
    // The only division is "load".
    DataInfo::GameData resumGamedata(std::string_view division);
    // Builds rewardCompleteMode1Dict afresh from the game data. Call it after booking a claim.
    void InitStageReward();
    std::string ReturnSaveDataFirst();
    std::string ReturnEncryptSaveData();

    // The rule book applied to this player: DataManagerRules.cpp.
    float addAbilityHp();
    float addAbilitySpeed();
    float addAbilityBooster();
    SkillStats SkillUpgradeByGrade(std::string_view skilltype) const;
    int GetStarByScore(int score) const { return StarsOnStage(curstage, score); }
    int GetStagePlanetFisrt() const { return GetStageFullNumber(1); }
    int GetStageFullNumber(int stageInPlanet) const;
    bool IsStageWithinMax() const;
    int IsStageAvailablePlay(int currentStage) const;
    int GetMaxStagesLength() const { return maxStagesLength; }
    int getCurStageNum() const { return curstage; }
    float addIslandGetAvailCube(float idleTimeInMinutes) const;
    float GetPetProductionTotal() const;
    float GetTotalProductionMinuite() const;
    float CalculateTotalCube();
    void UpdateProductionRate(float newProductionCubePerMinute);
    float IslandRewardedTimeBetweenCurrentTime() const;

    // The scene-set tables: DataManager.cpp. A look-up gives null for a number without a row.
    GodObjectPair* FindGodObjects(int godNo);
    const PetObjectPair* FindPetObjects(int petNo) const;
    const PlayerObjectPair* FindPlayerObjects(int clothNo) const;
    // The key of the god's remote content.
    static std::string GodAddress(int godNo);
    // The god's model, which its row keeps from then on; empty when it cannot be loaded. No wait once it is there.
    engine::Task<engine::Prefab> LoadGodModel(int godNo);

    // Set in the first scene.
    engine::Handle<engine::Object> PopupUpdate;
    engine::Handle<engine::Object> PopupData;
    std::vector<GodObjectPair> LoadGods;
    std::vector<PetObjectPair> LoadPets;
    std::vector<PlayerObjectPair> LoadPlayers;
    int userTimeZoneFlag = 0;

    // The one level model that is cached.
    engine::Prefab LoadLevels;
    std::string loadedStageKey;
    std::optional<engine::ContentHandle> previousLevelHandle;

    // From the configuration.
    DataInfo::ApiUrls apiUrls;
    std::string url_pingSendonlyAPIURL;
    std::string webClientId;
    std::string GetServerVersionName;
    std::string GetServerClientIP;
    std::string GetServerCountryCode;
    std::string GetServerCountryName;
    std::string GetServerTimeZone;
    std::string androidLink, iosLink, UrlPrivacy, UrlAgreement, UrlCredits, UrlRequest, UrlRates;
    std::string serverInitUrl;
    std::string gameUserCountry;

    // From the last sign-in.
    std::string playUserId;
    std::string gameUserName;
    int loginType = 0;
    // For each stage, one row for each step of its score ladder, in order.
    std::map<int, std::vector<DataInfo::StageRewarded>> rewardCompleteMode1Dict;

    // What the screens have selected.
    int curstage = 1;
    int curgod = 0;
    int selectPlanet = 0;
    bool isDay = false;

    // The parts of the three bonuses, as their calculators last found them.
    float hpsumByHpLevel = 0, hpsumByLevel = 0, hpsumByCharacter = 0;
    float speedsumBySpeedLevel = 0, speedsumByCharacter = 0;
    float boostersumByBoosterLevel = 0, boostersumByCharacter = 0;

private:
    void OnCreate() override;
    void OnStart() override;

    void TakeConfiguration(const DataInfo::AppVerdata& configuration);
    engine::Task<bool> FetchSignedContentMap();
    void ReportStartUpFailure();
    // False, and nothing changed, when the reply's game data cannot be read.
    bool TakeMember(const DataInfo::MemberData& member);

    engine::Handle<engine::Object> BtnUpdate, txt_noticedetail, txt_updatedetail;
    std::string url_getServerInfo;
    std::string dataUserPath;
    std::string serverApiUrl;
    std::string catalogSigned;
    DataInfo::ApiEndpoints apis;
    std::optional<AESGCMUtility> s;
    std::optional<UserInfo::UserData> _userData;
    std::optional<DataInfo::GameData> _gameData;
};
