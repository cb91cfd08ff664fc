/*
 * Runs a game server in the test process on a fresh temporary folder, and gives tests short ways
 * to sign, send and judge HTTP requests. Start or StartWith has to come first, since the helpers
 * reach the server through host and url. StartWith or Become fills in user, whose token and id
 * Post sends along. Time is read and moved through the service, so that signatures and resets
 * follow one clock.
 */
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "client/Scripts/Data/Model/AESGCMUtility.h"
#include "client/Scripts/Data/Model/Crypto.h"
#include "server/GameServer.h"
#include "server/SettingsFile.h"

// The real server on a new database, spoken to over HTTP by a client that shares nothing with the game's.
class ServerTest : public testing::Test {
protected:
    using Json = nlohmann::json;
    using Form = std::vector<std::pair<std::string, Json>>;

    static constexpr const char* kKey = "a key for tests";

    ServerTest() : folder(std::filesystem::temp_directory_path() / "lumaglade-XXXXXX") {
        // mkdtemp writes the unique name over the X's in place, so settings can take the folder
        // only after this call.
        EXPECT_TRUE(mkdtemp(folder.data()));
        settings = {.dataDir = folder, .contentDir = server::FindContent(), .clientKey = kKey, .seed = 1};
    }
    ~ServerTest() override {
        // The server must be gone before the folder it keeps its data in is deleted.
        host.reset();
        std::filesystem::remove_all(folder);
    }

    void Start() {
        host = std::make_unique<server::GameServer>(settings);
        url = host->Url();
    }
    server::Service& service() { return host->GetService(); }

    // Starts the server with one account: the starter data, with these keys replaced.
    void StartWith(const Json& fixture) {
        Start();
        Json data = Json::parse(ToJson(Ledger::StarterData(service().Rules())));
        // Whole top-level keys are replaced: a nested object in the fixture displaces the starter
        // one instead of merging with it.
        data.update(fixture);
        user = service().CreateGuest(FromJson<DataInfo::GameData>(data.dump()).value());
    }

    // The last character of url is cut off because Send puts its own slash before each path.
    httplib::Client Client() const { return httplib::Client(url.substr(0, url.size() - 1)); }

    Json Send(const std::string& path, const httplib::Headers& headers, const Form& form) const {
        httplib::MultipartFormDataItems items;
        for (const auto& [name, value] : form)
            items.push_back({name, value.is_string() ? value.get<std::string>() : value.dump()});
        const httplib::Result reply = Client().Post("/" + path, headers, items);
        // A failed connection and any status but 200 both give an empty object, on which Outcome
        // throws for want of "success".
        return reply && reply->status == 200 ? Json::parse(reply->body) : Json::object();
    }

    static httplib::Headers Signature(TimeStamp::Time time, const std::string& key = kKey) {
        const std::string timestamp = std::to_string(time.time_since_epoch().count());
        // The headers must carry the same timestamp and version that went into the signature.
        return {{"X-Timestamp", timestamp},
                {"X-Version", "1"},
                {"X-Signature", Crypto::RequestSignature(timestamp, "1", key)}};
    }
    Json Signed(const std::string& path, const Form& form = {}) { return Send(path, Signature(service().Now()), form); }

    Json Post(const std::string& path, const Form& form = {}) const {
        return Send("asia/" + path, {{"userToken", user.userToken}, {"playUserId", user.playUserId}}, form);
    }
    // "ok", or the code of the refusal.
    static std::string Outcome(const Json& reply) {
        return reply.at("success") == true ? "ok" : reply.at("result_code");
    }
    std::string Try(const std::string& path, const Form& form = {}) const { return Outcome(Post(path, form)); }

    void Become(const Json& member) {
        user = {.playUserId = member.at("playUserId"), .userToken = member.at("userToken")};
    }

    // The game data as a sign-in gives it.
    Json Saved() {
        const std::string payload = Post("member/login").at("encrypt_gameData");
        Json data = Json::parse(AESGCMUtility(service().PayloadKey()).Decrypt(payload).value());
        data.erase("serverCurrentTime");
        return data;
    }

    // To a minute after the next midnight at the server's offset.
    void PassMidnight() {
        const TimeStamp::Time now = service().Now();
        // At 23:50 by the server's offset, for example, the clock moves on by eleven minutes.
        service().AdvanceClock(TimeStamp::NextDailyReset(now, settings.service.utcOffsetMinutes) - now +
                               std::chrono::minutes(1));
    }

    std::string folder;
    server::ServerSettings settings;
    std::unique_ptr<server::GameServer> host;
    std::string url;
    UserInfo::UserData user;
};
