/*
 * Buys a draw of boxes and plays the scene in which they are opened. The server's reply books the
 * whole draw, then EnterBoxScene swaps cameras and screens and spawns the boxes. A tapped
 * RandomBoxDummy calls OpenRandomBoxAnimation with its number, which picks the entry of
 * randomBoxList to reveal. The tap closes randombox_hit_available and HideReveal opens it, so
 * reveals follow one another. RandomBoxAniClose ends the scene, after the last box or from the
 * close button.
 */
#include <fmt/core.h>

#include "client/Scripts/Companions/PetBehavior.h"
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/CommonLibrary.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Shop/RandomBoxDummy.h"
#include "client/Scripts/Shop/ShopManager.h"
#include "engine/anim/FeedbackSet.h"
#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"

using DataInfo::RandomBoxLog;
using engine::Seconds;
using engine::Vec3;

namespace {

constexpr int kBoxesInRow = 5;
const Vec3 kBoxScale{4, 8, 4}, kOpenScale{10, 20, 10}, kOpenPosition{0, 2.46f, 0}, kTurnEachSecond{0, 30, 0};
constexpr float kSingleBob = 0.2f, kBundleBob = 0.4f;
constexpr int kBobs = 5;

constexpr int kRevealIcons = 30;
constexpr int kClosingIcons = 15;

// Seconds: how long a pet or a god takes to arrive, and how long a new one then stays.
struct Entrance {
    const char* backlight;
    float arrival, stay;
};
constexpr Entrance kPetEntrance{"backlight_pet", 1, 4}, kGodEntrance{"backlight_god", 2, 5};
constexpr float kDuplicateStay = 1.5f, kChangeSeconds = 0.5f;

// A single box stands in the middle. Otherwise boxes stand in rows of five, 2.5 apart and centred
// on x = 0: index 0 gives x = -5 at height 4, index 4 gives x = 5, and index 7 gives x = 0 at
// height 0.8.
Vec3 PlaceOf(int type, int index) {
    if (type == RuleBook::kSingleDraw) return {0, 2, 0};
    return {static_cast<float>(index % kBoxesInRow) * 2.5f - 5, index < kBoxesInRow ? 4 : 0.8f, 0};
}

// The number keeps one box's tweens from being played or killed with another's: "RandomBoxMove"
// and 3 give "RandomBoxMove3".
std::string TweenId(std::string_view motion, int box_no) { return fmt::format("{}{}", motion, box_no); }

void Animate(engine::Object& box, int box_no, float bob) {
    using engine::LoopType;
    TweenLocalMove(box, box.LocalPosition() + engine::kUp * bob, 1)
        .Loops(kBobs, LoopType::Yoyo)
        .Named(TweenId("RandomBoxBounce", box_no));
    TweenLocalRotate(box, kTurnEachSecond, 1)
        .Eased(engine::Ease::Linear)
        .Loops(engine::Tween::kForever, LoopType::Incremental)
        .Named(TweenId("RandomBoxRotate", box_no));
    // Flight and growth share a name and wait paused, so a single Play in OpenRandomBoxAnimation
    // starts both.
    TweenMove(box, kOpenPosition, 1).Named(TweenId("RandomBoxMove", box_no)).Paused();
    TweenScale(box, kOpenScale, 1).Named(TweenId("RandomBoxMove", box_no)).Paused();
}

}  // namespace

void ShopManager::OnRatesView() { OpenLink(Data().UrlRates); }

void ShopManager::OnClickRandomBox(int type) {
    const int need_soul = RuleBook::RandomBoxPrice(type);
    if (Game().safe_userSoul() < need_soul) return ShowPopup("UI_Help_Soul");
    closeBtn->SetActive(false);
    HideReveal();
    Server_RandomBox(type, need_soul);
}

void ShopManager::Server_RandomBox(int type, int need_soul) {
    using Reply = DataInfo::RandomBoxLogListResponse;
    // Lets one purchase run at a time. EnterBoxScene or a failure frees the flag.
    if (!CheckNetwork() || !std::exchange(available_randombox, false)) return;
    const auto book = [need_soul](const Reply& reply) {
        for (const RandomBoxLog& box : reply.list) Book().OpenBox(box);
        Spend(Currency::kSoul, need_soul);
    };
    QueueWrite<Reply>(Data().url_saveDataRandomBox, {{"randombox_type", type}, {"need_soul", need_soul}},
                      {
                          .apply = book,
                          .show = WhileAlive([this, type](const Reply& reply) { EnterBoxScene(type, reply.list); }),
                          .failed = WhileAlive([this] { available_randombox = true; }),
                      });
}

void ShopManager::EnterBoxScene(int type, const std::vector<RandomBoxLog>& boxes) {
    // Must come before the early return, or a reply that finds the shop closed would block later
    // purchases.
    available_randombox = true;
    // The player may have left the shop while the reply was on its way.
    if (!IsLive() || boxes.empty()) return RefreshTopBar();
    randomBoxList = boxes;
    // Keeps the smaller count: for a draw of 10, a reply of 12 entries is cut to 10 and one of 8
    // stays at 8. Entries cut here have been booked all the same.
    randomBoxList.resize(std::min<size_t>(boxes.size(), RuleBook::BoxesInDraw(type)));
    ShowBoxScene(true);
    RandomBoxPrefabIntantiate(type);
}

void ShopManager::ShowBoxScene(bool shown) {
    CameraMain->SetActive(!shown);
    UI_Shop->SetActive(!shown);
    UI_Common->Child("TopBar")->SetActive(!shown);
    CameraRandomBox->SetActive(shown);
    UI_RandomBox->SetActive(shown);
}

void ShopManager::RandomBoxPrefabIntantiate(int type) {
    AudioManager::Instance->Play2DSound(AudioManager::Instance->UI_RandomBoxEnter);
    for (int i = 0; i < std::ssize(randomBoxList); ++i) {
        engine::Object& box = *world().Instantiate(RandomBoxPrefab, RandomBoxPrefabParent);
        box.SetLocalPosition(PlaceOf(type, i));
        box.SetLocalScale(kBoxScale);
        RandomBoxDummy& dummy = box.Need<RandomBoxDummy>();
        // Box numbers start at 1; RandomBoxAnimationCorutine subtracts 1 to find the entry.
        dummy.box_no = i + 1;
        dummy.mainCamera = &CameraRandomBox->Need<engine::Camera>();
        dummy.Wrap(randomBoxList[i].originalType);
        // Comes after the placing, because the bob's target is worked out from the box's current
        // position.
        Animate(box, dummy.box_no, type == RuleBook::kSingleDraw ? kSingleBob : kBundleBob);
    }
}

void ShopManager::OpenRandomBoxAnimation(int box_no) {
    engine::Tweens& tweens = world().Get<engine::Tweens>();
    tweens.Play(TweenId("RandomBoxMove", box_no));
    // The bounce also drives the position and would work against the flight.
    tweens.Kill(TweenId("RandomBoxBounce", box_no));
    // Kept so that RandomBoxAniClose can stop a reveal half-way.
    reveal_ = Run(RandomBoxAnimationCorutine(box_no));
}

engine::Routine ShopManager::RandomBoxAnimationCorutine(int box_no) {
    // A copy, which stays the same through the waits below whatever happens to the list. A number
    // outside the draw makes at() throw.
    const RandomBoxLog box = randomBoxList.at(box_no - 1);
    // Gives the box its second of flight before the burst.
    co_await Seconds(1);
    Feedbacks->Play();
    randomBoxEffect1->SetActive(true);
    AudioManager::Instance->Play2DSound(AudioManager::Instance->UI_RandomBoxOpen);
    co_await Seconds(1);

    OpendBox->SetActive(true);
    // A type that matches neither branch reveals nothing but still reaches the cleanup, so the
    // other boxes can be opened.
    if (box.originalType == "cube" || box.originalType == "candy") {
        const int type = box.originalType == "cube" ? Currency::kSugar : Currency::kCandy;
        co_await RevealSweets(type, box.amount);
    } else if (box.originalType == "pet" || box.originalType == "god3" || box.originalType == "god4") {
        co_await RevealCompanion(box);
    }

    HideReveal();
    closeBtn->SetActive(true);
    // Equal once every box of the draw has been tapped: a draw of 10 closes by itself after the
    // tenth reveal.
    if (randomobox_hit_currentcount == std::ssize(randomBoxList)) RandomBoxAniClose();
}

engine::Routine ShopManager::RevealSweets(int type, int amount) {
    ShowAmount(type, amount);
    co_await Seconds(1);
    randomBoxEffect1->SetActive(false);
    co_await Seconds(1);
}

// A new pet is shown for 1 + 4 = 5 seconds and a new god for 2 + 5 = 7. A duplicate is then turned
// into candy on the screen, which for a pet takes 1 + 1.5 + 0.5 + 1 = 4 seconds in all.
engine::Routine ShopManager::RevealCompanion(RandomBoxLog box) {
    const bool isPet = box.originalType == "pet";
    const Entrance entrance = isPet ? kPetEntrance : kGodEntrance;
    OpendBox->Child(entrance.backlight)->SetActive(true);
    if (isPet) {
        PetLoadAndInstantiate(box.originalId);
    } else {
        // Runs beside this routine, so a slow load doesn't hold up the timing, and HideReveal can
        // stop it by its id.
        godLoad_ = Run(GodLoadAndInstantiate(box.originalId));
        AudioManager::Instance->Play2DSound(AudioManager::Instance->UI_GodGet);
    }
    co_await Seconds(entrance.arrival);
    randomBoxEffect1->SetActive(false);
    co_await Seconds(box.isDuplicate ? kDuplicateStay : entrance.stay);
    if (!box.isDuplicate) co_return;

    icon_change->SetActive(true);
    co_await Seconds(kChangeSeconds);
    OpendBox->Child(entrance.backlight)->SetActive(false);
    ShowAmount(Currency::kCandy, box.amount);
    co_await Seconds(1);
}

void ShopManager::ShowAmount(int type, int amount) {
    OpendBox->Child(type == Currency::kSugar ? "backlight_cube" : "backlight_candy")->SetActive(true);
    txt_reward_count->SetActive(true);
    SetText(txt_reward_count, fmt::format("+{}", amount));
    Bounce(txt_reward_count);
    CommonLibrary::instance->AnimationRewarded(type, UI_Common, kRevealIcons);
}

void ShopManager::PetLoadAndInstantiate(int originalId) {
    const PetObjectPair* row = Data().FindPetObjects(originalId);
    // Without a row or a prefab the reveal goes on with the backlight alone.
    if (!row || !row->PetObejct) return;
    PetOrGodInstance = world().Instantiate(row->PetObejct, PetParent);
    // The pet is only on display here, so its own behaviour is switched off.
    PetOrGodInstance->Need<PetBehavior>().SetEnabled(false);
}

engine::Routine ShopManager::GodLoadAndInstantiate(int originalId) {
    const engine::Prefab model = co_await Data().LoadGodModel(originalId);
    if (model) PetOrGodInstance = world().Instantiate(model, GodParent);
}

void ShopManager::HideReveal() {
    // Comes first, so that a load still under way can't place a god after the screen has been
    // cleared.
    Stop(godLoad_);
    for (const char* backlight : {"backlight_cube", "backlight_candy", "backlight_pet", "backlight_god"}) {
        OpendBox->Child(backlight)->SetActive(false);
    }
    for (const ObjectHandle& shown : {OpendBox, txt_reward_count, icon_change, randomBoxEffect1})
        shown->SetActive(false);
    if (PetOrGodInstance) PetOrGodInstance->Destroy();
    randombox_hit_available = true;
}

// Their tweens end with them.
void ShopManager::RemoveBoxes() {
    if (RandomBoxPrefabParent) RandomBoxPrefabParent->DestroyChildren();
}

void ShopManager::RandomBoxAniClose() {
    // The close button also works in the middle of a reveal.
    Stop(reveal_);
    closeBtn->SetActive(false);
    HideReveal();
    // Has to be read before RemoveBoxes empties the parent. A tapped box leaves the parent when
    // its second of flight is over.
    const size_t unopened = RandomBoxPrefabParent->children().size();
    RemoveBoxes();
    // With no box left no icons fly, with one only sugar, and with two or more candy as well.
    // Nothing is credited here.
    if (unopened > 0) CommonLibrary::instance->AnimationRewarded(Currency::kSugar, UI_Common, kClosingIcons);
    if (unopened > 1) CommonLibrary::instance->AnimationRewarded(Currency::kCandy, UI_Common, kClosingIcons);

    randomobox_hit_currentcount = 0;
    ShowBoxScene(false);
    RefreshTopBar();
}
