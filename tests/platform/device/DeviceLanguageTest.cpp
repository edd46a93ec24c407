/*
 * Checks how a locale name is split into language, region and modifier, and which environment
 * variable supplies that name. Both paths end in a DeviceLanguage, whose code is empty when no
 * language could be recognised.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/device/DeviceLanguage.h"

namespace tobrins::platform::device {
namespace {

TEST(DeviceLanguageTest, ParsesLocaleNames) {
    struct Case {
        const char* locale;
        DeviceLanguage expected;
    };
    // The expected fields are code, region, modifier and tag. "ca_ES.UTF-8@valencia" gives "ca",
    // "ES", "valencia" and "ca_ES": the encoding is dropped and the modifier stays out of the tag.
    // Case and separator are normalised, so "EN_gb" becomes "en_GB". One malformed part makes the
    // whole name unknown, as with "en_U$".
    const std::vector<Case> cases = {
        {"en_US.UTF-8", {"en", "US", "", "en_US"}},
        {"ru_RU", {"ru", "RU", "", "ru_RU"}},
        {"ar_EG.utf8", {"ar", "EG", "", "ar_EG"}},
        {"pt_BR", {"pt", "BR", "", "pt_BR"}},
        {"de", {"de", "", "", "de"}},
        {"zh_TW.Big5", {"zh", "TW", "", "zh_TW"}},
        {"sr_RS@latin", {"sr", "RS", "latin", "sr_RS"}},
        {"ca_ES.UTF-8@valencia", {"ca", "ES", "valencia", "ca_ES"}},
        {"es_419", {"es", "419", "", "es_419"}},
        {"fil_PH", {"fil", "PH", "", "fil_PH"}},
        {"EN_gb", {"en", "GB", "", "en_GB"}},
        {"pt-BR", {"pt", "BR", "", "pt_BR"}},
        {"C", {}},
        {"C.UTF-8", {}},
        {"POSIX", {}},
        {"", {}},
        {"english", {}},
        {"e1_US", {}},
        {"en_U$", {}},
    };
    for (const auto& c : cases) {
        const DeviceLanguage parsed = DeviceLanguage::Parse(c.locale);
        EXPECT_EQ(parsed, c.expected) << c.locale << " gave " << parsed.code << "/" << parsed.region << "/"
                                      << parsed.modifier << "/" << parsed.tag;
        EXPECT_EQ(parsed.IsKnown(), !c.expected.code.empty()) << c.locale;
    }
}

TEST(DeviceLanguageTest, EnvironmentFollowsMessagePrecedence) {
    struct Case {
        std::map<std::string, std::string> environment;
        const char* expectedTag;
    };
    // LC_ALL comes before LC_MESSAGES, which comes before LANG. An empty value counts as unset,
    // and LC_CTYPE is not consulted.
    const std::vector<Case> cases = {
        {{{"LANG", "fr_FR.UTF-8"}}, "fr_FR"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "ja_JP"},
        {{{"LANG", "fr_FR"}, {"LC_MESSAGES", "ja_JP"}, {"LC_ALL", "ko_KR"}}, "ko_KR"},
        {{{"LANG", "fr_FR"}, {"LC_ALL", ""}}, "fr_FR"},
        // A set LC_ALL wins even when it names no language.
        {{{"LANG", "fr_FR"}, {"LC_ALL", "C"}}, ""},
        {{{"LC_CTYPE", "tr_TR"}}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        // Behaves like getenv, with null for an unset name. The returned pointer belongs to the
        // case's map, which outlives the call.
        const auto lookup = [&](const char* name) -> const char* {
            const auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(DeviceLanguage::FromEnvironment(lookup).tag, c.expectedTag) << c.expectedTag;
    }
}

}  // namespace
}  // namespace tobrins::platform::device
