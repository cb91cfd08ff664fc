/*
 * Shows the island's stock and lets the player claim it. While the panel is enabled,
 * UpdateCubeCount refreshes the figures every second and turns the button on once the wait is
 * over. Enabling also sends an enter request, whose reply brings the number of claims already
 * made. Both kinds of request pass through Server_saveDataIslandGetProudction, which lets one
 * through at a time until ShowEntered, ShowClaimed or Reopen frees it.
 */
#include "client/Scripts/Island/IslandGetProduction.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Island/IslandManager.h"
#include "client/Scripts/Lib/CommonLibrary.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Rewards/QuestManager.h"
#include "engine/anim/Animation.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

using DataInfo::GetIslandEnter;
using DataInfo::GetIslandProductionResult;

namespace {

constexpr float kRefreshSeconds = 1;
constexpr float kFullBarMinutes = 60;
constexpr engine::Color kLive{0.97f, 0.26f, 0.31f}, kSpent{0.5f, 0.5f, 0.5f};
constexpr int kRewardIcons = 30;

bool HasClaimsLeft() { return Game().islandCubeGetCount < RuleBook::kIslandClaimsPerDay; }

bool HasWaitedEnough() {
    return Data().IslandRewardedTimeBetweenCurrentTime() >= RuleBook::kMinutesBetweenIslandClaims;
}

}  // namespace

ENGINE_COMPONENT(IslandGetProduction, barBg, bar_collect, btnGetCube, txt_getcube_count);
ENGINE_HANDLERS(IslandGetProduction, onClickGetProduction);

void IslandGetProduction::UpdateCubeCount() {
    SetText(txt_getcube_count, engine::FormatFixed(Data().CalculateTotalCube(), 2));
    // After 15 minutes the bar is a quarter full, and from 60 minutes on it stays full.
    bar_collect->fillAmount = std::min(Data().IslandRewardedTimeBetweenCurrentTime() / kFullBarMinutes, 1.0f);
    // The tick only ever turns the button on. The spent look comes from the replies, through
    // ShowEntered and ShowClaimed.
    if (HasWaitedEnough() && HasClaimsLeft()) UpdateUI(true);
}

void IslandGetProduction::UpdateUI(bool available) {
    const bool live = available && HasWaitedEnough();
    // Three states: claims left and the wait over shows a live button, claims left but too early
    // hides it, and no claims left shows it grey and disabled.
    btnGetCube->SetActive(live || !available);
    btnGetCube->Need<engine::Button>().SetEnabled(live);
    btnGetCube->Need<engine::Image>().color = available ? kLive : kSpent;
    barBg->color = available ? engine::kWhite : kSpent;
    auto& animation = btnGetCube->Need<engine::Animation>();
    if (!live) return animation.Stop();
    // UpdateUI runs every second while a claim is ready, and the check lets a playing animation go
    // on undisturbed.
    if (!animation.IsPlaying()) animation.Play();
}

void IslandGetProduction::onClickGetProduction() {
    PlayClick();
    Server_saveDataIslandGetProudction(kClaim);
}

void IslandGetProduction::Server_saveDataIslandGetProudction(int type) {
    // The order matters: with no network the flag stays true, so a later tap can try again. Past
    // this line it is false, and each outcome of the write has to set it back through Reopen, or
    // the panel sends nothing more.
    if (!CheckNetwork() || !std::exchange(available_production, false)) return;
    const std::string& url = Data().url_saveDataIslandGetProduction;
    // Evaluated when the write is sent, so the count is the stock at that moment and not at the
    // tap.
    const auto form = [type] {
        return engine::Form{{"type", type}, {"production_count", engine::FormatGeneral(Data().CalculateTotalCube())}};
    };
    if (type == kEnter) {
        QueueWriteWith<GetIslandEnter>(url, form,
                                       {.apply = [](const auto& reply) { Game().islandCubeGetCount = reply.getcount; },
                                        .show = WhileAlive(&IslandGetProduction::ShowEntered),
                                        .failed = WhileAlive(&IslandGetProduction::Reopen)});
    } else {
        QueueWriteWith<GetIslandProductionResult>(
            url, form,
            {.apply = [](const auto& reply) { QuestManager::instance->Count(Book().ClaimIslandProduction(reply)); },
             .show = WhileAlive(&IslandGetProduction::ShowClaimed),
             .failed = WhileAlive(&IslandGetProduction::Reopen)});
    }
}

void IslandGetProduction::OnEnable() {
    UpdateCubeCount();
    CallEvery(kRefreshSeconds, kRefreshSeconds, [this] { UpdateCubeCount(); });
    Server_saveDataIslandGetProudction(kEnter);
}

void IslandGetProduction::ShowEntered() {
    // The count from the reply is already stored here, because apply runs before show.
    UpdateUI(HasClaimsLeft());
    Reopen();
}

void IslandGetProduction::ShowClaimed(const GetIslandProductionResult& reply) {
    UpdateUI(HasClaimsLeft());
    Reopen();
    if (reply.getcount >= RuleBook::kIslandClaimsPerDay) return;
    Bounce(btnGetCube);
    RefreshTopBar(CommonLibrary::kSugar);
    CommonLibrary::instance->AnimationRewarded(Currency::kSugar, world().Find(IslandManager::kCanvasName),
                                               kRewardIcons);
}
