/*
 * Signs the player in and turns the server's reply into the game data that the hub holds. Creating
 * a member and logging in both wait for the reply's text and pass an accepted one to TakeMember,
 * which decrypts and checks it before replacing any state. TakeMember changes the identity only in
 * memory, so its callers save the file afterwards. On the way in, resumGamedata limits the values
 * that serve as indexes and counts, and InitStageReward rebuilds the reward index.
 */
#include <algorithm>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/AudioManager.h"
#include "client/Scripts/Start/StartManage.h"
#include "engine/services/AccountSignIn.h"

using namespace DataInfo;

namespace {

engine::Form VersionForm() {
    return {{"os_type", DataManager::kOsType},
            {"client_version", DataManager::AndroidVersion},
            {"saveDataVersion", DataManager::SaveGameDataVersion}};
}

// The reply's text, empty when there is none. A refusal counts under a status of 4xx too: unread, it would keep a stale
// token for ever.
engine::Task<std::string> MemberReply(std::shared_ptr<const engine::Transfer> transfer) {
    co_await engine::Until([&] { return transfer->done; });
    // Integer division picks out the class of the status: 401 / 100 is 4, so the body is read,
    // while a failed transfer with 503 gives an empty text.
    co_return transfer->succeeded || transfer->status / 100 == 4 ? transfer->body : std::string();
}

}  // namespace

void DataManager::CreateMember(int login_type, OptionalText provider_id, OptionalText user_email) {
    Run(Server_CreateMember(login_type, std::move(provider_id), std::move(user_email)));
}

engine::Routine DataManager::Server_CreateMember(int login_type, OptionalText provider_id, OptionalText user_email) {
    const engine::Handle<StartManage> title = world().Find<StartManage>();
    if (!CheckNetwork()) co_return title->OnSignInFailed();
    engine::Form form = VersionForm();
    form.emplace_back("login_type", login_type);
    if (provider_id) form.emplace_back("provider_id", *provider_id);
    if (user_email) form.emplace_back("user_email", *user_email);
    const engine::HttpRequest request = SignedRequest(url_insertMember, form);
    const std::string text = co_await MemberReply(world().Get<engine::Http>().Send(request));
    const std::optional<MemberData> member = FromJson<MemberData>(text);

    // A reply that cannot be read has no code and so ends in the last branch, as a server error.
    const OptionalText code = member ? member->result_code : std::nullopt;
    if (code == ResultCode::kDeleted || code == ResultCode::kBanned) {
        Toast(code == ResultCode::kDeleted ? "alert_user_deleted" : "alert_user_ban");
        WipeAccount();
        if (login_type == kGoogleLogin) world().Get<engine::AccountSignIn>().SignOut();
        world().LoadScene("Start");
    } else if (code == ResultCode::kOk && TakeMember(*member)) {
        // TakeMember has already put the new token and server code into this same record; these
        // fields complete it before the single save.
        UserInfo::UserData& identity = userData();
        identity.playUserId = member->playUserId;
        identity.gameUserName = member->gameUserName;
        identity.server = member->server;
        EncryptSaveUserLocal();
        AudioManager::Instance->StopBGMSound();
        title->IntroVideoStartAction();
    } else {
        Toast("alert_servererror");
        title->OnSignInFailed();
    }
}

engine::Routine DataManager::Server_LoginMember() {
    if (!CheckNetwork()) co_return;
    const engine::HttpRequest request = AccountRequest(url_loginMember, VersionForm());
    const std::string text = co_await MemberReply(world().Get<engine::Http>().Send(request));
    // The same text is read twice, once for the outcome and once for the member's data, and both
    // readings must succeed.
    const std::optional<SetCommonResultCode> outcome = FromJson<SetCommonResultCode>(text);
    const std::optional<MemberData> member = FromJson<MemberData>(text);
    if (!outcome || !member) co_return ReportStartUpFailure();

    // A code counts as a refusal only when the reply does not report success.
    const OptionalText refusal = outcome->success ? std::nullopt : outcome->result_code;
    if (refusal == ResultCode::kUnknownAccount || refusal == ResultCode::kDeleted || refusal == ResultCode::kBanned) {
        WipeAccount();
    } else if (refusal == ResultCode::kInvalidToken) {
        // Only the token is dropped. The account's id and server stay in the file, unlike after
        // WipeAccount.
        userData().userToken.clear();
        EncryptSaveUserLocal();
    } else if (member->result_code == ResultCode::kOk && TakeMember(*member)) {
        EncryptSaveUserLocal();
    } else if (member->result_code == ResultCode::kMemberError) {
        co_return Toast("alert_error");
    } else {
        co_return ReportStartUpFailure();
    }
    // Reached after a successful sign-in, a wiped account or a dropped token; the other outcomes
    // have returned above.
    world().LoadScene("Start");
}

bool DataManager::TakeMember(const MemberData& member) {
    std::optional<GameData> received = FromJson<GameData>(s->Decrypt(member.encrypt_gameData).value_or(""));
    // An empty token is refused too, since AccountRequest sends it with each later request.
    // Nothing held has been touched up to here.
    if (!received || member.userToken.empty()) return false;

    playUserId = member.playUserId;
    gameUserName = member.gameUserName;
    loginType = member.loginType;
    userData().userToken = member.userToken;
    userData().serverCode = member.serverCode;
    _gameData = std::move(received);
    // The received data has to be in place first, because resumGamedata reads it from _gameData.
    // It returns a corrected copy, so the stage taken on the next line is already within range.
    _gameData = resumGamedata("load");
    curstage = _gameData->curstage;
    return true;
}

GameData DataManager::resumGamedata(std::string_view /*division*/) {
    InitStageReward();
    if (!_gameData) return Ledger::StarterData(*this);
    // Screens index their tables by the first two, and the island makes a model for every copy of a pet.
    GameData data = *_gameData;
    data.curstage = std::clamp(data.curstage, 1, kStageCount);
    // With five planets, a stored 9 becomes 4, the last valid index.
    data.planet = std::clamp(data.planet, 0, static_cast<int>(maxStages.size()) - 1);
    for (PetInven& pet : data.petInven) pet.count = std::clamp(pet.count, 0, kMaxPetCopies);
    return data;
}

void DataManager::InitStageReward() {
    rewardCompleteMode1Dict.clear();
    if (_gameData) {
        for (const StageRewarded& row : _gameData->rewardCompleteMode1) {
            if (row.rewarded) rewardCompleteMode1Dict[row.stage].push_back(row);
        }
    }
    for (int stage = 1; stage <= kStageCount; ++stage) {
        // The subscript creates the entry, so each stage has a list even when nothing has been
        // claimed on it.
        std::vector<StageRewarded>& rows = rewardCompleteMode1Dict[stage];
        // Adds a row for each step of the ladder behind the claimed ones. With three steps and
        // step 1 claimed, the rows are 1 (claimed), 0, 1, 2; sorted they are 0, 1 (claimed), 1, 2,
        // and the second 1 is then removed. An unstable sort could keep the unclaimed row instead.
        for (int step = 0; step < totalStageRewards[stage - 1]; ++step) rows.push_back({stage, step});
        // Of the rows of one step, the claimed one comes first and stays.
        std::ranges::stable_sort(rows, {}, &StageRewarded::no);
        rows.erase(std::ranges::unique(rows, {}, &StageRewarded::no).begin(), rows.end());
    }
}

std::string DataManager::ReturnSaveDataFirst() {
    // Starter data is put in place when there is none, whereas ReturnEncryptSaveData alone would
    // return an empty text.
    if (!_gameData) _gameData = resumGamedata("load");
    return ReturnEncryptSaveData();
}

std::string DataManager::ReturnEncryptSaveData() { return _gameData ? s.value().Encrypt(ToJson(*_gameData)) : ""; }
