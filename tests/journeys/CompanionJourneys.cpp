/*
 * Takes gods and pets from the menu into a stage, and checks the god viewer on its own. The main
 * journey is one long chain: what is bought, summoned and raised on the god and pet pages decides
 * which portraits and followers the stage must show, so an early step can't be moved without
 * changing the later checks. The two shorter journeys set Data().curgod first, because the god
 * page opens at that god.
 */
#include "client/Scripts/Companions/GodManager.h"
#include "client/Scripts/Companions/PetBehavior.h"
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/net/Http.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/support/Journey.h"

namespace {

using testing::HasSubstr;

size_t EquippedPets() { return std::ranges::count(Game().petInven, true, &DataInfo::PetInven::equip); }

TEST_F(journey, companions) {
    // Stage 4 is cleared and stage 5 is not, which allows two gods.
    LaunchInWorld(
        R"({"tutorial": 27, "userCandy": 2000, "userSugar": 40000, "stageClear": [1, 1, 1, 1], "stage": 5, "curstage": 3,
        "godInven": [{"no": 0}, {"no": 2, "exp": 12200}], "petInven": [{"no": 0, "exp": 6250}]})");
    // Settling between the tap and the last wait lets the request finish, so the checks after a
    // press read its outcome.
    const auto press = [&](const std::string& button) {
        Play("tap " + button);
        Settle();
        Play("wait 0.5");
    };
    // The name is put together before the tap, while curgod is still the old god. From god 0 it
    // therefore waits for LumaGlade_God_1(Clone).
    const auto nextGod = [&] {
        Play("tap btnNext\nuntil LumaGlade_God_" + std::to_string(Data().curgod + 1) + "(Clone)\nwait 1");
    };

    Play("tap btn_god\nuntil LumaGlade_God_0(Clone)\nwait 0.5");
    EXPECT_FALSE(IsShown("GodPage0/LevelUpDetail/Damage(Clone)/damageinfo"));
    press("GodPage0/BtnSummon");
    nextGod();
    press("GodPage1/BtnPurchase");
    EXPECT_EQ(Game().safe_userCandy(), 1880);
    // Three requests are under way at once, and none undoes another.
    Play("tap GodPage1/BtnLevelup\ntap GodPage1/BtnSummon");
    // Both level-ups and the summon have to survive: exp 1000 and Lv.3 come from the two raises,
    // and equip from the request sent between them.
    press("GodPage1/BtnLevelup");
    EXPECT_EQ(Game().FindGod(1), (DataInfo::GodInven{.no = 1, .exp = 1000, .equip = true}));
    EXPECT_EQ(TextOf("GodPage1/txt_godlevel"), "Lv.3");
    nextGod();
    press("GodPage2/BtnLevelup");
    EXPECT_EQ(TextOf("GodPage2/txt_godlevel"), "Lv.10");
    EXPECT_FALSE(IsShown("GodPage2/BtnLevelup"));
    EXPECT_FALSE(IsShown("GodPage2/LevelUpDetail/Damage(Clone)/damageinfo"));
    // Gods 0 and 1 already fill the two places, so this summon is refused. Only after god 1 is
    // sent away does god 2 get in, which leaves 0 and 2 for the stage.
    press("GodPage2/BtnSummon");
    EXPECT_EQ(TextOf("AlertPanel(Clone)"), Localized("alert_god_equipcount_limit2"));
    Play("tap btnPrev\nwait 1");
    press("GodPage1/BtnUnSummon");
    nextGod();
    press("GodPage2/BtnSummon");
    EXPECT_TRUE(Game().FindGod(2)->equip);
    EXPECT_FALSE(IsShown("GodPage10/BtnPurchase"));

    Play("tap BtnBack\nuntil btn_pet\ntap btn_pet\nuntil PetCard0\nwait 0.5");
    for (const char* card : {"PetCard1", "PetCard2", "PetCard3"}) press(card + std::string("/BtnPurchase"));
    for (const char* card : {"PetCard0", "PetCard1", "PetCard2", "PetCard3"}) press(card + std::string("/BtnSummon"));
    press("PetCard0/BtnLevelup");
    EXPECT_THAT(TextOf("LevelPrev/txt_detail"), HasSubstr(" 0.2s"));
    press("BtnUpgrade");
    EXPECT_THAT(TextOf("LevelPrev/txt_detail"), HasSubstr(" 0.1s"));
    EXPECT_FALSE(IsShown("BtnUpgrade"));
    press("Upgrade/BtnClose");
    press("PetCard1/BtnLevelup");
    // Two presses within a frame send one request, whose reply finds the popup open for another pet.
    const auto click = [&](const char* path) { world().Need(path)->Need<engine::Button>().onClick.Invoke(); };
    // Invoking the handlers directly lets no frame pass between them. The first two presses are
    // for pet 1, and the third reopens the popup for pet 0 before the reply arrives. Exp 200 is
    // then a single raise of pet 1, and "Lv. 10" is still pet 0's level.
    for (const char* button : {"BtnUpgrade", "BtnUpgrade", "PetCard0/BtnLevelup"}) click(button);
    Settle();
    EXPECT_EQ(FindRow(Game().petInven, 1)->exp, 200);
    EXPECT_EQ(TextOf("txt_curlevel"), "Lv. 10");
    press("Upgrade/BtnClose");

    // The drag scrolls the list to bring cards 4 and 5 within reach of the taps.
    Play("touch down 720 300\ntouch move 720 900\ntouch move 720 2000\ntouch up 720 2000\nwait 2");
    for (const char* button : {"4/BtnPurchase", "5/BtnPurchase", "4/BtnSummon", "5/BtnSummon"}) {
        press("PetCard" + std::string(button));
    }
    EXPECT_EQ(TextOf("AlertPanel(Clone)"), Localized("alert_pet_equipcount"));
    // Pets 0 to 4 fill the five places and pet 5 was turned away, so one has to leave before it
    // can join.
    press("PetCard4/BtnUnSummon");
    press("PetCard5/BtnSummon");
    EXPECT_EQ(EquippedPets(), 5u);

    Play("tap BtnBack\nuntil PlayStage\nwait 0.5\ntap PlayStage\nwait 0.5\ntap BtnPlay\nuntil-scene Stage\nwait 4.5");
    for (const auto& [slot, portrait] : {std::pair{"SkillGod1", "god/0"}, std::pair{"SkillGod2", "god/2"}}) {
        const auto images = world().Need(slot)->GetAllInChildren<engine::Image>();
        EXPECT_EQ(std::ranges::count(images, portrait, [](auto* image) { return image->sprite.name(); }), 1) << slot;
    }
    // The pets join only after the stage has begun: none yet here, all five a second later.
    EXPECT_TRUE(world().FindAll<PetBehavior>().empty());
    Play("wait 1");
    const std::vector<PetBehavior*> pets = world().FindAll<PetBehavior>();
    ASSERT_EQ(pets.size(), 5u);
    const auto shownPets = [&] {
        return std::ranges::count_if(
            pets, [](auto* pet) { return pet->figure->template Need<engine::ModelRenderer>().enabled(); });
    };

    // With the character's own collector off, every point is the pets'.
    world().Need("Player/Collector")->SetActive(false);
    // A cube is worth 10 points, so ten cubes make 100.
    const int score = Stage().getScore();
    PlayUntil(
        "the pets gather ten cubes", [&] { return Stage().getScore() >= score + 100; }, 10);
    // A pet left 30 away must be back within 1 of the player almost at once, and not fly the whole
    // distance.
    pets[0]->object().SetPosition(Stage().player->Position() + engine::Vec3{30, 0, 0});
    Play("wait 0.05");
    EXPECT_LT(engine::Distance(pets[0]->object().Position(), Stage().player->Position()), 1);

    // Slices of 0.25 are short enough to stop while the turn is still going on, which is when the
    // pets must be hidden.
    for (int i = 0; i < 1000 && !Stage().isRotateCubeAnimation; ++i) Play("autoplay 0.25");
    Play("wait 0.05");
    EXPECT_EQ(shownPets(), 0);
    PlayUntil("the cube has turned", [&] { return !Stage().isRotateCubeAnimation; });
    Play("wait 0.05");
    EXPECT_EQ(shownPets(), 5);
}

TEST_F(journey, god_models) {
    LaunchInWorld(R"({"tutorial": 27})");
    Data().curgod = 10;
    Play("tap btn_god\nuntil LumaGlade_God_10(Clone)\nwait 1");
    EXPECT_TRUE(IsShown("GrandAuraFloor"));

    const auto yaw = [&] { return engine::EulerAngles(world().Find<GodManager>()->GodObejctInstance->Rotation()).y; };
    Play("touch down 60 2100\ntouch move 360 2100\ntouch up 360 2100");
    EXPECT_NEAR(yaw(), 180, 0.01);
    // The same drag of 300 does nothing at height 2100, but on the model at 1700 it turns it by 40
    // degrees, from 180 to 140.
    Play("touch down 720 1700\ntouch move 1020 1700\ntouch up 1020 1700");
    EXPECT_NEAR(yaw(), 140, 0.01);
}

TEST_F(journey, god_model_that_fails_to_load) {
    LaunchInWorld(R"({"tutorial": 27})");
    world().Get<engine::Http>().SetOffline(true);
    Data().curgod = 3;
    // Both god 3 and god 4 are tried offline. The next tap, online again, must load god 5 as if
    // nothing had happened.
    Play("tap btn_god\nwait 2\ntap btnNext\nwait 2");
    EXPECT_FALSE(world().Find<GodManager>()->GodObejctInstance);
    world().Get<engine::Http>().SetOffline(false);
    Play("tap btnNext\nuntil LumaGlade_God_5(Clone)");
}

}  // namespace
