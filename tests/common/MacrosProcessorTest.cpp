/*
 * Expands macros of the form %%name,arguments%% and checks the text each processor yields. Plural
 * choice depends on the current language, so the tests set one before expanding. Failures come in
 * two kinds that differ in what the player sees: some macros are replaced by nothing, others leave
 * the whole text untouched, and both log an error.
 */
#include "common/MacrosProcessor.h"

#include <gtest/gtest.h>

#include "LocaleTestSupport.h"
#include "common/CountProcessor.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::common {
namespace {

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

class MacrosProcessorTest : public testsupport::LocaleTest {
protected:
    // The table has language columns but no rows, which is enough because the macros come from the
    // test. A code it lacks, such as "de", falls back to English.
    void SetLanguage(std::string_view code) { InitTable("key;en;ru\n", code); }
    static std::string Expand(std::string_view text, const LocaleArguments& values) {
        return MacrosProcessor::PreprocessString(text, values);
    }
};

TEST_F(MacrosProcessorTest, CountPicksThePluralForm) {
    struct Case {
        std::string code;
        std::int32_t n;
        std::string expected;
    };
    // In Russian 1, 21 and 1001 take the first form, 3 and 22 the second, and the rest the third.
    // The teens are an exception to the last digit: 112 ends in 2, but its 12 puts it in the third
    // form. -1 also takes the third.
    const std::vector<Case> cases = {
        {"en", 1, "apple"}, {"en", 0, "apples"}, {"en", 21, "apples"}, {"de", 1, "apple"}, {"ru", 1, "f0"},
        {"ru", 3, "f1"},    {"ru", 5, "f2"},     {"ru", 11, "f2"},     {"ru", 21, "f0"},   {"ru", 22, "f1"},
        {"ru", 112, "f2"},  {"ru", 0, "f2"},     {"ru", 14, "f2"},     {"ru", -1, "f2"},   {"ru", 1001, "f0"},
    };
    for (const Case& c : cases) {
        SetLanguage(c.code);
        const std::string text = c.code == "ru" ? "%%count,0,f0,f1,f2%%" : "%%count,0,apple,apples%%";
        EXPECT_EQ(Expand(text, {c.n}), c.expected) << c.code << " " << c.n;
    }
}

TEST_F(MacrosProcessorTest, ProcessorsExpandEveryMacro) {
    SetLanguage("en");
    struct Case {
        std::string text;
        LocaleArguments values;
        std::string expected;
    };
    // The sign macro puts its own prefix before the absolute value and adds none to zero. In fs
    // the first index names the value shown and the second the value that picks the unit: 3670016
    // / 1048576 gives "3.5 MB", while 1536 with a second value of 100 stays in bytes.
    const std::vector<Case> cases = {
        {"%%sign,0,+,-%%", {5.0F}, "+5"},
        {"%%sign,0,+,-%%", {-2.5F}, "-2.5"},
        {"%%sign,0,+,-%%", {0.0F}, "0"},
        {"%%sign,0,up ,down %%", {0.25F}, "up 0.25"},
        {"%%fs,0,1,{0} B,{0} KB,{0:F1} MB%%", {512, 512}, "512 B"},
        {"%%fs,0,1,{0} B,{0} KB,{0:F1} MB%%", {2048, 2048}, "2 KB"},
        {"%%fs,0,1,{0} B,{0} KB,{0:F1} MB%%", {3670016, 3670016}, "3.5 MB"},
        {"%%fs,0,1,{0} B,{0} KB,{0:F1} MB%%", {1536, 100}, "1536 B"},  // the unit follows the second value
        {"Hi%%emoji,smile%%!", {}, "Hi!"},
        {"%%count,0,a,b%% and %%count,0,a,b%% of %%count,1,a,b%%", {2, 1}, "b and b of a"},
        {"%%count,0,a,b%%", {"1"}, "a"},  // a number written as text counts as well
        {"no macros", {}, "no macros"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Expand(c.text, c.values), c.expected) << c.text;
    }
}

TEST_F(MacrosProcessorTest, RefusedMacrosGiveEmptyTextWithTheirError) {
    SetLanguage("en");
    struct Case {
        std::string text;
        LocaleArguments values;
        std::string log;
    };
    // The brackets show that the macro alone disappears and the text around it stays. A number
    // argument that is not numeric is refused, as is a count value such as 2.5 that is no integer.
    const std::vector<Case> cases = {
        {"[%%nope,0%%]", {1}, "Cannot find nope locale processor"},
        {"[%%count,x,a,b%%]", {1}, "Cannot parse param num for CountProcessor"},
        {"[%%sign,x,+,-%%]", {1}, "Cannot parse param num for ValueDiffProcessor"},
        {"[%%fs,0,y,a,b,c%%]", {1}, "Cannot parse param num for FilesizeProcessor"},
        {"[%%count,0,a,b%%]", {"many"}, "Cannot convert 0 param to int for CountProcessor"},
        {"[%%count,0,a,b%%]", {2.5}, "Cannot convert 0 param to int for CountProcessor"},
    };
    for (const Case& c : cases) {
        ScopedLogCapture log;
        EXPECT_EQ(Expand(c.text, c.values), "[]") << c.text;
        EXPECT_TRUE(log.Contains(c.log, LogLevel::Error)) << c.text;
    }
}

TEST_F(MacrosProcessorTest, MacrosThatCannotBeExpandedLeaveTheTextAsItIs) {
    SetLanguage("ru");
    struct Case {
        std::string text;
        LocaleArguments values;
    };
    // Unlike the refused macros above, these keep their markup. The plural row depends on the
    // language: 5 needs a third Russian form, and the macro offers two.
    const std::vector<Case> cases = {
        {"Left %%count,0,a,b", {1}},                // never closed
        {"Left %%count,0,a,b%%", {}},               // no value at the index
        {"%%count,3,a,b,c%%", {1, 2}},              // index past the values
        {"%%count,0,a,b%%", {5}},                   // Russian needs the third form
        {"%%count%%", {5}},                         // no index at all
        {"%%sign,0,+%%", {-1}},                     // no prefix for negatives
        {"%%sign,0,+,-%%", {"text"}},               // not a number
        {"%%sign,0,+,-%%", {5}},                    // an integer is no 32-bit float
        {"%%sign,0,+,-%%", {0.25}},                 // nor is a double
        {"%%fs,0,1,{0} B,{0} KB%%", {5, 2000000}},  // no megabyte format
        {"%%fs,0,1,{0 B,x,y%%", {5, 5}},            // a broken format
        {"%%fs,0,1,a,b,c%%", {"big", 5}},           // not an integer
    };
    for (const Case& c : cases) {
        ScopedLogCapture log;
        EXPECT_EQ(Expand(c.text, c.values), c.text);
        // At least one error is required without fixing its wording, since the causes differ from
        // row to row.
        EXPECT_GE(log.Count(LogLevel::Error), 1U) << c.text;
    }
}

TEST_F(MacrosProcessorTest, ProcessorsAreRegisteredInOrder) {
    // The comparison is sensitive to order, so adding or moving a processor has to be matched
    // here.
    EXPECT_EQ(MacrosProcessor::Instance().GetMacrosesNames(),
              (std::vector<std::string>{"count", "sign", "fs", "emoji"}));
}

}  // namespace
}  // namespace tobrins::common
