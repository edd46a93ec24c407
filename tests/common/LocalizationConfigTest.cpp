/*
 * Reads a language list from JSON and checks that a language's icon name is its template with the
 * short name put in.
 */
#include "common/LocalizationConfig.h"

#include <gtest/gtest.h>

#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::common {
namespace {

TEST(LocalizationConfigTest, ReadsItsJsonKeysAndNamesFlagIcons) {
    const auto config = platform::json::FromJson<LocalizationConfig>(R"({
        "languages": [{"shortName": "ru", "localizationKey": "LangRussian", "iconTemplate": "flag_{0}"}],
        "defaultLanguage": 1, "useDeviceLanguage": true})");
    ASSERT_TRUE(config.has_value());
    ASSERT_EQ(config->languages.size(), 1U);
    // The JSON key starts with a small letter although the member does not, so the mapping is by
    // declared name.
    EXPECT_EQ(config->languages[0].LocalizationKey, "LangRussian");
    // {0} in "flag_{0}" is replaced by the short name "ru".
    EXPECT_EQ(config->languages[0].GetIconName(), "flag_ru");
    EXPECT_EQ(config->defaultLanguage, 1);
    EXPECT_TRUE(config->useDeviceLanguage);
}

TEST(LocalizationConfigTest, BrokenIconTemplateIsGivenAsItStands) {
    platform::log::ScopedLogCapture log;
    const LocalizationLanguage language{"en", "LangEnglish", "flag_{0"};
    EXPECT_EQ(language.GetIconName(), "flag_{0");
    // Exactly one error is expected, so a broken template must not be reported twice.
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), 1U);
}

}  // namespace
}  // namespace tobrins::common
