/*
 * Checks how a variant is picked for a number of magic points, and how that variant then names the
 * config to use for each config type. The band tests build or parse a list of variants, call
 * GetVariant and read the result together with the captured log, because a fallback returns the
 * same first variant that a real match could. The later tests send one variant through JSON and
 * back, and through GetDifficultyName, which answers "default" when a name is absent or empty.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/EventRatingConfig.h"
#include "config/EventVariantConfig.h"
#include "config/EventVariantConfigExtensions.h"
#include "config/EventVariantsConfig.h"
#include "config/ShaftBonusLevelsConfig.h"
#include "config/ShaftsConfig.h"
#include "field/ShaftAutomateRequirementsConfig.h"
#include "field/ZonesConfig.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::config::eventvariantsconfigtest {

using field::ShaftAutomateRequirementsConfig;
using field::ZonesConfig;

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using platform::numeric::BigInteger;

// The id is the band's position, since the size is read before the push: {{0, 999}, {1000, 4999}}
// gives variants "0" and "1". Bands are neither sorted nor checked, so overlaps and gaps reach
// GetVariant as the case wrote them.
EventVariantsConfig WithBands(const std::vector<std::pair<std::int64_t, std::int64_t>>& bands) {
    EventVariantsConfig config;
    for (const auto& [min, max] : bands) {
        EventVariantConfig variant;
        variant.ComplexityId = std::to_string(config.Variants.size());
        variant.MagicPointsMin = min;
        variant.MagicPointsMax = max;
        config.Variants.push_back(variant);
    }
    return config;
}

struct VariantCase {
    const char* name;
    std::vector<std::pair<std::int64_t, std::int64_t>> bands;
    std::int64_t magicPoints;
    const char* complexityId;
    // Tells a fallback from a match, as both can give "0" and only the fallback logs an error.
    bool notFound;
};

TEST(EventVariantsConfigTest, ChoosesTheFirstBandHoldingThePointsAndFallsBackToTheFirstVariant) {
    const VariantCase cases[] = {
        {"the upper band starts at its lower bound", {{0, 999}, {1000, 4999}}, 1000, "1", false},
        {"the lower band ends at its upper bound", {{0, 999}, {1000, 4999}}, 999, "0", false},
        {"the last upper bound is inside", {{0, 999}, {1000, 4999}}, 4999, "1", false},
        {"the first lower bound is inside", {{0, 999}, {1000, 4999}}, 0, "0", false},
        {"above every band", {{0, 999}, {1000, 4999}}, 5000, "0", true},
        {"below every band", {{10, 999}, {1000, 4999}}, 9, "0", true},
        {"overlapping bands give the first", {{0, 100}, {50, 200}}, 75, "0", false},
        {"only the second band holds it", {{0, 100}, {50, 200}}, 150, "1", false},
        {"one band of one value", {{7, 7}}, 7, "0", false},
    };
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Made inside the loop so that each case counts its own errors; a capture shared by the
        // cases would carry the error of "above every band" into the ones after it.
        ScopedLogCapture log;
        const std::optional<EventVariantConfig> variant = WithBands(c.bands).GetVariant(c.magicPoints);
        ASSERT_TRUE(variant.has_value());
        EXPECT_EQ(variant->ComplexityId, c.complexityId);
        const std::string notFound =
            "EventVariants> Event variant not found. MagicPoints:" + std::to_string(c.magicPoints) +
            " VariantCount:" + std::to_string(c.bands.size());
        EXPECT_EQ(log.Contains(notFound, LogLevel::Error), c.notFound);
        // The count pins down a single error on a fallback and none on a match: 5000 lies above
        // 4999 and gives "0" with one error, while 999 gives "0" with none.
        EXPECT_EQ(log.Count(LogLevel::Error), c.notFound ? 1u : 0u);
    }
}

TEST(EventVariantsConfigTest, BandsOfAnySizeCompareExactly) {
    // 18446744073709551616 is 2^64, one more than an unsigned 64-bit integer can hold, and a
    // double cannot tell it from 2^64 + 1. The bounds therefore have to stay big integers both
    // while reading and while comparing.
    const std::optional<EventVariantsConfig> config =
        platform::json::FromJson<EventVariantsConfig>(R"({"variants": [
        {"complexityId": "low", "magicPointsMin": 0, "magicPointsMax": 18446744073709551616},
        {"complexityId": "high", "magicPointsMin": 18446744073709551617, "magicPointsMax": 5}]})");
    ASSERT_TRUE(config.has_value());
    ASSERT_EQ(config->Variants.size(), 2u);
    EXPECT_EQ(config->GetVariant(BigInteger::Parse("18446744073709551616"))->ComplexityId, "low");
    // The second band is empty (its maximum is below its minimum), so points above the first band
    // fall back to the first variant.
    ScopedLogCapture log;
    // The id is "low" for a match and for a fallback alike, so it is the log check that proves
    // 2^64 + 1 was not counted as inside the first band.
    EXPECT_EQ(config->GetVariant(BigInteger::Parse("18446744073709551617"))->ComplexityId, "low");
    EXPECT_TRUE(log.Contains("Event variant not found. MagicPoints:18446744073709551617", LogLevel::Error));
}

TEST(EventVariantsConfigTest, AnEmptyListIsLoggedAndGivesNoVariant) {
    ScopedLogCapture log;
    // With no first variant to fall back to, the result is nullopt, and the message differs from
    // the one for points outside the bands.
    EXPECT_EQ(EventVariantsConfig{}.GetVariant(0), std::nullopt);
    EXPECT_TRUE(log.Contains("EventVariants> Event variants list empty", LogLevel::Error));
}

TEST(EventVariantConfigTest, ItsJsonReadsBackAsTheSameVariant) {
    EventVariantConfig variant;
    variant.ComplexityId = "2";
    variant.MagicPointsMin = BigInteger::Parse("5000");
    variant.MagicPointsMax = BigInteger::Parse("123456789012345678901234567890");
    variant.GatesOnLevelsConfigName = "hard";
    // Set to empty text rather than left alone, so the comparison covers an empty name as well.
    // The last check covers a name that was never set, which has to come back as nullopt.
    variant.LevelConfigName = "";

    const std::optional<EventVariantConfig> read =
        platform::json::FromJson<EventVariantConfig>(variant.ToJson());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, variant);
    EXPECT_EQ(read->ShaftAutomateConfigName, std::nullopt);
}

using NameOf = std::string (*)(const std::optional<EventVariantConfig>&);

TEST(EventVariantConfigExtensionsTest, EachConfigTakesItsOwnNameAndAnyOtherTheDefault) {
    // Every name has a different text, so a config type that read another type's field would show
    // up by the value it returns.
    EventVariantConfig named;
    named.ShaftAutomateConfigName = "automate";
    named.LevelConfigName = "level";
    named.EventRatingConfigName = "rating";
    named.GatesOnLevelsConfigName = "gates";
    named.ShaftBonusLevelsConfigName = "bonus";
    EventVariantConfig emptyNames = named;
    emptyNames.ShaftAutomateConfigName = "";
    emptyNames.LevelConfigName = "";
    emptyNames.EventRatingConfigName = "";
    emptyNames.GatesOnLevelsConfigName = "";
    emptyNames.ShaftBonusLevelsConfigName = "";

    struct Case {
        const char* type;
        NameOf nameOf;
        const char* expected;
    };
    // The config type is a template argument, so each row stores the address of one instantiation,
    // which lets a single loop run them all. ZonesConfig takes its name from
    // GatesOnLevelsConfigName, a pairing the type names do not suggest. The last two types have no
    // name field of their own here, so they give "default" even for the fully named variant.
    const Case cases[] = {
        {"ShaftAutomateRequirementsConfig",
         &EventVariantConfigExtensions::GetDifficultyName<ShaftAutomateRequirementsConfig>, "automate"},
        {"LevelData", &EventVariantConfigExtensions::GetDifficultyName<field::LevelData>, "level"},
        {"EventRatingConfig", &EventVariantConfigExtensions::GetDifficultyName<EventRatingConfig>, "rating"},
        {"ZonesConfig", &EventVariantConfigExtensions::GetDifficultyName<ZonesConfig>, "gates"},
        {"ShaftBonusLevelsConfig", &EventVariantConfigExtensions::GetDifficultyName<ShaftBonusLevelsConfig>,
         "bonus"},
        {"ShaftsConfig", &EventVariantConfigExtensions::GetDifficultyName<ShaftsConfig>, "default"},
        {"EventVariantsConfig", &EventVariantConfigExtensions::GetDifficultyName<EventVariantsConfig>,
         "default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.nameOf(named), c.expected);
        // No variant at all is the result GetVariant gives for an empty list, so it has to be
        // accepted here too.
        EXPECT_EQ(c.nameOf(std::nullopt), "default");
        // A variant that names no config variant (or an empty one) must still pick one that exists.
        EXPECT_EQ(c.nameOf(EventVariantConfig{}), "default");
        EXPECT_EQ(c.nameOf(emptyNames), "default");
    }
}

}  // namespace tobrins::config::eventvariantsconfigtest
