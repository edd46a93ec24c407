/*
 * Checks the lookups that turn rarity, card, shaft and platform values into tokens, icon names,
 * colours, analytics numbers and flags. The larger mappings are compared row by row with a table
 * of expected results. Integers cast to an enumeration probe the fallbacks, which differ by
 * function: some log an error and return an empty text, some return -1, and some throw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "common/CardTypeExtensions.h"
#include "common/RarityTypeExtensions.h"
#include "common/ShaftTypeExtensions.h"
#include "common/TobrinsPlatformExtensions.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::common {
namespace {

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

// The expected answers for one rarity. The token doubles as the suffix of three generated keys,
// while cardIcon has a column of its own because those names are in lower case.
struct RarityRow {
    RarityType rarity;
    const char* token;
    Color32 color;
    bool marker;
    std::int32_t analytics;
    const char* cardIcon;
};

TEST(RarityTypeExtensionsTest, EveryRarityHasItsTokenColourMarkerAndNumbers) {
    // Epic and the three rarities after it share one colour, and the marker is required from Rare
    // upwards, so neither column identifies a rarity by itself.
    const RarityRow rows[] = {
        {RarityType::Common, "Common", {86, 100, 159, 255}, false, 1, "card_rarity_resource_icon_common"},
        {RarityType::Uncommon,
         "Uncommon",
         {1, 114, 225, 255},
         false,
         2,
         "card_rarity_resource_icon_uncommon"},
        {RarityType::Rare, "Rare", {178, 4, 231, 255}, true, 3, "card_rarity_resource_icon_rare"},
        {RarityType::Epic, "Epic", {230, 124, 0, 255}, true, 4, "card_rarity_resource_icon_epic"},
        {RarityType::Legendary,
         "Legendary",
         {230, 124, 0, 255},
         true,
         5,
         "card_rarity_resource_icon_legendary"},
        {RarityType::Mythical, "Mythical", {230, 124, 0, 255}, true, 6, "card_rarity_resource_icon_mythical"},
        {RarityType::Magical, "Magical", {230, 124, 0, 255}, true, 7, "card_rarity_resource_icon_magical"},
    };
    for (const RarityRow& row : rows) {
        // Adds the token to each failure message inside the loop, since the line number alone
        // would not tell which row failed.
        SCOPED_TRACE(row.token);
        EXPECT_EQ(RarityTypeExtensions::NameToken(row.rarity), row.token);
        // The three keys are a fixed prefix plus the token. Rare gives card_rarity_title_Rare,
        // random_card_Rare and card_rarity_title_big_Rare.
        EXPECT_EQ(RarityTypeExtensions::RarityCardTitleBackgroundKey(row.rarity),
                  std::string("card_rarity_title_") + row.token);
        EXPECT_EQ(RarityTypeExtensions::RandomCardIconName(row.rarity),
                  std::string("random_card_") + row.token);
        EXPECT_EQ(RarityTypeExtensions::RandomCardPreviewIconName(row.rarity),
                  std::string("card_rarity_title_big_") + row.token);
        EXPECT_EQ(RarityTypeExtensions::RarityTextColor(row.rarity), row.color);
        EXPECT_EQ(RarityTypeExtensions::IsMarkerRequired(row.rarity), row.marker);
        EXPECT_EQ(RarityTypeExtensions::ToAnalytics(row.rarity), row.analytics);
        // Both functions must give the same icon name for a rarity, so one column serves the two
        // checks.
        EXPECT_EQ(RarityTypeExtensions::CardIconName(row.rarity), row.cardIcon);
        EXPECT_EQ(RarityTypeExtensions::CardResourceIconName(row.rarity), row.cardIcon);
    }
}

TEST(RarityTypeExtensionsTest, UnknownRarityLogsAndGivesEmptyTokenSoKeysHoldOnlyTheirPrefix) {
    // The capture has to exist before the first lookup, or the error logged by NameToken would be
    // missed.
    ScopedLogCapture capture;
    const auto unknown = static_cast<RarityType>(9);

    EXPECT_EQ(RarityTypeExtensions::NameToken(unknown), "");
    EXPECT_TRUE(capture.Contains("Unexpected rarity type provided 9", LogLevel::Error));
    EXPECT_EQ(RarityTypeExtensions::RarityCardTitleBackgroundKey(unknown), "card_rarity_title_");
    EXPECT_EQ(RarityTypeExtensions::RandomCardIconName(unknown), "random_card_");
    EXPECT_EQ(RarityTypeExtensions::RandomCardPreviewIconName(unknown), "card_rarity_title_big_");
    EXPECT_FALSE(RarityTypeExtensions::IsMarkerRequired(unknown));
    // The analytics number is not the raw enumeration value: Magical reports 7, yet the raw value
    // 7 is no rarity and gives -1. The next line tries a value below the range.
    EXPECT_EQ(RarityTypeExtensions::ToAnalytics(static_cast<RarityType>(7)), -1);
    EXPECT_EQ(RarityTypeExtensions::ToAnalytics(static_cast<RarityType>(-1)), -1);
}

TEST(RarityTypeExtensionsTest, IconAndColourOfAnUnknownRarityThrowNamingTheArgument) {
    // One value just above the valid range and one below it, so a check of the upper bound alone
    // would not pass.
    for (const auto value : {7, -1}) {
        const auto rarity = static_cast<RarityType>(value);
        EXPECT_THROW(RarityTypeExtensions::CardIconName(rarity), std::out_of_range);
        EXPECT_THROW(RarityTypeExtensions::CardResourceIconName(rarity), std::out_of_range);
        // EXPECT_THROW checks only the type of the exception. This block catches it by hand to see
        // that the message names the argument, and ADD_FAILURE lets the loop go on to the next
        // value.
        try {
            RarityTypeExtensions::RarityTextColor(rarity);
            ADD_FAILURE() << "no exception for " << value;
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("rarityType"), std::string::npos);
        }
    }
}

TEST(CardTypeExtensionsTest, AnalyticsNameIsTheMemberNameWithRune) {
    EXPECT_EQ(CardTypeExtensions::ToAnalyticsName(CardType::Wizard), "WizardRune");
    EXPECT_EQ(CardTypeExtensions::ToAnalyticsName(CardType::FirstShaftManager), "FirstShaftManagerRune");
    EXPECT_EQ(CardTypeExtensions::ToAnalyticsName(CardType::SixteenthShaftManager),
              "SixteenthShaftManagerRune");
    EXPECT_EQ(CardTypeExtensions::ToAnalyticsName(CardType::MinigameJettonsDiscount),
              "MinigameJettonsDiscountRune");
    // A value without a member name falls back to its number, so 40 becomes "40Rune" and nothing
    // is thrown.
    EXPECT_EQ(CardTypeExtensions::ToAnalyticsName(static_cast<CardType>(40)), "40Rune");
}

TEST(CardTypeExtensionsTest, OnlyManagerCardsMapToTheirShaft) {
    const auto& map = CardTypeExtensions::CardToShaft();
    // Twelve entries from the loop and six named ones below make 18. Together with the lookups
    // this shows that the map holds no further card.
    EXPECT_EQ(map.size(), 18u);
    // Cards and shafts with raw values 0 to 11 pair up one to one, so a single loop covers them.
    // Inserting a member among the first twelve of either enumeration breaks this pairing.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(map.at(static_cast<CardType>(i)), static_cast<ShaftType>(i)) << i;
    }
    EXPECT_EQ(map.at(CardType::ThirteenthShaftManager), ShaftType::Thirteenth);
    EXPECT_EQ(map.at(CardType::FourteenthShaftManager), ShaftType::Fourteenth);
    EXPECT_EQ(map.at(CardType::FifteenthShaftManager), ShaftType::Fifteenth);
    EXPECT_EQ(map.at(CardType::SmithyManager), ShaftType::Smithy);
    EXPECT_EQ(map.at(CardType::SixteenthShaftManager), ShaftType::Sixteenth);
    EXPECT_EQ(map.at(CardType::SeventeenthShaftManager), ShaftType::Seventeenth);
    for (const CardType other : {CardType::ObstacleReward, CardType::Dynamite, CardType::Wizard}) {
        EXPECT_FALSE(map.contains(other));
    }
}

TEST(ShaftTypeExtensionsTest, TokensAndAnalyticsIdsFollowTheTable) {
    // The index is the raw shaft value, so the order matters: SmithyShaft sits at 12, between the
    // twelfth and the thirteenth shaft.
    const char* tokens[] = {"FirstShaft",     "SecondShaft",     "ThirdShaft",      "FourthShaft",
                            "FifthShaft",     "SixthShaft",      "SeventhShaft",    "EighthShaft",
                            "NinthShaft",     "TenthShaft",      "EleventhShaft",   "TwelfthShaft",
                            "SmithyShaft",    "ThirteenthShaft", "FourteenthShaft", "FifteenthShaft",
                            "SixteenthShaft", "SeventeenthShaft"};
    // Smithy takes id 0 and shifts the relation between value and id. Value 11 (TwelfthShaft) has
    // id 12, value 12 (SmithyShaft) has id 0, and value 13 (ThirteenthShaft) has id 13. Computing
    // the id as value + 1 would be right for the first twelve only.
    const std::int32_t ids[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 13, 14, 15, 16, 17};
    for (int value = 0; value < 18; ++value) {
        const auto shaft = static_cast<ShaftType>(value);
        EXPECT_EQ(ShaftTypeExtensions::LocaleToken(shaft), tokens[value]) << value;
        EXPECT_EQ(ShaftTypeExtensions::ToAnalyticsId(shaft), ids[value]) << value;
    }
}

TEST(ShaftTypeExtensionsTest, UnknownShaftHasNoTokenAndIdMinusOne) {
    ScopedLogCapture capture;
    // 18 is the first value past the table of 18 shafts, which catches a bounds check that is off
    // by one.
    const auto unknown = static_cast<ShaftType>(18);
    EXPECT_EQ(ShaftTypeExtensions::ToAnalyticsId(unknown), -1);
    EXPECT_EQ(ShaftTypeExtensions::LocaleToken(unknown), "");
    EXPECT_TRUE(capture.Contains("No token found for type 18", LogLevel::Error));
}

TEST(TobrinsPlatformExtensionsTest, RowsApplyToTheirOwnPlatformAndAnyToAll) {
    // platform is what a data row asks for, and running is the platform the program is on.
    struct Row {
        TobrinsPlatform platform;
        TobrinsPlatform running;
        bool applies;
    };
    // Plain equality is not enough: Any applies even when the running platform is None, while None
    // applies nowhere, not even on None.
    const Row rows[] = {
        {TobrinsPlatform::Any, TobrinsPlatform::None, true},
        {TobrinsPlatform::Any, TobrinsPlatform::Android, true},
        {TobrinsPlatform::Android, TobrinsPlatform::Android, true},
        {TobrinsPlatform::Android, TobrinsPlatform::iOs, false},
        {TobrinsPlatform::iOs, TobrinsPlatform::iOs, true},
        {TobrinsPlatform::iOs, TobrinsPlatform::None, false},
        {TobrinsPlatform::None, TobrinsPlatform::None, false},
        {TobrinsPlatform::None, TobrinsPlatform::Android, false},
        {static_cast<TobrinsPlatform>(7), TobrinsPlatform::None, false},
    };
    for (const Row& row : rows) {
        // Passing the running platform explicitly keeps these rows independent of the machine that
        // runs the test. The casts make a failure print the raw values.
        EXPECT_EQ(TobrinsPlatformExtensions::IsCurrentPlatform(row.platform, row.running), row.applies)
            << static_cast<int>(row.platform) << " on " << static_cast<int>(row.running);
    }
    // This build is a desktop one: only rows for any platform apply to it.
    EXPECT_TRUE(TobrinsPlatformExtensions::IsCurrentPlatform(TobrinsPlatform::Any));
    EXPECT_FALSE(TobrinsPlatformExtensions::IsCurrentPlatform(TobrinsPlatform::Android));
    EXPECT_FALSE(TobrinsPlatformExtensions::IsCurrentPlatform(TobrinsPlatform::iOs));
}

}  // namespace
}  // namespace tobrins::common
