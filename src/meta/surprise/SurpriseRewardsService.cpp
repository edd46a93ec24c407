/*
 * Takes the payment for a surprise box, pays out what the box holds and tracks the running
 * surprise in the history record until it is finished. OpenSurprise works out which boxes a tap
 * opens, sends each reward through GiveReward, then updates the history, announces the opening and
 * saves. It does not ask whether MakeOpeningPayment succeeded, so paying first is the caller's
 * duty. Once Initialize has subscribed, a loaded level runs FinishIfRequired, which closes the
 * surprise the history still holds and clears its fields for the next one.
 */
#include "meta/surprise/SurpriseRewardsService.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "ads/IRewardedAdService.h"
#include "analytics/MiniGameCoinSource.h"
#include "common/ChestSource.h"
#include "common/ExceptionExtensions.h"
#include "common/IEnumerableExtensions.h"
#include "meta/chests/ChestService.h"
#include "meta/rewards/ResourceGiver.h"
#include "meta/rewards/RewardKindName.h"
#include "meta/surprise/ISurpriseHistory.h"
#include "platform/log/Logger.h"
#include "userdata/CardContainer.h"
#include "userdata/CrystalResource.h"
#include "userdata/HardResource.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/IHardResourceProvider.h"
#include "userdata/IMagicLevelResourceProvider.h"
#include "userdata/IMysteryPageResourceProvider.h"
#include "userdata/MagicLevelResource.h"
#include "userdata/MysteryPageResource.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::meta::surprise {

namespace surprise_rewards_service {

using Kind = config::UniversalRewardType;

userdata::ResourceGiverData GiverData(const platform::numeric::BigInteger& amount) {
    userdata::ResourceGiverData data;
    data.Amount = amount;
    data.Source = SurpriseRewardsService::Source;
    data.IsWithSound = true;
    return data;
}

std::string Describe(const SurpriseInfo& info) {
    return "openingIndex " + std::to_string(info.OpeningIndex) + ", level " + std::to_string(info.Level) +
           ", rewardIndex " + std::to_string(info.RewardIndex) + ", rewardsIndexes " +
           common::IEnumerableExtensions::JoinWithComma(info.RewardsIndexes) + ", totalPoints " +
           std::to_string(info.TotalPoints);
}

// A missing service becomes an exception that names it, which OpenSurprise logs together with the
// box. The payment code can therefore use the result without a null check.
template <typename T>
T& Required(T* service, const char* name) {
    if (service == nullptr) {
        throw std::logic_error(std::string("the surprise payout has no ") + name);
    }
    return *service;
}

}  // namespace surprise_rewards_service

SurpriseRewardsService::SurpriseRewardsService(Services services) : services_(std::move(services)) {
    adsData_.AdSource = ads::AdSource::Surprise;
}

SurpriseRewardsService::~SurpriseRewardsService() = default;

// The handler captures this, so the subscription must not outlive the service; Dispose drops it.
// The level number passed in is ignored, since the history knows which surprise is running.
void SurpriseRewardsService::Initialize() {
    subscriptions_.Add(services_.LevelLoaded.Subscribe([this](std::int32_t) { FinishIfRequired(); }));
}

void SurpriseRewardsService::Dispose() {
    subscriptions_.Clear();
}

// The opening data is taken by value so that the coroutine owns it while it is suspended on an ad.
// True means the box may be opened; an unknown type or missing ads are logged and give false.
platform::task::Task<bool> SurpriseRewardsService::MakeOpeningPayment(SurpriseOpeningData openingData) {
    switch (openingData.Type) {
        case SurpriseOpeningType::Free:
            co_return true;
        case SurpriseOpeningType::Ads: {
            if (services_.RewardedAds == nullptr) {
                platform::log::Logger::Error("Surprise> no rewarded ads are wired; the box stays closed");
                co_return false;
            }
            co_return co_await services_.RewardedAds->ShowRewardedVideo(adsData_);
        }
        case SurpriseOpeningType::Gems:
            co_return PayWithGems(openingData.Value);
        default:
            platform::log::Logger::Error("Unexpected surprise opening type provided. {}",
                                         static_cast<std::int32_t>(openingData.Type));
            co_return false;
    }
}

bool SurpriseRewardsService::PayWithGems(const BigInteger& price) {
    if (services_.Gems == nullptr) {
        platform::log::Logger::Error("Surprise> no gems are wired; the box stays closed");
        return false;
    }
    // A price of zero or less would pass the balance check below, so it is refused first. A box
    // that costs nothing goes through the Free type instead.
    if (price.Sign() <= 0) {
        platform::log::Logger::Error("Surprise> a gem price of {} is not a price; the box stays closed",
                                     price.ToString());
        return false;
    }
    auto& gems = services_.Gems->HardResource();
    // A balance equal to the price is enough: 50 gems pay for a box of 50. Having too few is an
    // ordinary outcome, so it returns false without a log entry.
    if (gems.ReadOnly().Value() < price) {
        return false;
    }
    gems.ReadWrite().DecrementWithRedraw(price, true);
    gems.RequestSave();
    return true;
}

// Only computes which boxes the tap opens. It pays and writes nothing, so a throw from here leaves
// the player's records as they were.
SurpriseOpenContext SurpriseRewardsService::CreateOpenSurpriseContext(const SurpriseInfo& info) const {
    const auto& rewards =
        surprise_rewards_service::Required(services_.Config, "config").Rewards.at(info.Level);
    // The reward is also empty in the info built for an index past the last box, so such an info
    // is rejected here. The check on the indexes must come before back(), which is undefined on an
    // empty vector.
    if (info.RewardsIndexes.empty() || !info.RewardData.has_value()) {
        throw std::out_of_range("the surprise box has no reward");
    }
    const config::SurpriseRewardData& last = rewards.at(info.RewardsIndexes.back());
    // The rest is collected when the tapped box itself is a CollectAll, or when box 3 is tapped
    // and the last drawn reward is one. In the second case only that box is left, and a CollectAll
    // pays nothing of its own, so it opens along with box 3.
    const bool collectAll =
        info.RewardData->Type == surprise_rewards_service::Kind::CollectAll ||
        (info.OpeningIndex == 3 && last.Type == surprise_rewards_service::Kind::CollectAll);
    const std::int32_t lastBox = collectAll ? 4 : info.OpeningIndex;

    SurpriseOpenContext context;
    context.Info = info;
    // With the draw 4, 0, 6, 2, a tap on box 2 opens index 0 alone; if that reward is a
    // CollectAll, the tap opens 0, 6 and 2. A collecting tap needs four drawn indexes, otherwise
    // at() throws.
    for (std::int32_t box = info.OpeningIndex; box <= lastBox; ++box) {
        const std::int32_t rewardIndex = info.RewardsIndexes.at(static_cast<std::size_t>(box - 1));
        context.RewardIndexes.push_back(rewardIndex);
        context.RewardsGiven.push_back(rewards.at(rewardIndex));
    }
    return context;
}

// The inner handler adds the reward indexes, known only once the context is built; the outer one
// adds the box info and logs. The caller gets a result rather than the exception in both cases.
SurpriseOpenResult SurpriseRewardsService::OpenSurprise(const SurpriseInfo& info) {
    try {
        if (info.OpeningIndex < 1) {
            throw std::out_of_range("the opening index is below 1");
        }
        SurpriseOpenContext context = CreateOpenSurpriseContext(info);
        try {
            SurpriseOpenResult result;
            for (const config::SurpriseRewardData& reward : context.RewardsGiven) {
                // A reward that is declined leaves no view but still counts as opened. A
                // CollectAll in box 2 followed by two paid rewards gives a count of 3 and two
                // views.
                if (std::optional<SurpriseRewardView> view = GiveReward(reward)) {
                    result.RewardsViews.push_back(std::move(*view));
                }
            }
            // The history is written only after every reward went through GiveReward, so a throw
            // during the payout leaves its fields unchanged.
            ISurpriseHistory& history = surprise_rewards_service::Required(services_.History, "history");
            const ISurpriseHistory::Fields fields = history.ReadWrite();
            for (const std::int32_t rewardIndex : context.RewardIndexes) {
                fields.RewardHistory.Add(rewardIndex, ISurpriseHistory::RewardHistoryMaxLength);
            }
            // This is the number of the last box opened: a tap on box 2 that opens three boxes
            // stores 2 + 3 - 1 = 4.
            fields.LastOpeningCount =
                info.OpeningIndex + static_cast<std::int32_t>(context.RewardIndexes.size()) - 1;
            // Appended and not replaced, because one surprise can take several taps;
            // FinishIfRequired empties the list at the end.
            fields.LastRewards.insert(fields.LastRewards.end(), context.RewardsGiven.begin(),
                                      context.RewardsGiven.end());
            // A level of 1 or more is what marks the surprise as running for FinishIfRequired.
            fields.LastLevel = info.Level;
            result.RewardsGivenCount = static_cast<std::int32_t>(context.RewardsGiven.size());
            // Announced after the fields are filled, so a subscriber that reads the history finds
            // this opening in it.
            opened_.OnNext(context);
            history.ForceSave();
            return result;
        } catch (...) {
            std::rethrow_exception(common::ExceptionExtensions::AddData(
                std::current_exception(), "context",
                "rewardIndexes " + common::IEnumerableExtensions::JoinWithComma(context.RewardIndexes)));
        }
    } catch (...) {
        common::ExceptionExtensions::LogTobrinsException(
            common::ExceptionExtensions::AddData(std::current_exception(), "surpriseInfo",
                                                 surprise_rewards_service::Describe(info)),
            "Open surprise error");
        // A failure looks like one opened box with nothing to show, the same as a box whose reward
        // was declined; the log tells them apart.
        SurpriseOpenResult result;
        result.RewardsGivenCount = 1;
        return result;
    }
}

// Returns a view when the reward was paid and none when it was declined. Unusable reward data is
// logged and declined, so the other boxes of the tap are still paid, while an unset service throws
// and ends the whole opening.
std::optional<SurpriseRewardView> SurpriseRewardsService::GiveReward(
    const config::SurpriseRewardData& reward) {
    using Kind = surprise_rewards_service::Kind;
    using surprise_rewards_service::GiverData;
    using surprise_rewards_service::Required;
    SurpriseRewardView view;
    view.Reward = reward;
    // A chest is one chest whatever its value; every other reward pays its value.
    if (reward.Type != Kind::Chest && reward.Type != Kind::CollectAll && reward.Value.Sign() <= 0) {
        platform::log::Logger::Error("Surprise> a {} reward of {} is not paid",
                                     rewards::RewardKindName(reward.Type), reward.Value.ToString());
        return std::nullopt;
    }
    switch (reward.Type) {
        case Kind::Gem:
            Required(services_.Giver, "resource giver").GiveHard(GiverData(reward.Value));
            return view;
        case Kind::Elixir:
            Required(services_.Giver, "resource giver").GiveElixir(GiverData(reward.Value));
            return view;
        case Kind::Jetton:
            Required(services_.Giver, "resource giver")
                .GiveJetton(GiverData(reward.Value), analytics::MiniGameCoinSource::Undefined);
            return view;
        case Kind::Chest:
            view.Chest = Required(services_.Chests, "chest service")
                             .Grant(reward.Id, common::ChestSource::Surprise, std::nullopt);
            return view;
        case Kind::TimePotion: {
            if (!services_.StoreTimePotions) {
                throw std::logic_error("the surprise payout has no time potion store");
            }
            // The amount is a big integer but the store takes 32 bits, so the range is tested
            // before narrowing.
            if (!reward.Value.FitsInt32()) {
                platform::log::Logger::Error("Surprise> {} time potions are out of range; not given",
                                             reward.Value.ToString());
                return std::nullopt;
            }
            services_.StoreTimePotions(reward.Slot, reward.Value.ToInt32());
            return view;
        }
        case Kind::RandomCard:
        case Kind::SpecificCard: {
            userdata::CardContainer* cards = services_.Cards ? services_.Cards() : nullptr;
            // The draw function is required for a random card only; a specific card is paid
            // without it.
            if (cards == nullptr || (reward.Type == Kind::RandomCard && !services_.DrawRandomCard)) {
                throw std::logic_error("the surprise payout has no card store");
            }
            if (reward.Type == Kind::RandomCard) {
                std::optional<std::string> drawn = services_.DrawRandomCard(reward.Rarity);
                if (!drawn.has_value()) {
                    platform::log::Logger::Error("Surprise> no card of rarity {} to draw; not given",
                                                 static_cast<std::int32_t>(reward.Rarity));
                    return std::nullopt;
                }
                view.CardId = std::move(*drawn);
            } else {
                view.CardId = reward.Id;
            }
            // Drawn and named cards are handled alike from here on: the unlock is tried first,
            // then the copies are added. The view carries the same id, so the popup shows the card
            // that was credited.
            cards->TryUnlockCard(view.CardId);
            cards->AddValueToCard(view.CardId, reward.Value, Source);
            return view;
        }
        // Mystery pages, crystals and magic points are added directly to their resource and not
        // through the giver, so no ResourceGiverData goes with them.
        case Kind::MysteryPage:
            Required(services_.MysteryPages, "mystery pages")
                .MysteryPageResource()
                .IncrementWithRedraw(reward.Value, true);
            return view;
        case Kind::Crystal:
            Required(services_.Crystals, "crystals")
                .CrystalResource()
                .IncrementWithRedraw(reward.Value, true);
            return view;
        case Kind::RandomScroll:
        case Kind::Scroll: {
            // The giver is fetched before the split, so an unset giver throws before any scrolls
            // are divided.
            rewards::ResourceGiver& giver = Required(services_.Giver, "resource giver");
            if (reward.Type == Kind::RandomScroll) {
                if (!services_.SplitScrolls) {
                    throw std::logic_error("the surprise payout has no scroll split");
                }
                view.Scrolls = services_.SplitScrolls(reward.Value);
            } else {
                view.Scrolls.emplace_back(reward.Scroll, reward.Value);
            }
            // Both kinds fill the view's list first and are paid from it, so the amounts shown are
            // the amounts handed to the giver.
            for (const auto& [type, amount] : view.Scrolls) {
                giver.GiveScrolls(GiverData(amount), type);
            }
            return view;
        }
        case Kind::MagicPoint:
            Required(services_.MagicLevel, "magic level")
                .MagicLevelResource()
                .AsMagicPoints()
                .IncrementWithRedraw(reward.Value, true);
            return view;
        // It has no payment of its own: its effect, opening the later boxes, was already worked
        // out in CreateOpenSurpriseContext. That makes it an expected empty result, with no log
        // entry.
        case Kind::CollectAll:
            return std::nullopt;
        default:
            platform::log::Logger::Error("Unsupported reward type {}", rewards::RewardKindName(reward.Type));
            return std::nullopt;
    }
}

void SurpriseRewardsService::FinishIfRequired() {
    ISurpriseHistory* history = services_.History;
    // ReadOnly is asked first because ReadWrite marks the record for saving, which a level load
    // without a running surprise should not do. Level 0 means that none is running.
    if (history == nullptr || history->ReadOnly().LastLevel < 1) {
        return;
    }
    const ISurpriseHistory::Fields fields = history->ReadWrite();
    // The fields are references into the record, so their contents are copied out before the reset
    // below clears them.
    SurpriseCompleteData data;
    data.OpeningCount = fields.LastOpeningCount;
    data.Rewards = fields.LastRewards;
    data.Level = fields.LastLevel;
    fields.OpeningHistory.Add(fields.LastOpeningCount, ISurpriseHistory::OpeningHistoryMaxLength);
    // With the level back at 0, another call returns early, so one surprise is added to the
    // opening history and announced once.
    fields.LastLevel = 0;
    fields.LastOpeningCount = 0;
    fields.LastRewards.clear();
    history->ForceSave();
    // Announced last, from the copy: by then the record is reset and its save has been requested.
    completed_.OnNext(data);
}

}  // namespace tobrins::meta::surprise
