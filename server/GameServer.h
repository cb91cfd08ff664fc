#pragma once

#include <memory>
#include <string>
#include <thread>

#include "server/RemoteContent.h"
#include "server/Service.h"

namespace httplib {
class Server;
}

namespace server {

// The stand-in game server: the service, the remote content and the pages, over HTTP or HTTPS. It listens on threads
// of its own from the moment it is made until it is destroyed.
class GameServer {
public:
    // Throws with a readable message when it cannot start.
    explicit GameServer(const ServerSettings& settings);
    ~GameServer();

    // The start-up base URL, ending in a slash.
    const std::string& Url() const { return url_; }
    Service& GetService() { return service_; }

private:
    void AddApi();
    void AddContent();
    void Listen(const ServerSettings& settings);

    Service service_;
    RemoteContent content_;
    std::string scheme_;
    std::string url_;
    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;
};

}  // namespace server
