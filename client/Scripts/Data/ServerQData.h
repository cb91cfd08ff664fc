#pragma once

#include <functional>
#include <optional>

#include "engine/net/Form.h"

// One write waiting in the queue. Any of its functions may be absent.
struct ServerQData {
    std::string url;
    // Called when the write is sent. Without a form the write is dropped.
    std::function<std::optional<engine::Form>()> generateForm;
    // Gets the reply's text when the transfer succeeded, whatever the reply says.
    std::function<void(const std::string&)> onComplete;
    // Called in its place when there was no network, no form or no reply.
    std::function<void()> onDropped;
};
