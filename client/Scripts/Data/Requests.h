#pragma once

#include "client/Scripts/Data/DataManager.h"
#include "client/Scripts/Data/Model/Currency.h"
#include "client/Scripts/Data/Model/Json.h"
#include "client/Scripts/Data/Model/Ledger.h"
#include "client/Scripts/Data/ServerQData.h"

namespace engine {
struct SignInResult;
}

// What every screen needs to read the player's data, ask the server for something and book its answer.

inline DataManager& Data() { return *DataManager::instance; }
// Throws before the first sign-in; what runs that early asks Data().gameData().
DataInfo::GameData& Game();
inline Ledger Book() { return {Data(), Game()}; }
inline void Credit(int type, int count) { Currency::Credit(Game(), type, count); }
inline void Spend(int type, int count) { Currency::Spend(Game(), type, count); }

std::string Localized(const std::string& key);
void Toast(const std::string& key);
// Says why a sign-in with an outside account gave no user, if there is anything to say.
void ToastFailure(const engine::SignInResult& result);
// One of CommonLibrary's popups.
void ShowPopup(const std::string& name);
// With the click of a button.
void OpenLink(const std::string& url);
// Whether a request can be tried. If not, the player has been told.
bool CheckNetwork();

// What becomes of a write's reply. Either apply and then show are called, or failed is; each may be left out.
template <class Reply>
struct WriteHandlers {
    // Books what was granted. The screen may be gone by then, so this captures values and never `this`.
    std::function<void(const Reply&)> apply;
    // These two belong to the screen: wrap them in WhileAlive.
    std::function<void(const Reply&)> show;
    // The write was refused or its reply unreadable (after "alert_error"), there was no network (after
    // "alert_internet", and before QueueWrite returns), or the transfer failed (silently).
    std::function<void()> failed;
};

namespace detail {
void Enqueue(ServerQData data);
}

// Queues a write whose form is made when it is sent. A reply record without a `success` is always handed on.
template <class Reply>
void QueueWriteWith(std::string url, std::function<engine::Form()> makeForm, WriteHandlers<Reply> handlers) {
    const auto onComplete = [handlers](const std::string& text) {
        std::optional<Reply> reply = FromJson<Reply>(text);
        if constexpr (requires { reply->success; }) {
            if (reply && !reply->success) reply.reset();
        }
        if (!reply) {
            Toast("alert_error");
            if (handlers.failed) handlers.failed();
            return;
        }
        if (handlers.apply) handlers.apply(*reply);
        if (handlers.show) handlers.show(*reply);
    };
    detail::Enqueue({std::move(url), std::move(makeForm), onComplete, handlers.failed});
}

template <class Reply>
void QueueWrite(std::string url, engine::Form form, WriteHandlers<Reply> handlers) {
    QueueWriteWith<Reply>(
        std::move(url), [form = std::move(form)] { return form; }, std::move(handlers));
}

namespace detail {

template <class Reply>
engine::Task<std::optional<Reply>> Read(engine::Task<std::optional<std::string>> fetch) {
    const std::optional<std::string> text = co_await fetch;
    co_return text ? FromJson<Reply>(*text) : std::nullopt;
}

}  // namespace detail

// Sends beside the queue, and shows nothing. Gives nothing when the transfer fails or the reply cannot be read.
template <class Reply>
engine::Task<std::optional<Reply>> Fetch(const engine::HttpRequest& request) {
    return detail::Read<Reply>(Data().world().Get<engine::Http>().Fetch(request));
}

// The same with the signed-in account's headers. Name the form in a statement of its own (see engine::Task).
template <class Reply>
engine::Task<std::optional<Reply>> PlainRequest(const std::string& url, const engine::Form& form = engine::Form()) {
    return Fetch<Reply>(Data().AccountRequest(url, form, Data().playUserId));
}
