/*
 * Fills one god's page from its catalogue entry and the player's inventory, and turns presses into
 * queued writes. SetGod has to run first, since it stores the god, the carousel and the status
 * object that the other methods use. A write changes the local book in its apply callback and
 * leaves the drawing to its show callback. The show callbacks keep the god's number instead of the
 * page, because a purchase rebuilds the carousel and the pressed page may be gone when the reply
 * comes.
 */
#include "client/Scripts/Companions/GodDummyScript.h"

#include "client/Scripts/Companions/CompanionCard.h"
#include "client/Scripts/Companions/GodManager.h"
#include "client/Scripts/Companions/SelectGoditem.h"
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/CommonLibrary.h"
#include "client/Scripts/Lib/Widgets.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"

namespace {

using DataInfo::BuyGodResult;

constexpr int kTutorialStep = 22;
// By the number of slots, less one.
constexpr const char* kLimitAlerts[] = {"alert_god_equipcount_limit1", "alert_god_equipcount_limit2",
                                        "alert_god_equipcount"};

struct Rank {
    int stars;
    std::vector<std::string> sources;
};

// God 0 has 2 stars and a source of its own. The others up to kLastGodForSale have 3 stars and two
// sources, and those above it have 4 stars and only the second of these sources.
Rank RankOf(int godNo) {
    if (godNo == 0) return {2, {"title_god_howtoget1"}};
    if (godNo <= RuleBook::kLastGodForSale) return {3, {"title_god_howtoget3", "title_god_howtoget4"}};
    return {4, {"title_god_howtoget4"}};
}

// What the step from `level` to the next adds; 0 when there is no such step or no table.
template <class Number>
float GainAfter(std::span<const Number> table, int level) {
    // The table is indexed by the present level, so table[1] holds the step from level 1 to 2. A
    // result of 0 also makes GetGodStatusToLevel hide the gain.
    return level < RuleBook::kMaxGodLevel && level < std::ssize(table) ? static_cast<float>(table[level]) : 0;
}

}  // namespace

ENGINE_COMPONENT(GodDummyScript, BtnPurchase, BtnSummon, BtnUnSummon, BtnLevelup, txt_cost, Grade);
ENGINE_HANDLERS(GodDummyScript, OnClickPurchase, OnClickLevelup, OnClickSummon, OnClickUnSummon);

// Looping damage reads as a rate, such as "12/s", and a buff as a length of time, such as "5s".
// Other types get no suffix.
const char* GodDummyScript::AddTextLast(int skillType) {
    return skillType == GodInfo::kLoopDamage ? "/s" : skillType == GodInfo::kBuff ? "s" : "";
}

void GodDummyScript::SetGod(const GodInfo::GodList& god) {
    godInfo = god;
    godNo = god.No;
    list_ = object().GetInParents<SelectGoditem>();
    // A server may know gods that this version has no art for.
    if (const GodObjectPair* objects = Data().FindGodObjects(godNo)) {
        world().Instantiate(objects->GodDetail, object().Child("Detail"));
        // Only this object is kept, since GetGodStatusToLevel writes its figures again at each
        // refresh. Without art the handle stays null, and that method stops before the figures.
        levelupDetail = world().Instantiate(objects->GodStatus, object().Child("LevelUpDetail"));
    }
    ShowGrade();
    Refresh();
}

void GodDummyScript::OnStart() {
    // godNo is 0 until SetGod has run, so a page that started before that call would take the
    // anchor whatever its god.
    if (godNo == 0) AnchorTutorial(object(), kTutorialStep, {0, 100}, {0.5f, 0});
}

void GodDummyScript::ShowGrade() {
    const Rank rank = RankOf(godNo);
    std::string text = Localized("title_howtoget");
    for (size_t i = 0; i < rank.sources.size(); ++i) text += (i == 0 ? ": " : ", ") + Localized(rank.sources[i]);
    SetText(object(), "txt_howtoget", text);
    // Sibling indices count from 0, so a rank of 3 stars shows the children 0, 1 and 2 and hides
    // the rest.
    for (engine::Object* star : Grade->children()) star->SetActive(star->SiblingIndex() < rank.stars);
}

void GodDummyScript::Refresh() {
    const auto row = Game().FindGod(godNo);
    ShowOwnership(object(), row.has_value(), row && row->equip);
    // This comes after ShowOwnership, so that a god who is not for sale has no purchase button
    // whatever that call chose.
    if (godNo > RuleBook::kLastGodForSale) BtnPurchase->SetActive(false);
    object().Child("FromBoxes")->SetActive(!row && godNo > RuleBook::kLastGodForSale);
    GetGodStatusToLevel();
}

void GodDummyScript::GetGodStatusToLevel() {
    const auto row = Game().FindGod(godNo);
    // A god that is not owned is treated as level 1, so the page can show the cost and the gain of
    // the first step. Its level-up button stays hidden, because that also needs a row.
    const int level = row ? Data().expToLevelingGod(row->exp, godNo) : 1;
    SetText(object(), "txt_godlevel", "Lv." + std::to_string(level));
    SetText(txt_cost.Get(), std::to_string(Data().GetGodExpForNextLevel(level, godNo)));
    BtnLevelup->SetActive(row && level < RuleBook::kMaxGodLevel);
    object().Child("txt_maxlevel")->SetActive(level >= RuleBook::kMaxGodLevel);
    if (!levelupDetail) return;

    // Without a row the figures come straight from the catalogue entry that SetGod stored.
    const GodStats stats = row ? Data().StatToGodAndLevel(godNo, level)
                               : GodStats{.damage = godInfo.Damage, .duration = godInfo.SkillDuration};
    const GodGains gains = Data().StatToGodByLevelUp(godNo, level);
    // A buff is described by its duration and any other skill by its damage. The figure, the gain
    // and the suffix must all follow the same choice.
    const bool lasts = godInfo.SkillType == GodInfo::kBuff;
    const float gain = lasts ? GainAfter(gains.duration, level) : GainAfter(gains.damage, level);
    const char* suffix = AddTextLast(godInfo.SkillType);
    SetText(*levelupDetail, "basic/value",
            (lasts ? engine::FormatGeneral(stats.duration) : std::to_string(stats.damage)) + suffix);
    SetText(*levelupDetail, "damageinfo/value", "+" + engine::FormatGeneral(gain) + suffix);
    levelupDetail->Child("damageinfo")->SetActive(gain != 0);
}

template <class Change>
auto GodDummyScript::OnCurrentPage(Change change) {
    // The list is held by handle and the page is looked up when the reply arrives. If the carousel
    // or the page is gone by then, the change is skipped, while the apply callback is separate and
    // does not depend on it.
    return [list = list_, no = godNo, change](const auto&) {
        if (GodDummyScript* page = list ? list->PageOf(no) : nullptr) change(*page);
    };
}

void GodDummyScript::OnClickPurchase() {
    PlayClick();
    if (Game().FindGod(godNo)) return;
    // Having exactly the price is enough: at a price of 300, 299 candies open the shop and 300 go
    // on to the purchase.
    if (Game().safe_userCandy() < godInfo.Candy) return ShowPopup("UI_Shop");
    // The button stays locked while the write is under way, so one purchase is not sent twice. A
    // failure unlocks it through Reopen, and a success replaces the page with a new one.
    SetPressable(BtnPurchase.Get(), false);
    QueueWrite<BuyGodResult>(Data().url_saveDataGodBuy, {{"god_no", std::to_string(godNo)}},
                             {
                                 .apply =
                                     [](const BuyGodResult& reply) {
                                         Book().BuyGod(reply.god_no, reply.count);
                                         RefreshTopBar();
                                     },
                                 .show = OnCurrentPage([](GodDummyScript& page) {
                                     // ClearUI dooms this page too, but its object lasts until the
                                     // frame ends, so list_ can still be read for the next call.
                                     page.list_->ClearUI();
                                     page.list_->SetUIgodList();
                                 }),
                                 .failed = WhileAlive(&GodDummyScript::Reopen),
                             });
}

void GodDummyScript::Reopen() { SetPressable(BtnPurchase.Get(), true); }

void GodDummyScript::OnClickLevelup() {
    Bounce(BtnLevelup.Get());
    const auto row = Game().FindGod(godNo);
    if (!row) return;
    // The cost is that of the step from the present level, worked out anew from the row's
    // experience at each press. Too little sugar opens the cube shop and sends nothing.
    if (Game().safe_userSugar() < Data().GetGodExpForNextLevel(Data().expToLevelingGod(row->exp, godNo), godNo)) {
        PlayClick();
        return ShowPopup("UI_Shop_Cube");
    }
    AudioManager::Instance->Play2DSound(AudioManager::Instance->UI_Levelup);
    QueueWrite<BuyGodResult>(Data().url_saveDataGodLevelUp, {{"god_no", std::to_string(godNo)}},
                             {
                                 .apply =
                                     [no = godNo](const BuyGodResult& reply) {
                                         Book().LevelUpGod(no, reply.count);
                                         RefreshTopBar();
                                     },
                                 .show = OnCurrentPage([](GodDummyScript& page) {
                                     // A level-up changes neither ownership nor equipment, so only
                                     // the level, the cost and the figures are drawn again.
                                     page.GetGodStatusToLevel();
                                     if (auto* godManager = page.world().Find<GodManager>())
                                         godManager->ShowEffectLevelUpAndDestroy(page.object());
                                 }),
                             });
}

void GodDummyScript::OnClickSummon() {
    PlayClick();
    const auto row = Game().FindGod(godNo);
    if (!row) return;
    const int limit = RuleBook::GodSlots(Game());
    // The limit has to lie between 1 and 3, because it picks the alert: with 2 slots it takes
    // kLimitAlerts[1], the text for a limit of two.
    HasRoomToEquip(Game().safe_godInven(), *row, limit) ? SendEquip(true) : Toast(kLimitAlerts[limit - 1]);
}

void GodDummyScript::OnClickUnSummon() {
    PlayClick();
    if (Game().FindGod(godNo)) SendEquip(false);
}

// The book is changed only in the apply callback, so the equip and unequip buttons swap after the
// reply and not at the press.
void GodDummyScript::SendEquip(bool equip) {
    const engine::Form form{{"god_no", std::to_string(godNo)}, {"equip", equip ? "1" : "0"}};
    QueueWrite<DataInfo::SetCommonResult>(Data().url_saveDataGodEquip, form,
                                          {
                                              .apply = [no = godNo, equip](const auto&) { Book().EquipGod(no, equip); },
                                              .show = OnCurrentPage([](GodDummyScript& page) { page.Refresh(); }),
                                          });
}
