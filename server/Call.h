#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/Scripts/Data/Model/Currency.h"
#include "client/Scripts/Data/Model/Json.h"
#include "client/Scripts/Data/Model/Ledger.h"
#include "server/Account.h"
#include "server/Economy.h"
#include "server/Refusal.h"
#include "server/Request.h"

namespace server {

class Service;

// One request on its way through an endpoint, inside its transaction. The account is a copy that is saved when the
// endpoint returns, unless its id is empty; an endpoint may therefore change it first and refuse later.
struct Call {
    Ledger Book() { return {rules, data}; }

    void Count(const Quests::Tally& tally) {
        for (const auto& [quest, count] : tally.daily) Quests::AddToDaily(rules, data, quest, count);
        for (const auto& [category, total] : tally.achievements) Quests::SetProgress(rules, data, category, total);
    }

    // Gives the price back, for the booking and the reply.
    int Afford(Currency::Type currency, int price) const {
        Require(Currency::Balance(data, currency) >= price, kCannotAfford);
        return price;
    }

    DataInfo::SetCommonTypeCountResult Grant(Reward reward) {
        Currency::Credit(data, reward.type, reward.count);
        return {.type = reward.type, .count = reward.count};
    }

    Service& service;
    const RuleBook& rules;
    const Economy& economy;
    const Request& request;
    TimeStamp::Time now;
    Account account;
    DataInfo::GameData& data = account.data;
};

// How a request proves that it may be served.
enum class Access {
    Signed,   // By the client key; there is no account yet.
    SignIn,   // By a token. One that has been replaced asks the player to sign in anew.
    Account,  // By a token. One that has been replaced means that another device has signed in.
};

struct Route {
    // The answer gives a reply record, whose success the service sets.
    template <class Reply>
    Route(std::string DataInfo::ApiEndpoints::*endpoint, std::string path, Reply (*answer)(Call&),
          Access access = Access::Account)
        : endpoint(endpoint),
          path(std::move(path)),
          access(access),
          answer([answer](Call& call) { return ToJson(answer(call)); }) {}

    std::string DataInfo::ApiEndpoints::*endpoint;  // Where the configuration announces the path; may be null.
    std::string path;
    Access access;
    std::function<std::string(Call&)> answer;
};

}  // namespace server
