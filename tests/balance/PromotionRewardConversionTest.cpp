/*
 * Checks how configured reward lines become typed promotion rewards, one line at a time and as a
 * whole content list. A stub formula parser turns amount texts into plain numbers, and the fixture
 * supplies the two other inputs of a conversion: a lookup for the card a promotion requires and a
 * collection of daily packs. The first test walks a table of reward kinds for class, type, amount
 * and logged errors. The others follow the remaining details into the rewards and show that a
 * failing line makes the whole list fail.
 */
#include "balance/PromotionRewardConversion.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "balance/IUniversalRewardFormulaInfo.h"
#include "balance/PromotionRewards.h"
#include "config/EnumName.h"
#include "config/ItemTypeExtensions.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"
#include "promotions/PromotionContentConfigList.h"

namespace tobrins::balance {
namespace {

using config::ContentConfig;
using config::UniversalRewardType;
using platform::log::LogLevel;
using platform::numeric::BigInteger;

// Amount formulas are plain numbers here; "boom" cannot be read.
class NumberFormulas final : public IUniversalRewardFormulaInfo {
public:
    // The text is parsed at once and the returned function only hands back the stored number, so
    // "boom" throws while the line is being converted, not when its amount is asked for later.
    std::function<BigInteger()> ParseResourceValueFormula(const std::string& formula) const override {
        if (formula == "boom") {
            throw std::invalid_argument("unreadable formula");
        }
        const BigInteger value = BigInteger::Parse(formula);
        return [value] { return value; };
    }
    // Level formulas give a constant 0. The Worker row in the table expects 3, so that amount must
    // have come through ParseResourceValueFormula() instead.
    std::function<std::int32_t()> ParseWorkerLevelFormula(const std::string&) const override {
        return [] { return 0; };
    }
};

// The default amount "3" suits tests that do not care about it. Passing std::nullopt leaves the
// amount out entirely, which is a different input from an empty text.
ContentConfig Line(UniversalRewardType type, std::optional<std::string> amount = "3") {
    ContentConfig line;
    line.RewardType = type;
    line.Amount = std::move(amount);
    return line;
}

// Reads the amount from whichever reward class carries one. dynamic_cast also accepts derived
// classes, so one branch can serve several kinds; a reward that matches no branch gives -1, which
// the table uses to mean "no amount".
std::int64_t AmountOf(const BasePromotionReward& reward) {
    if (const auto* resource = dynamic_cast<const ResourcePromotionReward*>(&reward)) {
        return resource->Amount;
    }
    if (const auto* chest = dynamic_cast<const ChestPromotionReward*>(&reward)) {
        return chest->Amount;
    }
    if (const auto* card = dynamic_cast<const CardPromotionReward*>(&reward)) {
        return card->Amount;
    }
    if (const auto* daily = dynamic_cast<const PromotionDailyReward*>(&reward)) {
        return daily->Amount;
    }
    return -1;  // the kind has no amount
}

class PromotionRewardConversionTest : public ::testing::Test {
protected:
    PromotionRewardConversionTest() {
        meta::DailyRewardsConfig daily;
        daily.Id = "week";
        // The duration of 7 differs on purpose from the two content lines, so a test can tell the
        // pack's amount from its number of converted rewards.
        daily.Duration = 7;
        daily.Content = {Line(UniversalRewardType::Gem, "10"), Line(UniversalRewardType::Coin, "20")};
        dailyRewards_.insert_or_assign("week", daily);
    }

    // Uses "promo_1", the one promotion for which the lookup below returns a card. A test that
    // needs another promotion calls ConvertConfig() itself.
    PromotionRewardConversion::Reward Convert(const ContentConfig& line) {
        return PromotionRewardConversion::ConvertConfig(line, requiredCards_, dailyRewards_, "promo_1",
                                                        formulas_);
    }

    PromotionRewardConversion::RequiredCardLookup requiredCards_ = [](const std::string& promotionId) {
        return promotionId == "promo_1" ? std::string("card_7") : std::string();
    };
    meta::DailyRewardsCollectionConfig dailyRewards_;
    NumberFormulas formulas_;
};

TEST_F(PromotionRewardConversionTest, EveryKindOfLineBecomesItsReward) {
    ContentConfig chest = Line(UniversalRewardType::Chest, "1");
    chest.RewardQueryId = "chest_gold";
    ContentConfig potion = Line(UniversalRewardType::TimePotion, "2");
    potion.TimePotionSlotId = "slot_2";
    ContentConfig randomCard = Line(UniversalRewardType::RandomCard, "4");
    randomCard.CardRarity = common::RarityType::Epic;
    ContentConfig card = Line(UniversalRewardType::SpecificCard, "5");
    card.RewardQueryId = "card_1";
    ContentConfig scroll = Line(UniversalRewardType::Scroll, "6");
    scroll.ScrollType = common::RareItemType::WorkerLimit;
    // The line has no amount of its own. The 7 expected in the table is the duration of the "week"
    // pack, found through RewardQueryId.
    ContentConfig daily = Line(UniversalRewardType::DailyRewards, std::nullopt);
    daily.RewardQueryId = "week";
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();

    struct Case {
        ContentConfig line;
        // Whether the reward is of the expected class.
        std::function<bool(const BasePromotionReward&)> isClass;
        // The type expected on the reward, which can differ from the line's: a Crown line gives a
        // reward whose type is Gem.
        UniversalRewardType type;
        std::int64_t amount;
        // Part of the error text that must be logged, or null when the conversion must log no
        // error at all.
        const char* log;
    };
    // The null pointer argument only carries the class to deduce and is never dereferenced.
    // Comparing typeid asks for the exact class, which a dynamic_cast would not: the Crown row
    // must give a plain BasePromotionReward, and each derived reward would pass a cast to that
    // base.
    auto is = []<typename T>(T*) {
        return std::function<bool(const BasePromotionReward&)>(
            [](const BasePromotionReward& reward) { return typeid(reward) == typeid(T); });
    };
    const std::vector<Case> cases = {
        {Line(UniversalRewardType::Gem, "100"), is((GemPromotionReward*)nullptr), UniversalRewardType::Gem,
         100, nullptr},
        {Line(UniversalRewardType::Elixir), is((ElixirPromotionReward*)nullptr), UniversalRewardType::Elixir,
         3, nullptr},
        {Line(UniversalRewardType::Coin), is((CoinPromotionReward*)nullptr), UniversalRewardType::Coin, 3,
         nullptr},
        {Line(UniversalRewardType::Jetton), is((JettonPromotionReward*)nullptr), UniversalRewardType::Jetton,
         3, nullptr},
        {Line(UniversalRewardType::Worker), is((WorkerPromotionReward*)nullptr), UniversalRewardType::Worker,
         3, nullptr},
        {Line(UniversalRewardType::Dynamite), is((DynamitePromotionReward*)nullptr),
         UniversalRewardType::Dynamite, 3, nullptr},
        {Line(UniversalRewardType::MysteryPage), is((MysteryPagePromotionReward*)nullptr),
         UniversalRewardType::MysteryPage, 3, nullptr},
        {Line(UniversalRewardType::Crystal), is((CrystalPromotionReward*)nullptr),
         UniversalRewardType::Crystal, 3, nullptr},
        {Line(UniversalRewardType::RandomScroll), is((RandomScrollPromotionReward*)nullptr),
         UniversalRewardType::RandomScroll, 3, nullptr},
        {Line(UniversalRewardType::TemporaryNoAds), is((TemporaryNoAdsPromotionReward*)nullptr),
         UniversalRewardType::TemporaryNoAds, 3, nullptr},
        {chest, is((ChestPromotionReward*)nullptr), UniversalRewardType::Chest, 1, nullptr},
        {potion, is((TimePotionPromotionReward*)nullptr), UniversalRewardType::TimePotion, 2, nullptr},
        {randomCard, is((RandomCardPromotionReward*)nullptr), UniversalRewardType::RandomCard, 4, nullptr},
        {card, is((CardPromotionReward*)nullptr), UniversalRewardType::SpecificCard, 5, nullptr},
        {Line(UniversalRewardType::NoAds), is((NoAdsPromotionReward*)nullptr), UniversalRewardType::NoAds, -1,
         nullptr},
        {scroll, is((ScrollPromotionReward*)nullptr), UniversalRewardType::Scroll, 6, nullptr},
        {Line(UniversalRewardType::RequiredSpecificCard), is((RequiredSpecificCardPromotionReward*)nullptr),
         UniversalRewardType::RequiredSpecificCard, 3, nullptr},
        {daily, is((PromotionDailyReward*)nullptr), UniversalRewardType::DailyRewards, 7, nullptr},
        // A kind offers do not pay: a bare reward of kind 0 without amount.
        {Line(UniversalRewardType::Crown), is((BasePromotionReward*)nullptr), UniversalRewardType::Gem, -1,
         nullptr},
        // No amount text: 0.
        {Line(UniversalRewardType::Gem, std::nullopt), is((GemPromotionReward*)nullptr),
         UniversalRewardType::Gem, 0, nullptr},
        {Line(UniversalRewardType::Gem, ""), is((GemPromotionReward*)nullptr), UniversalRewardType::Gem, 0,
         nullptr},
        // Beyond 64 bits: the nearest 64-bit value, with an error.
        {Line(UniversalRewardType::Gem, "99999999999999999999999"), is((GemPromotionReward*)nullptr),
         UniversalRewardType::Gem, max, "does not fit 64 bits"},
        {Line(UniversalRewardType::Elixir, "-99999999999999999999999"), is((ElixirPromotionReward*)nullptr),
         UniversalRewardType::Elixir, min, "does not fit 64 bits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(config::EnumName::Of(c.line.RewardType) + " " + c.line.Amount.value_or("(none)"));
        // A fresh capture for each row, opened before the conversion, keeps one row's errors out
        // of the next row's count. The two out-of-range rows would otherwise spoil later checks.
        platform::log::ScopedLogCapture log;
        const PromotionRewardConversion::Reward reward = Convert(c.line);
        // Stops the test on a null reward, because the checks below dereference it.
        ASSERT_NE(reward, nullptr);
        EXPECT_TRUE(c.isClass(*reward));
        EXPECT_EQ(reward->Type, c.type);
        EXPECT_EQ(AmountOf(*reward), c.amount);
        // Clamping an amount is an error in the log but not a failure: the row still gets its
        // reward, holding the largest or smallest 64-bit value.
        if (c.log != nullptr) {
            EXPECT_TRUE(log.Contains(c.log, LogLevel::Error));
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 0U);
        }
    }
}

TEST_F(PromotionRewardConversionTest, TheDetailsOfALineReachItsReward) {
    ContentConfig chest = Line(UniversalRewardType::Chest, "1");
    chest.RewardQueryId = "chest_gold";
    EXPECT_EQ(std::dynamic_pointer_cast<ChestPromotionReward>(Convert(chest))->Id, "chest_gold");
    ContentConfig potion = Line(UniversalRewardType::TimePotion);
    potion.TimePotionSlotId = "slot_2";
    EXPECT_EQ(std::dynamic_pointer_cast<TimePotionPromotionReward>(Convert(potion))->SlotId, "slot_2");
    ContentConfig randomCard = Line(UniversalRewardType::RandomCard);
    randomCard.CardRarity = common::RarityType::Epic;
    EXPECT_EQ(std::dynamic_pointer_cast<RandomCardPromotionReward>(Convert(randomCard))->Rarity,
              common::RarityType::Epic);
    ContentConfig scroll = Line(UniversalRewardType::Scroll);
    scroll.ScrollType = common::RareItemType::WorkerLimit;
    const auto scrollReward = std::dynamic_pointer_cast<ScrollPromotionReward>(Convert(scroll));
    EXPECT_EQ(scrollReward->RareItemType, common::RareItemType::WorkerLimit);
    // Icon and title are compared with the shared scroll helpers rather than with fixed texts, so
    // a change of the texts there does not break this check as long as the reward still uses them.
    EXPECT_EQ(scrollReward->IconName(),
              config::RareItemTypeExtensions::GetScrollIconBig(common::RareItemType::WorkerLimit));
    EXPECT_EQ(scrollReward->LocaleToken(),
              config::RareItemTypeExtensions::GetScrollTitle(common::RareItemType::WorkerLimit));
    // The card chosen for the promotion, or none for another promotion.
    const ContentConfig required = Line(UniversalRewardType::RequiredSpecificCard);
    EXPECT_EQ(std::dynamic_pointer_cast<RequiredSpecificCardPromotionReward>(Convert(required))->Id,
              "card_7");
    // Calls the conversion directly because Convert() always passes "promo_1"; the promotion id is
    // the only argument that differs.
    EXPECT_EQ(std::dynamic_pointer_cast<RequiredSpecificCardPromotionReward>(
                  PromotionRewardConversion::ConvertConfig(required, requiredCards_, dailyRewards_, "other",
                                                           formulas_))
                  ->Id,
              "");
    // A daily pack converts its day's lines the same way.
    ContentConfig daily = Line(UniversalRewardType::DailyRewards, std::nullopt);
    daily.RewardQueryId = "week";
    const auto dailyReward = std::dynamic_pointer_cast<PromotionDailyReward>(Convert(daily));
    EXPECT_EQ(dailyReward->Id, "week");
    // Two rewards for the two content lines, although the pack's duration is 7. The size is
    // asserted first because the next checks index into the list.
    ASSERT_EQ(dailyReward->RewardsPerDay.size(), 2U);
    // The pack's order is kept: the Gem line with 10 comes first and the Coin line second.
    EXPECT_EQ(AmountOf(*dailyReward->RewardsPerDay[0]), 10);
    EXPECT_NE(std::dynamic_pointer_cast<CoinPromotionReward>(dailyReward->RewardsPerDay[1]), nullptr);
    // The bought-offer view of a few kinds.
    EXPECT_EQ(Convert(Line(UniversalRewardType::Coin))->PromotionBoughtIconName(), "coins_openchest_icon");
    EXPECT_EQ(Convert(Line(UniversalRewardType::Coin))->LocaleToken(), "Coins");
    EXPECT_EQ(Convert(Line(UniversalRewardType::NoAds))->LocaleToken(), "");
    EXPECT_EQ(Convert(Line(UniversalRewardType::TemporaryNoAds))->LocaleToken(), "temporaryNoAds");
}

TEST_F(PromotionRewardConversionTest, AContentConvertsInLineOrderOrNotAtAll) {
    promotions::PromotionContentConfigList content;
    content.ContentId = "c1";
    ContentConfig chest = Line(UniversalRewardType::Chest, "1");
    chest.RewardQueryId = "chest_gold";
    // A line without an amount is still valid inside a content list; it must produce a reward and
    // keep its place after the chest.
    ContentConfig potion = Line(UniversalRewardType::TimePotion, std::nullopt);
    potion.TimePotionSlotId = "slot_1";
    content.Content = {Line(UniversalRewardType::Gem, "100"), chest, potion};
    const auto rewards =
        PromotionRewardConversion::GetRewards(content, requiredCards_, dailyRewards_, "promo_1", formulas_);
    // The indexed checks below rely on three rewards, one per line and in the order of the lines.
    ASSERT_EQ(rewards.size(), 3U);
    EXPECT_EQ(AmountOf(*rewards[0]), 100);
    EXPECT_EQ(std::dynamic_pointer_cast<ChestPromotionReward>(rewards[1])->Id, "chest_gold");
    EXPECT_EQ(std::dynamic_pointer_cast<TimePotionPromotionReward>(rewards[2])->SlotId, "slot_1");

    // The unreadable line goes last, so three lines that converted well a moment ago come before
    // it. The call must still throw and return no partial list.
    content.Content.push_back(Line(UniversalRewardType::Gem, "boom"));
    // Opened after the successful call, so the error found below belongs to the failing one.
    platform::log::ScopedLogCapture log;
    // The parser's own exception type reaches the caller, so code that catches
    // std::invalid_argument still sees it.
    EXPECT_THROW(
        PromotionRewardConversion::GetRewards(content, requiredCards_, dailyRewards_, "promo_1", formulas_),
        std::invalid_argument);
    // The exception text says only that a formula is unreadable; the log entry adds the content
    // id, which tells a maintainer where to look.
    EXPECT_TRUE(log.Contains("Converting a reward line of content \"c1\"", LogLevel::Error));
}

}  // namespace
}  // namespace tobrins::balance
