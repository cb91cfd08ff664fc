/*
 * Runs HTTP transfers through curl's multi interface from the frame loop, without blocking on a
 * socket. Send makes a Running, which owns one curl handle and fills a Transfer that it shares
 * with the caller. Advance moves the sockets on, and OnPhase collects what has finished in the
 * Input phase, marks it done and destroys its Running. Since each Running detaches itself from the
 * multi handle, all of them must go before that handle does.
 */
#include "engine/net/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

constexpr long kSilentSeconds = 30;
// A larger buffer lets one pass take in more, which matters because Advance makes at most eight
// passes a call.
constexpr long kReceiveBufferBytes = 512 * 1024;

bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    // A URL that cannot be parsed counts as not local, and so gets no plain HTTP.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0)) {
        return false;
    }
    const std::string host = part;
    curl_free(part);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    // Curl gives an IPv6 host with its brackets.
    return host == "localhost" || host == "[::1]";
}

bool HasNetwork() {
    ifaddrs* interfaces = nullptr;
    // Where the system will not say, the transfer itself will.
    if (getifaddrs(&interfaces) != 0) return true;
    bool found = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // An interface that is up and is not loopback is enough; this does not show that a given
        // host answers.
        found |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

// Header values come from earlier replies, and a line break in one would start a header of its own.
bool HasPlainHeaders(const HttpRequest& request) {
    return std::ranges::none_of(
        request.headers, [](const auto& header) { return header.second.find_first_of("\r\n") != std::string::npos; });
}

}  // namespace

// The library's side of one transfer.
class Http::Running {
public:
    Running(CURLM* multi, const HttpRequest& request, std::shared_ptr<Transfer> transfer)
        : multi_(multi), transfer_(std::move(transfer)), maxBytes_(request.maxReplyBytes) {
        const bool local = IsLoopback(request.url);
        Set(CURLOPT_URL, request.url.c_str());
        // The scheme is limited by host, so plain HTTP to another machine fails inside curl before
        // anything is sent.
        Set(CURLOPT_PROTOCOLS_STR, local ? "http,https" : "https");
        // Keeps a proxy set in the environment from taking requests meant for this machine.
        if (local) Set(CURLOPT_NOPROXY, "*");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, kSilentSeconds);
        // Curl calls the progress function, and with it EndIfSilent, only when this is 0.
        Set(CURLOPT_NOPROGRESS, 0L);
        Set(CURLOPT_XFERINFOFUNCTION, &Running::EndIfSilent);
        Set(CURLOPT_XFERINFODATA, this);
        // Curl wants milliseconds, so 2.5 becomes 2500; 0 means no limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        Set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
        Set(CURLOPT_WRITEFUNCTION, &Running::Receive);
        Set(CURLOPT_WRITEDATA, this);

        // Waiting for leave to send a small form would only cost a round trip.
        headers_ = curl_slist_append(nullptr, "Expect:");
        for (const auto& [name, value] : request.headers) {
            // In curl's list "name;" sends a header with an empty value, while "name:" would take
            // the header out.
            headers_ = curl_slist_append(headers_, (value.empty() ? name + ';' : name + ": " + value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, headers_);
        if (request.form) {
            Attach(*request.form);
            // The library sends a request again when a reused connection turns out dead, and a write must not repeat.
            Set(CURLOPT_FRESH_CONNECT, 1L);
        }
        curl_multi_add_handle(multi_, easy_);
    }
    // Curl keeps this object's address for both callbacks, so it must be neither copied nor moved.
    Running(const Running&) = delete;

    // Curl does not copy the header list, and the handle refers to the form, so both are freed
    // after the handle. Either may be null or empty-handed by then only if it was not set up.
    ~Running() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_mime_free(form_);
        curl_slist_free_all(headers_);
    }

    CURL* easy() const { return easy_; }

    // A reply such as 404 still ends with CURLE_OK, so the status is checked too: 204 / 100 is 2,
    // 404 / 100 is 4. Without a reply the status stays 0.
    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        transfer_->status = static_cast<int>(status);
        transfer_->succeeded = result == CURLE_OK && status / 100 == 2;
        transfer_->done = true;
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        // The curl function is variadic and does not convert its argument, so numbers must arrive
        // here as long, hence 1L and not 1.
        curl_easy_setopt(easy_, option, value);
    }

    void Attach(const Form& form) {
        form_ = curl_mime_init(easy_);
        for (const FormField& field : form) {
            curl_mimepart* part = curl_mime_addpart(form_);
            curl_mime_name(part, field.name.c_str());
            // With the length given, a value that contains zero bytes is sent whole.
            curl_mime_data(part, field.value.data(), field.value.size());
        }
        Set(CURLOPT_MIMEPOST, form_);
    }

    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* running) {
        const Running& self = *static_cast<Running*>(running);
        // Returning less than was offered makes curl end the transfer with an error. The body
        // keeps what had arrived before.
        if (self.transfer_->body.size() + count > self.maxBytes_) return 0;
        self.transfer_->body.append(bytes, count);
        return count;
    }

    // The library's own limit goes by an average speed, and so comes several seconds late.
    static int EndIfSilent(void* running, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
        Running& self = *static_cast<Running*>(running);
        const auto now = std::chrono::steady_clock::now();
        // Bytes in either direction count, so a long upload is not silence. If the total stays at
        // 5000, lastMove_ stays too, and after 30 s the nonzero result ends the transfer.
        if (std::exchange(self.bytesMoved_, received + sent) != received + sent) self.lastMove_ = now;
        return now - self.lastMove_ >= std::chrono::seconds(kSilentSeconds);
    }

    // Borrowed from Http, which destroys every Running before it cleans this up.
    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    curl_mime* form_ = nullptr;
    std::shared_ptr<Transfer> transfer_;
    size_t maxBytes_;
    curl_off_t bytesMoved_ = 0;
    std::chrono::steady_clock::time_point lastMove_ = std::chrono::steady_clock::now();
};

Http::Http(World&) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

Http::~Http() {
    // Done by hand because members are destroyed after this body, when the multi handle would
    // already be gone.
    running_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

std::shared_ptr<const Transfer> Http::Send(const HttpRequest& request) {
    auto transfer = std::make_shared<Transfer>();
    // A refused request looks to the caller like a failed one: done at once, not succeeded, status
    // 0.
    if (offline_ || !HasPlainHeaders(request)) {
        transfer->done = true;
        return transfer;
    }
    running_.push_back(std::make_unique<Running>(multi_, request, transfer));
    // Starts the transfer now and not at the next Input phase. Even if it finishes here, done is
    // set later, in OnPhase.
    Advance();
    return transfer;
}

// Takes the request by value, because a coroutine can outlive its caller's argument.
Task<std::optional<std::string>> Http::Fetch(HttpRequest request) {
    const std::shared_ptr<const Transfer> transfer = Send(request);
    co_await Until([&] { return transfer->done; });
    if (!transfer->succeeded) co_return std::nullopt;
    co_return transfer->body;
}

bool Http::IsReachable(const std::string& url) const { return !offline_ && (IsLoopback(url) || HasNetwork()); }

void Http::OnPhase(Phase phase) {
    // Before the routines, so that whoever waits sees the reply in this same frame.
    if (phase != Phase::Input || running_.empty()) return;
    Advance();
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        const auto running = std::ranges::find(running_, message->easy_handle, &Running::easy);
        (*running)->Finish(message->data.result);
        // Destroying the Running removes its handle from curl, after which the message may no
        // longer be read; its result was therefore taken first.
        running_.erase(running);
    }
}

void Http::Advance() {
    // One pass takes a transfer only one step on, and a frame is a long time to wait for the next.
    constexpr int kMostPasses = 8;
    // Starts at 1 so that the first pass always runs. The wait below has a timeout of 0 and merely
    // polls, so with no socket ready the loop ends after one pass.
    int ready = 1;
    for (int pass = 0; pass < kMostPasses && ready > 0; ++pass) {
        int unfinished = 0;
        curl_multi_perform(multi_, &unfinished);
        curl_multi_wait(multi_, nullptr, 0, 0, &ready);
    }
}

}  // namespace engine
