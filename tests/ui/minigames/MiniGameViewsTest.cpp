/*
 * Drives the storage mini-game's views frame by frame and checks what they show and how their
 * animation tasks end. Each test builds one visualisation from its template and works on its
 * jettons strip or on a crate copied from its element view. Animations advance only when the
 * driver runs frames, so a test can stop in the middle of one to cancel it, ask for it again or
 * destroy its owner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MiniGameViewsFixture.h"
#include "platform/device/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Transform.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/TaskStatus.h"
#include "platform/ui/UiAnimation.h"
#include "ui/window/minigames/MiniGameJettonsSection.h"
#include "ui/window/minigames/storage/RandomIdleAnimationData.h"
#include "ui/window/minigames/storage/SpriteRandomizer.h"
#include "ui/window/minigames/storage/StorageFieldElementView.h"
#include "ui/window/minigames/storage/StorageMiniGameExplosionView.h"
#include "ui/window/minigames/storage/StorageMiniGameVisualisation.h"

namespace tobrins::ui::window::minigames {
namespace {

using platform::task::TaskStatus;
using storage::StorageFieldElementView;

class MiniGameViews : public testsupport::MiniGameViewsTest {
protected:
    // The setup runs in the constructor, so every test body starts with a driver and an empty
    // frame.
    MiniGameViews() { Start({720, 1280}); }

    // Every call adds another visualisation to the frame. Call it once per test and keep the
    // reference, because the text lookups find objects by their path of names.
    storage::StorageMiniGameVisualisation& Visualisation() {
        platform::engine::GameObject* root =
            templates_.Instantiate(storage::StorageMiniGameVisualisation::TemplateKey, *frame_);
        return *root->GetComponent<storage::StorageMiniGameVisualisation>();
    }

    // Copies the visualisation's element view into its elements root, so the crate lives in the
    // scene beside what the template put there.
    StorageFieldElementView& Crate(storage::StorageMiniGameVisualisation& visualisation) {
        return *platform::engine::Instantiate(*visualisation.ElementView(),
                                              *visualisation.ElementsRoot()->Owner());
    }

    // An object under a hidden parent counts as not shown, and so does a missing one. A wrong path
    // would thus satisfy an expected false, but each path in the strip test is expected to be
    // shown in at least one row.
    static bool Shown(const platform::engine::GameObject* object) {
        return object != nullptr && object->ActiveInHierarchy();
    }
};

// The strip shows exactly the parts its state asks for.
TEST_F(MiniGameViews, TheJettonsStripShowsThePartsOfEachState) {
    MiniGameJettonsSection& section = *Visualisation().Section();
    struct Case {
        const char* name;
        MiniGameJettonsSection::ViewData data;
        bool free, ads, adNotLoaded, notReady, remaining, timer;
    };
    // The rows pin down which input matters. The third and fourth differ only in the last flag,
    // and that alone swaps the not-loaded button for the ads button. In the first row the free
    // reward hides every other part, although ad rewards are in stock.
    const Case cases[] = {
        {"a free reward", {true, true, 3, 5, 3, true, false}, true, false, false, false, false, false},
        {"full ad stock, ad loaded",
         {false, true, 3, 2, 3, true, false},
         false,
         true,
         false,
         false,
         true,
         false},
        {"ad stock drawn from, no ad",
         {false, true, 2, 2, 3, false, false},
         false,
         false,
         true,
         false,
         true,
         true},
        {"no ad but no-ads", {false, true, 2, 2, 3, false, true}, false, true, false, false, true, true},
        {"nothing left", {false, false, 0, 2, 3, true, false}, false, false, false, true, true, true},
    };
    // One section goes through all the rows, so SetValue also has to hide what the row before
    // showed: the second row fails if the free button stays on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        section.SetValue(c.data);
        platform::engine::GameObject& root = section.Owner();
        EXPECT_EQ(Shown(root.FindChild("Buttons/FreeButton")), c.free);
        EXPECT_EQ(Shown(root.FindChild("Buttons/AdsButton")), c.ads);
        EXPECT_EQ(Shown(root.FindChild("Buttons/AdNotLoadedButton")), c.adNotLoaded);
        EXPECT_EQ(Shown(root.FindChild("Buttons/NotReadyButton")), c.notReady);
        EXPECT_EQ(Shown(root.FindChild("RemainingAdRewards")), c.remaining);
        EXPECT_EQ(Shown(root.FindChild("TimeUntilNextReward")), c.timer);
    }
    // The block is checked in both directions, so a flag that could be set but not lifted would
    // fail.
    section.SetNeedsInputBlock(true);
    EXPECT_TRUE(section.IsInputBlocked());
    section.SetNeedsInputBlock(false);
    EXPECT_FALSE(section.IsInputBlocked());
}

// The counter counts to its end; a cancelled count stops where it was; a not-enough label goes
// after its two seconds.
TEST_F(MiniGameViews, TheCounterCountsAndTheNotEnoughLabelGoes) {
    MiniGameJettonsSection& section = *Visualisation().Section();
    driver_->RunFrames(1);
    // The arguments are the starting value and the change, not the target: 10 and -3 end at 7.
    platform::task::Task<> counting = section.AnimateJettonCounter(10, -3, {});
    driver_->RunFrames(60);
    EXPECT_EQ(counting.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(driver_->TextOf("Canvas/Frame/StorageMiniGameVisualisation/JettonsSection/Counter/Text"),
              std::string("7"));

    platform::task::CancellationTokenSource stop;
    // Left alone, this count would end at 7 + 100 = 107. Three frames only get it started.
    platform::task::Task<> stopped = section.AnimateJettonCounter(7, 100, stop.Token());
    driver_->RunFrames(3);
    stop.Cancel();
    // The first count finished within 60 frames, so a count that ignored the cancel would have
    // reached 107 by now. The task has to be completed, but its status is left open.
    driver_->RunFrames(60);
    EXPECT_TRUE(stopped.IsCompleted());
    EXPECT_NE(driver_->TextOf("Canvas/Frame/StorageMiniGameVisualisation/JettonsSection/Counter/Text"),
              std::string("107"));

    platform::engine::GameObject& root = section.Owner();
    // Counts the live labels among the strip's direct children. Inactive ones and those already
    // destroyed are left out, so neither a hidden pattern nor a label on its way out is counted.
    const auto labels = [&root] {
        int shown = 0;
        for (platform::engine::GameObject* child : root.Children()) {
            shown +=
                child->Name() == "NotEnoughJettons" && child->ActiveSelf() && !child->IsDestroyed() ? 1 : 0;
        }
        return shown;
    };
    // Two calls in a row must give two labels side by side; the second neither replaces nor
    // restarts the first.
    section.ShowNotEnoughJettonsLabel();
    section.ShowNotEnoughJettonsLabel();
    driver_->RunFrames(2);
    EXPECT_EQ(labels(), 2);
    // The run has to outlast the labels' two seconds, so shorten it only together with them.
    driver_->RunFrames(150);
    EXPECT_EQ(labels(), 0);
}

// A blast asked for while one runs plays no second one; both calls end with the first, and the
// blast is hidden again.
TEST_F(MiniGameViews, ACrateBlastsOnceAtATime) {
    StorageFieldElementView& crate = Crate(Visualisation());
    driver_->RunFrames(1);
    // The task is kept without waiting, and two frames later the blast is still under way when the
    // second call comes.
    platform::task::Task<> first = crate.PlayExplosionAnimation();
    driver_->RunFrames(2);
    platform::task::Task<> second = crate.PlayExplosionAnimation();
    auto* explosion =
        crate.Owner().FindChild("Explosion")->GetComponent<storage::StorageMiniGameExplosionView>();
    EXPECT_TRUE(explosion->IsPlaying());
    driver_->RunFrames(40);
    // The second call must succeed, not be cancelled or left pending, so a caller that waits for
    // it goes on once the running blast ends.
    EXPECT_EQ(first.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(second.Status(), TaskStatus::Succeeded);
    EXPECT_FALSE(explosion->IsPlaying());
    EXPECT_FALSE(crate.Owner().FindChild("Explosion")->ActiveSelf());
}

// A twitch never cuts another clip; a crate destroyed while it breaks ends the wait cancelled.
TEST_F(MiniGameViews, ATwitchWaitsForOtherClipsAndADestroyedCrateEndsItsWait) {
    StorageFieldElementView& crate = Crate(Visualisation());
    driver_->RunFrames(1);
    platform::task::Task<> breaking = crate.PlayBreakAnimation();
    // The twitch is asked for in the middle of the break, and the current clip must still be the
    // shatter clip.
    crate.PlayStoneBreakableAnimation();
    EXPECT_EQ(crate.Animation()->CurrentClip(), StorageFieldElementView::ShatterClip);
    driver_->RunFrames(40);
    EXPECT_EQ(breaking.Status(), TaskStatus::Succeeded);
    // With the break over, the same call does play, which shows that the refusal above came from
    // the running clip and not from the crate's state.
    crate.PlayStoneBreakableAnimation();
    EXPECT_EQ(crate.Animation()->CurrentClip(), StorageFieldElementView::StoneIdleClip);

    // These frames let the twitch run out, so the second break starts on an idle crate.
    driver_->RunFrames(40);
    platform::task::Task<> broken = crate.PlayBreakAnimation();
    driver_->RunFrames(2);
    // The crate goes two frames into its break. The frames that follow let the pending wait notice
    // it; it must end as cancelled, since a task that never ended would hold up whoever awaits it.
    platform::engine::Destroy(crate.Owner());
    driver_->RunFrames(2);
    EXPECT_EQ(broken.Status(), TaskStatus::Canceled);
}

// Covers two helpers that draw from a random source: the timer between idle animations, and the
// crate's choice of sprite and mirroring.
TEST_F(MiniGameViews, TheIdleTimerDrawsWithinItsBoundsAndTheRandomizerPicksALook) {
    // The fixed seed gives the same draws on every run, so the checks over many draws cannot fail
    // by chance.
    platform::device::RandomSource random(7);
    storage::RandomIdleAnimationData idle;
    // Equal bounds leave a single possible interval, which can be compared exactly; only after
    // that is the range opened to 2 to 5.
    idle.MinInterval = 2.0f;
    idle.MaxInterval = 2.0f;
    idle.Reset(random);
    EXPECT_FLOAT_EQ(idle.Interval(), 2.0f);
    idle.MaxInterval = 5.0f;
    for (int draw = 0; draw < 50; ++draw) {
        // Each Reset both draws an interval and rearms the timer, so it must not count as fired
        // right afterwards.
        idle.Reset(random);
        EXPECT_GE(idle.Interval(), 2.0f);
        EXPECT_LE(idle.Interval(), 5.0f);
        EXPECT_FALSE(idle.IsTimerFired());
    }
    // Taking off the whole interval at once brings the remaining time to exactly zero, and zero
    // already counts as fired.
    idle.SubtractRemainingTime(idle.Interval());
    EXPECT_TRUE(idle.IsTimerFired());

    StorageFieldElementView& crate = Crate(Visualisation());
    storage::SpriteRandomizer& randomizer = *crate.SpriteRandomizer();
    bool mirrored = false;
    bool straight = false;
    // Twenty draws have to produce both a mirrored and a straight look, while every chosen sprite
    // must come from the randomizer's own list.
    for (int draw = 0; draw < 20; ++draw) {
        randomizer.Randomize(random);
        EXPECT_NE(std::find(randomizer.Sprites().begin(), randomizer.Sprites().end(), randomizer.Chosen()),
                  randomizer.Sprites().end());
        // Mirroring is a scale of -1 on x and the straight look is 1, so exact comparison works
        // here.
        const float x = randomizer.GetTransform().localScale.x;
        mirrored = mirrored || x == -1.0f;
        straight = straight || x == 1.0f;
    }
    EXPECT_TRUE(mirrored && straight);
    // Stop has to undo the mirroring whichever way the last draw left it.
    randomizer.Stop();
    EXPECT_FLOAT_EQ(randomizer.GetTransform().localScale.x, 1.0f);
}

}  // namespace
}  // namespace tobrins::ui::window::minigames
