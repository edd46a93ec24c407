/*
 * Checks how promotion settings are read from JSON, which end time they lead to and how range
 * texts become bounds. The reading tests share one helper that parses a text and reports a failure
 * without stopping the test. End times depend on the current time and on local midnight, so their
 * fixture installs a fixed global clock and time zone and takes both away again. Ranges are tested
 * twice, through the settings that hold their text and directly, together with the errors they
 * log.
 */
#include "promotions/PromotionParametersConfig.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "platform/json/Json.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"
#include "platform/time/FixedOffsetTimeZone.h"
#include "platform/time/TimeZone.h"
#include "promotions/PromotionRange.h"

namespace tobrins::promotions {
namespace {

using platform::log::LogLevel;
using platform::numeric::BigInteger;

PromotionParametersConfig Read(const std::string& text) {
    std::optional<PromotionParametersConfig> config =
        platform::json::FromJson<PromotionParametersConfig>(text);
    // A failed parse marks the test as failed and shows the text. The default settings returned
    // below let the remaining checks run without touching an empty optional.
    EXPECT_TRUE(config.has_value()) << text;
    return config.value_or(PromotionParametersConfig{});
}

TEST(PromotionParametersConfigTest, MissingKeysTakeTheirDefaults) {
    const PromotionParametersConfig config = Read(R"({"id": "promo_1"})");
    EXPECT_EQ(config.Id, "promo_1");
    EXPECT_EQ(config.HighLevelPriority, 2);
    EXPECT_EQ(config.Platform, common::TobrinsPlatform::Any);
    EXPECT_EQ(config.Trigger, common::PromotionTriggerType::None);
    EXPECT_EQ(config.VariantBehaviour, PromotionVariantBehaviourTypeOnBuy::None);
    EXPECT_EQ(config.LevelDivisor, 1);
    EXPECT_EQ(config.Type, PromotionType::Standard);
    EXPECT_EQ(config.CardRarity, common::RarityType::Common);
    EXPECT_FALSE(config.IsVariant());
    EXPECT_FALSE(config.ShowOnHud());
    EXPECT_FALSE(config.IsAutoPromo());
    // Title and description keys are a fixed prefix followed by the id.
    EXPECT_EQ(config.TitleKey(), "promo_title_promo_1");
    EXPECT_EQ(config.DescriptionKey(), "promo_description_promo_1");
    EXPECT_EQ(config.RequiredCardCountRange(), PromotionRange());
}

TEST(PromotionParametersConfigTest, EveryKeyIsRead) {
    // The values differ from the defaults checked in the test above, for instance priority 1
    // against 2 and divisor 4 against 1, so a key that is not read shows up. The ranges come in
    // three notations: bracketed, plain and a single number.
    const PromotionParametersConfig config = Read(R"({
        "id": "v1", "platform": "Android", "timer": 3600, "endInDayN": 2, "endOnLevel": 12, "level": 5,
        "zone": 3, "triggerType": "ShaftAutomateInability", "activeShaftId": "Gold", "backgroundName": "bg",
        "permanentNoAdsState": true, "subscriptionState": true, "timeSinceRegistration": "[0-86400]",
        "levelDivisor": 4, "startTimestamp": 10, "endTimestamp": 20, "countToShowOnLevelStart": 3,
        "iconName": "icon", "levelRange": "[3-10]", "requiredCardRarity": "Epic",
        "requiredCardCountRange": "2-7", "giftId": "gift", "requiredMagicDustCountRange": "100",
        "requiredLevelsRange": "1-3", "includedCampaigns": ["a"], "excludedCampaigns": ["b", "c"],
        "showConfirmationPopup": true, "type": "Special", "priority": 1, "parentId": "p1",
        "variantBehaviourOnBuy": "ParentCloseThisOnBuy", "afterHowManySecondsToRepeat": 60,
        "delaySecondsBeforeFirstStart": 30})");
    EXPECT_EQ(config.Platform, common::TobrinsPlatform::Android);
    EXPECT_EQ(config.TimerDuration, 3600);
    EXPECT_EQ(config.EndInDayN, 2);
    // The key holds 12 and the accessor returns one less, 11.
    EXPECT_EQ(config.EndPromotionLevel(), 11);
    EXPECT_EQ(config.LevelToActivate, 5);
    EXPECT_EQ(config.ZoneToActivate, 3);
    EXPECT_TRUE(config.IsAutoPromo());
    EXPECT_EQ(config.ShaftId, "Gold");
    EXPECT_EQ(config.BackgroundImageName, "bg");
    EXPECT_TRUE(config.PermanentNoAdsState);
    EXPECT_TRUE(config.SubscriptionState);
    EXPECT_EQ(config.LevelDivisor, 4);
    EXPECT_EQ(config.StartTimestamp, 10);
    EXPECT_EQ(config.EndTimestamp, 20);
    EXPECT_EQ(config.CountToShowOnLevelStart, 3);
    EXPECT_TRUE(config.ShowOnHud());
    // The brackets of "[3-10]" are no part of the numbers, and the upper bound itself is inside.
    EXPECT_TRUE(config.LevelRange().InRange(10));
    EXPECT_FALSE(config.LevelRange().InRange(11));
    EXPECT_EQ(config.CardRarity, common::RarityType::Epic);
    EXPECT_EQ(config.RequiredCardCountRange(), PromotionRange(BigInteger(2), BigInteger(7)));
    // A single number serves as both bounds, so "100" fits exactly 100.
    EXPECT_EQ(config.RequireMagicDustRange(), PromotionRange(BigInteger(100), BigInteger(100)));
    EXPECT_EQ(config.RequiredLevelsRange(), PromotionRange(BigInteger(1), BigInteger(3)));
    EXPECT_EQ(config.GiftId, "gift");
    EXPECT_EQ(config.IncludedCampaigns, (std::vector<std::string>{"a"}));
    EXPECT_EQ(config.ExcludedCampaigns, (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(config.ShowConfirmationPopup);
    EXPECT_TRUE(config.IsSpecial());
    EXPECT_EQ(config.HighLevelPriority, 1);
    EXPECT_TRUE(config.IsVariant());
    EXPECT_EQ(config.VariantBehaviour, PromotionVariantBehaviourTypeOnBuy::ParentCloseThisOnBuy);
    EXPECT_EQ(config.AfterHowManySecondsToRepeat, 60);
    EXPECT_EQ(config.DelaySecondsBeforeFirstStart, 30);
    // Seconds since a registration at 1000: the range is moved onto the game clock.
    EXPECT_TRUE(config.TimeSinceRegistrationRange(1000).InRange(1000 + 86400));
    // The text "[0-86400]" moved by 1000 runs from 1000 to 87400, so the second before the
    // registration is outside.
    EXPECT_FALSE(config.TimeSinceRegistrationRange(1000).InRange(999));

    // A round trip keeps the value; the kept ranges are no part of it.
    EXPECT_EQ(Read(platform::json::ToJson(config)), config);
}

TEST(PromotionParametersConfigTest, VipInAnyLetterCaseIsASubscription) {
    // The raw strings carry their own quotes and enter the JSON as text. The last entry has none
    // and enters as the number 2, so the type can also be given by its number.
    for (const std::string type : {R"("vip")", R"("VIP")", R"("Vip")", R"("Subscription")", "2"}) {
        const PromotionParametersConfig config = Read(R"({"type": )" + type + "}");
        EXPECT_TRUE(config.IsSubscription()) << type;
    }
}

TEST(PromotionParametersConfigTest, ARangeFollowsItsTextAfterAChange) {
    PromotionParametersConfig config;
    config.CardCountRangeString = "5";
    EXPECT_EQ(config.RequiredCardCountRange(), PromotionRange(BigInteger(5), BigInteger(5)));
    // The range for "5" has been asked for by now. A range kept without regard to its text would
    // still answer 5 to 5 here.
    config.CardCountRangeString = "2-7";
    EXPECT_EQ(config.RequiredCardCountRange(), PromotionRange(BigInteger(2), BigInteger(7)));
}

// A game clock at 2026-03-10 15:00 UTC in a zone two hours ahead of UTC (local 17:00).
class EndPromotionTimestampTest : public ::testing::Test {
protected:
    // Local time is 17:00, so the next local midnight is 7 hours away, while the next UTC midnight
    // would be 9. The two cannot be confused in the expected values.
    static constexpr std::int64_t Now = 1'773'154'800;
    static constexpr std::int64_t Hour = 3600;
    // 2026-03-11 00:00 local is 2026-03-10 22:00 UTC.
    static constexpr std::int64_t NextLocalMidnight = Now + 7 * Hour;

    EndPromotionTimestampTest() {
        common::ServerTime::SetCurrentUtcSource([] { return Now; });
        // The address of a member is handed over, so the zone must stay alive for as long as it is
        // current.
        platform::time::TimeZone::SetCurrent(&zone_);
    }
    ~EndPromotionTimestampTest() override {
        // Runs in the destructor body, before zone_ itself is destroyed, so no pointer to a dead
        // zone is left behind.
        platform::time::TimeZone::SetCurrent(nullptr);
        common::ServerTime::SetCurrentUtcSource({});
    }

    platform::time::FixedOffsetTimeZone zone_{std::chrono::hours(2), "UTC+2"};
};

TEST_F(EndPromotionTimestampTest, TheTimerWinsThenTheDayCountThenTheFixedEnd) {
    struct Case {
        std::int64_t timer;
        std::int64_t endInDayN;
        std::int64_t endTimestamp;
        std::int64_t expected;
    };
    // A positive timer beats the day count: 3600 with day 2 ends in an hour. Day 1 means the
    // coming local midnight and day 2 the one after. Zero or negative values count as not set, so
    // -10 and -1 fall through to the fixed end 77, which is returned although it is long past. A
    // negative fixed end gives 0.
    const std::vector<Case> cases = {
        {3600, 2, 0, Now + 3600},
        {0, 1, 0, NextLocalMidnight},
        {0, 2, 0, NextLocalMidnight + 24 * Hour},
        {0, 0, Now + 50, Now + 50},
        {0, 0, -5, 0},
        {0, 0, 0, 0},
        {-10, -1, 77, 77},
    };
    for (const Case& c : cases) {
        PromotionParametersConfig config;
        config.TimerDuration = c.timer;
        config.EndInDayN = c.endInDayN;
        config.EndTimestamp = c.endTimestamp;
        // The cases have no names, so the message repeats the inputs.
        EXPECT_EQ(config.EndPromotionTimestamp(), c.expected)
            << "timer " << c.timer << " endInDayN " << c.endInDayN << " endTimestamp " << c.endTimestamp;
    }
}

TEST(PromotionRangeTest, TextsAndTests) {
    struct Case {
        std::string text;
        PromotionRange expected;
        const char* error;
    };
    // A null error means that nothing may be logged as an error. A refused text gives the default
    // range, so only the log tells the two apart. The last text is all digits but beyond a 32-bit
    // integer, and it is refused although the bounds are held as BigInteger.
    const std::vector<Case> cases = {
        {"5", PromotionRange(BigInteger(5), BigInteger(5)), nullptr},
        {"2-7", PromotionRange(BigInteger(2), BigInteger(7)), nullptr},
        {"", PromotionRange(), nullptr},
        {"1-2-3", PromotionRange(), "Specified more than 2 parameters for range. String to parse: 1-2-3."},
        {"a-3", PromotionRange(), "Can't parse string to int range. String to parse: a-3"},
        {"99999999999", PromotionRange(), "Can't parse string to int range. String to parse: 99999999999"},
    };
    for (const Case& c : cases) {
        // One capture per case, so an error from an earlier text cannot satisfy or spoil this one.
        platform::log::ScopedLogCapture log;
        EXPECT_EQ(PromotionRange::CreateRange(c.text), c.expected) << c.text;
        if (c.error != nullptr) {
            EXPECT_TRUE(log.Contains(c.error, LogLevel::Error)) << c.text;
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 0U) << c.text;
        }
    }

    // The default range does not let everything through: it takes 0 and -4 but refuses 1. A text
    // that could not be parsed behaves the same way.
    const PromotionRange empty;
    EXPECT_TRUE(empty.InRange(BigInteger(0)));
    EXPECT_TRUE(empty.InRange(BigInteger(-4)));
    EXPECT_FALSE(empty.InRange(BigInteger(1)));
    // Both bounds belong to the range: 2 and 7 are in, 8 is out.
    const PromotionRange range(BigInteger(2), BigInteger(7));
    EXPECT_TRUE(range.InRange(BigInteger(2)));
    EXPECT_TRUE(range.InRange(BigInteger(7)));
    EXPECT_FALSE(range.InRange(BigInteger(8)));
    EXPECT_FALSE(range.InRange(BigInteger(0)));
}

}  // namespace
}  // namespace tobrins::promotions
