/*
 * Tests how the shop, rating prompt, remote, piggy bank and reward configs are read from JSON.
 * Most tests feed a small inline document to the reader and compare the resulting model, which
 * pins the mapping from document keys to members. The last test reads the real documents of the
 * pack instead and checks rules that span entries or files, such as an entry's id matching its
 * key. Log output is captured where a missing entry has to be reported as an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "PackDocumentSupport.h"
#include "ads/BannerConfig.h"
#include "ads/CampaignsConfig.h"
#include "ads/OfferwallConfig.h"
#include "config/BannerRemoteConfig.h"
#include "config/GiftConfig.h"
#include "config/PiggyBankConfig.h"
#include "config/RateUsAndIdfaWeightConfig.h"
#include "config/RateUsConfig.h"
#include "config/ShopConfig.h"
#include "config/ShopCrystalConfig.h"
#include "meta/DailyRewardsConfig.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config {

using ads::BannerConfig;
using ads::OfferwallConfig;
using meta::DailyRewardsCollectionConfig;

using ads::CampaignsConfig;
namespace {

namespace json = platform::json;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using test_support::ReadPackDocument;

using test_support::Read;

TEST(ShopConfigTest, SlotTextsAreTheirPrefixAndTheSlotId) {
    // Each row carries the function under test as a pointer, so the token and icon builders share
    // one loop.
    struct Case {
        std::string (*make)(std::string_view);
        std::string_view slot;
        std::string_view expected;
    };
    // An empty slot is accepted and leaves the bare prefix with its final dot.
    const Case cases[] = {
        {&ShopConfig::SlotNameToken, "gems_1", "Shop.Slot.Name.gems_1"},
        {&ShopConfig::NewSlotNameToken, "gems_1", "New.Shop.Slot.Name.gems_1"},
        {&ShopConfig::SlotIconName, "5", "Shop.Slot.Icon.5"},
        {&ShopConfig::SlotNameToken, "", "Shop.Slot.Name."},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.make(test.slot), test.expected);
    }
}

// The chests are written as "b" before "a" on purpose: begin() has to give "b", which a container
// sorted by key would not do.
TEST(ShopConfigTest, EachSlotTableReadsItsOwnKeysInTheDocumentsOrder) {
    const ShopConfig shop = Read<ShopConfig>(R"({
        "chests": {"b": {"chestId": "iron_chest", "priceInGems": 50}, "a": {"chestId": "wooden_chest", "isFreeChest": true}},
        "timeAccelerationPotion": {"p": {"transferSeconds": 5000000000, "price": 20, "canBeAccumulated": true}},
        "elixir": {"e": {"count": 100, "priceInGems": 10}},
        "gems": {"g": {"androidId": "com.tobrins.gems_100", "count": 100, "price": 0.99}}
    })");

    ASSERT_EQ(shop.Chests.size(), 2u);
    EXPECT_EQ(shop.Chests.begin()->first, "b");
    // Keys left out of a slot fall back to defaults: "b" has no isFreeChest and reads false, "a"
    // has no priceInGems and reads 0.
    EXPECT_EQ(shop.Chests.at("b"), (ShopChestConfig{"iron_chest", 50, false}));
    EXPECT_EQ(shop.Chests.at("a"), (ShopChestConfig{"wooden_chest", 0, true}));
    // Seconds beyond 32 bits stay exact.
    EXPECT_EQ(shop.TimeAccelerationPotions.at("p"),
              (ShopTimeAccelerationPotionConfig{5'000'000'000, 20, true}));
    EXPECT_EQ(shop.Elixirs.at("e").Amount, 100);
    EXPECT_EQ(shop.Elixirs.at("e").PriceInGems, 10);
    // The document key differs from the member: androidId fills OfferId, and count fills Amount.
    EXPECT_EQ(shop.Gems.at("g").OfferId, "com.tobrins.gems_100");
    EXPECT_EQ(shop.Gems.at("g").Amount, 100);
    // 0.99 has no exact binary form, hence the comparison with a small tolerance.
    EXPECT_FLOAT_EQ(shop.Gems.at("g").Price, 0.99f);
}

TEST(ShopConfigTest, CrystalSlotsReadTheResourceKeysAndTheirBonus) {
    const auto crystal =
        Read<ShopCrystalConfig>(R"({"count": 30, "priceInGems": 25, "bonusPercent": 10, "bonusAmount": 3})");
    EXPECT_EQ(crystal.Amount, 30);
    EXPECT_EQ(crystal.PriceInGems, 25);
    EXPECT_EQ(crystal.BonusPercent, 10);
    EXPECT_EQ(crystal.BonusAmount, 3);
}

// Lists iOS before Android, so a lookup that just took the first entry would give the wrong
// platform's values.
class RateUsConfigTest : public ::testing::Test {
protected:
    const RateUsConfig bothPlatforms_{
        {"iOS", RateUsPlatformConfig{1, {5}}},
        {"Android", RateUsPlatformConfig{3, {2, 4}}},
    };
};

TEST_F(RateUsConfigTest, EachPlatformGetsItsOwnEntry) {
    EXPECT_EQ(bothPlatforms_.PlatformConfig("Android"), (RateUsPlatformConfig{3, {2, 4}}));
    EXPECT_EQ(bothPlatforms_.PlatformConfig("iOS"), (RateUsPlatformConfig{1, {5}}));
    // This build is no Apple one, so it asks for the Android entry although an iOS one comes first.
    EXPECT_EQ(RateUsConfig::CurrentPlatformName(), "Android");
    EXPECT_EQ(bothPlatforms_.CurrentPlatformConfig(), (RateUsPlatformConfig{3, {2, 4}}));
}

TEST_F(RateUsConfigTest, AMissingPlatformIsLoggedAndNeverShowsThePrompt) {
    // Covers both ways to miss the entry: a config that has only the other platform, and an empty
    // one.
    const RateUsConfig withoutAndroid[] = {RateUsConfig{{"iOS", RateUsPlatformConfig{1, {5}}}},
                                           RateUsConfig{}};
    for (const RateUsConfig& config : withoutAndroid) {
        // Created anew for each config, so the count of one error below applies to a single
        // lookup.
        ScopedLogCapture capture;
        const RateUsPlatformConfig& answer = config.CurrentPlatformConfig();
        // The fallback has a show count of 0 and no levels, so callers get a usable object and
        // need no null check.
        EXPECT_EQ(answer.MaxShowCount, 0);
        EXPECT_TRUE(answer.Levels.empty());
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains("RateUs> ", LogLevel::Error));
        // The message has to name the platform that was looked up, with its quotes.
        EXPECT_TRUE(capture.Contains("\"Android\"", LogLevel::Error));
    }
}

TEST(RemoteShopConfigsTest, RemoteModelsNameTheirKeysAndKeepTheirFlagsOutOfTheDocument) {
    CampaignsConfig campaigns;
    EXPECT_EQ(campaigns.RemoteName(), "campaigns_config");
    // A fresh model reports itself as a default value that is on the server and correct; the
    // population below must not disturb the last of these.
    EXPECT_FALSE(campaigns.IsNotDefaultValue());
    EXPECT_TRUE(campaigns.IsContainsOnServer());
    EXPECT_TRUE(campaigns.IsCorrect());

    // The document tries to set isCorrect to false. The flag stays true because it is not one of
    // the document's keys, while groups in the same document is taken over.
    json::PopulateObject(R"({"groups": {"core": ["core", "core_ios"]}, "isCorrect": false})", campaigns);
    EXPECT_TRUE(campaigns.IsCorrect());
    ASSERT_TRUE(campaigns.Groups.contains("core"));
    EXPECT_EQ(campaigns.Groups.at("core"), (std::vector<std::string>{"core", "core_ios"}));
    // Writing leaves the flags out as well, so the text holds the groups alone.
    EXPECT_EQ(json::ToJson(campaigns), R"({"groups":{"core":["core","core_ios"]}})");

    EXPECT_EQ(BannerRemoteConfig().RemoteName(), "banner");
    EXPECT_EQ(Read<BannerRemoteConfig>(R"({"visibility": "SpecificDevices"})").Visibility,
              BannerVisibilityType::SpecificDevices);
    // The enum can be given by name, as above, or by number: 1 reads as Everyone.
    EXPECT_EQ(Read<BannerRemoteConfig>(R"({"visibility": 1, "deviceIds": ["d1"]})").Visibility,
              BannerVisibilityType::Everyone);
}

// The criterion uses short keys: criteria 5 becomes PaymentsCountByDays, x becomes the count of
// 30, and range is kept as the text "[1+" without being interpreted here.
TEST(PiggyBankConfigTest, SegmentsReadTheirCriterionAndJar) {
    const auto piggyBank = Read<PiggyBankConfig>(R"({
        "androidId": "com.tobrins.piggybank", "iOSId": "com.tobrins.piggybank.ios", "price": 2.99,
        "segmentedContent": [{"id": "payers", "paymentsCriteria": {"criteria": 5, "x": 30, "range": "[1+"},
                              "content": {"startGemsCount": 50}}]
    })");
    // The purchase catalogue has one product on every platform.
    EXPECT_EQ(piggyBank.DefinitionId(), "com.tobrins.piggybank");
    // ASSERT rather than EXPECT, because front() on an empty list is undefined behaviour.
    ASSERT_EQ(piggyBank.SegmentedContent.size(), 1u);
    const PiggyBankSegmentationItem& segment = piggyBank.SegmentedContent.front();
    EXPECT_EQ(segment.Id, "payers");
    EXPECT_EQ(segment.Criteria.Type, config::Criteria::PaymentsCountByDays);
    EXPECT_EQ(segment.Criteria.Count, 30);
    EXPECT_EQ(segment.Criteria.RangeString, "[1+");
    EXPECT_EQ(segment.Content.StartGemsCount, 50);
}

// These expectations are tied to the pack's content, so rebalancing a value or renaming a slot
// there can require a change here.
TEST(ShopConfigsPackTest, TheDefaultPackReadsAndHoldsTogether) {
    const auto shopA = ReadPackDocument<ShopConfig>("1.0/main/ShopConfig.A.json");
    const auto shopB = ReadPackDocument<ShopConfig>("1.0/main/ShopConfig.B.json");
    const auto desertShop = ReadPackDocument<ShopConfig>("1.0/events/Desert/ShopConfig.json");
    // Goes over pointers, which avoids copying the three shops into the list.
    for (const ShopConfig* shop : {&shopA, &shopB, &desertShop}) {
        EXPECT_FALSE(shop->Chests.empty());
        EXPECT_FALSE(shop->Gems.empty());
        for (const auto& [slot, gems] : shop->Gems) {
            EXPECT_FALSE(gems.OfferId.empty()) << slot;
            EXPECT_GT(gems.Amount, 0) << slot;
        }
    }
    // The shop's AB test offers group B cheaper chests.
    EXPECT_LT(shopB.Chests.at("2").PriceInGems, shopA.Chests.at("2").PriceInGems);

    // The literals become std::string here so that the paths below can be joined with +, which two
    // plain literals would not allow.
    for (const std::string mode : {"main", "events/Desert"}) {
        const auto packs = ReadPackDocument<DailyRewardsCollectionConfig>(
            "1.0/" + mode + "/DailyRewardsCollectionConfig.json");
        EXPECT_FALSE(packs.empty()) << mode;
        for (const auto& [id, pack] : packs) {
            // Packs are found by their id.
            EXPECT_EQ(pack.Id, id);
            EXPECT_GT(pack.Duration, 0) << id;
            EXPECT_FALSE(pack.Content.empty()) << id;
        }
        const auto rateUs = ReadPackDocument<RateUsConfig>("1.0/" + mode + "/RateUsConfig.json");
        // Both entries are required, since a missing one means a logged error and a prompt that is
        // not shown.
        EXPECT_TRUE(rateUs.contains("Android") && rateUs.contains("iOS")) << mode;
        // The result is dropped on purpose: only reading the document is exercised.
        ReadPackDocument<RateUsAndIdfaWeightConfig>("1.0/" + mode + "/RateUsAndIdfaWeightConfig.json");
        const auto gifts = ReadPackDocument<GiftConfigs>("1.0/" + mode + "/GiftConfigs.json");
        // A mode without gifts passes, as the loop then has nothing to compare.
        for (const auto& [id, gift] : gifts) {
            EXPECT_EQ(gift.Id, id);
            EXPECT_FALSE(gift.Content.empty()) << id;
        }
    }
    // These are the Android levels, because this build's current platform is Android.
    EXPECT_EQ(ReadPackDocument<RateUsConfig>("1.0/main/RateUsConfig.json").CurrentPlatformConfig().Levels,
              (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(ReadPackDocument<GiftConfigs>("1.0/main/GiftConfigs.json").at("welcome_gift").TimerDuration,
              86400);

    const auto piggyBank = ReadPackDocument<PiggyBankConfig>("1.0/global/PiggyBankConfig.A.json");
    EXPECT_EQ(piggyBank.UnlockLevel, 2);
    // The thresholds must leave a real span between them; equal values fail.
    EXPECT_LT(piggyBank.MinimumThreshold, piggyBank.MaximumThreshold);
    EXPECT_EQ(piggyBank.SegmentedContent.size(), 2u);
    const auto offerwall = ReadPackDocument<OfferwallConfig>("1.0/global/OfferwallConfig.json");
    EXPECT_EQ(offerwall.CheapCampaigns, (std::vector<std::string>{"casual"}));
    // The survey wall looks its extra factor up by the name of the player's offerwall level.
    EXPECT_EQ(offerwall.ExtraRewardConfig.size(), 3u);
    for (const char* level : {"Basic", "Bonus50Percent", "BonusX3"}) {
        // ASSERT ends the test at a missing name, before at() is called with it on the next line.
        // A factor of 0 is accepted.
        ASSERT_TRUE(offerwall.ExtraRewardConfig.contains(level)) << level;
        EXPECT_GE(offerwall.ExtraRewardConfig.at(level), 0.0f) << level;
    }
    // Strict, so the two bonus levels cannot share one factor.
    EXPECT_GT(offerwall.ExtraRewardConfig.at("BonusX3"), offerwall.ExtraRewardConfig.at("Bonus50Percent"));
    EXPECT_EQ(ReadPackDocument<BannerConfig>("1.0/global/BannerConfig.json").Campaigns.at("casual"), 1);
    EXPECT_TRUE(ReadPackDocument<CampaignsConfig>("1.0/global/CampaignsConfig.json").Groups.contains("core"));
}

}  // namespace
}  // namespace tobrins::config
