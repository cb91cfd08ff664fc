/*
 * Runs the character screen. OnEnable fetches the level limits, places the model, finds some
 * labels by name and then fills everything in; ShowLevel relies on both the limits and the labels,
 * so it comes after them. An upgrade or a rename is first checked locally, then queued as a server
 * write whose apply part changes the local data and whose show part redraws the screen. The
 * available flag is shared by the upgrade's callbacks and holds back a second purchase until the
 * first is settled.
 */
#include "client/Scripts/Lobby/CharacterManager.h"

#include <map>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/CommonLibrary.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Lobby/CostumePreview.h"
#include "client/Scripts/Rewards/QuestManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/TextInput.h"

ENGINE_COMPONENT(CharacterManager, bar_life, bar_speed, bar_booster, txt_life, txt_speed, txt_booster, txt_detail_life,
                 txt_detail_level, txt_detail_character, txt_detail_speed, txt_detail_character_speed,
                 txt_detail_booster, txt_detail_character_booster, txt_cost_life, txt_cost_speed, txt_cost_booster,
                 popup_NameChange, Input_username, txt_usernamealert, BtnChange, PlayerParent, PlayerPreviewBg, ExpUI);
ENGINE_HANDLERS(CharacterManager, onClickUserNameChange);

namespace ResultCode = DataInfo::ResultCode;

namespace {

// Divides the panel's x to get the model's: a panel at 600 puts the model at 400.
constexpr float kPanelToModel = 1.5f;
constexpr float kBackdropScreenX = 380;
const std::map<std::string, std::string> kRenameRefusals = {
    {ResultCode::kNameTaken, "chg_username4"},
    {ResultCode::kNameTooSoon, "chg_username_limitdate"},
    {ResultCode::kNameForbidden, "chg_username_limitword"},
};

// The key of the text that says what is wrong with a name, or null.
const char* NameFault(std::string_view name) {
    // The first fault found is the one reported. Names of exactly the shortest or the longest
    // length are accepted.
    if (!RuleBook::IsPlainName(name)) return "chg_username1";
    if (name.size() < RuleBook::kShortestName) return "chg_username2";
    return name.size() > RuleBook::kLongestName ? "chg_username3" : nullptr;
}

void SetX(engine::Object& object, float x) { object.SetPosition({x, object.Position().y, object.Position().z}); }

}  // namespace

void CharacterManager::OnCreate() { MainCamera = engine::Camera::Main(world()); }

void CharacterManager::OnEnable() {
    Init();
    PlacePreview();
    // These five labels are not among the registered fields, so they are looked up by name, before
    // the calls below write to them.
    txt_level_life = world().Need("txt_level_life");
    txt_level_speed = world().Need("txt_level_speed");
    txt_level_booster = world().Need("txt_level_booster");
    txt_myname = world().Need("txt_myname");
    txt_myid = world().Need("txt_myid");
    popup_NameChange->SetActive(false);
    Input_username->Need<engine::TextInput>().text = Data().gameUserName;

    ShowValues();
    SetText(txt_myname, Data().gameUserName);
    SetText(txt_myid, "ID : " + Data().playUserId);
    for (const char* expType : {"life", "speed", "booster"}) ShowLevel(*Stat::Named(expType), true);
    SetDefaultCharacter();
}

void CharacterManager::Init() {
    MaxLevel = Data().GetMaxStatusLevel();
    // ShowLevel treats a stat with this much experience or more as full.
    MaxExp = Data().GetExpForStatusLevel(MaxLevel);
}

void CharacterManager::PlacePreview() {
    const auto worldX = [&](float x, float y) {
        // Only the x of the projected point is kept, and SetX leaves the object's height and depth
        // as they were.
        return MainCamera->ScreenToWorldPoint({x, y, MainCamera->nearPlane}).x;
    };
    const engine::Vec3 panel = ExpUI->Position();
    SetX(*PlayerParent, worldX(panel.x / kPanelToModel, panel.y));
    SetX(*PlayerPreviewBg, worldX(kBackdropScreenX, engine::Screen::kHeight / 2));
}

void CharacterManager::SetDefaultCharacter() { ShowWornCostume(PlayerParent); }

int CharacterManager::CostCalculatorByLevel(int level) { return RuleBook::StatUpgradePrice(level); }

CharacterManager::StatWidgets CharacterManager::WidgetsOf(const Stat& stat) const {
    // Built anew on each call, so it picks up the level labels that OnEnable has found. The lookup
    // throws for a stat type other than these three.
    const std::map<std::string_view, StatWidgets> widgets = {
        {"life", {bar_life, txt_level_life, txt_cost_life}},
        {"speed", {bar_speed, txt_level_speed, txt_cost_speed}},
        {"booster", {bar_booster, txt_level_booster, txt_cost_booster}},
    };
    return widgets.at(stat.expType);
}

void CharacterManager::ShowValues() {
    DataManager& data = Data();
    // These three calls also work out the parts shown below.
    SetText(txt_life, engine::FormatGeneral(data.userHp + data.addAbilityHp()));
    SetText(txt_speed, engine::FormatGeneral(data.userSpeed + data.addAbilitySpeed()));
    SetText(txt_booster, engine::FormatGeneral(data.userBoosterTime + data.addAbilityBooster()));
    // The sums are copied into the array here, so it must be built after the calls above.
    const std::pair<engine::Object*, float> parts[] = {
        {txt_detail_life, data.hpsumByHpLevel},
        {txt_detail_level, data.hpsumByLevel},
        {txt_detail_character, data.hpsumByCharacter},
        {txt_detail_speed, data.speedsumBySpeedLevel},
        {txt_detail_character_speed, data.speedsumByCharacter},
        {txt_detail_booster, data.boostersumByBoosterLevel},
        {txt_detail_character_booster, data.boostersumByCharacter},
    };
    for (const auto& [label, bonus] : parts) SetText(label, "(+" + engine::FormatGeneral(bonus) + ")");
}

void CharacterManager::ShowLevel(const Stat& stat, bool sayMax) {
    const StatWidgets widgets = WidgetsOf(stat);
    const int exp = stat.Exp(Game());
    const int level = Data().expToLeveling(exp);
    const bool atMax = exp >= MaxExp;
    // The bar takes a fraction while curExpToPercent gives a percentage, hence the division.
    widgets.bar->fillAmount = Data().curExpToPercent(exp) / 100;
    // A full stat reads "MAX" when the screen opens but shows its level number after an upgrade,
    // which passes false. The price reads "MAX" in both cases.
    SetText(widgets.level, atMax && sayMax ? "MAX" : LevelText(level));
    SetText(widgets.cost, atMax ? "MAX" : std::to_string(CostCalculatorByLevel(level)));
}

void CharacterManager::levelExpCharger(const std::string& expType) {
    const Stat* stat = Stat::Named(expType);
    // An unknown stat name is ignored.
    if (!stat) return;
    const int price = CostCalculatorByLevel(Data().expToLeveling(stat->Exp(Game())));
    // Exactly the price is enough. This check comes before the flag is taken, so opening the shop
    // leaves upgrades available.
    if (Game().safe_userSugar() < price) return ShowPopup("UI_Shop_Cube");
    // Reads the flag and clears it in one step; a press while a write is pending stops here.
    if (!std::exchange(available, false)) return;

    const auto show = [this, stat](const auto&) {
        available = true;
        RefreshTopBar(CommonLibrary::kSugar);
        ShowValues();
        ShowLevel(*stat, false);
    };
    // The price is captured by value, so the upgrade is booked at the amount that was sent.
    // Booking and the quest count are not tied to this screen, while the two callbacks that touch
    // it are wrapped in WhileAlive. Success and failure both set available again; without that, no
    // further upgrade could be bought here.
    QueueWrite<DataInfo::SetCommonResult>(
        Data().url_saveDataStatusLevelUp, {{"cost", price}, {"expType", expType}},
        {.apply = [=](const auto&) { QuestManager::instance->Count(Book().UpgradeStat(*stat, price)); },
         .show = WhileAlive(show),
         .failed = WhileAlive([this] { available = true; })});
}

void CharacterManager::onClickUserNameChange() {
    PressFeedback(BtnChange);
    const std::string& name = Input_username->Need<engine::TextInput>().text;
    // A faulty name is turned down here, and no request is sent.
    if (const char* fault = NameFault(name)) return SetText(txt_usernamealert, Localized(fault));
    Server_UpdateUserName(name);
}

void CharacterManager::Server_UpdateUserName(const std::string& username) {
    // The name is captured by value because the reply comes after this call has returned. A reply
    // can carry a refusal, so the code is checked before anything is changed.
    const auto apply = [username](const DataInfo::MemberData& reply) {
        if (reply.result_code != ResultCode::kOk) return;
        // Both copies of the name change together, before the local save.
        Data().gameUserName = Data().userData().gameUserName = username;
        Data().EncryptSaveUserLocal();
    };
    QueueWrite<DataInfo::MemberData>(Data().url_setUserName,
                                     {{"playUserId", Data().playUserId}, {"gameUserName", username}},
                                     {.apply = apply, .show = WhileAlive(&CharacterManager::ShowRename)});
}

void CharacterManager::ShowRename(const DataInfo::MemberData& reply) {
    if (reply.result_code == ResultCode::kOk) {
        SetText(txt_usernamealert, "");
        popup_NameChange->SetActive(false);
        // Reads the name that apply has stored, so apply has to run before this.
        SetText(txt_myname, Data().gameUserName);
    } else if (const auto refusal = kRenameRefusals.find(reply.result_code.value_or(""));
               refusal != kRenameRefusals.end()) {
        // A code that is neither kOk nor in the table leaves the popup and its message as they
        // were.
        SetText(txt_usernamealert, Localized(refusal->second));
    }
}
