/*
 * Runs the debug overlay frame by frame on the UI fixture, then reads back its label text, rates
 * and buttons. Overlay() builds the overlay on a persistent scene object and gives it the address
 * of console_, so a press of the cheats button can be seen on the fixture's own console. The last
 * test needs no scene and exercises the console's action registry by itself.
 */
#include "ui/debug/FpsCounterAndInfo.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/debug/DebugConsoleContainer.h"

namespace tobrins::ui::debug {
namespace {

class FpsCounterAndInfoTest : public testsupport::UiFrameworkTest {
protected:
    FpsCounterAndInfo& Overlay() {
        return FpsCounterAndInfo::Build(scenes_->PersistentScene().CreateGameObject("FpsCounterAndInfo"),
                                        &console_);
    }
    DebugConsoleContainer console_;
};

TEST_F(FpsCounterAndInfoTest, TheLabelShowsTheRatesTheBuildAndOnlyTheWarningsThatHold) {
    FpsCounterAndInfo& overlay = Overlay();
    overlay.CodeVersion = "1.2.3";
    overlay.MainBalance = "1.0";
    overlay.EventBalance = "1.1";
    // No frame has run yet, so both rates are zero: the current rate keeps one decimal and the
    // average none.
    const std::string plain = "fps: 0.0\navg: 0\nbuild 1.2.3\nbalance:\nmain: 1.0\nevent: 1.1\n";
    EXPECT_EQ(overlay.LabelText(), plain);
    overlay.IsFastForwardCheatActive = true;
    overlay.InternetOk = false;
    overlay.Info = "extra";
    // The warnings follow the balance block in a fixed order, and Info closes the text without a
    // line break of its own.
    EXPECT_EQ(overlay.LabelText(), plain + "Fast Forward!\nNo Internet\nextra");
}

TEST_F(FpsCounterAndInfoTest, TheAverageIsAWholeNumberRefreshedEveryElevenFrames) {
    FpsCounterAndInfo& overlay = Overlay();
    // Ten frames fill the current rate but leave the average at its initial zero; the eleventh
    // frame computes it.
    RunFrames(10);
    EXPECT_EQ(overlay.AverageFps(), 0.0f);
    EXPECT_GT(overlay.CurrentFps(), 0.0f);
    RunFrames(1);
    EXPECT_GT(overlay.AverageFps(), 0.0f);
    // The cast to long drops a fraction, so the two sides are equal only if the average is whole.
    EXPECT_EQ(overlay.AverageFps(), static_cast<float>(static_cast<long>(overlay.AverageFps())));
    // The label follows a quarter of a second later.
    RunFrames(30);
    EXPECT_NE(overlay.Label()->GetText().find("avg: "), std::string::npos);

    // Thirty frames were enough for a refresh above, so an unchanged label after thirty more shows
    // that disposal stopped the updates, even with a changed CodeVersion.
    overlay.Dispose();
    const std::string frozen = overlay.Label()->GetText();
    overlay.CodeVersion = "changed";
    RunFrames(30);
    EXPECT_EQ(overlay.Label()->GetText(), frozen);
}

TEST_F(FpsCounterAndInfoTest, TheLanguageButtonsAreMadeOnceAndThenOnlyShownOrHidden) {
    FpsCounterAndInfo& overlay = Overlay();
    platform::engine::GameObject& root = *overlay.LanguageRoot();
    EXPECT_FALSE(root.ActiveSelf());
    // This one child is the template. The count is 1 after the press as well, so the name check
    // below is what tells the locale button from it.
    ASSERT_EQ(root.Children().size(), 1u);

    overlay.LocaleButton()->Press();
    EXPECT_TRUE(root.ActiveSelf());
    ASSERT_EQ(root.Children().size(), 1u) << "one button for the one locale of the table, the template gone";
    EXPECT_EQ(root.Children().front()->Name(), "en");
    overlay.LocaleButton()->Press();
    EXPECT_FALSE(root.ActiveSelf());
    overlay.LocaleButton()->Press();
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(root.Children().size(), 1u);

    EXPECT_FALSE(console_.IsShown());
    overlay.CheatsButton()->Press();
    EXPECT_TRUE(console_.IsShown());
}

TEST(DebugConsoleContainerTest, KeepsTheActionsOfEachOwner) {
    DebugConsoleContainer console;
    int runs = 0;
    const int owner = 0;
    // The owner is identified by its address; the value of the int plays no part.
    console.RegisterAction("a", &owner, [&runs] { ++runs; });
    console.RegisterAction("b", [&runs] { runs += 10; });
    EXPECT_TRUE(console.Run("a"));
    EXPECT_TRUE(console.Run("b"));
    console.UnregisterAllActions(&owner);
    EXPECT_FALSE(console.Run("a"));
    console.UnregisterAction("b");
    EXPECT_FALSE(console.Run("b"));
    // One run of "a" adds 1 and one run of "b" adds 10; the refused runs after removal add
    // nothing.
    EXPECT_EQ(runs, 11);
    console.SetConsoleEnabled(false);
    console.Show();
    EXPECT_FALSE(console.IsShown());
}

}  // namespace
}  // namespace tobrins::ui::debug
