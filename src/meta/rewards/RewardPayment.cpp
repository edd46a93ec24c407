/*
 * Turns a reward's configuration into a payment and describes the result in a RewardPayout. Pay
 * picks a branch by kind, checks that the service it needs is wired, works out the amount from the
 * formula, hands it to that service and fills in what is reported. An empty result means that
 * nothing was paid and the reason was logged. Chests, scrolls and cards also record what was
 * granted, so the caller can show it. Workers and dynamites can be left for the caller to spawn
 * later through the two Create methods.
 */
#include "meta/rewards/RewardPayment.h"

#include <utility>

#include "ads/INoAdsService.h"
#include "analytics/MiniGameCoinSource.h"
#include "config/ChestSourceExtensions.h"
#include "meta/dailyrewards/DailyRewardsService.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "meta/rewards/IRewardChests.h"
#include "meta/rewards/ResourceGiver.h"
#include "meta/rewards/RewardKindName.h"
#include "platform/log/Logger.h"
#include "userdata/CardContainer.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/KeyResource.h"

namespace tobrins::meta::rewards {

namespace reward_payment {

using Kind = config::UniversalRewardType;

// Names the missing service as well as the reward, so the log shows which part of the setup to
// look at.
void LogUnwired(const char* service, const UniversalRewardConfig& config) {
    platform::log::Logger::Error("RewardSystem> no {} is wired; the {} reward from \"{}\" is not paid",
                                 service, RewardKindName(config.Type), config.Source);
}

// Sound is on for rewards paid this way. Fields not set here keep their defaults.
userdata::ResourceGiverData GiverData(const platform::numeric::BigInteger& amount,
                                      const std::string& source) {
    userdata::ResourceGiverData data;
    data.Amount = amount;
    data.Source = source;
    data.IsWithSound = true;
    return data;
}

}  // namespace reward_payment

RewardPayment::RewardPayment(Services services) : services_(std::move(services)) {}

RewardPayment::~RewardPayment() = default;

// Evaluates the formula and then applies the reward's multiplier. With no formula engine it logs
// and answers 0, so a caller carries on with an amount of 0 rather than failing. Pay sets
// reduceToInt for chests alone, whose value is a number of chests to open.
platform::numeric::BigInteger RewardPayment::GetValue(const Config& config, bool reduceToInt) const {
    if (!services_.EvaluateFormula) {
        reward_payment::LogUnwired("formula engine", config);
        return BigInteger(0);
    }
    const BigInteger amount = services_.EvaluateFormula(config.ValueFormula.value_or(""));
    return config.ApplyMultiplier(amount, reduceToInt);
}

platform::numeric::BigInteger RewardPayment::GetLevel(const Config& config) const {
    if (!services_.EvaluateFormula) {
        reward_payment::LogUnwired("formula engine", config);
        return BigInteger(0);
    }
    return services_.EvaluateFormula(config.LevelFormula.value_or(""));
}

// The count is clamped to 32 bits instead of wrapping: 3000000000 becomes 2147483647 and
// -3000000000 becomes 0. A small negative such as -3 passes unchanged, and the spawning loop then
// makes nothing. The level stays a big integer here and is checked for range when the entities are
// created.
std::pair<std::int32_t, platform::numeric::BigInteger> RewardPayment::GetCountAndLevelLeveledEntity(
    const Config& config) const {
    const BigInteger count = GetValue(config, false);
    return {count.FitsInt32() ? count.ToInt32() : (count.Sign() < 0 ? 0 : INT32_MAX), GetLevel(config)};
}

void RewardPayment::CreateWorkerEntities(std::int32_t count, const BigInteger& level) {
    CreateLeveledEntities(count, level, false);
}

void RewardPayment::CreateDynamiteEntities(std::int32_t count, const BigInteger& level) {
    CreateLeveledEntities(count, level, true);
}

void RewardPayment::CreateLeveledEntities(std::int32_t count, const BigInteger& level, bool dynamite) {
    if (!services_.SpawnLeveledBarrel) {
        platform::log::Logger::Error("RewardSystem> no barrel spawner is wired; {} {} are not given", count,
                                     dynamite ? "dynamites" : "tobrins");
        return;
    }
    // A level cannot be clamped like a count, as that would hand out entities of a different
    // level, so the whole group is refused.
    if (!level.FitsInt32()) {
        platform::log::Logger::Error(
            "RewardSystem> the level {} of a reward is out of range; nothing is given", level.ToString());
        return;
    }
    for (std::int32_t index = 0; index < count; ++index) {
        // A failed spawn is logged and the loop goes on, so the player gets as many as could be
        // placed. With a count of 5 and one failure, 4 appear.
        if (!services_.SpawnLeveledBarrel(dynamite, level.ToInt32())) {
            platform::log::Logger::Warning(
                "{}", dynamite ? "Couldn't spawn dynamite barrel." : "Couldn't spawn worker barrel.");
        }
    }
}

// onRewardIssued is not called on any path that returns nothing. useTimePotionNow matters for time
// potions, chestRewards for chests and spawnLeveledEntities for workers and dynamites; the other
// kinds ignore them.
std::optional<RewardPayout> RewardPayment::Pay(const Config& rewardConfig, bool useTimePotionNow,
                                               const std::optional<config::ChestRewards>& chestRewards,
                                               const std::function<void()>& onRewardIssued,
                                               bool spawnLeveledEntities) {
    using Kind = reward_payment::Kind;
    RewardPayout payout;
    // A copy, so the payout stays valid after the caller's configuration is gone.
    payout.Config = rewardConfig;
    const auto issued = [&onRewardIssued] {
        // Calling an empty std::function throws, so the callback may be left out.
        if (onRewardIssued) {
            onRewardIssued();
        }
    };
    const auto unwired = [&rewardConfig](const char* service) {
        reward_payment::LogUnwired(service, rewardConfig);
        return std::optional<RewardPayout>();
    };
    const std::string& source = rewardConfig.Source;
    switch (rewardConfig.Type) {
        case Kind::Gem:
        case Kind::Elixir:
        case Kind::Jetton:
        case Kind::Coin:
        case Kind::MysteryPage:
        case Kind::Compass: {
            // Tested before the formula is evaluated, so no amount is worked out when there is
            // nothing to pay it with.
            if (services_.Giver == nullptr) {
                return unwired("resource giver");
            }
            payout.Value = GetValue(rewardConfig, false);
            const userdata::ResourceGiverData data = reward_payment::GiverData(payout.Value, source);
            switch (rewardConfig.Type) {
                case Kind::Gem:
                    services_.Giver->GiveHard(data);
                    break;
                case Kind::Elixir:
                    services_.Giver->GiveElixir(data);
                    break;
                case Kind::Jetton:
                    // Undefined leaves the choice to ResourceGiver::JettonSource, which goes by
                    // the source text: "dailyQuestReward" is reported as DailyTask.
                    services_.Giver->GiveJetton(data, analytics::MiniGameCoinSource::Undefined);
                    break;
                case Kind::Coin:
                    services_.Giver->GiveSoft(data);
                    break;
                case Kind::MysteryPage:
                    services_.Giver->GiveMysteryPage(data);
                    break;
                // Only Compass can arrive here, because the outer case labels admit no other kind.
                // A currency added to those labels needs its own case in this switch, or it would
                // be paid out as compasses.
                default:
                    services_.Giver->GiveCompass(data);
                    break;
            }
            payout.ReportedValue = payout.Value;
            issued();
            return payout;
        }
        case Kind::Chest: {
            if (services_.Chests == nullptr) {
                return unwired("chest opening");
            }
            payout.Value = GetValue(rewardConfig, true);
            // The same clamp as for leveled entities. Value keeps the unclamped number, and that
            // is what gets reported.
            const std::int32_t count =
                payout.Value.FitsInt32() ? payout.Value.ToInt32() : (payout.Value.Sign() < 0 ? 0 : INT32_MAX);
            // The task is kept in the payout and not awaited here, so onRewardIssued runs without
            // waiting for the popups to finish. Holding it by shared pointer lets copies of the
            // payout refer to the same task.
            payout.ChestPopups = std::make_shared<platform::task::Task<>>(services_.Chests->GrantChests(
                rewardConfig.Id, config::ChestSourceExtensions::GetSource(source), chestRewards, count));
            payout.ReportedValue = payout.Value;
            issued();
            return payout;
        }
        case Kind::Worker:
        case Kind::Dynamite: {
            const auto [count, level] = GetCountAndLevelLeveledEntity(rewardConfig);
            payout.Value = count;
            payout.Level = level;
            // The level is reported, not the count: 3 workers of level 7 report 7.
            payout.ReportedValue = level;
            // Without spawning, the payout still carries the count and level, and the callback is
            // not called because nothing has been issued yet.
            if (spawnLeveledEntities) {
                CreateLeveledEntities(count, level, rewardConfig.Type == Kind::Dynamite);
                issued();
            }
            return payout;
        }
        case Kind::TimePotion: {
            payout.Value = GetValue(rewardConfig, false);
            payout.ReportedValue = payout.Value;
            payout.TimePotionUsedNow = useTimePotionNow;
            // The two uses have different limits. Immediate use takes a 64-bit number of seconds
            // and storing takes a 32-bit number of potions, so 3000000000 is accepted by the first
            // and refused by the second. Both check before converting, so an oversized value is
            // logged rather than cut short.
            if (useTimePotionNow) {
                if (services_.TimeAcceleration == nullptr) {
                    return unwired("time acceleration");
                }
                if (!payout.Value.FitsInt64()) {
                    platform::log::Logger::Error(
                        "RewardSystem> a time potion of {} seconds is out of range; not given",
                        payout.Value.ToString());
                    return std::nullopt;
                }
                services_.TimeAcceleration->AccelerateTime(payout.Value.ToInt64());
            } else {
                if (!services_.StoreTimePotions) {
                    return unwired("time potion store");
                }
                if (!payout.Value.FitsInt32()) {
                    platform::log::Logger::Error("RewardSystem> {} time potions are out of range; not given",
                                                 payout.Value.ToString());
                    return std::nullopt;
                }
                services_.StoreTimePotions(rewardConfig.Id, payout.Value.ToInt32());
            }
            issued();
            return payout;
        }
        case Kind::RandomCard:
        case Kind::SpecificCard: {
            // The container is fetched anew for each payment instead of being held, so this branch
            // uses the one current now. The getter may be unset or return null, and both count as
            // not wired.
            userdata::CardContainer* cards = services_.Cards ? services_.Cards() : nullptr;
            if (cards == nullptr || (rewardConfig.Type == Kind::RandomCard && !services_.DrawRandomCard)) {
                return unwired("card store");
            }
            payout.Value = GetValue(rewardConfig, false);
            if (rewardConfig.Type == Kind::RandomCard) {
                // A draw can fail when no card of that rarity is available. Nothing has been
                // written to the cards yet, so returning here leaves them unchanged.
                std::optional<std::string> drawn = services_.DrawRandomCard(rewardConfig.Rarity);
                if (!drawn.has_value()) {
                    platform::log::Logger::Error(
                        "RewardSystem> no card of rarity {} to draw; the reward from \"{}\" "
                        "is not paid",
                        static_cast<std::int32_t>(rewardConfig.Rarity), source);
                    return std::nullopt;
                }
                // The drawn id is kept in the payout, since the configuration of a random card
                // does not say which one came up.
                payout.CardId = std::move(*drawn);
            } else {
                payout.CardId = rewardConfig.Id;
            }
            cards->TryUnlockCard(payout.CardId);
            // Runs whatever TryUnlockCard finds, so a card the player already owns still gains the
            // value.
            cards->AddValueToCard(payout.CardId, payout.Value, source);
            payout.ReportedValue = payout.Value;
            issued();
            return payout;
        }
        case Kind::NoAds: {
            if (services_.NoAds == nullptr) {
                return unwired("no-ads service");
            }
            services_.NoAds->DisableAdsPermanent();
            // There is no amount for this kind, so 0 is reported.
            payout.ReportedValue = BigInteger(0);
            issued();
            return payout;
        }
        case Kind::Crystal: {
            if (services_.Crystals == nullptr) {
                return unwired("crystal store");
            }
            payout.Value = GetValue(rewardConfig, false);
            // Goes straight to the crystal store, not through ResourceGiver, so no event is sent
            // from here. The last argument turns the sound on.
            services_.Crystals->CrystalResource().IncrementWithRedraw(payout.Value, true);
            payout.ReportedValue = payout.Value;
            issued();
            return payout;
        }
        case Kind::RandomScroll:
        case Kind::Scroll: {
            if (services_.Giver == nullptr ||
                (rewardConfig.Type == Kind::RandomScroll && !services_.SplitScrolls)) {
                return unwired("scroll store");
            }
            payout.Value = GetValue(rewardConfig, false);
            // A random reward is split into pairs of item type and amount, while a fixed one
            // becomes a single pair, so the loop below serves both.
            if (rewardConfig.Type == Kind::RandomScroll) {
                payout.Scrolls = services_.SplitScrolls(payout.Value);
            } else {
                payout.Scrolls.emplace_back(rewardConfig.ItemType, payout.Value);
            }
            // Each pair is paid separately and sends its own "scrolls_get". If 10 scrolls split
            // into 6 and 4, there are two payments, but the payout reports 10.
            for (const auto& [type, amount] : payout.Scrolls) {
                services_.Giver->GiveScrolls(reward_payment::GiverData(amount, source), type);
            }
            payout.ReportedValue = payout.Value;
            issued();
            return payout;
        }
        case Kind::TemporaryNoAds: {
            if (services_.NoAds == nullptr) {
                return unwired("no-ads service");
            }
            payout.Value = GetValue(rewardConfig, false);
            // Checked before the conversion, so a duration too long for 64 bits is refused and not
            // turned into a wrong one.
            if (!payout.Value.FitsInt64()) {
                platform::log::Logger::Error(
                    "RewardSystem> {} seconds without ads are out of range; not given",
                    payout.Value.ToString());
                return std::nullopt;
            }
            services_.NoAds->DisableAdsTemporary(payout.Value.ToInt64());
            payout.ReportedValue = payout.Value;
            issued();
            return payout;
        }
        case Kind::Key: {
            if (services_.Keys == nullptr || !services_.EventLevel) {
                return unwired("key store");
            }
            payout.Value = GetValue(rewardConfig, false);
            // The event level is asked for at the moment of payment, so the keys are booked under
            // the level that is current then.
            services_.Keys->KeyResource().ReadWrite().IncrementWithRedrawByLevel(
                payout.Value, services_.EventLevel(), true);
            payout.ReportedValue = payout.Value;
            issued();
            return payout;
        }
        case Kind::DailyRewards: {
            if (services_.DailyRewards == nullptr) {
                return unwired("daily rewards service");
            }
            // The service receives the reward's id and source and does the granting. This branch
            // returns without calling onRewardIssued, and the reported 1 stands for one
            // activation.
            services_.DailyRewards->ActivateDailyReward(rewardConfig.Id, source, true);
            payout.ReportedValue = BigInteger(1);
            return payout;
        }
        case Kind::PremiumPass: {
            // An unset lookup and a lookup that finds no ticket are treated alike: the reward is
            // logged and not paid.
            std::optional<std::string> ticket =
                services_.AdventureRegionTicket
                    ? services_.AdventureRegionTicket(rewardConfig.AdventureVisualType)
                    : std::nullopt;
            if (!ticket.has_value()) {
                platform::log::Logger::Error("RewardSystem> Cannot creat reward with type {}",
                                             RewardKindName(rewardConfig.Type));
                return std::nullopt;
            }
            // The ticket is handed back to the caller in the payout; this branch passes it to no
            // other service.
            payout.PremiumPassTicket = std::move(*ticket);
            payout.ReportedValue = BigInteger(1);
            issued();
            return payout;
        }
        // Crown, for one, ends here: ResourceUtility can look it up, but it has no payment branch.
        default:
            platform::log::Logger::Error("Non supported type of reward {}",
                                         RewardKindName(rewardConfig.Type));
            return std::nullopt;
    }
}

}  // namespace tobrins::meta::rewards
