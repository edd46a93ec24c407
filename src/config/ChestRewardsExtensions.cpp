/*
 * Splits the magic-level bonus off a chest's totals, field by field on a copy, so the rewards
 * passed in stay unchanged. Single amounts are held at 0, while map entries at 0 or less are
 * removed.
 */
#include "config/ChestRewardsExtensions.h"

#include <cstdint>
#include <limits>

namespace tobrins::config {

namespace {

using platform::numeric::BigInteger;

BigInteger LessButNotBelowZero(const BigInteger& total, const BigInteger& bonus) {
    BigInteger rest = total - bonus;
    return rest.Sign() < 0 ? BigInteger(0) : rest;
}

std::int64_t LessButNotBelowZero(std::int64_t total, std::int64_t bonus) {
    std::int64_t rest = 0;
    // Overflow with a negative bonus means the result was too large, so it becomes the maximum;
    // with a positive bonus it was too small and becomes 0. Without overflow, 5 less 8 is -3 and
    // also gives 0.
    if (__builtin_sub_overflow(total, bonus, &rest)) {
        return bonus < 0 ? std::numeric_limits<std::int64_t>::max() : 0;
    }
    return rest < 0 ? 0 : rest;
}

template <typename TKey>
void Subtract(platform::json::OrderedMap<TKey, BigInteger>& base,
              const platform::json::OrderedMap<TKey, BigInteger>& bonus) {
    // A base of {a: 5, b: 2} less a bonus of {b: 2, c: 1} becomes {a: 5, b: 0, c: -1}, and the
    // cleanup then leaves {a: 5}.
    for (const auto& [key, amount] : bonus) {
        base[key] -= amount;
    }
    ChestRewardsExtensions::RemoveInvalidValues(base);
}

}  // namespace

ChestRewardsBase ChestRewardsExtensions::GetBaseRewards(const ChestRewards& rewards) {
    // Copies just the base part of the totals; the bonus is left behind.
    ChestRewardsBase base = rewards;
    // Without a bonus the copy is returned as it is, with map entries at 0 or less still in it.
    if (!rewards.BonusRewards.has_value()) {
        return base;
    }
    const ChestRewardsBase& bonus = *rewards.BonusRewards;
    base.Crowns = LessButNotBelowZero(rewards.Crowns, bonus.Crowns);
    base.Elixirs = LessButNotBelowZero(rewards.Elixirs, bonus.Elixirs);
    base.Jettons = LessButNotBelowZero(rewards.Jettons, bonus.Jettons);
    base.TemporaryNoAdsDurationSeconds =
        LessButNotBelowZero(rewards.TemporaryNoAdsDurationSeconds, bonus.TemporaryNoAdsDurationSeconds);
    Subtract(base.Cards, bonus.Cards);
    Subtract(base.Scrolls, bonus.Scrolls);
    return base;
}

}  // namespace tobrins::config
