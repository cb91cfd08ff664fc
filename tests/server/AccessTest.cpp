/*
 * Checks who the server lets in and what it keeps: signatures, tokens, accounts, signed content
 * addresses, and writes that were answered before a kill. The tests talk to the server over HTTP,
 * and Become sets the user on whose behalf later calls are made. Expiry is tested by moving the
 * service's clock instead of waiting. The last test runs the server as a separate process, because
 * it has to be killed outright.
 */
#include <signal.h>
#include <sys/wait.h>

#include <fstream>
#include <random>

#include "server/ReadFile.h"
#include "tests/server/ServerTest.h"

using namespace std::chrono_literals;

namespace {

TEST_F(ServerTest, SignedRequestsNeedTheKeyAndAFreshTimestamp) {
    Start();
    const TimeStamp::Time now = service().Now();
    // A timestamp four minutes old is accepted, while six minutes in either direction is refused,
    // so the limit lies between the two.
    EXPECT_EQ(Outcome(Send("euro/update/ping", Signature(now - 4min), {})), "ok");
    for (const httplib::Headers& headers :
         {Signature(now, "another key"), Signature(now - 6min), Signature(now + 6min), httplib::Headers()}) {
        EXPECT_EQ(Outcome(Send("update/getserverinfo", headers, {})), server::kBadSignature);
    }
}

TEST_F(ServerTest, EveryAnnouncedEndpointAnswersAndTurnsAStrangerAway) {
    Start();
    const Json api = Signed("update/getserverinfo").at("api");
    EXPECT_EQ(api.size(), 37u);
    for (const std::string path : api) EXPECT_NE(Try(path), "ok") << path;
}

TEST_F(ServerTest, SigningInAgainKeepsTheTokenAndAnotherDeviceReplacesIt) {
    Start();
    const Form provider{{"login_type", 2}, {"provider_id", "p1"}, {"user_email", "p1@example.invalid"}};
    const Json first = Signed("naus/member/create", provider);
    EXPECT_EQ(first.at("server"), "naus");
    Become(first);
    EXPECT_EQ(Post("member/login").at("userToken"), user.userToken);
    EXPECT_EQ(Saved().at("userSugar"), 5000);

    const Json second = Signed("euro/member/create", provider);
    EXPECT_EQ(second.at("playUserId"), user.playUserId);
    // The calls still carry the first token, which the sign-in through the other region has
    // replaced. An ordinary call and a login refuse it with different codes.
    EXPECT_EQ(Try("update/time"), "1003");
    EXPECT_EQ(Try("member/login"), "1002");

    Become(second);
    service().Ban(user.playUserId);
    EXPECT_EQ(Try("member/login"), "1006");
    EXPECT_EQ(Outcome(Signed("asia/member/create", provider)), "1006");

    // By now user holds the second token, the one in force. It must not stand in plain form in any
    // of the server's files.
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(server::ReadFile(file.path())->find(user.userToken), std::string::npos) << file;
    }
}

TEST_F(ServerTest, AProviderIdThatIsNotUtf8IsRefused) {
    Start();
    const auto create = [&](const char* id) {
        return Signed("asia/member/create", {{"login_type", 2}, {"provider_id", id}});
    };
    // Stored, such an id would be altered: the next sign-in would miss it and make a second account.
    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_EQ(Outcome(create("p\xff")), server::kMalformed);
    for (const char* broken : {"\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
        EXPECT_EQ(Outcome(create(broken)), server::kMalformed) << broken;
    }
    const Json first = create("p\xc3\xa9\xf0\x9f\x8d\xac");
    EXPECT_EQ(create("p\xc3\xa9\xf0\x9f\x8d\xac").at("playUserId"), first.at("playUserId"));
}

TEST_F(ServerTest, RenamesLinksAndDeletes) {
    Start();
    const Json other = Signed("asia/member/create", {{"login_type", 2}, {"provider_id", "taken"}});
    Become(Signed("asia/member/create", {{"login_type", 1}}));

    const auto rename = [&](const Json& name) {
        return Post("member/rename", {{"gameUserName", name}}).at("result_code");
    };
    // The codes tell a name already taken (2), a forbidden word in any case (4), success (1) and a
    // second change too soon (3). The last of these lifts once seven days have passed.
    EXPECT_EQ(rename(other.at("gameUserName")), "2");
    EXPECT_EQ(rename("TheADMIN"), "4");
    EXPECT_EQ(rename("no spaces"), server::kMalformed);
    EXPECT_EQ(rename("Toffee"), "1");
    EXPECT_EQ(rename("Fudge"), "3");
    service().AdvanceClock(7 * 24h);
    EXPECT_EQ(rename("Fudge"), "1");

    const auto link = [&](const char* id) { return Try("member/link", {{"login_type", 2}, {"provider_id", id}}); };
    // An id that belongs to another account gives 1008. Once the account has a provider of its
    // own, a further one gives 1007.
    EXPECT_EQ(link("taken"), "1008");
    EXPECT_EQ(link("free"), "ok");
    EXPECT_EQ(link("third"), "1007");

    EXPECT_EQ(Try("member/delete"), "ok");
    EXPECT_EQ(Try("member/login"), "1005");
    // Deleting the account frees its provider id, so signing in with it makes a new account.
    EXPECT_NE(Signed("asia/member/create", {{"login_type", 2}, {"provider_id", "free"}}).at("playUserId"),
              user.playUserId);
}

TEST_F(ServerTest, ContentNeedsASignedUrlThatHasNotExpired) {
    Start();
    // The addresses are complete ones. As url ends in a slash, cutting one character less than its
    // length leaves the path with its leading slash.
    const auto get = [&](const std::string& address) { return Client().Get(address.substr(url.size() - 1)); };
    const Json configuration = Signed("update/getserverinfo");
    const std::string catalogue = Json::parse(get(configuration.at("catalogSigned"))->body).at("catalogurl");
    EXPECT_EQ(get(catalogue)->status, 200);
    // The query signed for the catalogue is put on another file, and must not open it.
    EXPECT_EQ(get(url + "content/other.bundle" + catalogue.substr(catalogue.find('?')))->status, 403);
    EXPECT_EQ(get(url + "content/catalogue.json")->status, 403);
    service().AdvanceClock(2h);
    EXPECT_EQ(get(catalogue)->status, 403);

    for (const std::string link : configuration.at("etcUrls")) EXPECT_EQ(get(link)->status, 200) << link;
}

TEST_F(ServerTest, AnsweredWritesSurviveKillsAtRandomMoments) {
    std::ofstream(folder + "/settings.json") << Json{{"ClientKey", kKey}};
    settings.dataDir = folder + "/server";
    StartWith({{"userSoul", 90'000'000}});
    const std::string program = settings.contentDir + "/../bin/lumaglade-server";
    // The shell prints its process id and then becomes the server through exec, which keeps the
    // id, so kill hits the server and not a shell around it. The key is removed from the
    // environment, leaving the one in settings.json.
    const std::string command =
        "echo $$; exec env -u LUMAGLADE_CLIENT_KEY '" + program + "' --listen 127.0.0.1:0 --data-dir " + folder;

    std::mt19937 random(1);
    // Each round starts from the total that the last one found on disk, so the check covers all
    // earlier rounds too.
    for (int round = 0, spent = 0; round < 8; ++round) {
        // The server inside the test must let go of the folder before the separate process opens
        // it.
        host.reset();
        FILE* output = popen(command.c_str(), "r");
        int process = 0;
        char address[100] = {};
        ASSERT_EQ(fscanf(output, "%d listening on %99s", &process, address), 2);
        url = address;

        const auto trade = [&] { return Post("shop/exchange", {{"exchange_type", 11}}).value("soul_count", 0); };
        const int price = trade();
        // Strikes after a random delay of less than 50 ms, while the loop below is trading.
        std::jthread killer([process, delay = random() % 50'000] {
            std::this_thread::sleep_for(std::chrono::microseconds(delay));
            kill(process, SIGKILL);
        });
        // Adds up only the trades whose answer arrived. A call to the dead server yields no
        // soul_count, and the default of 0 ends the loop.
        for (int paid = price; paid > 0; paid = trade()) spent += paid;
        killer.join();
        pclose(output);

        // The write that was under way may have been kept without its answer getting out.
        Start();
        const int kept = Saved().at("spentSoul");
        EXPECT_GT(price, 0);
        EXPECT_TRUE(kept == spent || kept == spent + price) << kept << " kept of " << spent;
        spent = kept;
    }
}

}  // namespace
