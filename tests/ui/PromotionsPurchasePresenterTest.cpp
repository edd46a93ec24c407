/*
 * Checks which reward items a promotion purchase shows, both for a bought offer and for the bonus
 * of a mega offer. Rewards go into a presentation, pass through the presenter's Items function and
 * come out as items in the same order. An item is flattened into one string, so a changed
 * template, icon, amount or name shows up in a single comparison.
 */
#include "ui/shop/PromotionsPurchasePresenter.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "balance/PromotionRewards.h"
#include "config/UniversalRewardType.h"
#include "platform/log/ScopedLogCapture.h"
#include "ui/popup/rewards/RewardItem.h"
#include "ui/popup/rewards/RewardViewCreator.h"

namespace tobrins::ui::shop {
namespace {

using config::UniversalRewardType;
using popup::rewards::RewardItem;
using Presentation = tobrins::shop::PromotionRewardsPresentation;

// Returns the concrete reward type and not the base, so a test can still ask a gem reward for its
// icon name and locale token.
template <typename T>
std::shared_ptr<T> Resource(UniversalRewardType type, std::int64_t amount) {
    auto reward = std::make_shared<T>(type);
    reward->Amount = amount;
    return reward;
}

// What an item shows, in one line: template, sprite, amount (with its token) and name.
std::string Shown(const RewardItem& item) {
    // Indexed by the numeric value of the template enum, so the order has to match its
    // declaration. A new template needs an entry here, or the lookup runs past the end of the
    // array.
    const char* kinds[] = {"portrait", "worker", "card", "pass"};
    std::string text =
        std::string(kinds[static_cast<int>(item.Kind)]) + " " + item.SpriteKey + " " + item.AmountText;
    // The token is added after an at sign when there is one: 4 with its level token reads
    // 4@MiniGame_WorkerLevel, while a gem amount stays +250.
    if (!item.AmountToken.empty()) {
        text += "@" + item.AmountToken;
    }
    if (item.Kind == RewardItem::Template::Card) {
        text += " " + item.CardId;
    }
    return text + " " + item.NameKey;
}

std::vector<std::string> ShownItems(const Presentation& presentation) {
    const popup::rewards::RewardViewCreator views;
    std::vector<std::string> shown;
    for (const RewardItem& item : PromotionsPurchasePresenter::Items(presentation, views)) {
        shown.push_back(Shown(item));
    }
    return shown;
}

// One reward of each look, bought and as a mega offer's bonus: the bought look shows every
// currency with its bought-offer icon and name, the bonus look with its chest-opening icon.
TEST(PromotionsPurchasePresenterTest, EachRewardShowsInTheLookOfItsPayout) {
    platform::log::ScopedLogCapture log;
    auto card = std::make_shared<balance::RandomCardPromotionReward>(UniversalRewardType::RandomCard);
    card->Id = "card_7";
    card->Amount = 3;
    auto daily = std::make_shared<balance::PromotionDailyReward>(UniversalRewardType::DailyRewards);
    // Kept in a variable because the expected string is built from this object's own icon name and
    // token.
    const auto gems = Resource<balance::GemPromotionReward>(UniversalRewardType::Gem, 250);
    const std::vector<std::shared_ptr<balance::BasePromotionReward>> rewards{
        gems,
        card,
        Resource<balance::WorkerPromotionReward>(UniversalRewardType::Worker, 4),
        Resource<balance::DynamitePromotionReward>(UniversalRewardType::Dynamite, 2),
        Resource<balance::TemporaryNoAdsPromotionReward>(UniversalRewardType::TemporaryNoAds, 7200),
        std::make_shared<balance::NoAdsPromotionReward>(UniversalRewardType::NoAds),
        daily,
    };
    Presentation bought;
    bought.Rewards = rewards;
    const std::vector<std::string> boughtItems = ShownItems(bought);
    // Seven rewards go in and seven items come out, but not one for one: the temporary no-ads
    // reward yields two and the daily pack none.
    ASSERT_EQ(boughtItems.size(), 7U) << "the dailies pack has no view; the temporary no-ads has two";
    EXPECT_EQ(boughtItems[0], "portrait " + gems->PromotionBoughtIconName() + " +250 " + gems->LocaleToken());
    // Empty fields keep their separators, hence the two spaces after card, where the sprite would
    // stand, and the space at the end for the missing name.
    EXPECT_EQ(boughtItems[1], "card  3 card_7 ");
    EXPECT_EQ(boughtItems[2], "worker worker_openchest_icon 4@MiniGame_WorkerLevel Worker");
    EXPECT_EQ(boughtItems[3], "worker dynamiteIcon 2@MiniGame_WorkerLevel DynamiteReward");
    // A result of 0 from rfind with start 0 means the text begins with this prefix. The amount
    // made from 7200 seconds is left open and printed on failure.
    EXPECT_EQ(boughtItems[4].rfind("portrait temporaryNoAds ", 0), 0U) << boughtItems[4];
    EXPECT_EQ(boughtItems[5].rfind("portrait doubleIncomeWithNoAds ", 0), 0U) << boughtItems[5];
    EXPECT_TRUE(boughtItems[5].ends_with(" doubleIncomeWithNoAds")) << boughtItems[5];
    EXPECT_EQ(boughtItems[6], "portrait " +
                                  std::make_shared<balance::NoAdsPromotionReward>(UniversalRewardType::NoAds)
                                      ->PromotionBoughtIconName() +
                                  "  ");
    EXPECT_TRUE(log.Contains("Unhandled promotion reward view on buy", platform::log::LogLevel::Warning));

    struct Case {
        std::shared_ptr<balance::BasePromotionReward> reward;
        std::string shown;
    };
    // The expected strings are prefixes that end in a space, so +5 cannot pass for an amount such
    // as +50.
    const std::vector<Case> mega{
        {Resource<balance::GemPromotionReward>(UniversalRewardType::Gem, 250),
         "portrait gem_openchest_icon +250 "},
        {Resource<balance::ElixirPromotionReward>(UniversalRewardType::Elixir, 5),
         "portrait elixir_openchest_icon +5 "},
        {Resource<balance::CrystalPromotionReward>(UniversalRewardType::Crystal, 6),
         "portrait crystal_openchest_icon +6 "},
        {Resource<balance::CoinPromotionReward>(UniversalRewardType::Coin, 7),
         "portrait coins_openchest_icon +7 "},
        {Resource<balance::JettonPromotionReward>(UniversalRewardType::Jetton, 8),
         "portrait jettons_openchest_icon +8 "},
        {std::make_shared<balance::NoAdsPromotionReward>(UniversalRewardType::NoAds),
         "portrait no_ads_reward_openchest_icon  "},
    };
    for (const Case& c : mega) {
        SCOPED_TRACE(c.shown);
        Presentation bonus;
        bonus.Kind = Presentation::Look::MegaBonus;
        // One reward per presentation, so the single item that comes out surely belongs to it.
        bonus.Rewards = {c.reward};
        const std::vector<std::string> items = ShownItems(bonus);
        ASSERT_EQ(items.size(), 1U);
        // The name is the kind's; only its start is fixed here.
        EXPECT_EQ(items[0].rfind(c.shown, 0), 0U) << items[0];
    }
}

}  // namespace
}  // namespace tobrins::ui::shop
