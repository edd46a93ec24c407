/*
 * Reads an EventGlobalConfig from a small test pack and checks its lookups by rotation, difficulty
 * and AB test group. The fixture adds the text tables and the asset that names them, then loads
 * the config, so each test starts from the same content and a newly read object. Tables are parsed
 * when they are asked for, which is why a broken one does not stop the load and its error appears
 * inside the test that reads it. Tests that expect errors open a log capture just before the calls
 * concerned, so that earlier messages do not count.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/EventGlobalConfig.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TestContentPack.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config {
namespace {

using platform::assets::test_support::TestContentPack;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using platform::numeric::BigInteger;

// Rotation "r1" with the difficulties "easy" (key rewards for groups A and B) and "hard" (group A
// only, and an unreadable rating table); rotation "r2" without a variants text of any use.
class EventGlobalConfigTest : public testing::Test {
protected:
    EventGlobalConfigTest() {
        // The raw strings holding bi(...) amounts need the json delimiter: the characters )" after
        // the number would end a plain raw string early.
        pack.Add("rating_easy.json", "TextAsset", R"json({"1": "bi(3)"})json")
            .Add("rating_hard.json", "TextAsset", "{broken")
            .Add("keys_easy_a.json", "TextAsset",
                 R"json({"1": {"3": {"type": "Gem", "amount": "bi(5)"}}})json")
            .Add("keys_easy_b.json", "TextAsset",
                 R"json({"1": {"3": {"type": "Gem", "amount": "bi(7)"}}})json")
            .Add("keys_hard_a.json", "TextAsset", R"json({"2": {}})json")
            .Add("crowns.json", "TextAsset", R"json({"1": [{"type": "Gem", "amount": "bi(100)"}]})json")
            .Add("crowns_real.json", "TextAsset", "{}")
            .Add("variants_r1.json", "TextAsset",
                 R"({"variants": [{"complexityId": "0", "magicPointsMin": 0, "magicPointsMax": 99},
                                  {"complexityId": "1", "magicPointsMin": 100, "magicPointsMax": 100000}]})")
            .Add("variants_r2.json", "TextAsset", "")
            .Add("EventGlobalConfig.Desert.asset", "EventGlobalConfig", R"({
                "_eventRotationsDificultiesConfigs": {
                  "r1": {
                    "easy": {"_ratingConfigAsset": "rating_easy.json",
                             "_keyRewardsConfigAsset": {"A": "keys_easy_a.json", "B": "keys_easy_b.json"},
                             "_crownRewardsConfigAsset": "crowns.json",
                             "_crownRewardsRealRatingConfigAsset": "crowns_real.json"},
                    "hard": {"_ratingConfigAsset": "rating_hard.json",
                             "_keyRewardsConfigAsset": {"A": "keys_hard_a.json"},
                             "_crownRewardsConfigAsset": "crowns.json",
                             "_crownRewardsRealRatingConfigAsset": "crowns_real.json"}
                  },
                  "r2": {}
                },
                "_difficultyConfigsAssets": {"r1": "variants_r1.json", "r2": "variants_r2.json"}})",
                 {}, "EventGlobalConfig.Desert.json");
        // Read only once the pack holds all the files that the asset names.
        config = pack.Loader().ReadAsset<EventGlobalConfig>("EventGlobalConfig.Desert.asset");
    }

    // For difficulties that r1 has, "easy" and "hard". The result is dereferenced here, so tests
    // of unknown names call GetEventDifficultyConfigs directly. The reference belongs to config
    // and must not outlive it.
    const EventGlobalConfig::EventDificultyConfigs& Difficulty(const std::string& name) const {
        const auto* difficulty = config->GetEventDifficultyConfigs("r1", name);
        EXPECT_NE(difficulty, nullptr);
        return *difficulty;
    }

    // Reads the one slot that both "easy" tables fill, so the amount tells which group's table was
    // used: bi(5) for A, bi(7) for B. A missing key throws from at().
    static std::string FirstKeyReward(const EventKeyRewards& rewards) { return rewards.at(1).at(3).Amount; }

    TestContentPack pack;
    std::shared_ptr<EventGlobalConfig> config;
};

TEST_F(EventGlobalConfigTest, ReadsTheRotationsAndDifficultiesOfTheAsset) {
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->AllRotations(), (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(config->NameMapping.at(typeid(EventKeyRewards)), "eventKeyRewards");
    // Held for the comparison below: equality of shared pointers means the same object, so a
    // second parse with equal content would fail it.
    const auto rating = Difficulty("easy").EventRatingConfig();
    ASSERT_NE(rating, nullptr);
    EXPECT_EQ(rating->at(1), "bi(3)");
    // Parsed once, then kept.
    EXPECT_EQ(Difficulty("easy").EventRatingConfig(), rating);
    ASSERT_NE(Difficulty("easy").EventCrownRewards(), nullptr);
    EXPECT_EQ(Difficulty("easy").EventCrownRewards()->size(), 1u);

    ScopedLogCapture log;
    // An unknown rotation and an unknown difficulty both give null instead of throwing; together
    // they account for the two errors counted below.
    EXPECT_EQ(config->GetEventDifficultyConfigs("r9", "easy"), nullptr);
    EXPECT_EQ(config->GetEventDifficultyConfigs("r1", "medium"), nullptr);
    EXPECT_TRUE(
        log.Contains("Rating config not found. Rotation: r1 dificultyID: medium EventGlobalConfig.Desert",
                     LogLevel::Error));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

// A player of group B must get group B's key rewards even after group A's were read, and a group
// without rewards of its own gets those of the first group listed, with the miss reported.
TEST_F(EventGlobalConfigTest, KeyRewardsAreKeptPerGroup) {
    const auto& easy = Difficulty("easy");
    std::shared_ptr<const EventKeyRewards> rewards;
    EXPECT_TRUE(easy.TryGetEventKeyRewards(AbTestGroup::A, rewards));
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(FirstKeyReward(*rewards), "bi(5)");
    // The same output pointer is passed again and must be overwritten. Rewards kept per difficulty
    // instead of per group would give bi(5) here.
    EXPECT_TRUE(easy.TryGetEventKeyRewards(AbTestGroup::B, rewards));
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(FirstKeyReward(*rewards), "bi(7)");

    ScopedLogCapture log;
    // False does not mean that the output is empty: D has no entry, so the call hands out the
    // table of A, the first one listed. A caller that needs the group's own rewards has to check
    // the result, not the pointer.
    EXPECT_FALSE(easy.TryGetEventKeyRewards(AbTestGroup::D, rewards));
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(FirstKeyReward(*rewards), "bi(5)");
    EXPECT_TRUE(log.Contains(
        "EventDifficultyConfigs> KeyRewardsConfigAsset Not Found for abTestGroup: D, returned default value.",
        LogLevel::Error));
    // The answer for the group stays the same on later reads.
    EXPECT_FALSE(easy.TryGetEventKeyRewards(AbTestGroup::D, rewards));
    EXPECT_EQ(FirstKeyReward(*rewards), "bi(5)");
}

TEST_F(EventGlobalConfigTest, AnUnreadableTableIsLoggedAndGivesNone) {
    ScopedLogCapture log;
    EXPECT_EQ(Difficulty("hard").EventRatingConfig(), nullptr);
    EXPECT_TRUE(log.Contains("EventDifficultyConfigs> The rating config cannot be read", LogLevel::Error));
    // The failure is remembered like a success: the second read gives null again without another
    // parse, so the error count stays at one.
    EXPECT_EQ(Difficulty("hard").EventRatingConfig(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(EventGlobalConfigTest, TheComplexityVariantFollowsTheMagicPoints) {
    // The ranges are 0 to 99 and 100 to 100000, so 10 points fall into complexity "0" and 5000
    // into "1".
    const auto low = config->GetEventComplexityVariant("r1", BigInteger(10));
    ASSERT_TRUE(low.has_value());
    EXPECT_EQ(low->ComplexityId, "0");
    const auto high = config->GetEventComplexityVariant("r1", BigInteger(5000));
    ASSERT_TRUE(high.has_value());
    EXPECT_EQ(high->ComplexityId, "1");

    ScopedLogCapture log;
    // Two kinds of missing variants differ: r2 is listed but its text is empty, which is logged
    // and gives no value, while r3 is not listed at all and throws.
    EXPECT_FALSE(config->GetEventComplexityVariant("r2", BigInteger(10)).has_value());
    EXPECT_TRUE(log.Contains("The difficulty variants of rotation r2", LogLevel::Error));
    EXPECT_THROW(static_cast<void>(config->GetEventComplexityVariant("r3", BigInteger(10))),
                 std::out_of_range);
}

TEST_F(EventGlobalConfigTest, TheTextAssetsOfAGroupAreListedInRotationAndDifficultyOrder) {
    std::vector<EventGlobalConfig::TextAssetPointer> assets;
    EXPECT_TRUE(config->TryGetAllTextAssets(AbTestGroup::A, assets));
    // Two difficulties with four assets each: rating, key rewards and the two crown tables. The
    // crown files are shared by both and still counted twice. The hard difficulty starts at index
    // 4, so its key rewards are at 5. Its broken rating table counts too, since listing does not
    // parse.
    ASSERT_EQ(assets.size(), 8u);
    EXPECT_EQ(assets[0]->Name, "rating_easy");
    EXPECT_EQ(assets[1]->Name, "keys_easy_a");
    EXPECT_EQ(assets[5]->Name, "keys_hard_a");

    // The hard difficulty has no key rewards for group B, so it adds nothing.
    EXPECT_FALSE(config->TryGetAllTextAssets(AbTestGroup::B, assets));
    // The vector is refilled, not appended to: the eight assets of the call before are gone.
    // Despite the false result, the four of the easy difficulty are there.
    ASSERT_EQ(assets.size(), 4u);
    EXPECT_EQ(assets[1]->Name, "keys_easy_b");
}

}  // namespace
}  // namespace tobrins::config
