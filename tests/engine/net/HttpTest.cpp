/*
 * Sends requests to servers on this machine and checks that a good reply succeeds and each kind of
 * trouble is told as a failure. Finish hands a request to the world's Http and runs frames until
 * the transfer is done.
 */
#include "engine/net/Http.h"

#include "tests/engine/TestWorld.h"
#include "tests/engine/net/LocalServer.h"

namespace engine {
namespace {

using httplib::Request;
using httplib::Response;

class HttpTest : public WorldTest {
protected:
    Transfer Finish(const HttpRequest& request) {
        const auto transfer = world.Get<Http>().Send(request);
        while (!transfer->done) Frames(1);
        return *transfer;
    }
};

TEST_F(HttpTest, SendsFormsAndTellsFailuresFromReplies) {
    LocalServer server;
    // The answer joins a header and a form field, so one comparison shows that both arrived and
    // that 1.5f was sent as "1.5".
    server->Post("/echo", [](const Request& in, Response& out) {
        out.body = in.get_header_value("who") + in.get_file_value("n").content;
    });
    server->Get("/long", [](const Request&, Response& out) { out.body.assign(2000, 'x'); });
    server->Get("/moved", [](const Request&, Response& out) { out.set_redirect("/long"); });
    server->Get("/slow",
                [](const Request&, Response&) { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
    const std::string host = server.Start();
    const std::string base = "http://" + host;

    EXPECT_EQ(Finish({.url = base + "/echo", .form = Form{{"n", 1.5f}}, .headers = {{"who", "me"}}}).body, "me1.5");
    // Each request fails for a reason of its own: a missing page, a redirect that is not followed,
    // 2000 bytes against a limit of 1000, 300 ms against 50, a line break in a header, plain HTTP
    // beyond loopback, a scheme that is not HTTP, and no address.
    const HttpRequest failures[] = {
        {.url = base + "/missing"},
        {.url = base + "/moved"},
        {.url = base + "/long", .maxReplyBytes = 1000},
        {.url = base + "/slow", .timeoutSeconds = 0.05f},
        {.url = base + "/long", .headers = {{"who", "me\r\nadmin: 1"}}},
        // This address reaches the same server, but is not loopback by its looks.
        {.url = "http://0.0.0.0" + host.substr(host.find(':')) + "/long"},
        {.url = "file:///etc/hostname"},
        {.url = ""},
    };
    for (const HttpRequest& request : failures) EXPECT_FALSE(Finish(request).succeeded) << request.url;
    // Failed requests, too, must not leave the world waiting.
    EXPECT_FALSE(world.IsWaiting());
}

TEST_F(HttpTest, RefusesAPeerThatNobodyVouchesFor) {
    const std::string certificate = content.path() + "/certificate.pem", key = content.path() + "/key.pem";
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -out " +
        certificate + " -keyout " + key + " 2>/dev/null";
    // The certificate is made on the spot and signs itself. It names the right address, so the
    // missing trust is the only ground for refusal.
    ASSERT_EQ(std::system(command.c_str()), 0);
    LocalServer server(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()));
    server->Get("/", [](const Request&, Response& out) { out.body = "trust me"; });
    const std::string origin = "https://" + server.Start();

    httplib::Client trusting(origin);
    trusting.set_ca_cert_path(certificate.c_str());
    // A client that is given the certificate gets through, so the failure below cannot come from a
    // server that is down.
    ASSERT_TRUE(trusting.Get("/"));
    EXPECT_FALSE(Finish({.url = origin + "/"}).succeeded);
}

}  // namespace
}  // namespace engine
