/*
 * Tests how EventRewardConfigsProvider picks the reward tables of an event and rewrites them for
 * features the player has not unlocked. The rotation, the difficulty and, for key rewards, the A/B
 * group select a table, and swap tables then replace single lines, adventure swaps before
 * magic-level ones. The provider reads this state through a Sources struct of functions, so the
 * fixture's fields steer a provider that already exists. The crown table for a locked magic level
 * is the exception: it is built once and kept. The last test runs the same path on the source
 * tree's content directory.
 */
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigUtility.h"
#include "config/EventGlobalConfig.h"
#include "config/EventRewardsSwapConfig.h"
#include "config/IConfigGroupProvider.h"
#include "events/EventRewardConfigsProvider.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TestContentPack.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::events {
namespace {

using config::EventRewardConfig;
using config::EventRewardType;
using platform::log::LogLevel;

// Gives every config name the same group and records the names it was asked for. The list is
// mutable because the interface method is const.
class RewardsTestGroups final : public config::IConfigGroupProvider {
public:
    config::AbTestGroup GetAbTestGroupForConfig(std::string_view configName) const override {
        asked.emplace_back(configName);
        return group;
    }
    config::AbTestGroup group = config::AbTestGroup::A;
    mutable std::vector<std::string> asked;
};

EventRewardConfig Line(EventRewardType type, std::string amount, std::string id = {}) {
    EventRewardConfig line;
    line.Type = type;
    line.Amount = std::move(amount);
    line.Id = std::move(id);
    return line;
}

// Rotation "r1", difficulty "easy": key rewards for group A (levels 1 and 2) and group B, an old and
// a real-rating crown table.
class EventRewardConfigsProviderTest : public ::testing::Test {
protected:
    EventRewardConfigsProviderTest() {
        // A key table maps a level to thresholds and each threshold to one reward: group A has
        // three on level 1 and two on level 2, five in all, while group B has a single one at
        // threshold 5. A crown table maps each key to a list of rewards instead.
        pack.Add("keys_a.json", "TextAsset", R"json({
                "1": {"1": {"type": "Gem", "amount": "10"}, "2": {"type": "Compass", "amount": "4"},
                      "3": {"type": "MysteryPage", "amount": "bi(2)"}},
                "2": {"1": {"type": "Crystal", "amount": "7"},
                      "2": {"type": "Chest", "id": "iron_chest", "amount": "1"}}})json")
            .Add("keys_b.json", "TextAsset", R"json({"1": {"5": {"type": "Gem", "amount": "99"}}})json")
            .Add("crowns.json", "TextAsset", R"json({"1": [{"type": "Gem", "amount": "30"}]})json")
            .Add("crowns_real.json", "TextAsset",
                 R"json({"1": [{"type": "Crystal", "amount": "3"}, {"type": "Gem", "amount": "100"}],
                         "10": [{"type": "Gem", "amount": "20"}]})json")
            .Add("EventGlobalConfig.Desert.asset", "EventGlobalConfig", R"json({
                "_eventRotationsDificultiesConfigs": {"r1": {"easy": {
                    "_keyRewardsConfigAsset": {"A": "keys_a.json", "B": "keys_b.json"},
                    "_crownRewardsConfigAsset": "crowns.json",
                    "_crownRewardsRealRatingConfigAsset": "crowns_real.json"}}}})json",
                 {}, "EventGlobalConfig.Desert.json");
        global = pack.Loader().ReadAsset<config::EventGlobalConfig>("EventGlobalConfig.Desert.asset");
        // The entries chain: a compass turns into gems times 5, and gems turn into elixir times 2.
        // Crystals go straight to elixir times 10.
        swaps.MagicLevelSwapConfig.Set(EventRewardType::Crystal, {EventRewardType::Elixir, {}, {}, 10.0F});
        swaps.MagicLevelSwapConfig.Set(EventRewardType::Gem, {EventRewardType::Elixir, {}, {}, 2.0F});
        swaps.AdventureSwapConfig.Set(EventRewardType::Compass, {EventRewardType::Gem, {}, {}, 5.0F});
        variant.EventRatingConfigName = "easy";
        // Drops whatever loading logged, so the tests count only lines that come later.
        log.Clear();
    }

    // Each function reads a fixture field when called, so a test may change the rotation or the
    // lock flags after the provider is built and see the effect at a later call. swaps and groups
    // are passed by address and must outlive the provider, which the fixture guarantees for one
    // created in a test body.
    EventRewardConfigsProvider::Sources Sources() {
        EventRewardConfigsProvider::Sources sources;
        sources.EventGlobalConfig = [this] { return global.get(); };
        sources.CurrentRotationId = [this] { return rotation; };
        sources.Variant = [this] { return std::optional(variant); };
        sources.UseRealRating = [this] { return useRealRating; };
        sources.SwapCompassRewards = [this] { return swapCompass; };
        sources.WasMagicLevelLocked = [this] { return wasMagicLevelLocked; };
        sources.IsPlayerPlayedEvent = [this] { return played; };
        sources.IsMagicLevelLocked = [this] { return magicLevelLocked; };
        sources.IsAdventureMechanicsUnlocked = [this] { return adventureUnlocked; };
        sources.SwapConfig = [this] { return &swaps; };
        sources.ConfigGroups = &groups;
        return sources;
    }

    platform::log::ScopedLogCapture log;
    platform::assets::test_support::TestContentPack pack;
    std::shared_ptr<config::EventGlobalConfig> global;
    config::EventRewardsSwapConfig swaps;
    config::EventVariantConfig variant;
    RewardsTestGroups groups;
    std::string rotation = "r1";
    bool useRealRating = true;
    bool swapCompass = false;
    bool wasMagicLevelLocked = false;
    bool played = false;
    bool magicLevelLocked = false;
    bool adventureUnlocked = true;
};

TEST(EventRewardConversionTest, ASwappedAmountIsThePlainAmountTimesTheRatioRoundedUpAndAtLeastOne) {
    struct Case {
        EventRewardType target;
        const char* amount;
        float ratio;
        const char* converted;
    };
    // The product is rounded up, so 7 x 0.3 = 2.1 gives 3, and it is capped at the largest int32,
    // as 2000000000 x 10 shows. Text that is no plain number, a number that does not fit an int32
    // such as 9999999999, and a ratio that is infinite or not a number all end at 1. A chest also
    // comes out as 1, although 40 x 0.5 is 20.
    for (const Case& c :
         {Case{EventRewardType::Chest, "40", 0.5F, "1"}, Case{EventRewardType::Gem, "7", 0.3F, "3"},
          Case{EventRewardType::Gem, "100", 2.5F, "250"}, Case{EventRewardType::Gem, "0", 5.0F, "1"},
          Case{EventRewardType::Gem, "-4", 5.0F, "1"}, Case{EventRewardType::Gem, "bi(5)", 5.0F, "1"},
          Case{EventRewardType::Gem, "", 5.0F, "1"}, Case{EventRewardType::Gem, "12abc", 5.0F, "1"},
          Case{EventRewardType::Gem, "9999999999", 1.0F, "1"},
          Case{EventRewardType::Elixir, "2000000000", 10.0F, "2147483647"},
          Case{EventRewardType::Elixir, "5", std::numeric_limits<float>::infinity(), "1"},
          Case{EventRewardType::Elixir, "5", std::numeric_limits<float>::quiet_NaN(), "1"}}) {
        EXPECT_EQ(EventRewardConfigsProvider::GetConvertedAmount(c.target, c.amount, c.ratio), c.converted)
            << c.amount << " x " << c.ratio;
    }
}

TEST(EventRewardConversionTest, ALineIsSwappedOnlyWhenItsKindHasAnEntry) {
    EventRewardConfigsProvider::SwapTable table;
    // The entry supplies type, rarity and id; the amount alone is worked out from the old line.
    // Elixir has no entry, so its line comes back equal.
    table.Set(EventRewardType::Gem, {EventRewardType::Chest, common::RarityType::Rare, "iron_chest", 0.5F});
    const EventRewardConfig chest =
        EventRewardConfigsProvider::SwapRewardIfRequired(Line(EventRewardType::Gem, "40"), table);
    EXPECT_EQ(chest.Type, EventRewardType::Chest);
    EXPECT_EQ(chest.Amount, "1");
    EXPECT_EQ(chest.Id, "iron_chest");
    EXPECT_EQ(chest.Rarity, common::RarityType::Rare);
    const EventRewardConfig elixir = Line(EventRewardType::Elixir, "8");
    EXPECT_EQ(EventRewardConfigsProvider::SwapRewardIfRequired(elixir, table), elixir);
}

TEST_F(EventRewardConfigsProviderTest, CountsTheKeyThresholdsByLevel) {
    const EventRewardConfigsProvider provider(Sources());
    EXPECT_EQ(provider.KeysCount(), 5);
    // The level is zero-based and the count runs up to and including it: 0 covers the table's
    // level 1 with 3, 1 adds 2 more. A level past the end keeps the total of 5.
    EXPECT_EQ(provider.GetAvailableKeysCountOnLevel(0), 3);
    EXPECT_EQ(provider.GetAvailableKeysCountOnLevel(1), 5);
    EXPECT_EQ(provider.GetAvailableKeysCountOnLevel(5), 5);
    EXPECT_EQ(provider.AllKeysIndexes(),
              (std::map<std::int32_t, std::vector<std::int32_t>>{{1, {1, 2, 3}}, {2, {1, 2}}}));
    ASSERT_FALSE(groups.asked.empty());
    for (const std::string& name : groups.asked) {
        EXPECT_EQ(name, "eventKeyRewards");
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0U);

    // The group is asked for again on the next call, so the same provider moves to the table of
    // group B.
    groups.group = config::AbTestGroup::B;
    EXPECT_EQ(provider.KeysCount(), 1);
    EXPECT_EQ(provider.EventKeyRewards().at(1).at(5).Amount, "99");
}

TEST_F(EventRewardConfigsProviderTest, LockedFeaturesSwapTheKeyRewardsAdventureFirst) {
    struct Case {
        const char* name;
        bool adventureUnlocked;
        bool swapCompass;
        bool magicLevelLocked;
        EventRewardConfig compass;  // what level 1's compass line becomes
        EventRewardConfig crystal;  // level 2's crystal line
    };
    // Compass 4 x 5 makes 20 gems, crystal 7 x 10 makes 70 elixir. The last case fixes the order:
    // with the magic-level swap first, the compass would have no entry there and would end as 20
    // gems. swapCompass has the same effect as a locked adventure, even when the adventure is
    // open.
    const Case cases[] = {
        {"nothing locked", true, false, false, Line(EventRewardType::Compass, "4"),
         Line(EventRewardType::Crystal, "7")},
        {"adventure locked", false, false, false, Line(EventRewardType::Gem, "20"),
         Line(EventRewardType::Crystal, "7")},
        {"the record swaps compasses", true, true, false, Line(EventRewardType::Gem, "20"),
         Line(EventRewardType::Crystal, "7")},
        {"magic level locked", true, false, true, Line(EventRewardType::Compass, "4"),
         Line(EventRewardType::Elixir, "70")},
        // The compass becomes 20 gems, which the magic-level swap turns into 40 elixir.
        {"both locked", false, false, true, Line(EventRewardType::Elixir, "40"),
         Line(EventRewardType::Elixir, "70")},
    };
    for (const Case& c : cases) {
        adventureUnlocked = c.adventureUnlocked;
        swapCompass = c.swapCompass;
        magicLevelLocked = c.magicLevelLocked;
        const EventRewardConfigsProvider provider(Sources());
        const config::EventKeyRewards table = provider.EventKeyRewards();
        EXPECT_EQ(table.at(1).at(2), c.compass) << c.name;
        EXPECT_EQ(table.at(2).at(1), c.crystal) << c.name;
        // Order and thresholds are kept; a formula amount of a swapped kind turns into 1.
        EXPECT_EQ(provider.AllKeysIndexes().at(1), (std::vector<std::int32_t>{1, 2, 3})) << c.name;
        EXPECT_EQ(table.at(2).at(2), Line(EventRewardType::Chest, "1", "iron_chest")) << c.name;
    }
}

TEST_F(EventRewardConfigsProviderTest, AnEventAlreadyPlayedKeepsTheMagicLevelChoiceItStartedWith) {
    // For a played event the stored flag wins over the present lock state in both directions; once
    // played is false, the present state counts. Crystal to elixir shows that the key table
    // follows the same answer.
    played = true;
    wasMagicLevelLocked = true;
    magicLevelLocked = false;
    const EventRewardConfigsProvider provider(Sources());
    EXPECT_TRUE(provider.AreMagicLevelRewardsLocked());
    EXPECT_EQ(provider.EventKeyRewards().at(2).at(1).Type, EventRewardType::Elixir);
    wasMagicLevelLocked = false;
    magicLevelLocked = true;
    EXPECT_FALSE(provider.AreMagicLevelRewardsLocked());
    played = false;
    EXPECT_TRUE(provider.AreMagicLevelRewardsLocked());
}

TEST_F(EventRewardConfigsProviderTest, TheCrownTableFollowsTheRatingKindAndTheLockedOneIsBuiltOnce) {
    const EventRewardConfigsProvider provider(Sources());
    EventRewardConfigsProvider::CrownRewards real = provider.EventCrownRewards();
    ASSERT_EQ(real.size(), 2U);
    EXPECT_EQ(real.at(1), (std::vector<EventRewardConfig>{Line(EventRewardType::Crystal, "3"),
                                                          Line(EventRewardType::Gem, "100")}));
    useRealRating = false;
    EXPECT_EQ(provider.EventCrownRewards().at(1),
              std::vector<EventRewardConfig>{Line(EventRewardType::Gem, "30")});

    // The flag goes back before the first call for the locked table, because that call fixes which
    // crown table it is built from. The lines become 3 x 10 = 30, 100 x 2 = 200 and 20 x 2 = 40
    // elixir.
    useRealRating = true;
    magicLevelLocked = true;
    const EventRewardConfigsProvider::CrownRewards& locked = provider.CrownRewardsWhenMagicLevelIsLocked();
    EXPECT_EQ(locked.at(1), (std::vector<EventRewardConfig>{Line(EventRewardType::Elixir, "30"),
                                                            Line(EventRewardType::Elixir, "200")}));
    EXPECT_EQ(locked.at(10), std::vector<EventRewardConfig>{Line(EventRewardType::Elixir, "40")});
    // Kept for the provider's life: a later change of the rating kind does not rebuild it.
    useRealRating = false;
    // Two keys mean the kept real-rating table; the plain one has only key 1.
    EXPECT_EQ(provider.EventCrownRewards().size(), 2U);
}

TEST_F(EventRewardConfigsProviderTest, TablesThatCannotBeChosenAreEmptyWithALogLine) {
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        const char* logged;
    };
    const Case cases[] = {
        {"no name mapping", [this] { global->NameMapping.clear(); },
         "EventRewardConfigsProvider> EventKeyRewards config name Not Found in NameMapping"},
        {"unknown rotation", [this] { rotation = "r9"; }, "EventRewardConfigsProvider> Exception: "},
        {"unknown difficulty", [this] { variant.EventRatingConfigName = "nightmare"; },
         "EventRewardConfigsProvider> Exception: "},
    };
    for (const Case& c : cases) {
        c.breakIt();
        log.Clear();
        const EventRewardConfigsProvider provider(Sources());
        // A table that cannot be found is reported as empty and logged, and the exception behind
        // it does not reach the caller.
        EXPECT_TRUE(provider.EventKeyRewards().empty()) << c.name;
        EXPECT_EQ(provider.KeysCount(), 0) << c.name;
        EXPECT_TRUE(log.Contains(c.logged, LogLevel::Error)) << c.name;
        // The name mapping is tied to key rewards in the expected message, so crown rewards are
        // checked only for a wrong rotation or difficulty.
        if (std::string(c.name) != "no name mapping") {
            EXPECT_TRUE(provider.EventCrownRewards().empty()) << c.name;
        }
        // A default config supplies the mapping again. All three inputs are restored on each pass,
        // so each case has exactly one fault.
        global->NameMapping = config::EventGlobalConfig().NameMapping;
        rotation = "r1";
        variant.EventRatingConfigName = "easy";
    }
    const EventRewardConfigsProvider withoutSources;
    EXPECT_TRUE(withoutSources.EventKeyRewards().empty());
    EXPECT_TRUE(withoutSources.EventCrownRewards().empty());
}

TEST_F(EventRewardConfigsProviderTest, ABadEntryOfAKeyTableIsLeftOutWithALogLine) {
    // Dragon is no reward type: its entry is dropped and the gem beside it stays, which leaves one
    // key.
    pack.Add("keys_bad.json", "TextAsset", R"json({"1": {"1": {"type": "Gem", "amount": "10"},
                                                   "2": {"type": "Dragon", "amount": "3"}}})json")
        .Add("EventGlobalConfig.Bad.asset", "EventGlobalConfig", R"json({
            "_eventRotationsDificultiesConfigs": {"r1": {"easy": {"_keyRewardsConfigAsset": {"A": "keys_bad.json"}}}}})json",
             {}, "EventGlobalConfig.Bad.json");
    global = pack.Loader().ReadAsset<config::EventGlobalConfig>("EventGlobalConfig.Bad.asset");
    // The log is cleared after the config is loaded, so the counted line has to come from the
    // provider's use of the key table.
    log.Clear();
    const EventRewardConfigsProvider provider(Sources());
    EXPECT_EQ(provider.KeysCount(), 1);
    EXPECT_GE(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 1U);
}

// The "Desert" event of the default pack, each of its difficulties, with the pack's swaps.
TEST(EventRewardConfigsDefaultPackTest, TheDesertEventHasKeyAndCrownRewardsForEachDifficulty) {
    // Starts before the assets are read, because the check at the end covers loading as well as
    // the provider.
    platform::log::ScopedLogCapture log;
    const std::filesystem::path content = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content";
    platform::assets::AssetLoader loader{content};
    platform::assets::AssetLoader::SetCurrent(&loader);
    const auto global = loader.ReadAsset<config::EventGlobalConfig>("EventGlobalConfig.Desert_1.0.asset");
    const auto swapText =
        loader.ReadAsset<platform::assets::TextAsset>("1.0/global/EventRewardsSwapConfig.json");
    // SetCurrent is static and was given a local object. It is reset before the first ASSERT,
    // which could leave the test early with the loader already destroyed.
    platform::assets::AssetLoader::SetCurrent(nullptr);
    ASSERT_NE(global, nullptr);
    ASSERT_NE(swapText, nullptr);
    const auto swaps = config::ConfigUtility::Parse<config::EventRewardsSwapConfig>(swapText->Text);
    ASSERT_NE(swaps, nullptr);
    EXPECT_FALSE(swaps->AdventureSwapConfig.empty());

    RewardsTestGroups groups;
    for (const std::string difficulty : {"easy", "hard"}) {
        SCOPED_TRACE(difficulty);
        config::EventVariantConfig variant;
        variant.EventRatingConfigName = difficulty;
        // The functions for the compass swap, the played state and the adventure are left unset;
        // the provider copes with that and treats the adventure as locked. The real rating and a
        // locked magic level are chosen so that the crown rewards go through the swap as well.
        EventRewardConfigsProvider::Sources sources;
        sources.EventGlobalConfig = [&global] { return global.get(); };
        sources.CurrentRotationId = [] { return std::string("desert_1"); };
        sources.Variant = [variant] { return std::optional(variant); };
        sources.UseRealRating = [] { return true; };
        sources.IsMagicLevelLocked = [] { return true; };
        sources.SwapConfig = [&swaps] { return swaps.get(); };
        sources.ConfigGroups = &groups;
        const EventRewardConfigsProvider provider(sources);
        EXPECT_GT(provider.KeysCount(), 0);
        EXPECT_FALSE(provider.EventCrownRewards().empty());
        for (const auto& [level, rewards] : provider.EventKeyRewards()) {
            for (const auto& [threshold, line] : rewards) {
                // The adventure is locked here, so no compass is left in the table.
                EXPECT_NE(line.Type, EventRewardType::Compass) << level << "/" << threshold;
            }
        }
    }
    for (const auto& message : log.Messages()) {
        EXPECT_LT(message.level, LogLevel::Warning) << message.text;
    }
}

}  // namespace
}  // namespace tobrins::events
