/*
 * Checks how game parameters come from a global table and a mode's override table. A
 * ParametersConfigMerge keeps raw key and text pairs; Merge joins two of them into a JSON text,
 * and reading that text into ParametersConfig gives the typed values, with defaults for keys that
 * are not there. The tests follow this path from the single table through the merge to the typed
 * result, and end with the tables of the content pack. Log capture shows which bad values are
 * reported and that good ones pass silently.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "ContentDocument.h"
#include "config/ParametersConfig.h"
#include "config/ParametersConfigMerge.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reflect/Registry.h"

namespace tobrins::config::parametersconfigtest {

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

// A text that gives no table becomes an empty one, so callers check the count or the log to notice
// a failed read.
ParametersConfigMerge ReadTable(const std::string& text) {
    std::optional<ParametersConfigMerge> table = platform::json::FromJson<ParametersConfigMerge>(text);
    return table ? *table : ParametersConfigMerge{};
}

// Likewise falls back to a default config, so a read that failed altogether looks the same as one
// in which no key was present.
ParametersConfig ReadParameters(const std::string& text) {
    std::optional<ParametersConfig> parameters = platform::json::FromJson<ParametersConfig>(text);
    return parameters ? *parameters : ParametersConfig{};
}

// Keeps three cases apart: a key with a value gives its text, a key whose value is null gives
// nullopt, and a key that is not in the table gives "<missing>".
std::optional<std::string> ValueOf(const ParametersConfigMerge& table, const std::string& key) {
    const std::optional<std::string>* value = table.Find(key);
    return value != nullptr ? *value : std::optional<std::string>("<missing>");
}

TEST(ParametersConfigTest, KeysLeftOutKeepTheirDefaults) {
    // Two keys are given, and the checks that follow pin the defaults of fields that are not.
    const ParametersConfig parameters = ReadParameters(R"({"initialCoinCount": 250, "IDFAMAXSHOWCOUNT": 3})");
    EXPECT_EQ(parameters.InitialCoinCount, 250);
    EXPECT_EQ(parameters.IDFAMaxShowCount, 3);  // a key in another letter case still matches

    EXPECT_EQ(parameters.OfflineTimeToForceTemporaryNoAds, 14400);
    EXPECT_EQ(parameters.DaysAfterPayment, 21);
    EXPECT_EQ(parameters.BaseWorkerSpawnTime, 3600);
    EXPECT_EQ(parameters.NonConsecutiveLoginDaysCountValues, "7,14,20,40");
    EXPECT_EQ(parameters.AdventureInitialCompasses, "35");
    EXPECT_EQ(parameters.VipGiftPopupVersion, 1);
    EXPECT_EQ(parameters.GiftPopupAutoTriggerDelaySec, 100);
    EXPECT_EQ(parameters.PromotionDelayedRewardsAutoTriggerDelaySec, 100);
    EXPECT_EQ(parameters.AdventureBonusRewardsCountToView, 4);
    EXPECT_EQ(parameters.AdventureUnlockLevel, 30);
    EXPECT_EQ(parameters.DailyTasksDurationSeconds, 86400);
    EXPECT_EQ(parameters.DailyTasksUnlockLevel, 10000);
    EXPECT_EQ(parameters.BitLabsCurrencyFactor, 50);
    EXPECT_EQ(parameters.AddQualityAppKeyIOS, std::nullopt);  // the application config's key applies
    EXPECT_EQ(parameters.MaxSdkKey, std::nullopt);
    EXPECT_EQ(parameters.MarketingPricesTiers, "");
    // The default start time is the epoch, so its text converts to zero seconds.
    EXPECT_EQ(parameters.DailyTasksStartTimeLocal.TimeText(), "01.01.1970 0:00:00");
    EXPECT_EQ(parameters.DailyTasksStartTimeLocal.Time(), 0);
    EXPECT_EQ(parameters.DailyTasksStartTimeLocal.ConfigParameterName(), "dailyTasksStartTimeLocal");
}

// Day and week both count from one, and anything below one counts as one. Day 3 of week 2 gives 2
// + 1 * 7 = 9 days, and -5 for both gives 0.
TEST(ParametersConfigTest, StartOffsetCountsDaysAndWeeksFromOne) {
    struct Case {
        std::int32_t day;
        std::int32_t week;
        std::int64_t offset;
    };
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // The last case is (max - 1) + 7 * (max - 1) = 8 * (max - 1) = 17179869168, which does not fit
    // in 32 bits, so the sum has to be made in 64.
    for (const Case& c : {Case{1, 1, 0}, Case{1, 3, 14}, Case{0, 0, 0}, Case{-5, -5, 0}, Case{4, 1, 3},
                          Case{3, 2, 9}, Case{kMax, kMax, (std::int64_t{kMax} - 1) * 8}}) {
        ParametersConfig parameters;
        parameters.DailyTasksStartDay = c.day;
        parameters.DailyTasksStartWeek = c.week;
        EXPECT_EQ(parameters.DailyTasksStartOffsetDays(), c.offset) << c.day << " " << c.week;
    }
}

TEST(ParametersConfigMergeTest, TableKeepsEveryValueAsText) {
    ScopedLogCapture log;
    // The long number in "f" has more digits than a 64-bit integer or a double can hold exactly,
    // so it comes back unchanged only if it is kept as text. The null in "e" still counts as an
    // entry, one without a value.
    const ParametersConfigMerge table = ReadTable(
        R"({"a": 1, "b": true, "c": "x", "d": 0.5, "e": null, "f": 123456789012345678901234567890})");
    ASSERT_EQ(table.Count(), 6u);
    EXPECT_EQ(ValueOf(table, "a"), "1");
    EXPECT_EQ(ValueOf(table, "b"), "true");
    EXPECT_EQ(ValueOf(table, "c"), "x");
    EXPECT_EQ(ValueOf(table, "d"), "0.5");
    EXPECT_EQ(ValueOf(table, "e"), std::nullopt);
    EXPECT_EQ(ValueOf(table, "f"), "123456789012345678901234567890");
    EXPECT_TRUE(log.Messages().empty());
}

TEST(ParametersConfigMergeTest, ValuesThatAreNoSingleValueAreSkippedAndLogged) {
    ScopedLogCapture log;
    const ParametersConfigMerge table = ReadTable(R"({"a": 1, "list": [1, 2], "object": {"x": 1}, "b": 2})");
    // Of the four keys only the two single values are kept. The list and the object each log one
    // error that names their path, and "b" after them is still read.
    EXPECT_EQ(table.Count(), 2u);
    EXPECT_EQ(ValueOf(table, "a"), "1");
    EXPECT_EQ(ValueOf(table, "b"), "2");
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("Parameters> $.list: the parameter \"list\" is", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Parameters> $.object: the parameter \"object\" is", LogLevel::Error));

    // Cleared so that the next check sees only the second read. A root that is not an object gives
    // an empty table and an error for the root path.
    log.Clear();
    EXPECT_EQ(ReadTable("[1, 2]").Count(), 0u);
    EXPECT_TRUE(log.Contains("Parameters> $: the parameter table is", LogLevel::Error));
}

TEST(ParametersConfigMergeTest, OverridesWinWithoutChangingTheGlobalTable) {
    const ParametersConfigMerge global = ReadTable(R"({"a": 1, "b": 2})");
    const ParametersConfigMerge override = ReadTable(R"({"b": 3, "c": 4})");

    // Merge returns text, not a table, so it is read back before the entries are compared. "a"
    // comes from the global table, "b" from the override, and "c" is in the override alone.
    const ParametersConfigMerge merged = ReadTable(global.Merge(override));
    EXPECT_EQ(merged.Entries(),
              (std::vector<ParametersConfigMerge::Entry>{{"a", "1"}, {"b", "3"}, {"c", "4"}}));

    // The global table is shared by all modes and must still hold 2 for "b" after the merge.
    EXPECT_EQ(global.Entries(), (std::vector<ParametersConfigMerge::Entry>{{"a", "1"}, {"b", "2"}}));
}

TEST(ParametersConfigMergeTest, AKeyInAnotherLetterCaseOverridesTheSameParameter) {
    const ParametersConfigMerge global = ReadTable(R"({"initialCoinCount": 100})");
    const ParametersConfigMerge override = ReadTable(R"({"InitialCoinCount": 7})");
    const std::string merged = global.Merge(override);
    // The spellings must fold into one entry. Were both kept, the text would hold 100 and 7 for
    // the same parameter, and the result would depend on which was read last.
    EXPECT_EQ(ReadTable(merged).Count(), 1u);
    EXPECT_EQ(ReadParameters(merged).InitialCoinCount, 7);
}

// An event's override must be gone when the main game's parameters are made next, even where the
// main game's own override does not name the key.
TEST(ParametersConfigMergeTest, OneModesOverridesNeverReachTheNextMode) {
    const ParametersConfigMerge global =
        ReadTable(R"({"dailyTasksUnlockLevel": 12, "initialCoinCount": 100})");
    const ParametersConfigMerge eventOverride =
        ReadTable(R"({"dailyTasksUnlockLevel": 3, "initialCoinCount": 40, "showInterstitial": true})");
    // Deliberately names only the coin count, so that the other two keys of the event's override
    // would show if they lingered.
    const ParametersConfigMerge mainOverride = ReadTable(R"({"initialCoinCount": 150})");

    const ParametersConfig inEvent = ReadParameters(global.Merge(eventOverride));
    EXPECT_EQ(inEvent.DailyTasksUnlockLevel, 3);
    EXPECT_EQ(inEvent.InitialCoinCount, 40);
    EXPECT_TRUE(inEvent.ShowInterstitial);

    // All three sources appear here: 12 comes from the global table, 150 from the main override,
    // and false is the field's default. A leftover from the event would give 3 and true.
    const ParametersConfig inMain = ReadParameters(global.Merge(mainOverride));
    EXPECT_EQ(inMain.DailyTasksUnlockLevel, 12);
    EXPECT_EQ(inMain.InitialCoinCount, 150);
    EXPECT_FALSE(inMain.ShowInterstitial);

    // An empty override leaves the global values as they are.
    const ParametersConfig withoutOverride = ReadParameters(global.Merge(ParametersConfigMerge{}));
    EXPECT_EQ(withoutOverride.DailyTasksUnlockLevel, 12);
    EXPECT_EQ(withoutOverride.InitialCoinCount, 100);
}

// The merged table carries every value as text; each field type reads its value back from it.
TEST(ParametersConfigMergeTest, MergedTextReadsIntoEveryKindOfParameter) {
    ScopedLogCapture log;
    // The values cover 32-bit and larger integers, a float, a flag, optional strings and a time;
    // 9000000000 is too large for 32 bits. The last key matches no parameter and must be passed
    // over without a warning.
    const ParametersConfigMerge global = ReadTable(R"({
        "autoSaveInterval": 30,
        "timeForEstimatedIncomeValue": 9000000000,
        "criticalDamage": 1.5,
        "showInterstitial": true,
        "maxSdkKey": "sdk-key",
        "adQualityAppKeyIOS": "abc123def",
        "dailyTasksStartTimeLocal": "05.03.2024 7:00:00",
        "notAParameter": "ignored"
    })");
    const ParametersConfig parameters = ReadParameters(global.Merge(ParametersConfigMerge{}));
    EXPECT_EQ(parameters.AutoSaveInterval, 30);
    EXPECT_EQ(parameters.TimeForEstimatedIncomeValue, 9000000000);
    EXPECT_FLOAT_EQ(parameters.CriticalDamage, 1.5f);
    EXPECT_TRUE(parameters.ShowInterstitial);
    EXPECT_EQ(parameters.MaxSdkKey, "sdk-key");
    // The JSON key is spelt differently from the member, so the match here rests on the key
    // registered for the field, not on the C++ name.
    EXPECT_EQ(parameters.AddQualityAppKeyIOS, "abc123def");
    // The text is read as day.month.year in UTC: 5 March 2024, 7:00. Taken as month first it would
    // be 3 May and give another number.
    EXPECT_EQ(parameters.DailyTasksStartTimeLocal.Time(), 1709622000);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

// One unreadable value costs only its own parameter.
TEST(ParametersConfigMergeTest, AnUnreadableValueKeepsItsDefaultAndTheRestLoads) {
    ScopedLogCapture log;
    const ParametersConfigMerge global =
        ReadTable(R"({"baseWorkerSpawnTime": "soon", "initialCoinCount": 100})");
    const ParametersConfig parameters = ReadParameters(global.Merge(ParametersConfigMerge{}));
    // "soon" is no number, so the field keeps its default of 3600 and one bad entry does not stop
    // the coin count from loading. The warning names the key, so the bad entry can be found.
    EXPECT_EQ(parameters.BaseWorkerSpawnTime, 3600);
    EXPECT_EQ(parameters.InitialCoinCount, 100);
    EXPECT_TRUE(log.Contains("baseWorkerSpawnTime", LogLevel::Warning));
}

TEST(ParametersContentTest, TablesNameOnlyParametersAndMergePerMode) {
    const auto global =
        contentdocument::ReadContentDocument<ParametersConfigMerge>("1.0/global/ParametersConfigMerge.json");
    const auto main =
        contentdocument::ReadContentDocument<ParametersConfigMerge>("1.0/main/ParametersConfigMerge.json");
    const auto desert = contentdocument::ReadContentDocument<ParametersConfigMerge>(
        "1.0/events/Desert/ParametersConfigMerge.json");
    ASSERT_NE(global, nullptr);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(desert, nullptr);

    // A misspelt key would silently leave its parameter at the default.
    const platform::reflect::TypeInfo& info = platform::reflect::Registry::Get<ParametersConfig>();
    // All three tables are checked against the registered keys of ParametersConfig, and a null
    // value is refused as well, so each entry must carry a text.
    for (const ParametersConfigMerge* table : {global.get(), main.get(), desert.get()}) {
        for (const auto& [key, value] : table->Entries()) {
            EXPECT_NE(info.FindMemberByKey(key), nullptr) << key;
            EXPECT_TRUE(value.has_value()) << key;
        }
    }

    // Starts after the tables have been read, so it counts only what the merges and the typed
    // reads report.
    ScopedLogCapture log;
    const ParametersConfig inMain = ReadParameters(global->Merge(*main));
    const ParametersConfig inDesert = ReadParameters(global->Merge(*desert));
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
    // These numbers repeat the content tables, so a change of balance there has to be made here
    // too. The two modes differ on purpose of the check: equal values would not show that each
    // override was applied.
    EXPECT_EQ(inMain.InitialCoinCount, 100);
    EXPECT_EQ(inMain.InitialElixirAmount, 10);
    EXPECT_EQ(inDesert.InitialCoinCount, 50);
    EXPECT_EQ(inDesert.InitialElixirAmount, 0);
    EXPECT_EQ(inMain.DailyTasksStartTimeLocal.Time(), 1704067200);  // 1 January 2024, 00:00 UTC
    EXPECT_GT(inMain.AutoSaveInterval, 0);
    EXPECT_GT(inMain.LogHandlerBufferSize, 0);
}

}  // namespace tobrins::config::parametersconfigtest
