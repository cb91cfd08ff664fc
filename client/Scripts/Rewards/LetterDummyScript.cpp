/*
 * Shows one letter and claims its reward. The owner fills mailLetter and then calls UIUpdate. A
 * press sends the letter's id, the reply is credited, and the row is destroyed; a failed claim
 * leaves the letter in place to be tried again.
 */
#include "client/Scripts/Rewards/LetterDummyScript.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Rewards/RewardEffects.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(LetterDummyScript, title, enddate, txt_rewardcount, rewardImgParent, BtnLetterReward);
ENGINE_HANDLERS(LetterDummyScript, OnClickLetterReward);

void LetterDummyScript::UIUpdate() {
    const std::optional<TimeStamp::Time> end = TimeStamp::Parse(mailLetter.end_time);
    if (!end) return object().Destroy();
    SetText(title, Localized("title_letter_type" + mailLetter.type));
    // The end time is moved to the server's offset for display only.
    SetText(enddate, Localized("title_letter_enddate") + " : " +
                         TimeStamp::Format(TimeStamp::AtOffset(*end, Data().GetServerUtcOffset)));
    SetText(txt_rewardcount, std::to_string(mailLetter.count));
    ShowImage(*rewardImgParent, mailLetter.reward_type);
}

void LetterDummyScript::OnClickLetterReward() {
    using DataInfo::SetCommonTypeCountResult;
    // Reads the flag and closes it in one step. The button itself is not disabled here, so this
    // flag alone stops a second press.
    if (!std::exchange(available, false)) return;
    PressFeedback(BtnLetterReward);
    // Type and count come from the reply and not from the letter shown. Nothing of the row is
    // captured, so the reward can be booked after the mailbox is closed.
    const auto book = [](const SetCommonTypeCountResult& reply) {
        Credit(reply.type, reply.count);
        ShowReward(reply.type, "UI_Lobby");
    };
    QueueWrite<SetCommonTypeCountResult>(Data().url_getLetterReward, {{"letter_id", mailLetter.id}},
                                         {
                                             .apply = book,
                                             .show = WhileAlive([this](const auto&) { object().Destroy(); }),
                                             .failed = WhileAlive([this] { available = true; }),
                                         });
}
