#pragma once

#include <deque>

#include "client/Scripts/Data/ServerQData.h"
#include "engine/scene/Component.h"

// The queue of server writes, kept for the whole run. It sends one at a time, in the order given, and never twice: a
// write whose transfer fails is dropped without a word. Screens use it through QueueWrite (Requests.h).
class ServerQDataManager final : public engine::Component {
public:
    static inline engine::Handle<ServerQDataManager> instance;

    void EnqueueReward(ServerQData data);
    // Nothing is waiting or on its way.
    bool IsIdle() const { return !isProcessing; }

private:
    void OnCreate() override;
    void TryProcessNext();
    engine::Routine SendReward(ServerQData data);

    std::deque<ServerQData> rewardQueue;
    bool isProcessing = false;
};
