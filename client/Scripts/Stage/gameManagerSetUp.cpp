/*
 * Sets up a stage and opens it to play. OnStart first picks the music and the starting numbers and
 * looks up the scene's objects, which the later steps use; it then places the level and the
 * player, starts the walk-in, dresses the character and fills the god slots. StartRoutine walks
 * the character to its start, takes the loading screen away and sets is_playing. The avatar is
 * kept as the player's child 0, and the methods that pose it or switch its springs find it by that
 * place.
 */
#include "client/Scripts/Data/ConstManager.h"
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/AudioManager.h"
#include "client/Scripts/Lib/CommonLibrary.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Lobby/AvatarRenameBones.h"
#include "client/Scripts/Lobby/ClothManager.h"
#include "client/Scripts/Lobby/CostumePreview.h"
#include "client/Scripts/Stage/Player/CharacterMove.h"
#include "client/Scripts/Stage/Steering.h"
#include "client/Scripts/Stage/Tags.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Avatar.h"
#include "engine/anim/Tween.h"
#include "engine/render/ModelRenderer.h"

using namespace engine;

namespace {

constexpr int kPlayTunes = 6;
constexpr int kBossStages[] = {5, 10};
constexpr float kShowerSeconds = 1;
constexpr float kAvatarScale = 2.3f;
// Without a dark line the character is lost among the pastel sweets.
constexpr float kAvatarContour = 0.016f;
constexpr float kWalkSeconds = 1, kCoveredSeconds = 0.2f, kGoSeconds = 1;
constexpr const char* kGodSlots[] = {"SkillGod1", "SkillGod2", "SkillGod3"};

// Falls back to the first tune for an index out of range or an empty entry: with three tunes, a
// draw of 4 plays tune 0. The list needs at least one entry, or at(0) throws.
const Sound& PickTune(const std::vector<Sound>& tunes, int index) {
    return index >= 0 && index < std::ssize(tunes) && tunes[index] ? tunes[index] : tunes.at(0);
}

Routine PreloadGod(int godNo) { co_await Data().LoadGodModel(godNo); }

}  // namespace

void gameManager::OnStart() {
    StartMusic();
    // The furthest stage is not lowered here: replaying 3 after reaching 7 leaves 7.
    Game().stage = std::max(Game().stage, Data().curstage);
    temp_TotalSeconds = m_TotalSeconds;
    life = life_total = DataManager::userHp + Data().addAbilityHp();
    boostertime = DataManager::userBoosterTime + Data().addAbilityBooster();

    txt_mysugar_ingame = world().Need("txt_mysugar_ingame");
    txt_mycandy_ingame = world().Need("txt_mycandy_ingame");
    txt_mystar_ingame = world().Need("txt_mystar_ingame");
    txt_bestscore_ingame = world().Need("txt_bestscore_ingame");
    myScore = world().Need("MyScore");
    timerWarning = &world().Need("Timer")->Need<Animation>();
    player = world().FindWithTag(Tags::kPlayer);
    character = &player->Need<CharacterMove>();

    // PlaceLevel makes the player a child of the level, and the local position set next counts
    // from there. The walk in turn takes its heading from that position, so these three steps keep
    // this order.
    PlaceLevel();
    player->SetLocalPosition(world().Need("PlayerSpwantSpot")->Position());
    Run(StartRoutine(world().Need("StartSpot")->Position()));

    ShowLife(false);
    SetText(scoreText, std::to_string(score));
    SetText(timerText, CountdownTimer(false));
    character->Speed = userSpeed;
    myScore->SetActive(false);
    SetDefaultCharacter();
    CallEvery(kShowerSeconds, kShowerSeconds, [this] { SpawnSugar(); });
    FillGodSlots();
}

void gameManager::StartMusic() {
    AudioManager& audio = *AudioManager::Instance;
    BGM_PlayMode = PickTune(audio.BGM_PlaySounds, random().Index(kPlayTunes));
    BGM_BossMode = PickTune(audio.BGM_BossMode, Game().planet);
    audio.PlayBGMSound(BGM_PlayMode);
}

void gameManager::PlaceLevel() {
    LevelClone = world().Instantiate(Data().LoadLevels, world().Need("Levels"));
    player->SetParent(LevelClone);
    if (std::ranges::count(kBossStages, Data().curstage) > 0) bossGroup = LevelClone->Child("BossGroup");
}

void gameManager::SetDefaultCharacter() {
    // Costume 0 stands in for one that is not loaded, so it must itself be loaded:
    // ApplyCharacterSkin uses what it finds without a test.
    ApplyCharacterSkin(Data().FindPlayerObjects(WornCostume()) ? WornCostume() : 0);
}

void gameManager::ApplyCharacterSkin(int clothNo) {
    player->ChildAt(0)->Destroy();
    Object* avatar = world().Instantiate(Data().FindPlayerObjects(clothNo)->PlayerObject, player);
    // PoseAvatar takes child 0, so the new avatar has to move there before it is posed.
    avatar->SetSiblingIndex(0);
    SetPlayerVeil(*avatar);
    PoseAvatar(false);
    avatar->SetLocalScale(kAvatarScale);
    auto& renderer = avatar->Need<ModelRenderer>();
    renderer.contour = kAvatarContour;
    renderer.fullDetail = true;
    // The jump to the start would otherwise fling the hair and the veil about.
    if (auto* springs = avatar->Get<Avatar>()) springs->SetEnabled(false);
    if (auto* animator = avatar->Get<Animator>(); animator && playerAnimatorController) {
        animator->SetController(playerAnimatorController);
    }
}

void gameManager::SetPlayerVeil(Object& avatar) {
    const ClothManager* wardrobe = ClothManager::Instance;
    // Without a stored preference the veil is worn.
    const bool wanted = world().settings().GetInt(ConstManager::VEIL_PREF_KEY, 1) == 1;
    if (!wanted || !wardrobe || wardrobe->VeilObject.empty() || !wardrobe->VeilObject[0]) return;
    Object* veil = world().Instantiate(wardrobe->VeilObject[0], &avatar);
    if (auto* bones = avatar.Get<AvatarRenameBones>())
        bones->Init(avatar.Child("Root/J_Bip_C_Hips"), veil->Child("Hips"));
}

void gameManager::FillGodSlots() {
    std::vector<int> equipped;
    for (int no = 0; no < std::ssize(Data().LoadGods); ++no) {
        const auto god = Game().FindGod(no);
        if (!god || !god->equip) continue;
        equipped.push_back(no);
        // The hub outlives the stage, so a model that comes late is still kept.
        Data().Run(PreloadGod(no));
    }
    // Four equipped gods leave the slots with none, rather than filling them with the first three.
    if (equipped.size() > std::size(kGodSlots)) equipped.clear();

    for (int i = 0; i < std::ssize(kGodSlots); ++i) {
        Object* slot = world().Need(kGodSlots[i]);
        if (i < std::ssize(equipped)) {
            world().Instantiate(GodSkillSlotUI.at(equipped[i]), slot);
        } else if (Object* cover = world().Instantiate(SkillLock, slot); !RuleBook::IsGodSlotOpen(Game(), i)) {
            // The cover goes into a slot without a god; its lock is switched on only where the
            // rules keep the slot closed.
            cover->Child("lock")->SetActive(true);
        }
    }
}

Routine gameManager::StartRoutine(Vec3 startSpot) {
    // The character flies along its negative right axis, a quarter turn from its forward one.
    const Quat facing = LookRotation(startSpot - player->Position(), kForward);
    player->SetRotation(Euler(0, EulerAngles(facing).y + 90, 0));
    TweenMove(*player, startSpot, kWalkSeconds).Eased(Ease::OutQuad);
    // The tween runs beside these waits. Their 0.2 and 0.8 seconds add up to its 1 second, so the
    // cover lifts early in the walk and play opens as it ends.
    co_await Seconds{kCoveredSeconds};
    CommonLibrary::instance->UI_InfoPopUpShow("UI_Loading", false);
    co_await Seconds{kWalkSeconds - kCoveredSeconds};

    countDownStart->Child("countgo")->SetActive(true);
    // Play starts with the sign, not after it has gone a second later.
    is_playing = 1;
    // The counterpart of the switch-off in ApplyCharacterSkin, held back until the walk is over.
    if (auto* springs = player->ChildAt(0)->Get<Avatar>()) springs->SetEnabled(true);
    co_await Seconds{kGoSeconds};
    countDownStart->Child("countgo")->SetActive(false);
}
