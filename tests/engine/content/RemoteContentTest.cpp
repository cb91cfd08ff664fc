/*
 * Loads bundles from a local server that can damage its replies or refuse old addresses, and
 * checks what gets mounted, cached and fetched again. The hooks send catalogue and bundle requests
 * to that server, and Finish turns world frames until a task has its result. Tests steer the
 * server by changing the fixture's fields between loads.
 */
#include "engine/content/RemoteContent.h"

#include <atomic>

#include "engine/content/Bundle.h"
#include "tests/engine/TestWorld.h"
#include "tests/engine/net/LocalServer.h"

namespace engine {
namespace {

// The second entry lies outside the bundle's own folder, so mounting must not make it visible.
const std::string kBundle = bundle::Pack({{"remote/Toy/Toy.json", R"({"name": "Toy"})"}, {"scenes/Boot.json", "[]"}});

class RemoteContentTest : public testing::Test {
protected:
    enum class Fault { None, Corrupt, CutOff };

    RemoteContentTest() {
        // The hash is read when the request comes, so a test may change it before the catalogue is
        // loaded.
        server->Get("/catalogue", [this](const httplib::Request&, httplib::Response& out) {
            const Value row = Value::Map({{"key", "Toy"},
                                          {"location", "https://toy"},
                                          {"size", static_cast<int>(kBundle.size())},
                                          {"hash", hash}});
            out.body = Value::Map({{"bundles", Value::List({row})}}).ToJson();
        });
        server->Get("/toy/(.*)", [this](const httplib::Request& in, httplib::Response& out) {
            // Counted before the ticket is checked, so refused requests count too.
            ++fetches;
            if (std::stoi(in.matches[1]) < oldestGoodTicket) return void(out.status = 403);
            out.body = kBundle;
            // Flipping one bit keeps the length and breaks only the hash, while the other fault
            // makes the reply a byte short.
            if (fault == Fault::Corrupt) out.body.back() ^= 1;
            if (fault == Fault::CutOff) out.body.pop_back();
        });
        const std::string base = "http://" + server.Start();
        remote.SetHooks(
            {.catalogueUrl = [base] { return base + "/catalogue"; },
             .rewrite = [this, base](const std::string&) { return base + "/toy/" + std::to_string(ticket); },
             .renew = [this] { return Renew(); }});
    }

    Task<bool> Renew() {
        ++ticket;
        co_return true;
    }

    template <class T>
    static Routine Keep(Task<T> task, std::optional<T>& result) {
        // The coroutine owns the task, and the result refers to a local of Finish, which does not
        // return before it is filled.
        result = co_await task;
    }
    template <class T>
    T Finish(Task<T> task) {
        std::optional<T> result;
        world.CreateObject("Caller")->Add<Component>().Run(Keep(std::move(task), result));
        while (!result) world.Frame(0.01f);
        return *result;
    }

    std::string hash = bundle::Hash(kBundle);
    // Atomic because the server's thread uses these while the test's thread reads or sets them.
    std::atomic<int> fetches = 0, oldestGoodTicket = 0;
    std::atomic<Fault> fault = Fault::None;
    int ticket = 0;
    // Declared after the fields its handlers use, so it is stopped before they are destroyed.
    LocalServer server;
    TempFolder folder;
    World world{{.contentDirectory = folder.path(), .dataDirectory = folder.path()}};
    RemoteContent& remote = world.Get<RemoteContent>();
};

TEST_F(RemoteContentTest, DownloadsOnceAndMountsUntilTheLastRelease) {
    ASSERT_TRUE(Finish(remote.LoadCatalogue()));
    float progress = 0;
    EXPECT_TRUE(Finish(remote.Download({"Toy"}, [&](float now) { progress = now; })));
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(remote.DownloadSize({"Toy"}), 0u);

    // Two loads give two holds on one mount: the files stay after the first release and go with
    // the second.
    const ContentHandle first = Finish(remote.Load("Toy")), second = Finish(remote.Load("Toy"));
    EXPECT_EQ(world.Instantiate(first.asset)->name(), "Toy(Clone)");
    EXPECT_FALSE(world.resources().Exists("scenes/Boot.json")) << "a bundle reached outside its folder";
    remote.Release(first);
    EXPECT_TRUE(world.resources().Exists("remote/Toy/Toy.json"));
    remote.Release(second);
    EXPECT_FALSE(world.resources().Exists("remote/Toy/Toy.json"));
    // The download was the only fetch; both loads were served from the cache.
    EXPECT_EQ(fetches, 1);
}

TEST_F(RemoteContentTest, DamagedBytesAreNeitherUsedNorKept) {
    for (const Fault each : {Fault::Corrupt, Fault::CutOff}) {
        fault = each;
        EXPECT_FALSE(Finish(remote.Load("Toy")));
        // The full size is still to be fetched, so nothing of the bad reply was kept.
        EXPECT_EQ(remote.DownloadSize({"Toy"}), kBundle.size());
    }
    fault = Fault::None;
    // The cached file has the right name and length but wrong bytes, so only checking its hash can
    // reject it. The load then replaces it.
    folder.Write("cache/" + hash, std::string(kBundle.size(), 'x'));
    EXPECT_TRUE(Finish(remote.Load("Toy")));
    EXPECT_EQ(ReadFile(folder.path() + "/cache/" + hash), kBundle);
}

TEST_F(RemoteContentTest, AnExpiredAddressIsRenewedOnceALoad) {
    // The first load is refused with ticket 0, renews to 1, is refused again and gives up. The
    // second starts at 1, renews to 2 and succeeds.
    oldestGoodTicket = 2;
    EXPECT_FALSE(Finish(remote.Load("Toy")));
    EXPECT_EQ(ticket, 1);
    EXPECT_TRUE(Finish(remote.Load("Toy")));
}

TEST_F(RemoteContentTest, AHashThatIsAPathSpoilsTheCatalogue) {
    // The hash names the file in the cache folder, so a path here would lead out of it.
    hash = "../user";
    EXPECT_FALSE(Finish(remote.LoadCatalogue()));
}

}  // namespace
}  // namespace engine
