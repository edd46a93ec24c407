/*
 * Checks promotion triggers by giving each one the facts of an event, giving a config the wanted
 * values, and asking IsTriggered whether they fit. Most tests list their combinations as
 * TriggerCase rows, which ExpectCases runs one by one against a newly built config. Triggers that
 * depend on time get it from ServerTime, which the fixture redirects to now_, so a test moves the
 * clock by assigning that field. Triggers with SetLevel or a live subscription are also questioned
 * repeatedly as one object, to show that their answer follows the changed state.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"
#include "promotions/AllNoAdsStateByRegistrationAndLevels.h"
#include "promotions/MegaPromotionConfig.h"
#include "promotions/MegaPromotionTimeWithLevelTrigger.h"
#include "promotions/PermanentNoAdsStateByRegistrationAndLevelsTrigger.h"
#include "promotions/PromotionByRegistrationAndLevelsTrigger.h"
#include "promotions/PromotionFirstShaftActivationTrigger.h"
#include "promotions/PromotionFirstShaftAutomationsTrigger.h"
#include "promotions/PromotionFirstStartWorkOnLevelTrigger.h"
#include "promotions/PromotionGiftTimerEndTrigger.h"
#include "promotions/PromotionLevelRangeTrigger.h"
#include "promotions/PromotionLevelTrigger.h"
#include "promotions/PromotionLevelWithDivisorTrigger.h"
#include "promotions/PromotionLevelWithTimeTrigger.h"
#include "promotions/PromotionLevelWithoutNoAdsTrigger.h"
#include "promotions/PromotionParametersConfig.h"
#include "promotions/PromotionShaftActivationTrigger.h"
#include "promotions/PromotionShaftAutomateInabilityTrigger.h"
#include "promotions/PromotionZoneTrigger.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::promotions {
namespace {

using common::PromotionTriggerType;
using platform::numeric::BigInteger;

// In seconds, like the timestamps and the registration ages in the range strings below.
constexpr std::int64_t Day = 86400;
// Far enough from zero that Now - Day and Now - 10 stay positive and cannot be mistaken for a
// timestamp of 0, which stands for "no start" in the time tests.
constexpr std::int64_t Now = 1000 * Day;

// One row: a config, a trigger, and whether the trigger matches it.
struct TriggerCase {
    // Printed when the row fails; it is the only hint to which row of a table went wrong.
    std::string name;
    // Sets only the fields the row is about; the others keep the defaults of
    // PromotionParametersConfig.
    std::function<void(PromotionParametersConfig&)> configure;
    // Shared, so several rows can question one trigger, and const, because being asked must not
    // change it.
    std::shared_ptr<const IPromotionTrigger> trigger;
    bool expected;
};

// Builds a new config for each row, so no setting leaks into the next one. A mismatch does not
// stop the loop, and the remaining rows are still checked.
void ExpectCases(const std::vector<TriggerCase>& cases) {
    for (const TriggerCase& row : cases) {
        PromotionParametersConfig config;
        row.configure(config);
        EXPECT_EQ(row.trigger->IsTriggered(config), row.expected) << row.name;
    }
}

class PromotionTriggersTest : public ::testing::Test {
protected:
    // The clock source is global and captures this, hence the reset in the destructor.
    PromotionTriggersTest() {
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    }
    // Without this reset the global source would keep a pointer to a destroyed fixture, and a
    // later time query in the same process would read through it.
    ~PromotionTriggersTest() override { common::ServerTime::SetCurrentUtcSource({}); }

    // Initialized before the constructor body installs the lambda that reads it.
    std::int64_t now_ = Now;
};

// Returns the interface type so that different trigger classes fit in one table. Tests that call
// SetLevel build their trigger directly instead, since the const pointer would not allow it.
template <typename T, typename... Args>
std::shared_ptr<const IPromotionTrigger> Make(Args&&... args) {
    return std::make_shared<const T>(std::forward<Args>(args)...);
}

TEST_F(PromotionTriggersTest, LevelTriggersCompareTheLevelNumber) {
    const auto level5 = [](PromotionParametersConfig& c) { c.LevelToActivate = 5; };
    // The start level is fixed at 10. With divisor 5 the levels 10, 15 and 20 match, 12 is off the
    // step, and 5 is a multiple but lies below the start. Divisors 0, 1 and -3 put no step in the
    // way: 0 matches at 11 and fails at 9 only because of the start level. A divisor of 0 must
    // never reach an integer modulo, which would be undefined behaviour.
    const auto divisor = [](std::int64_t value) {
        return [value](PromotionParametersConfig& c) {
            c.LevelToActivate = 10;
            c.LevelDivisor = value;
        };
    };
    // The text is captured by value because the returned lambda runs later, inside ExpectCases,
    // when this parameter no longer exists.
    const auto range = [](std::string text) {
        return [text](PromotionParametersConfig& c) { c.LevelRangeString = text; };
    };
    // In the range rows a square bracket includes its end and a round one excludes it, so 5 fits
    // "[3-5]" but not "[3-5)". "[5+" has no upper end, and an empty text matches nothing, not even
    // level 0.
    ExpectCases({
        {"level equal", level5, Make<PromotionLevelTrigger>(5), true},
        {"level below", level5, Make<PromotionLevelTrigger>(4), false},
        {"level above", level5, Make<PromotionLevelTrigger>(6), false},
        {"first work equal", level5, Make<PromotionFirstStartWorkOnLevelTrigger>(5), true},
        {"first work other", level5, Make<PromotionFirstStartWorkOnLevelTrigger>(4), false},
        {"divisor 5 at 10", divisor(5), Make<PromotionLevelWithDivisorTrigger>(10), true},
        {"divisor 5 at 15", divisor(5), Make<PromotionLevelWithDivisorTrigger>(15), true},
        {"divisor 5 at 20", divisor(5), Make<PromotionLevelWithDivisorTrigger>(20), true},
        {"divisor 5 at 5", divisor(5), Make<PromotionLevelWithDivisorTrigger>(5), false},
        {"divisor 5 at 12", divisor(5), Make<PromotionLevelWithDivisorTrigger>(12), false},
        {"divisor 0 at 11", divisor(0), Make<PromotionLevelWithDivisorTrigger>(11), true},
        {"divisor 1 at 13", divisor(1), Make<PromotionLevelWithDivisorTrigger>(13), true},
        {"divisor -3 at 10", divisor(-3), Make<PromotionLevelWithDivisorTrigger>(10), true},
        {"divisor 0 at 9", divisor(0), Make<PromotionLevelWithDivisorTrigger>(9), false},
        {"range lower end", range("[3-5]"), Make<PromotionLevelRangeTrigger>(3), true},
        {"range upper end", range("[3-5]"), Make<PromotionLevelRangeTrigger>(5), true},
        {"range past", range("[3-5]"), Make<PromotionLevelRangeTrigger>(6), false},
        {"range exclusive end", range("[3-5)"), Make<PromotionLevelRangeTrigger>(5), false},
        {"range open end", range("[5+"), Make<PromotionLevelRangeTrigger>(500), true},
        {"range empty", range(""), Make<PromotionLevelRangeTrigger>(0), false},
    });
}

TEST_F(PromotionTriggersTest, LevelAndZoneTriggersAlsoCompareTheirSecondFact) {
    // The state is compared for equality in both directions: a config that wants ads off needs a
    // trigger that says so, and the reverse.
    const auto noAds = [](bool state) {
        return [state](PromotionParametersConfig& c) {
            c.LevelToActivate = 3;
            c.PermanentNoAdsState = state;
        };
    };
    // The zone trigger takes the zone first and the level second, so Make<PromotionZoneTrigger>(2,
    // 3) is zone 2 of level 3. Swapping them still compiles.
    const auto zone2OfLevel3 = [](PromotionParametersConfig& c) {
        c.LevelToActivate = 3;
        c.ZoneToActivate = 2;
    };
    // The last row sets no zone and expects a trigger with zone 0 to match, so it relies on
    // ZoneToActivate defaulting to 0.
    ExpectCases({
        {"ads on", noAds(false), Make<PromotionLevelWithoutNoAdsTrigger>(3, false), true},
        {"ads off wanted", noAds(true), Make<PromotionLevelWithoutNoAdsTrigger>(3, true), true},
        {"ads state differs", noAds(false), Make<PromotionLevelWithoutNoAdsTrigger>(3, true), false},
        {"no-ads other level", noAds(false), Make<PromotionLevelWithoutNoAdsTrigger>(4, false), false},
        {"zone and level", zone2OfLevel3, Make<PromotionZoneTrigger>(2, 3), true},
        {"other zone", zone2OfLevel3, Make<PromotionZoneTrigger>(1, 3), false},
        {"other level", zone2OfLevel3, Make<PromotionZoneTrigger>(2, 4), false},
        {"level show sends zone 0", [](PromotionParametersConfig& c) { c.LevelToActivate = 3; },
         Make<PromotionZoneTrigger>(0, 3), true},
    });
}

TEST_F(PromotionTriggersTest, ShaftTriggersMatchTheirCountsAndKinds) {
    // The config names the shaft kind as text while the trigger carries a ShaftType, so these rows
    // test the conversion too. Case is ignored, and an empty or unknown name counts as First:
    // "Gold" matches First but not Smithy.
    const auto shaft = [](std::string id) {
        return [id](PromotionParametersConfig& c) {
            c.LevelToActivate = 2;
            c.ShaftId = id;
        };
    };
    // Leaves the config at its defaults, since the rows using it are decided by the count in the
    // trigger alone.
    const auto any = [](PromotionParametersConfig&) {};
    using common::ShaftType;
    // The two counting triggers differ. Automation matches at exactly 1, so 2 is already too late,
    // while activation accepts a count of 1 or more, as the row with 7 shows.
    ExpectCases({
        // The count is raised before the trigger is built: the first automation carries 1.
        {"first automation", any, Make<PromotionFirstShaftAutomationsTrigger>(1), true},
        {"second automation", any, Make<PromotionFirstShaftAutomationsTrigger>(2), false},
        {"no automation", any, Make<PromotionFirstShaftAutomationsTrigger>(0), false},
        {"first activation", any, Make<PromotionFirstShaftActivationTrigger>(1), true},
        {"later activation", any, Make<PromotionFirstShaftActivationTrigger>(7), true},
        {"no activation", any, Make<PromotionFirstShaftActivationTrigger>(0), false},
        {"named kind, any case", shaft("tHiRd"), Make<PromotionShaftActivationTrigger>(2, ShaftType::Third),
         true},
        {"other kind", shaft("Third"), Make<PromotionShaftActivationTrigger>(2, ShaftType::Second), false},
        {"other level", shaft("Third"), Make<PromotionShaftActivationTrigger>(3, ShaftType::Third), false},
        {"empty name is the first", shaft(""), Make<PromotionShaftActivationTrigger>(2, ShaftType::First),
         true},
        {"unknown name is the first", shaft("Gold"),
         Make<PromotionShaftActivationTrigger>(2, ShaftType::First), true},
        {"unknown name is no other", shaft("Gold"),
         Make<PromotionShaftActivationTrigger>(2, ShaftType::Smithy), false},
    });
}

TEST_F(PromotionTriggersTest, ShaftAutomateInabilityTestsItsTypeRarityAndRanges) {
    // Has to exist before ExpectCases runs, because the message checked at the end is logged while
    // the rows are evaluated.
    platform::log::ScopedLogCapture log;
    // Cards and dust are the amounts still lacking. The level is a zero-based index that is
    // compared as index + 1, so index 1 is level 2 and index 3 is level 4.
    const auto inability = [](std::int64_t cards, std::int64_t dust, std::int32_t levelIndex) {
        return Make<PromotionShaftAutomateInabilityTrigger>("card_7", common::RarityType::Rare,
                                                            BigInteger(cards), BigInteger(dust), levelIndex);
    };
    // These ranges have no brackets and include both ends: 3 cards fit "0-3" and 4 do not, 100 and
    // 500 dust fit "100-500" and 99 does not. For "2-4" the indexes 1 and 3 fit, while 0 and 4
    // give levels 1 and 5 and fall outside.
    const auto config = [](PromotionTriggerType type, common::RarityType rarity) {
        return [type, rarity](PromotionParametersConfig& c) {
            c.Trigger = type;
            c.CardRarity = rarity;
            c.CardCountRangeString = "0-3";
            c.MagicDustCountRangeString = "100-500";
            c.RequiredLevelsRangeString = "2-4";
        };
    };
    const auto fits = config(PromotionTriggerType::ShaftAutomateInability, common::RarityType::Rare);
    // Each row that expects false breaks a single condition and keeps the others fitting, so a
    // failure points to the check that went wrong.
    ExpectCases({
        {"lacks 3 cards", fits, inability(3, 100, 1), true},
        {"lacks no card", fits, inability(0, 500, 3), true},
        // Holding more than needed gives a negative shortfall, which a lower end of 0 covers.
        {"holds more cards", fits, inability(-5, 200, 2), true},
        {"lacks 4 cards", fits, inability(4, 200, 2), false},
        {"too little dust missing", fits, inability(1, 99, 2), false},
        {"level number below", fits, inability(1, 200, 0), false},
        {"level number above", fits, inability(1, 200, 4), false},
        {"other rarity", config(PromotionTriggerType::ShaftAutomateInability, common::RarityType::Epic),
         inability(1, 200, 2), false},
        {"other trigger type", config(PromotionTriggerType::Level, common::RarityType::Rare),
         inability(1, 200, 2), false},
    });
    // The numbers belong to the first row, which lacks 3 cards and 100 dust.
    EXPECT_TRUE(
        log.Contains("Card ID card_7, Card Rarity Rare, Need Card to upgrade 3, Need Magic dust to "
                     "upgrade 100"));
}

TEST_F(PromotionTriggersTest, TimeTriggersHoldFromTheStartToBeforeTheEnd) {
    // The window is half-open: a start equal to now counts as running, an end equal to now as
    // over.
    const auto window = [](std::int32_t level, std::int64_t start, std::int64_t end) {
        return [=](PromotionParametersConfig& c) {
            c.LevelToActivate = level;
            c.StartTimestamp = start;
            c.EndTimestamp = end;
        };
    };
    // Level index 4 is level number 5.
    const auto atIndex4 = Make<PromotionLevelWithTimeTrigger>(4);
    // The level is a minimum here, not an exact match as in PromotionLevelTrigger: level 5 passes
    // a config that asks for 2 and fails one that asks for 6. A start of 0 means "not set" and
    // blocks the trigger, even though 0 lies before Now.
    ExpectCases({
        {"inside", window(5, Now - 10, Now + 10), atIndex4, true},
        {"starts now", window(5, Now, Now + 10), atIndex4, true},
        {"ends now", window(5, Now - 10, Now), atIndex4, false},
        {"not started", window(5, Now + 1, Now + 10), atIndex4, false},
        {"no start never opens", window(5, 0, Now + 10), atIndex4, false},
        {"level not reached", window(6, Now - 10, Now + 10), atIndex4, false},
        {"level passed", window(2, Now - 10, Now + 10), atIndex4, true},
    });

    // Built directly rather than through Make, because it is asked about a MegaPromotionConfig and
    // its level is changed below.
    MegaPromotionTimeWithLevelTrigger mega(4);
    const auto megaWindow = [](std::int32_t level, std::int64_t start, std::int64_t end) {
        MegaPromotionConfig config;
        config.StartLevel = level;
        config.StartTimestamp = start;
        config.EndTimestamp = end;
        return config;
    };
    EXPECT_TRUE(mega.IsTriggered(megaWindow(5, Now, Now + 10)));
    EXPECT_TRUE(mega.IsTriggered(megaWindow(5, 0, Now + 10))) << "a mega window needs no start";
    EXPECT_FALSE(mega.IsTriggered(megaWindow(5, 0, Now)));
    EXPECT_FALSE(mega.IsTriggered(megaWindow(6, 0, Now + 10)));
    // Index 5 is level number 6, so the config refused one line earlier now fits without a new
    // trigger.
    mega.SetLevel(5);
    EXPECT_TRUE(mega.IsTriggered(megaWindow(6, 0, Now + 10)));
}

TEST_F(PromotionTriggersTest, RegistrationTriggersFollowTheAgeOfTheAccount) {
    // At Now the account is 86400 seconds old, in the middle of the two-day range "[0-172800)".
    const std::int64_t registered = Now - Day;
    const auto levels3To5FirstTwoDays = [](PromotionParametersConfig& c) {
        c.LevelRangeString = "[3-5]";
        c.TimeSinceRegistration = "[0-172800)";
    };
    // Keeps the fitting age range and empties only the level range, so the refusal further down
    // can come only from the missing levels.
    const auto sameWithoutLevels = [&](PromotionParametersConfig& c) {
        levels3To5FirstTwoDays(c);
        c.LevelRangeString.clear();
    };

    // Kept as the concrete type, since SetLevel is called on it between questions.
    auto trigger = std::make_shared<PromotionByRegistrationAndLevelsTrigger>(1, registered);
    PromotionParametersConfig config;
    levels3To5FirstTwoDays(config);
    // The same object follows the player's level.
    std::vector<bool> byIndex;
    // The indexes 1 to 5 stand for the levels 2 to 6. Against "[3-5]" the first and the last fall
    // outside, which gives false, true, true, true, false.
    for (std::int32_t index = 1; index <= 5; ++index) {
        trigger->SetLevel(index);
        byIndex.push_back(trigger->IsTriggered(config));
    }
    EXPECT_EQ(byIndex, (std::vector<bool>{false, true, true, true, false}));
    // Index 3 is level 4, inside the range, so the next answer depends on the age alone. The clock
    // is then moved to an age of exactly 172800 seconds, the excluded end.
    trigger->SetLevel(3);
    now_ = registered + 2 * Day;
    EXPECT_FALSE(trigger->IsTriggered(config)) << "two days after the registration";
    // Puts the clock back, otherwise the age would already refuse the config without levels and
    // that check would prove nothing.
    now_ = Now;
    PromotionParametersConfig noLevels;
    sameWithoutLevels(noLevels);
    EXPECT_FALSE(trigger->IsTriggered(noLevels));

    const auto permanent = [](std::string levels, std::string age, bool state) {
        return [=](PromotionParametersConfig& c) {
            c.LevelRangeString = levels;
            c.TimeSinceRegistration = age;
            c.PermanentNoAdsState = state;
        };
    };
    // Unlike the trigger above, this one takes the level number itself: 4 is refused by "[5-10]",
    // whereas an index of 4 would mean level 5 and fit. The age is one day, so "[172800+" is not
    // reached yet, and an empty age range matches nothing.
    const auto adsOnAtLevel4 = Make<PermanentNoAdsStateByRegistrationAndLevelsTrigger>(4, registered, false);
    ExpectCases({
        {"fits", permanent("[1-10]", "[0-172800)", false), adsOnAtLevel4, true},
        {"wants ads off", permanent("[1-10]", "[0-172800)", true), adsOnAtLevel4, false},
        {"level outside", permanent("[5-10]", "[0-172800)", false), adsOnAtLevel4, false},
        {"registered too recently", permanent("[1-10]", "[172800+", false), adsOnAtLevel4, false},
        {"no age range", permanent("[1-10]", "", false), adsOnAtLevel4, false},
    });
}

TEST_F(PromotionTriggersTest, AllNoAdsReadsTheSubscriptionAtEachQuestion) {
    // Declared before the trigger so that it outlives it, and kept by the test so that the
    // subscription can be switched on after the trigger has been built.
    userdata::DetachedUserDataProxy<userdata::VIPSubscriptionData> vip;
    const AllNoAdsStateByRegistrationAndLevels trigger(4, Now - Day, false, vip);
    PromotionParametersConfig config;
    config.LevelRangeString = "[1-10]";
    config.TimeSinceRegistration = "[0-172800)";
    config.SubscriptionState = false;

    // Nothing has been written to the record yet, so its subscription counts as inactive and
    // equals the false that the config asks for.
    EXPECT_TRUE(trigger.IsTriggered(config));
    vip.ReadWrite().SetIsActive(true);
    EXPECT_FALSE(trigger.IsTriggered(config)) << "the subscription started; the trigger is the same";
    // Now the config wants an active subscription, which shows that the state is compared for
    // equality and is not simply a condition that blocks.
    config.SubscriptionState = true;
    EXPECT_TRUE(trigger.IsTriggered(config));
    // The subscription still fits. The refusal comes from the trigger having been built with a
    // permanent no-ads state of false.
    config.PermanentNoAdsState = true;
    EXPECT_FALSE(trigger.IsTriggered(config)) << "the base rule still holds";
}

TEST_F(PromotionTriggersTest, GiftIdsAreCaseSensitive) {
    // In contrast to the shaft names, ids are compared exactly: "gift1" does not match "Gift1".
    const auto gift1 = [](PromotionParametersConfig& c) { c.GiftId = "Gift1"; };
    ExpectCases({
        {"same id", gift1, Make<PromotionGiftTimerEndTrigger>("Gift1"), true},
        {"other case", gift1, Make<PromotionGiftTimerEndTrigger>("gift1"), false},
        {"other gift", gift1, Make<PromotionGiftTimerEndTrigger>("Gift2"), false},
    });
}

TEST_F(PromotionTriggersTest, TheLogTextNamesTheClassAndOnlyTheInabilityShowsItsCard) {
    platform::log::ScopedLogCapture log;
    EXPECT_EQ(PromotionLevelTrigger(3).ToString(), "PromotionLevelTrigger { }");
    // The temporary subscription proxy lives until the end of the full expression, so it is still
    // there while ToString runs.
    EXPECT_EQ(AllNoAdsStateByRegistrationAndLevels(
                  1, 0, false, userdata::DetachedUserDataProxy<userdata::VIPSubscriptionData>())
                  .ToString(),
              "AllNoAdsStateByRegistrationAndLevels { }");
    // The text carries the card id only; the rarity, the two amounts and the level index are left
    // out.
    EXPECT_EQ(PromotionShaftAutomateInabilityTrigger("card_7", common::RarityType::Rare, BigInteger(1),
                                                     BigInteger(2), 0)
                  .ToString(),
              "PromotionShaftAutomateInabilityTrigger { RequiredCardId = card_7 }");
}

}  // namespace
}  // namespace tobrins::promotions
