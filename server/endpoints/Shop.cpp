/*
 * Pays out for watched videos, exchanges souls for sugar or candy, and draws random boxes. Video
 * limits are kept in the account as a list of the placements watched since the daily reset. A box
 * draw is paid for once, then each box picks a kind by weight, picks a pet or god of that kind
 * where there is one, and is booked in the game data.
 */
#include <algorithm>

#include "server/Service.h"
#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

using namespace DataInfo;

// An exchange type's tens name the goods, and its units the offer from 1.
constexpr int kExchangeKindSize = 10;

const VideoOffer& OfferedVideo(const Call& call) {
    const auto offer =
        std::ranges::find(call.economy.videos, call.request.Text("placement_name"), &VideoOffer::placement);
    Require(offer != call.economy.videos.end(), kMalformed);
    return *offer;
}

// Asking for the count can itself clear yesterday's list. With 5 videos a day and this placement
// twice in the list, 3 are left; other placements do not count against it.
int VideosLeft(Call& call, const VideoOffer& offer) {
    Account& account = call.account;
    if (TimeStamp::IsResetDue(account.videosStamp, call.now, call.rules.GetServerUtcOffset))
        account.videosWatched.clear();
    return call.economy.videosPerDay - static_cast<int>(std::ranges::count(account.videosWatched, offer.placement));
}

SetCommonTypeCountResult VideoCount(Call& call) {
    const VideoOffer& offer = OfferedVideo(call);
    return {.type = offer.reward.type, .count = VideosLeft(call, offer)};
}

SetCommonTypeCountResult VideoReward(Call& call) {
    const VideoOffer& offer = OfferedVideo(call);
    Require(VideosLeft(call, offer) > 0, kLimitReached);
    call.account.videosWatched.push_back(offer.placement);
    // One stamp serves the whole list, and the next call uses it to tell whether the list is out
    // of date.
    call.account.videosStamp = TimeStamp::Format(call.now);
    return call.Grant(offer.reward);
}

ExchangeResult Exchange(Call& call) {
    const int exchangeType = call.request.Int("exchange_type");
    const int goods = exchangeType / kExchangeKindSize;
    // Type 12 gives goods 1 and offer 1, the second amount. Type 10 gives offer -1, which is
    // refused below.
    const int offer = exchangeType % kExchangeKindSize - 1;
    // Goods that are neither sugar nor candy fall to the candy list here, but only its size is
    // read before the check refuses them.
    const std::vector<int>& amounts =
        goods == Currency::kSugar ? call.rules.exchangeRatioCube : call.rules.exchangeRatioCandy;
    Require((goods == Currency::kSugar || goods == Currency::kCandy) && offer >= 0 && offer < std::ssize(amounts),
            kMalformed);

    const int souls = call.Afford(Currency::kSoul, RuleBook::ExchangePrice(exchangeType));
    Currency::Spend(call.data, Currency::kSoul, souls);
    Currency::Credit(call.data, goods, amounts[offer]);
    return {.type = goods, .count = amounts[offer], .soul_count = souls};
}

const BoxOdds& DrawOdds(Call& call) {
    int total = 0;
    for (const BoxOdds& odds : call.economy.boxOdds) total += odds.weight;
    // The ticket runs from 0 to total - 1 and loses each weight in turn until it falls below 0.
    // With weights 70, 20 and 10, ticket 75 becomes 5, then -15, and takes the second entry. As
    // the ticket is below the total, some entry is found and the result can be dereferenced.
    int ticket = call.service.Draw(total);
    return *std::ranges::find_if(call.economy.boxOdds,
                                 [&](const BoxOdds& odds) { return (ticket -= odds.weight) < 0; });
}

// The pets or gods that a box of this type can hold, each as likely as the next; none for cubes and candy.
std::vector<int> Candidates(const RuleBook& rules, const std::string& type) {
    std::vector<int> numbers;
    for (const PetInfo::PetList& pet : rules.petDict) {
        if (type == "pet") numbers.push_back(pet.No);
    }
    for (const GodInfo::GodList& god : rules.godDict) {
        // The grade is part of the type's name: a god of grade 2 is in boxes of type god2.
        if (type == "god" + std::to_string(god.Grade)) numbers.push_back(god.No);
    }
    return numbers;
}

RandomBoxLog DrawBox(Call& call) {
    const BoxOdds& odds = DrawOdds(call);
    RandomBoxLog box{.rewardType = odds.type, .amount = odds.amount, .originalType = odds.type};
    const std::vector<int> candidates = Candidates(call.rules, odds.type);
    // A box without candidates keeps the type and amount of its odds.
    if (candidates.empty()) return box;

    box.originalId = candidates[call.service.Draw(static_cast<int>(candidates.size()))];
    box.isDuplicate = odds.type == "pet" ? FindRow(call.data.petInven, box.originalId) != nullptr
                                         : call.data.FindGod(box.originalId).has_value();
    // A duplicate pays candy, and the amount from the odds then says how much. A new pet or god
    // counts as 1, whatever that amount is.
    if (box.isDuplicate) {
        box.rewardType = "candy";
    } else {
        box.amount = 1;
    }
    return box;
}

RandomBoxLogListResponse RandomBox(Call& call) {
    const int type = call.request.Int("randombox_type", 1, 2);
    // The price covers the whole draw and is taken before the first box is opened.
    Currency::Spend(call.data, Currency::kSoul, call.Afford(Currency::kSoul, RuleBook::RandomBoxPrice(type)));
    RandomBoxLogListResponse reply;
    // Each box is booked before the next is drawn, so that a pet drawn twice is a duplicate the second time.
    for (int left = RuleBook::BoxesInDraw(type); left > 0; --left) {
        call.Book().OpenBox(reply.list.emplace_back(DrawBox(call)));
    }
    return reply;
}

}  // namespace

std::vector<Route> ShopRoutes() {
    return {
        {&ApiEndpoints::url_getAdverAvailCount, "shop/videocount", VideoCount},
        {&ApiEndpoints::url_saveDataAdver, "shop/video", VideoReward},
        {&ApiEndpoints::url_savePurchaseExchange, "shop/exchange", Exchange},
        {&ApiEndpoints::url_saveDataRandomBox, "shop/box", RandomBox},
    };
}

}  // namespace server
