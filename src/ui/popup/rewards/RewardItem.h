#pragma once

#include <string>

#include "config/UniversalRewardType.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::ui::popup::rewards {

// One reward as the reward popup reveals it, one after another: what its hidden view shows. The
// popup makes the view from the item's template when the item's turn comes.
struct RewardItem {
    enum class Template {
        // An icon with an amount and a name: currencies, scrolls, no-ads, time potions.
        Portrait,
        // A portrait whose amount is a tobrin's or dynamite's level.
        Worker,
        // A card at the reward scale with its copies, as an information view.
        Card,
        // A region's premium-pass ticket.
        PremiumPass,
    };

    Template Kind = Template::Portrait;
    config::UniversalRewardType Type = config::UniversalRewardType::None;
    std::string AmountText;
    // When set, the amount shows this locale key with AmountText as its argument.
    std::string AmountToken;
    std::string SpriteKey;
    std::string NameKey;
    // The card of a card item.
    std::string CardId;
    // The copies of a card item, which its view shows as given.
    platform::numeric::BigInteger Amount;

    friend bool operator==(const RewardItem&, const RewardItem&) = default;
};

}  // namespace tobrins::ui::popup::rewards
