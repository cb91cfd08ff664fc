/*
 * Carries the title scene from its start to the loading of "World". InitAndPreload downloads the
 * content and preloads the gods before AfterCDNLoaded picks what to show for the stored identity.
 * IntroVideoStart is a script timed by waits, in which the film pauses for story cards. Its end
 * and the start handler both go through PlayStart, which lets the first call through to
 * SkipORIntroEnd.
 */
#include "client/Scripts/Start/StartManage.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/AudioManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/video/VideoPlayer.h"

ENGINE_COMPONENT(StartManage, EffectStart, txt_version, IntroVideo, Skip, VideoStory, CommonUI, Privacy,
                 AutoServerSelect, BeforeServerSelect, btn_server, BeforeLogin, AfterLogin, downloadSlider,
                 progressText);
ENGINE_HANDLERS(StartManage, PlayStart, ServerSelectBtn, SignGuest, SignInWithGoogle, SignInWithApple);

namespace {

// The film plays this long before each of the cards that interrupt it, and then on to its end.
constexpr struct {
    float filmSeconds;
    const char* card;
} kChapters[] = {{19.5f, "story1"}, {6.5f, "story2"}, {10.25f, "story3"}, {8, "story4"}, {5.7f, "story5"}};
constexpr float kLastChapterSeconds = 13.3f;
constexpr float kCardSeconds = 3;

constexpr float kSecondsBeforeLoad = 0.5f;
constexpr float kLoadedProgress = 0.9f;

}  // namespace

void StartManage::OnStart() {
    Privacy->SetActive(!Data().userData().HasAccountAndRegion());
    Run(InitAndPreload());
    txt_version->text = Data().GetServerVersionName;
    AudioManager::Instance->PlayBGMSound(AudioManager::Instance->BGM_Start);
}

engine::Routine StartManage::InitAndPreload() {
    co_await engine::NextFrame();
    co_await DownloadAllDependencies();
    co_await PreloadGods();
    AfterCDNLoaded();
}

void StartManage::AfterCDNLoaded() {
    const UserInfo::UserData& identity = Data().userData();
    // Without an account and region the regions come first, and the progress is not hidden here.
    if (!identity.HasAccountAndRegion()) {
        Run(BuildServerUI());
        return;
    }
    (identity.userToken.empty() ? BeforeLogin : AfterLogin)->SetActive(true);
    HideProgress();
}

engine::Routine StartManage::IntroVideoStart() {
    for (engine::Object* panel : {CommonUI.Get(), BeforeLogin.Get(), AutoServerSelect.Get()}) panel->SetActive(false);
    Skip->SetActive(true);
    IntroVideo->SetActive(true);
    const engine::Handle<engine::VideoPlayer> video = IntroVideo->GetInChildren<engine::VideoPlayer>();
    video->Play();
    AudioManager::Instance->PlayBGMSound(AudioManager::Instance->BGM_IntroVideo);

    const auto showCard = [this](const char* card, bool shown) {
        VideoStory->SetActive(shown);
        VideoStory->Child(card)->SetActive(shown);
    };
    // The first card comes at 19.5 seconds of film and the second at 26; the pause keeps the film
    // from running on under a card.
    for (const auto& chapter : kChapters) {
        co_await engine::RealSeconds(chapter.filmSeconds);
        video->Pause();
        showCard(chapter.card, true);
        co_await engine::RealSeconds(kCardSeconds);
        showCard(chapter.card, false);
        video->Play();
    }
    co_await engine::RealSeconds(kLastChapterSeconds);
    video->Stop();
    showCard("story6", true);
    co_await engine::RealSeconds(kCardSeconds);
    // Only the card goes; VideoStory itself stays shown through the last card and into the change
    // of scene.
    VideoStory->Child("story6")->SetActive(false);
    // The fade is given the same 3 seconds as the last card.
    AudioManager::Instance->FadeOutSound(kCardSeconds);
    showCard("story7", true);
    co_await engine::RealSeconds(kCardSeconds);
    VideoStory->Child("story7")->SetActive(false);
    PlayStart();
}

void StartManage::PlayStart() {
    // exchange returns the old value, so only the first call gets in; a press and the film's end
    // cannot load the scene twice.
    if (!std::exchange(entering_, true)) Run(SkipORIntroEnd());
}

engine::Routine StartManage::SkipORIntroEnd() {
    // The lobby hides it again.
    ShowPopup("UI_Loading");
    co_await engine::Seconds(kSecondsBeforeLoad);
    const std::shared_ptr<engine::SceneLoad> load = world().LoadSceneInBackground("World");
    load->allowActivation = false;
    // With activation held back, 0.9 counts as loaded; the scene may take over only after this
    // wait.
    co_await engine::Until([&] { return load->progress >= kLoadedProgress; });
    load->allowActivation = true;
}
