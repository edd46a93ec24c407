/*
 * Answers how a reward looks and what it is called, purely from its Type. The bought-offer icon
 * and the locale token come from one local table, while the chest icon comes from
 * UniversalRewardTypeExtensions, so a new kind has to be considered in both places. The methods
 * are virtual, and a derived reward can replace any of these answers.
 */
#include "balance/BasePromotionReward.h"

#include "balance/UniversalRewardTypeExtensions.h"

namespace tobrins::balance {

namespace {

struct BoughtView {
    const char* icon;
    const char* token;
};

BoughtView BoughtViewOf(config::UniversalRewardType type) {
    using T = config::UniversalRewardType;
    switch (type) {
        case T::Gem:
            return {"gem_openchest_icon", "GemReward"};
        case T::Elixir:
            return {"elixir_openchest_icon", "MagicDust"};
        case T::Jetton:
            return {"jettons_openchest_icon", "Jettons"};
        case T::Worker:
            return {"worker_openchest_icon", "Worker"};
        case T::Coin:
            return {"coins_openchest_icon", "Coins"};
        case T::TimePotion:
            return {"time_potion_openchest_icon", "TimePotion"};
        case T::RandomCard:
            return {"random_cards_openchest_icon", "RandomCards"};
        // This kind has an icon but no token, so LocaleToken returns an empty string for it.
        case T::NoAds:
            return {"no_ads_reward_openchest_icon", ""};
        case T::Dynamite:
            return {"dynamiteIcon", "DynamiteReward"};
        case T::MysteryPage:
            return {"mystery_page_openchest_icon", "MysteryPageReward"};
        case T::Crystal:
            return {"crystal_openchest_icon", "CrystalReward"};
        case T::RandomScroll:
            return {"scroll_openchest_icon", "ScrollReward"};
        // Shares its icon with NoAds and differs from it in having a token.
        case T::TemporaryNoAds:
            return {"no_ads_reward_openchest_icon", "temporaryNoAds"};
        // Empty literals rather than null pointers, because the callers build a std::string from
        // the result and that is undefined for null.
        default:
            return {"", ""};
    }
}

}  // namespace

std::string BasePromotionReward::IconName() const {
    return UniversalRewardTypeExtensions::ToChestIconName(Type);
}

std::string BasePromotionReward::PromotionBoughtIconName() const {
    return BoughtViewOf(Type).icon;
}

std::string BasePromotionReward::LocaleToken() const {
    return BoughtViewOf(Type).token;
}

}  // namespace tobrins::balance
