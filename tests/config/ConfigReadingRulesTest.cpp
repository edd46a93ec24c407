/*
 * Pins down how JSON text becomes a config model: how keys are matched, which values are accepted
 * and when defaults survive. RulesConfig describes its members to the reflection layer, and
 * ConfigUtility::Parse uses that description to fill a new object from a document. The tests parse
 * literal text directly, so no content pack or frame loop is involved. Text without content gives
 * a null object, while a value of the wrong shape costs just its own member and a warning.
 */
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/ConfigUtility.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/EnumBuilder.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config::reading_rules {

// The numbers are part of what is tested, because documents may give an enumerator by number as
// well as by name.
enum class Theme : std::int32_t { Main = 0, Candy = 1, Desert = 2 };

inline void Describe(platform::reflect::EnumBuilder<Theme>& type) {
    type.Name("Theme").Value("Main", Theme::Main).Value("Candy", Theme::Candy).Value("Desert", Theme::Desert);
}

// A config model whose constructor sets every default, as config models do.
struct RulesConfig {
    // The defaults differ from zero and empty values, so a member left alone can be told from one
    // that was reset. Mode starts at Candy for this reason: Main is 0.
    std::int32_t Level = 3;
    std::string Title = "untitled";
    Theme Mode = Theme::Candy;
    platform::numeric::BigInteger Amount{5};
    std::map<std::int32_t, std::string> ByNumber;
    std::map<Theme, std::int32_t> ByTheme;

    static void Describe(platform::reflect::TypeBuilder<RulesConfig>& type) {
        type.Name("RulesConfig")
            .Field("Level", &RulesConfig::Level, "level")
            .Field("Title", &RulesConfig::Title, "title")
            .Field("Mode", &RulesConfig::Mode, "mode")
            .Field("Amount", &RulesConfig::Amount, "amount")
            .Field("ByNumber", &RulesConfig::ByNumber, "byNumber")
            .Field("ByTheme", &RulesConfig::ByTheme, "byTheme");
    }
};

namespace {

using platform::numeric::BigInteger;

// Each document is parsed into its own object, so no value carries over from one rule to the next.
TEST(ConfigReadingRulesTest, DocumentsAreReadByTheConfigRules) {
    struct Case {
        const char* rule;
        const char* document;
        std::function<bool(const RulesConfig&)> holds;
    };
    // In the unknown-key case, levels is close to level but must not match it, so Level stays 3,
    // and the title after the skipped nested object is still read.
    const Case cases[] = {
        {"a key matches its member", R"({"level": 9})", [](const RulesConfig& c) { return c.Level == 9; }},
        {"failing that, the key matches ignoring case", R"({"LeVeL": 9, "TITLE": "Mine"})",
         [](const RulesConfig& c) { return c.Level == 9 && c.Title == "Mine"; }},
        {"unknown keys are ignored", R"({"levels": 9, "extra": {"deep": [1, 2]}, "title": "kept"})",
         [](const RulesConfig& c) { return c.Level == 3 && c.Title == "kept"; }},
        {"absent keys keep the constructor's values", "{}",
         [](const RulesConfig& c) {
             return c.Level == 3 && c.Title == "untitled" && c.Mode == Theme::Candy &&
                    c.Amount == BigInteger(5);
         }},
        {"an enumeration by name", R"({"mode": "Desert"})",
         [](const RulesConfig& c) { return c.Mode == Theme::Desert; }},
        {"an enumeration by name in another case", R"({"mode": "desert"})",
         [](const RulesConfig& c) { return c.Mode == Theme::Desert; }},
        {"an enumeration by number", R"({"mode": 0})",
         [](const RulesConfig& c) { return c.Mode == Theme::Main; }},
        {"a big integer of any size", R"({"amount": 123456789012345678901234567890123456789})",
         [](const RulesConfig& c) {
             // This number has 39 digits, far beyond 64 bits, so it must reach BigInteger without
             // passing through a built-in integer or a double.
             return c.Amount == BigInteger::Parse("123456789012345678901234567890123456789");
         }},
        {"a negative big integer", R"({"amount": -98765432109876543210})",
         [](const RulesConfig& c) { return c.Amount == BigInteger::Parse("-98765432109876543210"); }},
        {"number keys written as text", R"({"byNumber": {"1": "one", "-2": "minus two"}})",
         [](const RulesConfig& c) {
             return c.ByNumber == std::map<std::int32_t, std::string>{{1, "one"}, {-2, "minus two"}};
         }},
        {"enumeration keys written as names or numbers", R"({"byTheme": {"Desert": 4, "1": 7}})",
         [](const RulesConfig& c) {
             // The two spellings may be mixed in one map: Desert is found by name, and the text 1
             // becomes Candy, whose value is 1.
             return c.ByTheme == std::map<Theme, std::int32_t>{{Theme::Desert, 4}, {Theme::Candy, 7}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const std::shared_ptr<RulesConfig> config = ConfigUtility::Parse<RulesConfig>(c.document);
        ASSERT_NE(config, nullptr);
        EXPECT_TRUE(c.holds(*config)) << c.document;
    }
}

TEST(ConfigReadingRulesTest, AnEmptyDocumentGivesNoObject) {
    // Covers no text, whitespace alone, a JSON null and a lone UTF-8 byte order mark.
    for (const char* document : {"", "   \n\t", "null", "\xEF\xBB\xBF"}) {
        platform::log::ScopedLogCapture log;
        EXPECT_EQ(ConfigUtility::Parse<RulesConfig>(document), nullptr) << document;
        // Parse stays silent about empty text. The warning for a blank document appears when it is
        // loaded from a pack.
        EXPECT_TRUE(log.Messages().empty());
    }
}

// The title comes after two bad values and is still read, so a mismatch does not stop the rest of
// the document.
TEST(ConfigReadingRulesTest, AValueOfTheWrongShapeKeepsTheDefaultWithAWarning) {
    platform::log::ScopedLogCapture log;
    const auto config =
        ConfigUtility::Parse<RulesConfig>(R"({"level": "many", "mode": "Jungle", "title": "read"})");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Level, 3);
    EXPECT_EQ(config->Mode, Theme::Candy);
    EXPECT_EQ(config->Title, "read");
    // One warning for the text given as a level and one for the unknown theme name.
    EXPECT_EQ(log.Count(platform::log::LogLevel::Warning), 2u);
}

}  // namespace
}  // namespace tobrins::config::reading_rules
