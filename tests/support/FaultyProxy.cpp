/*
 * Accepts connections on a free loopback port and relays each request to the server, one thread to
 * a connection. Serve reads a request whole, decides under the mutex whether it is the one to
 * spoil, and then answers with the substitute or with the server's own reply. Spoil arms the proxy
 * for a single strike; struck_ records that it has been used up, and held_ keeps a genuine reply
 * waiting.
 */
#include "tests/support/FaultyProxy.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

namespace {

// Port 0 lets the system choose a free port.
sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

bool ReadSome(int socket, std::string& bytes) {
    char buffer[16384];
    const ssize_t count = read(socket, buffer, sizeof buffer);
    if (count > 0) bytes.append(buffer, count);
    return count > 0;
}

// Without a Content-Length in the head, the request ends with its blank line; npos counts as
// beyond the head too. With the blank line found at byte 100 and a length of 20, the request is
// whole at 124 bytes.
bool IsWholeRequest(const std::string& request) {
    constexpr std::string_view kLength = "Content-Length: ", kEndOfHead = "\r\n\r\n";
    const size_t head = request.find(kEndOfHead), length = request.find(kLength);
    if (head == std::string::npos) return false;
    return length > head ||
           request.size() >= head + kEndOfHead.size() + std::stoul(request.substr(length + kLength.size()));
}

// MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would end the
// test process.
void Send(int socket, const std::string& bytes) { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

// The reply ends when the server closes the connection. If connecting fails, it is empty.
std::string Exchange(int port, const std::string& request) {
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(port);
    std::string reply;
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        Send(server, request);
        while (ReadSome(server, reply)) continue;
    }
    close(server);
    return reply;
}

}  // namespace

FaultyProxy::FaultyProxy(const std::string& serverUrl)
    : serverPort_(std::stoi(serverUrl.substr(serverUrl.rfind(':') + 1))), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // Only after bind does getsockname know which port was chosen.
    if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) || getsockname(listener_, generic, &size)) {
        throw std::runtime_error("the proxy cannot listen");
    }
    url_ = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    acceptor_ = std::jthread([this] {
        // When accept fails, the loop ends and the vector's destructor joins every connection
        // still being served.
        std::vector<std::jthread> connections;
        for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0;)
            connections.emplace_back([this, client] { Serve(client); });
    });
}

FaultyProxy::~FaultyProxy() {
    // A held reply would keep its thread waiting, and the join below with it, so the release comes
    // first. The shutdown then wakes accept, and the socket is closed only once no thread uses it.
    Release();
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);
}

void FaultyProxy::Spoil(std::string path, std::optional<std::string> rawReply) {
    const std::lock_guard lock(mutex_);
    path_ = std::move(path);
    rawReply_ = std::move(rawReply);
    held_ = !rawReply_;
    struck_ = false;
}

std::string FaultyProxy::Reply(int status, const std::string& body) {
    return fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(),
                       body);
}

void FaultyProxy::Serve(int client) {
    std::string request;
    while (!IsWholeRequest(request) && ReadSome(client, request)) continue;

    std::unique_lock lock(mutex_);
    // The path must come before the first line's end. The exchange runs only on a match, so other
    // requests do not use up the strike, and of two matching ones only the first gets it.
    const bool spoilt = request.find(path_) < request.find('\r') && !struck_.exchange(true);
    const std::optional<std::string> substitute = spoilt ? rawReply_ : std::nullopt;
    // Unlocked before the slow part, so that other connections pass while one reply is held.
    lock.unlock();

    if (IsWholeRequest(request)) {
        const std::string reply = substitute ? *substitute : Exchange(serverPort_, request);
        while (spoilt && held_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Send(client, reply);
    }
    close(client);
}
