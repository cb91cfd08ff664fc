/*
 * Assembles a run in an order that matters. The world comes first, because Connect takes the
 * settings and the Deployment from it. Connect then starts the embedded server, if there is one,
 * and tells the game where to find it. The clock is moved next, so that both sides have the offset
 * before a fixture account is made. The first scene is loaded last, when address, key, clock and
 * account are all in place.
 */
#include "app/Session.h"

#include <filesystem>
#include <random>

#include "client/Scripts/Data/Deployment.h"
#include "client/Scripts/Data/Model/AESGCMUtility.h"
#include "client/Scripts/Data/Model/Crypto.h"
#include "engine/content/Bundle.h"
#include "engine/core/Files.h"
#include "server/GameServer.h"
#include "server/SettingsFile.h"

namespace app {
namespace {

constexpr const char* kFirstScene = "Boot";
constexpr const char* kVersionName = "1.0.0";
constexpr size_t kClientKeyBytes = 32;

}  // namespace

Session::Session(const Options& options, std::function<void(const std::string&)> openUrl) {
    const std::string content = server::FindContent();
    std::error_code error;
    std::filesystem::create_directories(options.dataDirectory, error);
    if (error) throw std::runtime_error("cannot use the data folder " + options.dataDirectory + ": " + error.message());

    // The clock callback holds `this`, so the Session must stay at its address for as long as the
    // world lives.
    world_ = std::make_unique<engine::World>(engine::Environment{
        .contentDirectory = content,
        .dataDirectory = options.dataDirectory,
        .platform = options.platform,
        .seed = options.seed.value_or(std::random_device()()),
        .utcNow = [this] { return UtcNow(); },
        .openUrl = std::move(openUrl),
    });
    world_->screen().pixelWidth = options.width;
    world_->screen().pixelHeight = options.height;
    world_->resources().HideOnDisk(engine::bundle::kFolder);
    if (!world_->resources().Exists(engine::ResourceFile("scenes", kFirstScene, ".json"))) {
        throw std::runtime_error("the built content in " + content + " is incomplete: run ./play");
    }
    Connect(options);
    AdvanceClock(options.clockOffset);
    if (!options.fixtureFile.empty()) CreateFixtureAccount(options);
    world_->LoadScene(kFirstScene);
}

// Defaulted here, where GameServer is a complete type, as the unique_ptr needs. Members go in
// reverse order of declaration: the world first, while its server still exists.
Session::~Session() = default;

void Session::AdvanceClock(std::chrono::seconds seconds) {
    clockOffset_ += seconds;
    // The server gets the same step that was added to the offset, so the game and the embedded
    // server stay together over several calls.
    if (server_) server_->GetService().AdvanceClock(seconds);
}

void Session::Connect(const Options& options) {
    // As the game has read them, so that a damaged file gives the defaults here too.
    server::ServerSettings settings = server::ParseSettings(options.dataDirectory, world_->settings().ToJson());
    if (options.serverUrl.empty()) {
        // A key can be made up only for the embedded server, which is given these same settings.
        // Another server has its own, so there a missing key is an error.
        if (settings.clientKey.empty()) {
            settings.clientKey = Crypto::ToHex(Crypto::RandomBytes(kClientKeyBytes));
            world_->settings().Set("ClientKey", settings.clientKey);
        }
        settings.seed = options.seed;
        server_ = std::make_unique<server::GameServer>(settings);
    } else if (settings.clientKey.empty()) {
        throw std::runtime_error(
            "--server needs a client key: set LUMAGLADE_CLIENT_KEY, or ClientKey in settings.json");
    }

    Deployment& deployment = world_->Get<Deployment>();
    deployment.serverInitUrl = server_ ? server_->Url() : options.serverUrl;
    deployment.clientKey = settings.clientKey;
    deployment.versionName = kVersionName;
    deployment.locale = options.locale;
}

void Session::CreateFixtureAccount(const Options& options) {
    const std::string identityFile = options.dataDirectory + "/user";
    // An identity that is already in the folder wins, and the fixture is then ignored.
    if (!server_ || std::filesystem::exists(identityFile)) return;
    server::Service& service = server_->GetService();

    engine::Value merged = engine::Value::ParseJson(ToJson(Ledger::StarterData(service.Rules())), "starter data");
    const engine::Value fixture =
        engine::Value::ParseJson(engine::ReadFile(options.fixtureFile).value_or(""), options.fixtureFile);
    // Replaces whole top-level entries of the starter data; nested objects are not merged. A key
    // that the starter data lacks is an error, which catches misspelt names.
    for (const auto& [key, value] : fixture.Members()) {
        if (!merged.Has(key)) value.Fail("the game data has no " + key);
        merged.Set(key, value);
    }
    // Keys have been checked, and this conversion checks the kinds of their values. It comes
    // before CreateGuest, so a bad fixture leaves neither an account nor an identity file. The use
    // of *data below relies on Fail not returning.
    const std::optional<DataInfo::GameData> data = FromJson<DataInfo::GameData>(merged.ToJson());
    if (!data) fixture.Fail("a value is of the wrong kind");

    const std::string identity = AESGCMUtility(service.PayloadKey()).Encrypt(ToJson(service.CreateGuest(*data)));
    engine::ReplaceFile(identityFile, identity, engine::FileAccess::Private);
}

std::chrono::system_clock::time_point Session::UtcNow() const {
    return std::chrono::system_clock::now() + clockOffset_;
}

}  // namespace app
