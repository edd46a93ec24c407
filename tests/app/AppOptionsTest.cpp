/*
 * Checks how command line arguments and the kind of build become start options. The overlay rule
 * is tested first as a plain function of two flags, then through ParseCommandLine, which takes the
 * arguments as main would, program name first. Parsing yields an optional, so each test asserts
 * that it holds options before reading a field.
 */
#include "app/AppOptions.h"

#include <vector>

#include <gtest/gtest.h>

namespace tobrins::app {
namespace {

TEST(DebugOverlaysTest, ADevelopmentBuildOrTheSwitchShowsThemAndNothingElseDoes) {
    struct Case {
        bool commandLineSwitch;
        bool developmentBuild;
        bool shown;
    };
    for (const Case& test : std::vector<Case>{
             {false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}}) {
        EXPECT_EQ(DebugOverlaysShown(test.commandLineSwitch, test.developmentBuild), test.shown)
            << "switch " << test.commandLineSwitch << ", development build " << test.developmentBuild;
    }
}

TEST(DebugOverlaysTest, TheCommandLineSwitchTurnsThemOnInThisBuild) {
    struct Case {
        std::vector<const char*> arguments;
        bool shown;
    };
    // In a development build the overlays show without a switch, so the rows that pass none expect
    // whatever this build gives. The rows with a switch expect true in both kinds of build.
    const bool always = IsDevelopmentBuild();
    for (const Case& test : std::vector<Case>{{{"tobrins"}, always},
                                              {{"tobrins", "--headless"}, always},
                                              {{"tobrins", "--debug-overlays"}, true},
                                              {{"tobrins", "--fps-overlay", "--headless"}, true}}) {
        const ParsedCommandLine parsed =
            ParseCommandLine(static_cast<int>(test.arguments.size()), test.arguments.data());
        // The assertion ends the test here, since reading a field through an empty optional is
        // undefined.
        ASSERT_TRUE(parsed.options.has_value()) << test.arguments.back();
        EXPECT_EQ(parsed.options->debugOverlays, test.shown) << test.arguments.back();
    }
}

TEST(AppOptionsTest, TheInterfaceDumpGoesWhereTheCommandLineSaysAndNowhereWithoutIt) {
    // The dump path stands between other arguments, so the parser must take exactly one value for
    // it and still read the screenshot path after it.
    const std::vector<const char*> with{"tobrins",     "--headless",   "--ui-dump",
                                        "out/ui.json", "--screenshot", "s.png"};
    const ParsedCommandLine parsed = ParseCommandLine(static_cast<int>(with.size()), with.data());
    ASSERT_TRUE(parsed.options.has_value());
    EXPECT_EQ(parsed.options->uiDump, "out/ui.json");
    EXPECT_EQ(parsed.options->screenshot, "s.png");

    const std::vector<const char*> without{"tobrins", "--headless"};
    const ParsedCommandLine plain = ParseCommandLine(static_cast<int>(without.size()), without.data());
    ASSERT_TRUE(plain.options.has_value());
    EXPECT_TRUE(plain.options->uiDump.empty());
}

}  // namespace
}  // namespace tobrins::app
