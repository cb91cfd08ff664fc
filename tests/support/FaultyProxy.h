#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Stands between the game and a server on loopback, and spoils one request when told to. It passes the Host header on,
// so that every URL the server hands out leads back through it.
class FaultyProxy {
public:
    explicit FaultyProxy(const std::string& serverUrl);
    ~FaultyProxy();

    const std::string& Url() const { return url_; }

    // The next request whose first line holds `path` never reaches the server, and gets these bytes instead. Without
    // any, the server does get it, but its reply is held back until Release.
    void Spoil(std::string path, std::optional<std::string> rawReply);
    bool HasStruck() const { return struck_; }
    void Release() { held_ = false; }

    static std::string Reply(int status, const std::string& body);

private:
    void Serve(int client);

    int serverPort_;
    int listener_;
    std::string url_;
    std::atomic<bool> struck_ = true, held_ = false;
    std::mutex mutex_;
    std::string path_;
    std::optional<std::string> rawReply_;
    std::jthread acceptor_;
};
