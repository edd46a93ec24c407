/*
 * Turns config lines into reward objects: the amount formula is evaluated first, then the kind of
 * the line picks the class and the further fields to copy. GetRewards walks a whole content list,
 * while ConvertConfig handles one line and calls itself for the lines inside a daily-rewards pack.
 * No state is kept between calls; the card lookup, the daily-rewards collection and the formulas
 * come in as arguments and go down the recursion unchanged.
 */
#include "balance/PromotionRewardConversion.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <utility>

#include "balance/IUniversalRewardFormulaInfo.h"
#include "balance/PromotionRewards.h"
#include "config/EnumName.h"
#include "platform/log/Logger.h"
#include "platform/numeric/BigInteger.h"
#include "promotions/PromotionContentConfigList.h"

namespace tobrins::balance {

namespace {

using platform::log::Logger;
using platform::numeric::BigInteger;
using LineKind = config::UniversalRewardType;

// A missing or empty formula counts as 0 and does not reach the parser. A negative result that
// fits is passed on as it is, so callers get no promise of a positive amount.
std::int64_t LineAmount(const config::ContentConfig& line, const IUniversalRewardFormulaInfo& formulas) {
    if (!line.Amount || line.Amount->empty()) {
        return 0;
    }
    const BigInteger amount = formulas.ParseResourceValueFormula(*line.Amount)();
    if (amount.FitsInt64()) {
        return amount.ToInt64();
    }
    const bool negative = amount < BigInteger(0);
    // The sign chooses the limit: 9223372036854775808, one above the largest 64-bit value, becomes
    // 9223372036854775807, while a value too far below zero becomes the smallest one.
    const std::int64_t kept =
        negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    Logger::Error("Promotions> The amount {} of a {} reward does not fit 64 bits; {} is given instead",
                  amount.ToString(), config::EnumName::Of(line.RewardType), kept);
    return kept;
}

// T has to be constructible from the kind and have an Amount member; fields beyond that are left
// at their defaults for the caller to fill.
template <typename T>
std::shared_ptr<T> ResourceReward(LineKind type, std::int64_t amount) {
    auto reward = std::make_shared<T>(type);
    reward->Amount = amount;
    return reward;
}

}  // namespace

PromotionRewardConversion::Reward PromotionRewardConversion::ConvertConfig(
    const config::ContentConfig& line, const RequiredCardLookup& requiredCards,
    const meta::DailyRewardsCollectionConfig& dailyRewards, const std::string& promotionId,
    const IUniversalRewardFormulaInfo& formulas) {
    // Evaluated before the kind is looked at, so an exception from the formula fails the line even
    // for NoAds or DailyRewards, which do not use the result.
    const std::int64_t amount = LineAmount(line, formulas);
    const LineKind type = line.RewardType;
    switch (type) {
        case LineKind::Gem:
            return ResourceReward<GemPromotionReward>(type, amount);
        case LineKind::Elixir:
            return ResourceReward<ElixirPromotionReward>(type, amount);
        case LineKind::Coin:
            return ResourceReward<CoinPromotionReward>(type, amount);
        case LineKind::Jetton:
            return ResourceReward<JettonPromotionReward>(type, amount);
        case LineKind::Worker:
            return ResourceReward<WorkerPromotionReward>(type, amount);
        case LineKind::Dynamite:
            return ResourceReward<DynamitePromotionReward>(type, amount);
        case LineKind::MysteryPage:
            return ResourceReward<MysteryPagePromotionReward>(type, amount);
        case LineKind::Crystal:
            return ResourceReward<CrystalPromotionReward>(type, amount);
        case LineKind::RandomScroll:
            return ResourceReward<RandomScrollPromotionReward>(type, amount);
        case LineKind::TemporaryNoAds:
            return ResourceReward<TemporaryNoAdsPromotionReward>(type, amount);
        case LineKind::Chest: {
            auto reward = std::make_shared<ChestPromotionReward>(type);
            // A line without a query id still gives a reward, with an empty Id and no log entry.
            reward->Id = line.RewardQueryId.value_or("");
            reward->Amount = amount;
            return reward;
        }
        case LineKind::TimePotion: {
            auto reward = ResourceReward<TimePotionPromotionReward>(type, amount);
            reward->SlotId = line.TimePotionSlotId.value_or("");
            return reward;
        }
        case LineKind::RandomCard: {
            auto reward = std::make_shared<RandomCardPromotionReward>(type);
            reward->Amount = amount;
            reward->Rarity = line.CardRarity;
            return reward;
        }
        case LineKind::SpecificCard: {
            auto reward = std::make_shared<CardPromotionReward>(type);
            reward->Amount = amount;
            reward->Id = line.RewardQueryId.value_or("");
            return reward;
        }
        case LineKind::NoAds:
            return std::make_shared<NoAdsPromotionReward>(type);
        case LineKind::Scroll: {
            auto reward = ResourceReward<ScrollPromotionReward>(type, amount);
            reward->RareItemType = line.ScrollType;
            return reward;
        }
        case LineKind::RequiredSpecificCard: {
            auto reward = std::make_shared<RequiredSpecificCardPromotionReward>(type);
            reward->Amount = amount;
            // Calling an empty std::function would throw, so a missing lookup gives an empty id
            // instead. The lookup is asked by promotion id alone; the content line has no say in
            // which card it is.
            reward->Id = requiredCards ? requiredCards(promotionId) : std::string();
            return reward;
        }
        case LineKind::DailyRewards: {
            auto reward = std::make_shared<PromotionDailyReward>(type);
            reward->Id = line.RewardQueryId.value_or("");
            const auto entry = dailyRewards.find(reward->Id);
            if (entry == dailyRewards.end()) {
                // An unknown pack is logged but does not throw: the reward keeps its Id, with
                // Amount 0 and no daily content, and the lines after it are still converted.
                Logger::Error("Promotions> Daily rewards \"{}\" of promotion \"{}\" not found", reward->Id,
                              promotionId);
                return reward;
            }
            // For this kind Amount holds the Duration of the pack, and the result of the line's
            // own formula is dropped.
            reward->Amount = entry->second.Duration;
            for (const config::ContentConfig& dayLine : entry->second.Content) {
                // Day lines go through the same conversion with the outer promotion id, so a
                // RequiredSpecificCard line inside a pack gets the card chosen for the promotion
                // that holds the pack.
                reward->RewardsPerDay.push_back(
                    ConvertConfig(dayLine, requiredCards, dailyRewards, promotionId, formulas));
            }
            return reward;
        }
        default:
            // A reward is returned rather than null, so the line keeps its place and the list from
            // GetRewards has one entry per content line.
            return std::make_shared<BasePromotionReward>();
    }
}

std::vector<PromotionRewardConversion::Reward> PromotionRewardConversion::GetRewards(
    const promotions::PromotionContentConfigList& content, const RequiredCardLookup& requiredCards,
    const meta::DailyRewardsCollectionConfig& dailyRewards, const std::string& promotionId,
    const IUniversalRewardFormulaInfo& formulas) {
    std::vector<Reward> rewards;
    rewards.reserve(content.Content.size());
    for (const config::ContentConfig& line : content.Content) {
        try {
            rewards.push_back(ConvertConfig(line, requiredCards, dailyRewards, promotionId, formulas));
        } catch (const std::exception& error) {
            // Only the content id is added here; the bare rethrow keeps the original exception
            // type for the caller, and the rewards gathered so far are released as the stack
            // unwinds.
            Logger::Exception(
                error, "Promotions> Converting a reward line of content \"" + content.ContentId + "\"");
            throw;
        }
    }
    return rewards;
}

}  // namespace tobrins::balance
