#pragma once

#include <atomic>
#include <mutex>
#include <random>

#include "client/Scripts/Data/Model/UserData.h"
#include "server/Call.h"
#include "server/ServerSettings.h"
#include "server/Store.h"

namespace server {

// The game's API without its HTTP: checks who is asking, runs the endpoint in one transaction and words the reply.
// Requests are served one at a time, which is what keeps two purchases from spending the same candy.
class Service {
public:
    // Throws when the balance files or the database cannot be used.
    explicit Service(const ServerSettings& settings);

    // The reply's JSON. Safe to call from any thread.
    std::string Answer(const Route& route, const Request& request);
    static std::string Refused(const char* code);

    // For the operator and for tests; no request reaches these. Safe to call from any thread.
    void AdvanceClock(std::chrono::seconds amount) { clockOffset_ += amount.count(); }
    void Ban(const std::string& playUserId);
    UserInfo::UserData CreateGuest(const DataInfo::GameData& data);

    // Safe to call from any thread.
    TimeStamp::Time Now() const;
    const std::vector<Route>& Routes() const { return routes_; }
    const ServiceSettings& Settings() const { return settings_; }
    const DataInfo::AppVerdata& Catalogues() const { return catalogues_; }
    const RuleBook& Rules() const { return rules_; }
    const Economy& GetEconomy() const { return economy_; }
    const std::string& PayloadKey() const { return payloadKey_; }
    const std::string& ContentKey() const { return contentKey_; }

    // For endpoints, which run under the lock.
    Store& Accounts() { return store_; }
    // A whole number from 0 up to but not including the count.
    int Draw(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }

private:
    // Runs the work on a call in one transaction, and saves the call's account.
    void Run(const Request& request, const std::function<void(Call&)>& work);
    void CheckSignature(const Request& request) const;
    Account Authenticate(const Request& request, Access access);

    const ServiceSettings settings_;
    const std::string clientKey_;
    DataInfo::AppVerdata catalogues_;
    RuleBook rules_;
    Economy economy_;
    std::vector<Route> routes_;
    std::atomic<long long> clockOffset_ = 0;

    std::mutex mutex_;
    Store store_;
    const std::string payloadKey_;
    const std::string contentKey_;
    std::mt19937 random_;
};

}  // namespace server
