/*
 * Sends queued server writes strictly one after another. EnqueueReward appends a write, and
 * TryProcessNext starts the front one unless another is running. SendReward makes the form, waits
 * for the transfer and hands on the result, then calls TryProcessNext itself, which keeps the
 * chain going until the queue is empty.
 */
#include "client/Scripts/Data/ServerQDataManager.h"

#include "client/Scripts/Data/Requests.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Guard.h"

ENGINE_COMPONENT(ServerQDataManager);

void ServerQDataManager::OnCreate() {
    if (!engine::ClaimInstance(instance, this)) object().Destroy();
}

void ServerQDataManager::EnqueueReward(ServerQData data) {
    if (!CheckNetwork()) {
        if (data.onDropped) data.onDropped();
        return;
    }
    rewardQueue.push_back(std::move(data));
    TryProcessNext();
}

void ServerQDataManager::TryProcessNext() {
    if (isProcessing || rewardQueue.empty()) return;
    ServerQData next = std::move(rewardQueue.front());
    rewardQueue.pop_front();
    Run(SendReward(std::move(next)));
}

engine::Routine ServerQDataManager::SendReward(ServerQData data) {
    isProcessing = true;
    // The sender's functions are guarded, so that a fault in one screen cannot stall the writes of all the others.
    std::optional<engine::Form> form;
    engine::Guard(this, [&] {
        // Made only now, so the form can reflect what the replies to earlier writes have changed.
        if (data.generateForm) form = data.generateForm();
    });

    std::optional<std::string> reply;
    if (form) {
        const engine::HttpRequest request = Data().AccountRequest(data.url, *form);
        reply = co_await world().Get<engine::Http>().Fetch(request);
    }
    if (reply) Data().LoginDuplicateCheck(*reply);
    engine::Guard(this, [&] {
        if (reply && data.onComplete) data.onComplete(*reply);
        if (!reply && data.onDropped) data.onDropped();
    });

    // Cleared first, because TryProcessNext returns at once while it is set.
    isProcessing = false;
    TryProcessNext();
}
