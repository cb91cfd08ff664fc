#pragma once

#include "client/Scripts/Data/Model/Replies.h"
#include "engine/scene/Component.h"

// One letter of the mailbox. Claiming its reward removes it.
class LetterDummyScript final : public engine::Component {
public:
    // Fills the row, or removes it when the letter has no readable end time.
    void UIUpdate();
    void OnClickLetterReward();

    DataInfo::MailLetter mailLetter;
    engine::Handle<engine::Object> title, enddate, txt_rewardcount, rewardImgParent, BtnLetterReward;

private:
    bool available = true;
};
