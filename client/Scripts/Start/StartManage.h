#pragma once

#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

// One row of the region list.
struct ServerPingSend {
    std::string name;
    std::string url;
    engine::Handle<engine::Object> obj;
};

// The controller of the title scene. It brings the remote content up to date under a progress bar, and then offers
// what the stored identity calls for: the start button, the sign-in buttons, or first the regions. A new sign-in is
// followed by the intro story. All roads end in "World". Each duty has a source file of its own.
class StartManage final : public engine::Component {
public:
    // The flow: StartManage.cpp.
    void PlayStart();
    // DataManager's member creation ends in one of these two.
    void IntroVideoStartAction() { Run(IntroVideoStart()); }
    void OnSignInFailed();

    // The regions: StartManageRegions.cpp.
    void OnClickSelectServer(const std::string& selectedServer);
    void ServerSelectBtn();

    // The sign-in buttons: StartManageSignIn.cpp.
    void SignGuest();
    engine::Routine SignInWithGoogle();
    void SignInWithApple() {}

    engine::Handle<engine::Object> EffectStart;
    engine::Handle<engine::Label> txt_version;
    engine::Handle<engine::Object> IntroVideo, Skip, VideoStory;
    engine::Handle<engine::Object> CommonUI, Privacy;
    engine::Handle<engine::Object> AutoServerSelect, BeforeServerSelect;
    engine::Prefab btn_server;
    engine::Handle<engine::Object> BeforeLogin, AfterLogin;
    engine::Handle<engine::Slider> downloadSlider;
    engine::Handle<engine::Label> progressText;

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Routine InitAndPreload();
    void AfterCDNLoaded();
    engine::Routine IntroVideoStart();
    engine::Routine SkipORIntroEnd();

    // The download: StartManageContent.cpp.
    engine::Routine DownloadAllDependencies();
    engine::Routine PreloadGods();
    void ShowStatus(const std::string& key);
    // From 0 to 1.
    void ShowProgress(const std::string& key, float progress);
    void HideProgress();

    engine::Routine BuildServerUI();
    engine::Routine PingServers(std::vector<ServerPingSend> servers);

    // False while another sign-in is under way.
    bool BeginSignIn();

    // A sign-in is under way, from the press until it ends without an account. Meanwhile the end of the ping leaves
    // the region alone.
    bool is_login_click = false;
    bool entering_ = false;
};
