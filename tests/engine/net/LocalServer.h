#pragma once

#include <httplib.h>

#include <thread>

namespace engine {

// An HTTP server on loopback whose answers a test writes. Add them before Start.
class LocalServer {
public:
    explicit LocalServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {}
    ~LocalServer() {
        server_->stop();
        if (listener_.joinable()) listener_.join();
    }

    httplib::Server* operator->() { return server_.get(); }

    // Gives the host and the port.
    std::string Start() {
        server_->set_keep_alive_max_count(1);
        const int port = server_->bind_to_any_port("127.0.0.1");
        listener_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
        return "127.0.0.1:" + std::to_string(port);
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread listener_;
};

}  // namespace engine
