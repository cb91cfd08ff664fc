#pragma once

#include "engine/scene/World.h"

// The mailbox's list, which is fetched from the server whenever it is shown.
class SelectLetterList final : public engine::Component {
public:
    void SetUILetterList();
    void ClearUI() { object().DestroyChildren(); }

    engine::Prefab leftterGroupPrefab;
    // Shown once the server has answered, for as long as there is no letter.
    engine::Handle<engine::Object> emptyNote;

private:
    void OnEnable() override { SetUILetterList(); }
    void OnFrame() override { emptyNote->SetActive(answered_ && object().children().empty()); }
    engine::Routine GetMailboxList();

    bool answered_ = false;
};
