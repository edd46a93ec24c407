#pragma once

#include <string>

#include "config/UniversalRewardType.h"

namespace tobrins::balance {

// One reward of a promotion offer, converted from a content line for paying and showing it.
class BasePromotionReward {
public:
    BasePromotionReward() = default;
    explicit BasePromotionReward(config::UniversalRewardType type) : Type(type) {}
    virtual ~BasePromotionReward() = default;
    BasePromotionReward(const BasePromotionReward&) = default;
    BasePromotionReward& operator=(const BasePromotionReward&) = default;

    // The kind's icon in the chest-opening view.
    virtual std::string IconName() const;
    // The icon of the kind in the bought-offer view; empty for kinds that have none.
    virtual std::string PromotionBoughtIconName() const;
    // The locale token of the kind's name; empty for kinds that have none.
    virtual std::string LocaleToken() const;

    config::UniversalRewardType Type = config::UniversalRewardType::Gem;
};

}  // namespace tobrins::balance
