/*
 * Follows a localised text from table to screen: key hashes, lookup in LocaleStorage, and the
 * Locale front that picks a language, saves it, expands templates and tells listeners. The storage
 * tests build their data directly, while the LocaleFrontTest cases run on the fixture's own
 * preferences and device. Most of those call InitTable first, which saves a language code and then
 * initialises the shared instance, because the start language is taken from the saved choice.
 */
#include "common/Locale.h"

#include <gtest/gtest.h>

#include "LocaleTestSupport.h"
#include "common/LocaleCsvParser.h"
#include "common/LocaleData.h"
#include "common/LocaleStorage.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::common {
namespace {

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using testsupport::LocaleTest;

// Cells with commas are quoted, because a comma outside quotes also ends a field. OnlyEnglish has
// no Russian text. The rows from Brace on hold templates that cannot be fully expanded with one
// argument; {1} in Missing, for instance, asks for a second one.
constexpr std::string_view kTable =
    "key;en;ru;de\n"
    "Hello;Hello;Привет;Hallo\n"
    "OnlyEnglish;Only English;;\n"
    "Apples;\"%%count,0,apple,apples%%: {0}\";\"%%count,0,яблоко,яблока,яблок%%: {0}\";\n"
    "Brace;Broken {0;Broken {0;\n"
    "Stray;Stray } here;Stray } here;\n"
    "Unclosed;\"Unclosed %%count,0,a,b\";\"Unclosed %%count,0,a,b\";\n"
    "BadIndex;\"%%count,4,a,b%%\";\"%%count,4,a,b%%\";\n"
    "Missing;{1};{1};\n";

TEST(LocaleKeyHashTest, MatchesTheTableBuilder) {
    struct Case {
        std::string key;
        std::int32_t hash;
    };
    // The hashes are literals and not computed here, so a changed algorithm fails even if it still
    // agrees with itself. The last key needs an explicit length, or the string would already end
    // at its zero byte.
    const std::vector<Case> cases = {
        {"abc", 1099313834},
        {"", 371857150},
        {"a", 372029373},  // a first unit without a second
        {"SimpleDays", 1998648161},
        {"\u041A\u043B\u044E\u0447", -616935506},  // UTF-16 units, not UTF-8 bytes
        {"\U0001F600x", 1131360249},               // a surrogate pair is two units
        {std::string("a\0bc", 4), 372029373},      // ends at the first zero unit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocaleData::KeyHash(c.key), c.hash) << ::testing::PrintToString(c.key);
    }
}

TEST(LocaleStorageTest, LookupFallsBackToTheKey) {
    LocaleData data = LocaleCsvParser::ParseLocaleData(kTable);
    // A language whose list is shorter than the table: rows past its end answer their key.
    data.Locales.push_back(LocaleData::Locale{"short", {"Kurz"}});
    LocaleStorage storage(std::move(data));
    storage.SetCurrentLocaleCode("ru");
    struct Case {
        std::string code;
        std::string key;
        std::string expected;
    };
    // Whatever the reason a text is absent, the answer is the key itself. An empty key has nothing
    // to show, so it gives a fixed phrase, even in a language the table lacks.
    const std::vector<Case> cases = {
        {"ru", "Hello", "Привет"},
        {"ru", "OnlyEnglish", "OnlyEnglish"},  // empty text in this language
        {"ru", "NotInTable", "NotInTable"},
        {"ru", "", "Key is undefined"},
        {"short", "Hello", "Kurz"},
        {"short", "OnlyEnglish", "OnlyEnglish"},
        {"xx", "Hello", "Hello"},  // a language the table lacks
        {"xx", "", "Key is undefined"},
    };
    for (const Case& c : cases) {
        storage.SetCurrentLocaleCode(c.code);
        EXPECT_EQ(storage[c.key], c.expected) << c.code << " " << c.key;
    }
    // The last case left "xx" current, which has no column, so HasKey depends on the table's rows
    // and not on the current language.
    EXPECT_TRUE(storage.HasKey("OnlyEnglish"));
    EXPECT_FALSE(storage.HasKey("NotInTable"));
    EXPECT_EQ(storage.LocaleCodes(), (std::vector<std::string>{"en", "ru", "de", "short"}));
}

TEST(LocaleStorageTest, LaterRowOfTheSameHashWinsAndFirstColumnOfALanguage) {
    ScopedLogCapture log;
    LocaleData data;
    // Row i of KeyHashes goes with entry i of each language's list. Both rows share one hash, so
    // "second" replaces "first", and the repeated "en" column is ignored: neither of its texts
    // shows and the code is listed once.
    data.KeyHashes = {LocaleData::KeyHash("K"), LocaleData::KeyHash("K")};
    data.Locales = {{"en", {"first", "second"}}, {"en", {"other", "other"}}};
    LocaleStorage storage(std::move(data));
    storage.SetCurrentLocaleCode("en");
    EXPECT_EQ(storage["K"], "second");
    EXPECT_EQ(storage.LocaleCodes(), std::vector<std::string>{"en"});
    EXPECT_TRUE(log.Contains("twice", LogLevel::Error));
}

// Adds nothing to the fixture; it gives the tests below a suite name of their own.
class LocaleFrontTest : public LocaleTest {};

TEST_F(LocaleFrontTest, SetLocaleFallsBackAndSavesTheSafeCode) {
    struct Case {
        std::string csv;
        std::string requested;
        std::string current;
        std::string logText;
        LogLevel level;
    };
    // The order of choice is the requested code, then English, then the table's first language,
    // then an empty code. Falling back to English is an ordinary log line, but a table without
    // English is an error. The code saved is the one really used, so asking for "de" can save
    // "en".
    const std::vector<Case> cases = {
        {"key;en;ru\nHello;Hello;Привет\n", "ru", "ru", "LocalizationLocale:ru SetLocale:ru", LogLevel::Log},
        {"key;en;ru\nHello;Hello;Привет\n", "de", "en", "Locale de not found. Use EN", LogLevel::Log},
        {"key;ru;fr\nHello;Привет;Salut\n", "de", "ru", "Locale de not found. Use ru", LogLevel::Error},
        {"key\nHello\n", "de", "", "Locale de not found. Storage is empty", LogLevel::Error},
    };
    for (const Case& c : cases) {
        // Built directly, without Init, and before the capture starts, so the log holds what
        // SetLocale writes.
        Locale locale(LocaleCsvParser::ParseLocaleData(c.csv));
        ScopedLogCapture log;
        locale.SetLocale(c.requested, true);
        EXPECT_EQ(locale.GetCurrentLocale(), c.current) << c.requested;
        EXPECT_EQ(SavedLocale(), c.current) << c.requested;
        EXPECT_TRUE(log.Contains(c.logText, c.level)) << c.logText;
    }
}

TEST_F(LocaleFrontTest, SetLocaleWithoutSavingKeepsThePreviousChoice) {
    Locale& locale = InitTable(kTable, "de");
    // With false the shown language changes, but the "de" that InitTable saved stays in the
    // preferences.
    locale.SetLocale("ru", false);
    EXPECT_EQ(locale.GetLocale("Hello"), "Привет");
    EXPECT_EQ(SavedLocale(), "de");
}

TEST_F(LocaleFrontTest, SetLocaleLogsTheWholeChoice) {
    Locale& locale = InitTable(kTable, "en");
    ScopedLogCapture log;
    // The logged SavedLocale is still "en" although this call saves "ru", so the line reports the
    // saved value from before the change.
    locale.SetLocale("ru", true);
    EXPECT_TRUE(
        log.Contains("LOCALISATION: LocalizationLocale:ru SetLocale:ru SavedLocale:en "
                     "SystemLanguage:English NativeLangCode:en_US"));
}

TEST_F(LocaleFrontTest, SavedChoiceTheTableLacksBecomesEnglishAndIsSaved) {
    // Must come before Init, which reads the saved code to choose the start language.
    preferences.SetString("currentLocale", "de");
    Locale::Init(LocaleCsvParser::ParseLocaleData("key;en;ru\nHello;Hello;Привет\n"));
    EXPECT_EQ(Locale::Instance()->GetCurrentLocale(), "en");
    EXPECT_EQ(SavedLocale(), "en");
}

TEST_F(LocaleFrontTest, StartLanguageComesFromTheSavedChoiceThenTheDevice) {
    struct Case {
        std::string saved;
        std::string device;
        std::string expected;
    };
    // A saved code wins over the device; an empty one counts as no choice. Chinese and Portuguese
    // depend on the country: CN gives "zh-smp", TW "zh-trd", BR "pt-br" and PT "pt", while AO ends
    // in English. A bare "zh" or "ms" has no country and ends in English too. No table is loaded
    // here, so the result does not depend on one.
    const std::vector<Case> cases = {
        {"ru", "de_DE.UTF-8", "ru"},   {"", "de_DE.UTF-8", "de"},
        {"", "ar_EG", "ar"},           {"", "nb_NO.UTF-8", "no"},
        {"", "uk_UA", "uk"},           {"", "zh_CN.UTF-8", "zh-smp"},
        {"", "zh_TW.UTF-8", "zh-trd"}, {"", "zh", "en"},
        {"", "pt_BR.UTF-8", "pt-br"},  {"", "pt_PT.UTF-8", "pt"},
        {"", "pt_AO.UTF-8", "en"},     {"", "ms_MY.UTF-8", "ms"},
        {"", "ms_SG", "ms"},           {"", "ms", "en"},
        {"", "pl_PL.UTF-8", "en"},     {"", "C", "en"},
    };
    for (const Case& c : cases) {
        preferences.SetString("currentLocale", c.saved);
        SetDeviceLocale(c.device);
        EXPECT_EQ(Locale::GetSystemLocale(), c.expected) << c.device << " saved " << c.saved;
    }
}

TEST_F(LocaleFrontTest, NativeLangCodeIsLanguageAndCountry) {
    SetDeviceLocale("pt_BR.UTF-8");
    EXPECT_EQ(Locale::NativeLangCode(), "pt_BR");
    // Without a country the underscore stays at the end.
    SetDeviceLocale("pt");
    EXPECT_EQ(Locale::NativeLangCode(), "pt_");
    // This locale yields the literal word "null", not an empty string.
    SetDeviceLocale("C");
    EXPECT_EQ(Locale::NativeLangCode(), "null");
}

TEST_F(LocaleFrontTest, TextsWithArgumentsExpandMacrosThenPlaceholders) {
    Locale& locale = InitTable(kTable, "en");
    // The macro is resolved first, giving "apple: {0}", and then the placeholder, giving "apple:
    // 1".
    EXPECT_EQ(locale.GetLocale("Apples", {1}), "apple: 1");
    EXPECT_EQ(locale.GetLocale("Apples", {7}), "apples: 7");
    locale.SetLocale("ru", true);
    EXPECT_EQ(locale.GetLocale("Apples", {22}), "яблока: 22");
    // 11 takes the third Russian form although it ends in 1, while 22 above takes the second.
    EXPECT_EQ(locale.GetLocale("Apples", {11}), "яблок: 11");
    EXPECT_EQ(locale.GetLocale("NotInTable", {3}), "NotInTable");
}

// A missing text shows its key and is logged once with it per language, so the table can be
// completed without the log filling up; asking HasText logs nothing.
TEST_F(LocaleFrontTest, AMissingTextShowsItsKeyAndIsLoggedOncePerLanguage) {
    Locale& locale = InitTable(kTable, "en");
    ScopedLogCapture log;
    EXPECT_FALSE(locale.Storage().HasText("NotInTable"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0U);
    // Six lookups through both overloads share a single warning.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(locale.GetLocale("NotInTable"), "NotInTable");
        EXPECT_EQ(locale.GetLocale("NotInTable", {1}), "NotInTable");
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 1U);
    EXPECT_TRUE(log.Contains("NotInTable", LogLevel::Warning));

    // The capture keeps counting across the switch: one English warning, then one each for
    // OnlyEnglish and NotInTable in Russian, three in all. NotInTable is reported again because
    // the language differs.
    locale.SetLocale("ru", false);
    EXPECT_FALSE(locale.Storage().HasText("OnlyEnglish"));
    EXPECT_EQ(locale.GetLocale("OnlyEnglish"), "OnlyEnglish");  // a row without this language's text
    EXPECT_EQ(locale.GetLocale("OnlyEnglish"), "OnlyEnglish");
    EXPECT_EQ(locale.GetLocale("NotInTable"), "NotInTable");
    EXPECT_EQ(log.Count(LogLevel::Warning), 3U);
    EXPECT_TRUE(log.Contains("\"ru\" text for \"OnlyEnglish\"", LogLevel::Warning));
    EXPECT_TRUE(locale.Storage().HasText("Hello"));
}

TEST_F(LocaleFrontTest, BrokenTemplatesAreShownWithoutTheirPlaceholdersWithAnError) {
    Locale& locale = InitTable(kTable, "en");
    struct Case {
        std::string key;
        std::string shown;
    };
    // Templates that cannot be parsed or expanded are shown as they stand. Missing is well formed,
    // but its {1} has no argument, so that placeholder becomes empty text.
    const std::vector<Case> cases = {
        {"Brace", "Broken {0"},          {"Stray", "Stray } here"}, {"Unclosed", "Unclosed %%count,0,a,b"},
        {"BadIndex", "%%count,4,a,b%%"}, {"Missing", ""},
    };
    for (const Case& c : cases) {
        ScopedLogCapture log;
        EXPECT_EQ(locale.GetLocale(c.key, {1}), c.shown) << c.key;
        EXPECT_GE(log.Count(LogLevel::Error), 1U) << c.key;
    }
}

TEST_F(LocaleFrontTest, SecondInitKeepsTheListenersOfTheFirstTable) {
    InitTable(kTable, "en");
    int calls = 0;
    std::string seen;
    // The listener asks for the instance when it is called, so it reads whichever table is current
    // at that moment.
    Locale::Instance()->OnChangeLocale.Add([&] {
        ++calls;
        seen = Locale::Instance()->GetLocale("Hello");
    });

    Locale::Init(LocaleCsvParser::ParseLocaleData("key;en;ru\nHello;Hello again;Снова привет\n"));
    EXPECT_EQ(calls, 1);  // told once, so it can read the new table
    EXPECT_EQ(seen, "Hello again");

    // A count of two shows that the listener survived the second Init and was not registered
    // twice.
    Locale::Instance()->SetLocale("ru", true);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(seen, "Снова привет");
}

TEST_F(LocaleFrontTest, TableTextWithoutLanguagesLeavesTheCurrentTable) {
    InitTable(kTable, "ru");
    Locale* before = Locale::Instance();
    ScopedLogCapture log;
    // A table with one column has keys but no language. The call returns false, and the instance,
    // its texts and the current Russian all stay.
    EXPECT_FALSE(Locale::InitFromCsv("just one column\nrow\n"));
    EXPECT_EQ(Locale::Instance(), before);
    EXPECT_EQ(Locale::Instance()->GetLocale("Hello"), "Привет");
    EXPECT_TRUE(log.Contains("no language column", LogLevel::Error));
    // The new table lacks the saved "ru", so English is used and the text is "Hi".
    EXPECT_TRUE(Locale::InitFromCsv("key;en\nHello;Hi\n"));
    EXPECT_EQ(Locale::Instance()->GetLocale("Hello"), "Hi");
}

}  // namespace
}  // namespace tobrins::common
