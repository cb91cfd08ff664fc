/*
 * Clears the old rows on each showing, requests the mailbox and builds one row for each letter in
 * the reply.
 */
#include "client/Scripts/Rewards/SelectLetterList.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Rewards/LetterDummyScript.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(SelectLetterList, leftterGroupPrefab, emptyNote);

void SelectLetterList::SetUILetterList() {
    ClearUI();
    answered_ = false;
    Run(GetMailboxList());
}

engine::Routine SelectLetterList::GetMailboxList() {
    if (!CheckNetwork()) co_return;
    const auto reply = co_await PlainRequest<DataInfo::MailLetterList>(Data().url_getLetterList);
    if (!reply || !reply->success) co_return Toast("alert_error");
    // Set only after a successful reply, so that neither a wait nor a failure passes for an empty
    // mailbox.
    answered_ = true;
    for (const DataInfo::MailLetter& letter : reply->letters) {
        LetterDummyScript& row = world().Instantiate(leftterGroupPrefab, &object())->Need<LetterDummyScript>();
        row.mailLetter = letter;
        row.UIUpdate();
    }
}
