/*
 * Serves the game over HTTP or HTTPS: API calls by POST; the content map, content files and pages
 * by GET. The constructor registers the handlers, binds the port and starts the listener thread,
 * so the server is running when it returns. An API call becomes a Request that the service answers
 * in JSON, and even a malformed form is refused there, under status 200. The destructor stops the
 * server and joins the thread.
 */
#include "server/GameServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include "server/Multipart.h"
#include "server/Pages.h"
#include "server/ReadFile.h"
#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

constexpr std::size_t kMaxRequestBytes = 64 * 1024;
constexpr const char* kJson = "application/json";

enum Status { kOk = 200, kForbidden = 403, kNotFound = 404 };

std::unique_ptr<httplib::Server> MakeHttp(const ServerSettings& settings) {
    // No certificate means plain HTTP. The TLS server reports a bad certificate or key only
    // through is_valid, hence the check below.
    if (settings.certificateFile.empty()) return std::make_unique<httplib::Server>();
    auto https = std::make_unique<httplib::SSLServer>(settings.certificateFile.c_str(), settings.keyFile.c_str());
    if (!https->is_valid())
        throw std::runtime_error("cannot use the certificate " + settings.certificateFile + " with its key");
    return https;
}

// The host is the one the client itself named in its request, so the result follows whatever name
// it called the server by.
std::string OriginOf(const httplib::Request& http, const std::string& scheme) {
    return fmt::format("{}://{}/", scheme, http.get_header_value("Host"));
}

std::optional<std::map<std::string, std::string>> ReadForm(const httplib::Request& http,
                                                           const httplib::ContentReader& read) {
    // Must be copied before the header is erased, since ReadMultipart needs it along with the
    // body.
    const std::string type = http.get_header_value("Content-Type");
    // Only without its type does the library hand a multipart body over as it came. Its request is not really const.
    const_cast<httplib::Request&>(http).headers.erase("Content-Type");
    std::string body;
    // The library's own limit does not cover a chunked or compressed body.
    const auto append = [&](const char* data, std::size_t size) {
        return body.append(data, size).size() <= kMaxRequestBytes;
    };
    // By the rules of HTTP a request with neither header has no body, and goes on with an empty
    // one.
    const bool hasBody = http.has_header("Content-Length") || http.has_header("Transfer-Encoding");
    if (hasBody && !read(append)) return std::nullopt;
    return ReadMultipart(type, body);
}

}  // namespace

GameServer::GameServer(const ServerSettings& settings)
    : service_(settings),
      content_(settings.contentDir + "/remote", service_.ContentKey()),
      scheme_(settings.certificateFile.empty() ? "http" : "https"),
      http_(MakeHttp(settings)) {
    AddApi();
    AddContent();
    // Comes last, so that every handler is in place before the first request.
    Listen(settings);
}

GameServer::~GameServer() {
    // Makes listen_after_bind return; without it the join would wait forever.
    http_->stop();
    listener_.join();
}

void GameServer::AddApi() {
    for (const Route& route : service_.Routes()) {
        // Both forms open with a group, so matches[1] exists for every route. With regions a and b
        // the first is /(a|b)/, and the second gives an empty region.
        const std::string prefix = route.endpoint ? fmt::format("/({})/", fmt::join(kRegions, "|")) : "/()";
        // The handler keeps a reference to the route, so the service's routes must stay in place
        // as long as the server runs.
        http_->Post(prefix + route.path, [this, &route](const httplib::Request& http, httplib::Response& response,
                                                        const httplib::ContentReader& read) {
            Request request{.origin = OriginOf(http, scheme_),
                            .region = http.matches[1],
                            .clientAddress = http.remote_addr,
                            .playUserId = http.get_header_value("playUserId"),
                            .userToken = http.get_header_value("userToken"),
                            .timestamp = http.get_header_value("X-Timestamp"),
                            .version = http.get_header_value("X-Version"),
                            .signature = http.get_header_value("X-Signature")};
            const auto form = ReadForm(http, read);
            if (form) request.form = *form;
            response.status = kOk;
            response.set_content(form ? service_.Answer(route, request) : Service::Refused(kMalformed), kJson);
        });
    }
}

void GameServer::AddContent() {
    using httplib::Response;
    http_->Get(fmt::format("/{}", RemoteContent::kMapPath), [this](const httplib::Request& http, Response& response) {
        response.set_content(ToJson(content_.SignedMap(OriginOf(http, scheme_), service_.Now())), kJson);
    });
    http_->Get(fmt::format("/{}([^/]+)", RemoteContent::kFolder),
               [this](const httplib::Request& http, Response& response) {
                   const std::string name = http.matches[1];
                   // Comes before the file is read, so a name without a valid signature gets 403
                   // whether or not the file exists.
                   if (!content_.IsSigned(name, http.get_param_value("expires"), http.get_param_value("signature"),
                                          service_.Now())) {
                       response.status = kForbidden;
                   } else if (const std::optional<std::string> bytes = ReadFile(content_.PathOf(name))) {
                       response.set_content(*bytes, "application/octet-stream");
                   } else {
                       response.status = kNotFound;
                   }
               });
    http_->Get(fmt::format("/{}([a-z]+)", kPagesFolder), [this](const httplib::Request& http, Response& response) {
        const std::optional<std::string> page = RenderPage(http.matches[1], service_.GetEconomy());
        response.status = page ? kOk : kNotFound;
        response.set_content(page.value_or("No such page."), "text/html; charset=utf-8");
    });
}

void GameServer::Listen(const ServerSettings& settings) {
    http_->set_payload_max_length(kMaxRequestBytes);
    http_->set_tcp_nodelay(true);
    // An idle connection would hold a worker, and hold up the server's end.
    http_->set_keep_alive_max_count(1);
    // The library's default lets a second server share the port without a word.
    const auto bound = std::make_shared<socket_t>();
    // The library calls this on its new socket before binding it. The callback also notes the
    // socket for the listen call below, and shares ownership of the variable because the library
    // keeps the callback beyond this function.
    http_->set_socket_options([bound](socket_t socket) {
        *bound = socket;
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    int port = settings.port;
    // Port 0 asks for any free port, and the one obtained goes into url_. Failure of either kind
    // ends up as -1.
    if (port == 0) {
        port = http_->bind_to_any_port(settings.host);
    } else if (!http_->bind_to_port(settings.host, port)) {
        port = -1;
    }
    if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", settings.host, settings.port));
    // The library lets only five connections wait, and a burst of requests would lose some.
    listen(*bound, SOMAXCONN);
    // Only an IPv6 address has a colon, and a URL puts it in brackets to keep its colons apart
    // from the port's.
    const bool ipv6 = settings.host.find(':') != std::string::npos;
    url_ = fmt::format("{}://{}:{}/", scheme_, ipv6 ? "[" + settings.host + "]" : settings.host, port);

    // The port is bound by now, so a failure to bind was thrown to the caller rather than lost in
    // this thread. Early connections wait in the queue until it accepts them.
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop that came before the listener runs would be lost.
    while (!http_->is_running()) std::this_thread::yield();
}

}  // namespace server
