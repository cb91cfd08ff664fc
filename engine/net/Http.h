#pragma once

#include <memory>
#include <optional>

#include "engine/net/Form.h"
#include "engine/scene/Routine.h"
#include "engine/scene/System.h"

namespace engine {

class World;

struct HttpRequest {
    std::string url;
    // With a form, even an empty one, the request is a multipart POST; without, a GET.
    std::optional<Form> form;
    std::vector<std::pair<std::string, std::string>> headers;
    // For the whole transfer. With 0 it fails only after 30 s of silence.
    float timeoutSeconds = 0;
    size_t maxReplyBytes = 4 << 20;
};

struct Transfer {
    bool done = false;
    // The whole reply arrived, with a status of 2xx.
    bool succeeded = false;
    int status = 0;
    // Grows while the transfer is under way.
    std::string body;
};

// HTTP transfers that never block a frame. HTTPS verifies the peer, plain HTTP reaches only this machine, and
// redirects are not followed. A transfer runs to its end even when nobody waits for it any more.
class Http final : public System {
public:
    explicit Http(World& world);
    ~Http() override;

    std::shared_ptr<const Transfer> Send(const HttpRequest& request);
    // Sends, and gives the reply's body if the transfer succeeds.
    Task<std::optional<std::string>> Fetch(HttpRequest request);

    // Whether there is any network to try the URL on. A server on this machine needs none.
    bool IsReachable(const std::string& url) const;
    // Acts as a device without a network: nothing is reachable and new transfers fail.
    void SetOffline(bool offline) { offline_ = offline; }

    void OnPhase(Phase phase) override;
    bool IsWaiting() const override { return !running_.empty(); }

private:
    class Running;

    void Advance();

    void* multi_;
    std::vector<std::unique_ptr<Running>> running_;
    bool offline_ = false;
};

}  // namespace engine
