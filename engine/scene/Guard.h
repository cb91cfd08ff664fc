#pragma once

#include <exception>

namespace engine {

class Component;

void WarnOfFailure(const Component* culprit, const std::exception& error);

// Makes a call into game code. A failure there becomes a warning, so that one component cannot take the game down.
template <class Call>
void Guard(const Component* culprit, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        WarnOfFailure(culprit, error);
    }
}

}  // namespace engine
