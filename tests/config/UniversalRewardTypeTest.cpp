/*
 * Tests the reward kind from its JSON form to the texts and icons shown for it. The first tests
 * send kinds through the JSON converter inside a small holder, covering names, numbers, old plural
 * spellings and unreadable input. The next ones compare the per-kind lookup table row by row, with
 * and without a running event. The last test reads a whole content line and follows its fields
 * into the input of the reward view.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "balance/UniversalRewardTypeExtensions.h"
#include "config/ContentConfig.h"
#include "config/ContentConfigExtensions.h"
#include "config/UniversalRewardType.h"
#include "events/EventsService.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {
namespace {

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using Extensions = balance::UniversalRewardTypeExtensions;

// Gives the kind a JSON object to live in, so the converter is exercised through a described
// member as in a real config.
struct Holder {
    UniversalRewardType Kind = UniversalRewardType::None;

    static void Describe(platform::reflect::TypeBuilder<Holder>& type) {
        type.Name("RewardKindHolder").Field("Kind", &Holder::Kind, "kind");
    }
};

// The argument is pasted in as raw JSON, so a string must bring its own quotes: 13 gives
// {"kind":13}, while "13" with quotes gives {"kind":"13"}. The result is dereferenced unchecked,
// so the text must form a document that can be read.
UniversalRewardType ReadKind(const std::string& json) {
    return platform::json::FromJson<Holder>(R"({"kind":)" + json + "}")->Kind;
}

TEST(UniversalRewardConverterTest, EveryKindTravelsByNameAndIsReadBackByNameAndNumber) {
    const auto& entries = platform::reflect::Registry::GetEnum<UniversalRewardType>().Entries();
    // ASSERT, because the loop below indexes the entries up to 25. A new kind changes this count
    // and the loop's bound.
    ASSERT_EQ(entries.size(), 26u);
    for (std::int32_t number = 0; number < 26; ++number) {
        const auto kind = static_cast<UniversalRewardType>(number);
        // The entries have to be in numeric order without gaps, as the loop uses the number as the
        // index.
        EXPECT_EQ(entries[static_cast<std::size_t>(number)].value, number);
        const std::string written = platform::json::ToJson(Holder{kind});
        EXPECT_EQ(written, R"({"kind":")" + entries[static_cast<std::size_t>(number)].name + R"("})");
        EXPECT_EQ(platform::json::FromJson<Holder>(written)->Kind, kind) << written;
        // A bare number is accepted on reading even though a named kind is written by name.
        EXPECT_EQ(ReadKind(std::to_string(number)), kind);
    }
    EXPECT_EQ(platform::json::ToJson(Holder{UniversalRewardType::Coin}), R"({"kind":"Coin"})");
    EXPECT_EQ(platform::json::ToJson(Holder{UniversalRewardType::None}), R"({"kind":"None"})");
    // A value without a name keeps its number.
    EXPECT_EQ(platform::json::ToJson(Holder{static_cast<UniversalRewardType>(40)}), R"({"kind":40})");
}

TEST(UniversalRewardConverterTest, OnlyTheExactPluralsAreTheOldSpellings) {
    // Each row gives the JSON, the kind read and the number of warnings. Null and the empty string
    // mean None silently, while an unknown name, a boolean or a number too large for 32 bits also
    // gives None but warns once. A number is read the same with or without quotes.
    const struct {
        const char* json;
        UniversalRewardType expected;
        std::size_t warnings;
    } rows[] = {
        {R"("Coins")", UniversalRewardType::Coin, 0},
        {R"("Gems")", UniversalRewardType::Gem, 0},
        {R"("Coin")", UniversalRewardType::Coin, 0},
        // Names in another letter case are the ordinary reading; the plurals are not.
        {R"("coin")", UniversalRewardType::Coin, 0},
        {R"("COMPASS")", UniversalRewardType::Compass, 0},
        {R"("coins")", UniversalRewardType::None, 1},
        {R"("GEMS")", UniversalRewardType::None, 1},
        {R"("13")", UniversalRewardType::Crystal, 0},
        {"13", UniversalRewardType::Crystal, 0},
        {R"("Treasure")", UniversalRewardType::None, 1},
        {"99999999999", UniversalRewardType::None, 1},
        {"true", UniversalRewardType::None, 1},
        {"null", UniversalRewardType::None, 0},
        {R"("")", UniversalRewardType::None, 0},
    };
    for (const auto& row : rows) {
        // Opened inside the loop, so each row counts its own warnings only.
        ScopedLogCapture log;
        EXPECT_EQ(ReadKind(row.json), row.expected) << row.json;
        EXPECT_EQ(log.Count(LogLevel::Warning), row.warnings) << row.json;
    }
    // The old plural, a number and a name may stand side by side in one list; each element is
    // converted by itself.
    const auto kinds = platform::json::FromJson<std::vector<UniversalRewardType>>(R"(["Gems",5,"Jetton"])");
    EXPECT_EQ(*kinds, (std::vector<UniversalRewardType>{UniversalRewardType::Gem, UniversalRewardType::Coin,
                                                        UniversalRewardType::Jetton}));
}

TEST(UniversalRewardTypeExtensionsTest, TheTableAnswersPerKind) {
    // An empty optional means the lookup has no answer, which differs from an empty string: Crown
    // has an empty chest icon but does have a name. The last two columns are the format token
    // outside and during an event.
    const struct {
        UniversalRewardType kind;
        const char* analytics;
        std::optional<std::string> name;
        std::optional<std::string> icon;
        const char* chestIcon;
        const char* format;
        const char* eventFormat;
    } rows[] = {
        {UniversalRewardType::Gem, "gem", "GemReward", "game.header-panel.icon.gem", "gem_openchest_icon",
         "RubyFormat", "RubyFormat"},
        {UniversalRewardType::Elixir, "elixir", "MagicDust", "game.header-panel.icon.potion 1",
         "elixir_openchest_icon", "ElixirFormat", "EventElixirFormat"},
        {UniversalRewardType::Chest, "chest", std::nullopt, std::nullopt, "", "SimpleText", "SimpleText"},
        {UniversalRewardType::Jetton, "jetton", "Jettons", "jettons-icon", "jettons_openchest_icon",
         "JettonsFormat", "EventJettonsFormat"},
        {UniversalRewardType::Coin, "coin", "Coins", "game.button.white.gold", "coins_openchest_icon",
         "CoinsFormat", "CoinsFormat"},
        {UniversalRewardType::NoAds, "noAds", std::nullopt, std::nullopt, "no_ads_reward_openchest_icon",
         "SimpleText", "SimpleText"},
        {UniversalRewardType::Dynamite, "dynamite", "DynamiteReward", "dynamiteIcon", "dynamiteIcon",
         "SimpleText", "SimpleText"},
        {UniversalRewardType::Crystal, "crystal", "CrystalReward", "core_icon_resource_crystall",
         "crystal_openchest_icon", "CrystalFormat", "CrystalFormat"},
        {UniversalRewardType::Scroll, "scroll", "ScrollReward", "game.header-panel.icon.scroll",
         "scroll_openchest_icon", "SimpleText", "SimpleText"},
        {UniversalRewardType::Crown, "unknown", "Crowns", "game.header-panel.icon.crown", "", "CrownFormat",
         "CrownFormat"},
        {UniversalRewardType::TemporaryNoAds, "temporaryNoAds", "temporaryNoAds", "temporaryNoAds",
         "no_ads_reward_openchest_icon", "SimpleText", "SimpleText"},
        {UniversalRewardType::Key, "key", "Keys", "game.header-panel.icon.key", "", "KeyFormat", "KeyFormat"},
        {UniversalRewardType::CollectAll, "unknown", std::nullopt, std::nullopt, "collectAllIcon",
         "SimpleText", "SimpleText"},
        {UniversalRewardType::Compass, "compass", "Compass", "compassIcon", "", "CompassFormat",
         "CompassFormat"},
        {UniversalRewardType::PremiumPass, "unknown", std::nullopt, std::nullopt, "", "SimpleText",
         "SimpleText"},
        {UniversalRewardType::None, "unknown", std::nullopt, std::nullopt, "", "SimpleText", "SimpleText"},
        {static_cast<UniversalRewardType>(-3), "unknown", std::nullopt, std::nullopt, "", "SimpleText",
         "SimpleText"},
    };
    // Spans the whole loop, since the messages checked at the end come from different rows.
    ScopedLogCapture log;
    for (const auto& row : rows) {
        // Failures print the number because a value such as -3 has no name to show.
        const auto number = static_cast<std::int32_t>(row.kind);
        EXPECT_EQ(Extensions::ToAnalyticsName(row.kind), row.analytics) << number;
        EXPECT_EQ(Extensions::ToName(row.kind), row.name) << number;
        EXPECT_EQ(Extensions::ToIconName(row.kind), row.icon) << number;
        EXPECT_EQ(Extensions::ToChestIconName(row.kind), row.chestIcon) << number;
        EXPECT_EQ(Extensions::ToFormatToken(row.kind), row.format) << number;
        // The event id is static and so outlives the row. With Desert set, Elixir moves from
        // ElixirFormat to EventElixirFormat and Jetton changes likewise, while the other kinds in
        // the table keep their token.
        events::EventsService::SetCurrentEventId("Desert");
        EXPECT_EQ(Extensions::ToFormatToken(row.kind), row.eventFormat) << number;
        // Back to the main event before the next row, whose plain format would otherwise be looked
        // up as if the event were still running.
        events::EventsService::SetCurrentEventId(std::string(events::EventsService::MainEventId));
    }
    // The lookups that find nothing must also say so in the log. A kind without a name appears
    // there by its number, -3.
    EXPECT_TRUE(log.Contains("Can't get name token for Chest", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Reward icon not found. RewardType: PremiumPass", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Chest reward icon not found. RewardType: -3", LogLevel::Error));
}

TEST(UniversalRewardTypeExtensionsTest, DailyRewardIconsReplaceOnlyElixirAndGems) {
    EXPECT_EQ(Extensions::ToDailyRewardIconName(UniversalRewardType::Elixir), "daily_elixir_reward");
    EXPECT_EQ(Extensions::ToDailyRewardIconName(UniversalRewardType::Gem), "daily_gem_reward");
    // Other kinds fall through to the ordinary icon: Coin gives the same text as in the table
    // above.
    EXPECT_EQ(Extensions::ToDailyRewardIconName(UniversalRewardType::Coin), "game.button.white.gold");
    // Opened only now, so the single error counted belongs to Chest, which has neither a daily
    // icon nor an ordinary one.
    ScopedLogCapture log;
    EXPECT_EQ(Extensions::ToDailyRewardIconName(UniversalRewardType::Chest), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(ContentConfigTest, ALineIsReadWithItsKeysAndBecomesAViewInput) {
    // The first piece needs the json delimiter: its text contains a closing parenthesis followed
    // by a quote, after bi(100, which would end a plain raw string early. The compiler joins both
    // pieces into one document.
    const auto line = platform::json::FromJson<ContentConfig>(
        R"json({"rewardType":"Coins","rewardAmount":"bi(100)","cardRarity":"Rare","scrollType":"WorkerLimit",)json"
        R"("rewardId":"card_a","timePotionSlotId":"4","icon":"coins_pile","extra":1})");
    ASSERT_TRUE(line.has_value());
    const config::RewardViewInfoService::Input input = ContentConfigExtensions::ToRewardViewInput(*line);
    // The document says "Coins", so the old plural spelling works in content lines too.
    EXPECT_EQ(input.Type, UniversalRewardType::Coin);
    // The amount stays a formula in text form; nothing is calculated here, which is why Value is
    // still empty below.
    EXPECT_EQ(input.ValueFormula, "bi(100)");
    EXPECT_EQ(input.Rarity, common::RarityType::Rare);
    EXPECT_EQ(input.ScrollType, common::RareItemType::WorkerLimit);
    EXPECT_EQ(input.Id, "card_a");
    EXPECT_EQ(input.TimePotionSlotId, "4");
    EXPECT_EQ(input.IconSpriteName, "coins_pile");
    EXPECT_FALSE(input.Value.has_value());
    EXPECT_FALSE(input.ChestType.has_value());

    // Missing keys: texts absent, kind, rarity and scroll at their zero members, which the view
    // input still carries.
    const auto bare = platform::json::FromJson<ContentConfig>("{}");
    const config::RewardViewInfoService::Input zero = ContentConfigExtensions::ToRewardViewInput(*bare);
    // A missing kind becomes Gem, not None. This differs from the holder above, whose default is
    // None, so an omitted rewardType still names a real reward.
    EXPECT_EQ(zero.Type, UniversalRewardType::Gem);
    EXPECT_EQ(zero.Rarity, common::RarityType::Common);
    EXPECT_EQ(zero.ScrollType, common::RareItemType::Undefined);
    // Absent texts stay absent instead of turning into empty strings, so the view can tell the two
    // apart.
    EXPECT_FALSE(zero.ValueFormula.has_value());
    EXPECT_FALSE(zero.Id.has_value());
    EXPECT_FALSE(zero.IconSpriteName.has_value());
}

}  // namespace
}  // namespace tobrins::config
