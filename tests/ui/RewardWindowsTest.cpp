/*
 * Drives the reward windows and the item summary through button presses and simulated frames, and
 * checks what is visible, where the items end up, which audio calls are made and when the task
 * returned by Show completes. The fixture puts a recording object in place of the audio system,
 * and both sides spell a call the same way, so expectations are compared as strings. The recorded
 * list is cleared between phases of a show so that a comparison covers one phase only. Items
 * belong to the scene and reach the windows as weak handles. The Press helper plays animations on
 * after a tap, so a test that needs an item still in flight presses the button itself.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/MusicType.h"
#include "common/SoundType.h"
#include "common/UILocale.h"
#include "config/ChestConfig.h"
#include "field/view/AudioSystem.h"
#include "field/view/IAudioController.h"
#include "field/view/IMusicController.h"
#include "field/view/ISoundController.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "ui/MetaViewsFixture.h"
#include "ui/common/PaginationControls.h"
#include "ui/window/chest/ChestRewardWindow.h"
#include "ui/window/rewards/BonusRewardSummaryView.h"
#include "ui/window/rewards/ItemQueueRewardWindow.h"

namespace tobrins::ui::window::rewards {
namespace {

using platform::engine::GameObject;
using tobrins::common::SoundType;
using ChestWindow = chest::ChestRewardWindow;

// The audio system as the reward windows see it, writing down every call.
class ScriptAudio final : public field::view::IAudioController,
                          public field::view::ISoundController,
                          public field::view::IMusicController {
public:
    // One object answers for sound and music alike, so calls of both kinds land in a single list
    // and their relative order can be checked.
    field::view::ISoundController& Sound() override { return *this; }
    field::view::IMusicController& Music() override { return *this; }
    void SetMuteAll(bool) override {}

    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    void Play(SoundType type) override { Note("play", type); }
    void Stop(SoundType type) override { Note("stop", type); }
    // Both overloads write down only the sound that starts. The sound being cut off in the first
    // one is dropped, so an expectation cannot tell the two apart.
    void StopAndPlay(SoundType, SoundType toPlay) override { Note("restart", toPlay); }
    void StopAndPlay(SoundType type) override { Note("restart", type); }
    void PlayLooped(SoundType type) override { Note("loop", type); }
    // Recorded so that tests can demand its absence: it would also cut sounds that a reward window
    // did not start.
    void ForceStopAll() override { calls.push_back("stop all"); }
    // The theme's clip alone can be reported missing, through hasTheme; any other sound is said to
    // have a clip.
    bool HasAudioClip(SoundType type) const override {
        return type != SoundType::RewardWindowTheme || hasTheme;
    }

    platform::reactive::Observable<bool> EnableStream() const override { return enabled_; }
    void Play(tobrins::common::MusicType) override {}
    void Stop() override {}
    void Pause() override { calls.push_back("pause music"); }
    void UnPause() override { calls.push_back("resume music"); }
    // The callback is dropped and never called, so a show that waited for a fade to end would not
    // get any further here.
    void FadeOut(double, std::function<void()>) override {}
    bool HasAudioClip(tobrins::common::MusicType) const override { return true; }

    // Counts exact matches of the whole entry, so the argument for a sound has to be built with
    // Call, while the music entries are plain words.
    int Count(const std::string& call) const {
        int count = 0;
        for (const std::string& made : calls) {
            count += made == call ? 1 : 0;
        }
        return count;
    }

    bool hasTheme = true;
    std::vector<std::string> calls;

private:
    // An entry is the word, a space and the enum's number, so a sound numbered 5 gives "play 5".
    // Call below builds the same text for the expectations; change the two together or no sound
    // entry will match.
    void Note(const char* what, SoundType type) {
        calls.push_back(std::string(what) + " " + std::to_string(static_cast<int>(type)));
    }
    platform::reactive::ReactiveProperty<bool> enabled_{true};
};

std::string Call(const char* what, SoundType type) {
    return std::string(what) + " " + std::to_string(static_cast<int>(type));
}

class RewardWindowsTest : public testsupport::MetaViewsTest {
protected:
    RewardWindowsTest() {
        // The remaining-items row is the placeholder alone, so the badge label reads as a bare
        // number such as "2".
        InitTable(
            "key;en\n"
            "ChestRewardWindow_Remaining;{0}\n"
            "ChestRewardWindow_MagicLevel;Magic {0}\n"
            "ChestRewardWindow_ChestBonus;Bonus {0}%\n"
            "ChestNameWooden;Wooden chest\n",
            "en");
        // The instance is a raw pointer held outside the fixture. The destructor clears it in its
        // body, which runs before audio_ is destroyed, so the pointer does not outlive its object.
        field::view::AudioSystem::SetInstance(&audio_);
    }
    ~RewardWindowsTest() override { field::view::AudioSystem::SetInstance(nullptr); }

    // Hidden items, as the reward view creator hands them over.
    std::vector<GameObject*> Items(int count, const char* prefix = "item") {
        // Names are the prefix plus the index, "item0", "item1" and so on; the paging test
        // compares them. The items start inactive, so finding one active later proves that the
        // window under test switched it on.
        std::vector<GameObject*> items;
        for (int index = 0; index < count; ++index) {
            GameObject& item = place_->CreateChild(prefix + std::to_string(index));
            item.SetActive(false);
            items.push_back(&item);
        }
        return items;
    }
    // Weak handles keep nothing alive: the scene decides how long an item lives, and a window may
    // find one already gone.
    static std::vector<std::weak_ptr<GameObject>> Handles(const std::vector<GameObject*>& items) {
        std::vector<std::weak_ptr<GameObject>> handles;
        for (GameObject* item : items) {
            handles.push_back(item->Weak());
        }
        return handles;
    }
    static ChestWindow::ViewData Chest(const std::vector<GameObject*>& base,
                                       const std::vector<GameObject*>& bonus = {}) {
        // The bonus is a fraction: 0.15 is expected on the label as "Bonus 15%", and level 4 as
        // "Magic 4". Without a second argument there are no bonus items.
        ChestWindow::ViewData data;
        data.ChestConfig.Id = "wooden_chest";
        data.BaseItems = Handles(base);
        data.BonusItems = Handles(bonus);
        data.MagicLevel = 4;
        data.ChestBonus = 0.15f;
        return data;
    }
    // A failed ASSERT leaves only this helper, not the calling test, which goes on with its next
    // line.
    void Press(platform::ui::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->Press());
        FinishAnimations();
    }
    // Compares x and y within 0.01 and ignores depth, so float rounding at the end of a move does
    // not matter.
    static bool Near(const GameObject& item, const GameObject* target) {
        const auto a = item.GetTransform().Position();
        const auto b = target->GetTransform().Position();
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
    }

    ScriptAudio audio_;
};

TEST_F(RewardWindowsTest, TheChestShowsItsNameMagicLevelAndBonusUntilTheOpeningTap) {
    ChestWindow& window = ChestWindow::Build(*place_);
    platform::task::Task<> shown = window.Show(Chest(Items(1)));
    FinishAnimations();
    EXPECT_EQ(window.ChestNameLabel()->LocalizedValue(), "Wooden chest");
    EXPECT_EQ(window.MagicLevelLabel()->LocalizedValue(), "Magic 4");
    EXPECT_EQ(window.ChestBonusLabel()->LocalizedValue(), "Bonus 15%");
    EXPECT_TRUE(window.ChestImage()->ActiveInHierarchy());
    EXPECT_FALSE(window.RemainingCardsBadge()->ActiveInHierarchy());
    // Neither summary shows anything of itself before its turn, its page controls included.
    for (const char* summary : {"SummaryView", "BonusView"}) {
        SCOPED_TRACE(summary);
        const GameObject* pages = window.Owner().FindChild(std::string(summary) + "/PaginationPanel");
        ASSERT_NE(pages, nullptr);
        EXPECT_FALSE(pages->ActiveInHierarchy());
    }
    Press(window.FullscreenButton());
    EXPECT_FALSE(window.ChestNameLabel()->Owner().ActiveInHierarchy());
    // The opening tap removes the chest's texts but does not end the show, as the one item still
    // has to go through the summary.
    EXPECT_FALSE(shown.IsCompleted());
}

// The badge counts the items still waiting once the current one is out, and is gone with the last.
TEST_F(RewardWindowsTest, TheBadgeCountsTheItemsStillWaiting) {
    struct Case {
        int items;
        std::vector<std::string> badges;
    };
    // With three items, the first tap brings one out and leaves 2, the second leaves 1, and the
    // third leaves none, which hides the badge instead of showing 0. A single item therefore never
    // gives a number.
    for (const Case& test : {Case{1, {"hidden"}}, Case{3, {"2", "1", "hidden"}}}) {
        SCOPED_TRACE(test.items);
        ChestWindow& window = ChestWindow::Build(*place_);
        platform::task::Task<> shown = window.Show(Chest(Items(test.items)));
        FinishAnimations();
        std::vector<std::string> badges;
        for (int tap = 0; tap < test.items; ++tap) {
            Press(window.FullscreenButton());
            badges.push_back(window.RemainingCardsBadge()->ActiveInHierarchy()
                                 ? window.RemainingCardsLabel()->LocalizedValue()
                                 : "hidden");
        }
        EXPECT_EQ(badges, test.badges);
        // One tap more than there are items moves on from the last item; the badge must not come
        // back with it.
        Press(window.FullscreenButton());
        FinishAnimations();
        EXPECT_FALSE(window.RemainingCardsBadge()->ActiveInHierarchy());
        // Each case builds its own window under the same parent, so the old one is removed before
        // the next is built.
        platform::engine::Destroy(window.Owner());
        FinishAnimations();
    }
}

// Fast taps never leave an item stuck mid-flight: each one ends the oldest move where it was going.
TEST_F(RewardWindowsTest, EachTapCompletesTheOldestMoveAtOnce) {
    ChestWindow& window = ChestWindow::Build(*place_);
    const std::vector<GameObject*> items = Items(2);
    platform::task::Task<> shown = window.Show(Chest(items));
    FinishAnimations();
    Press(window.FullscreenButton());
    ASSERT_TRUE(items[0]->ActiveSelf());
    RunFrames(1);
    // Tapped long before the half second of its flight to the centre is over.
    ASSERT_TRUE(window.FullscreenButton()->Press());
    // No frame runs between the tap and this check, so the item has to be put in its place within
    // the tap itself. The next tap does the same for its move to the end root.
    EXPECT_TRUE(Near(*items[0], window.CenterRoot()));
    ASSERT_TRUE(window.FullscreenButton()->Press());
    EXPECT_TRUE(Near(*items[0], window.EndRoot()));
    FinishAnimations();
    FinishAnimations();
    // Both arrived: the summary has them.
    EXPECT_EQ(items[1]->Parent(), window.SummaryView()->FinalRoot());
}

// The base items, then the summary of them, then the bonus items' summary; the show ends with the
// last summary's tap, music and sounds as before but for those the show started.
TEST_F(RewardWindowsTest, AShowEndsAfterBothSummariesAndStopsOnlyItsOwnSounds) {
    // The ending is the exact, ordered list of audio calls that the last tap must cause.
    struct Case {
        const char* name;
        bool hasTheme;
        std::vector<std::string> ending;
    };
    // The theme makes the difference between the two endings. Without its clip the music was never
    // paused, so there is nothing to resume, and neither the theme nor the opening sound is
    // stopped.
    const std::vector<Case> cases{
        {"with its theme",
         true,
         {Call("stop", SoundType::OpenRewardsWindow), Call("stop", SoundType::InRewardWindowChestTap),
          Call("stop", SoundType::InRewardWindowRewardTap), Call("stop", SoundType::RewardWindowTheme),
          "resume music"}},
        {"without a theme clip",
         false,
         {Call("stop", SoundType::InRewardWindowChestTap), Call("stop", SoundType::InRewardWindowRewardTap)}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The recorder is shared by both cases, so the calls of the first must not count towards
        // the second.
        audio_.calls.clear();
        audio_.hasTheme = test.hasTheme;
        ChestWindow& window = ChestWindow::Build(*place_);
        const std::vector<GameObject*> base = Items(2);
        const std::vector<GameObject*> bonus = Items(1, "bonus");
        platform::task::Task<> shown = window.Show(Chest(base, bonus));
        FinishAnimations();
        EXPECT_EQ(audio_.Count("pause music"), test.hasTheme ? 1 : 0);
        EXPECT_EQ(audio_.Count(Call("loop", SoundType::RewardWindowTheme)), test.hasTheme ? 1 : 0);
        // Two base items take three taps: one for each item to come out, and a third to send the
        // last one on to the summary.
        for (int tap = 0; tap < 3; ++tap) {
            Press(window.FullscreenButton());
        }
        FinishAnimations();
        EXPECT_TRUE(window.SummaryView()->FinalRoot()->ActiveInHierarchy());
        EXPECT_TRUE(base[0]->ActiveInHierarchy() && base[1]->ActiveInHierarchy());
        EXPECT_EQ(base[0]->Parent(), window.SummaryView()->FinalRoot());
        EXPECT_FALSE(shown.IsCompleted());

        // The next tap closes the base summary and opens the bonus one, so the task has to stay
        // open after it.
        audio_.calls.clear();
        Press(window.FullscreenButton());
        EXPECT_TRUE(window.BonusView()->Owner().ActiveInHierarchy());
        EXPECT_EQ(bonus[0]->Parent(), window.BonusView()->FinalRoot());
        EXPECT_TRUE(bonus[0]->ActiveInHierarchy());
        EXPECT_FALSE(shown.IsCompleted());
        // Cleared right before the last tap, because the comparison with the ending is for the
        // whole list: one call left over from the bonus summary's opening would break it.
        audio_.calls.clear();
        Press(window.FullscreenButton());
        EXPECT_TRUE(shown.IsCompleted());
        shown.GetResult();
        EXPECT_EQ(audio_.calls, test.ending);
        EXPECT_EQ(audio_.Count("stop all"), 0);
        platform::engine::Destroy(window.Owner());
        FinishAnimations();
    }
}

// A window taken away mid-show still hands the music back and silences its theme.
TEST_F(RewardWindowsTest, AWindowDestroyedMidShowStopsItsThemeAndResumesTheMusic) {
    ChestWindow& window = ChestWindow::Build(*place_);
    platform::task::Task<> shown = window.Show(Chest(Items(2)));
    FinishAnimations();
    Press(window.FullscreenButton());
    // From here on only the calls caused by the destruction are counted.
    audio_.calls.clear();
    platform::engine::Destroy(window.Owner());
    FinishAnimations();
    // The show completes although no summary was reached, so a caller awaiting it is released when
    // the window goes.
    EXPECT_TRUE(shown.IsCompleted());
    // Exactly one stop and one resume: cleaning up twice would fail here just as not cleaning up
    // would.
    EXPECT_EQ(audio_.Count(Call("stop", SoundType::RewardWindowTheme)), 1);
    EXPECT_EQ(audio_.Count("resume music"), 1);
    EXPECT_EQ(audio_.Count("stop all"), 0);
}

// Runs the summary view on its own, without a chest window around it. The full-screen button is a
// separate object that the view does not own and that is passed to every Show, as a surrounding
// window would do.
class SummaryTest : public RewardWindowsTest {
protected:
    SummaryTest() {
        GameObject& tap = place_->CreateChild("Fullscreen");
        fullscreenButton_ = &tap.AddComponent<platform::ui::Button>();
    }

    // The last argument is the page size: three items to a page, which the item counts in the
    // tests below are chosen around.
    BonusRewardSummaryView& view_ = BonusRewardSummaryView::Build(*place_, "Summary", 3);
    platform::ui::Button* fullscreenButton_ = nullptr;
};

TEST_F(SummaryTest, NoItemsShowNoPageAndCloseAtOnce) {
    platform::task::Task<> shown = view_.Show({}, fullscreenButton_, false);
    // No frame has run since Show, so an empty summary must complete within the call and not wait
    // for a tap. It has 0 pages, not one empty page.
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(view_.FinalRoot()->ActiveInHierarchy());
    EXPECT_FALSE(view_.FinishPanel()->ActiveInHierarchy());
    EXPECT_FALSE(view_.PaginationPanel()->ActiveInHierarchy());
    EXPECT_EQ(view_.PagesTotal(), 0);
}

// One page closes on a tap anywhere when it may be skipped; otherwise only the continue button
// closes it, and only after its finish panel has been hidden for a moment and come back.
TEST_F(SummaryTest, OnePageClosesOnATapOrAfterItsPauseOnTheContinueButton) {
    // Both passes use the same view, so the second also shows that a summary can be shown again
    // after it has closed.
    for (const bool canSkip : {true, false}) {
        SCOPED_TRACE(canSkip ? "can skip" : "cannot skip");
        // Three items fill one page exactly, the largest count that still needs no pagination.
        const std::vector<GameObject*> items = Items(3);
        platform::task::Task<> shown = view_.Show(Handles(items), fullscreenButton_, canSkip);
        EXPECT_EQ(view_.PagesTotal(), 1);
        EXPECT_FALSE(view_.PaginationPanel()->ActiveInHierarchy());
        EXPECT_EQ(view_.TapToOpenLabel()->ActiveSelf(), canSkip);
        EXPECT_EQ(view_.ContinueButton()->Owner().ActiveSelf(), !canSkip);
        for (GameObject* item : items) {
            EXPECT_TRUE(item->ActiveInHierarchy());
            EXPECT_EQ(item->Parent(), view_.FinalRoot());
        }
        if (canSkip) {
            Press(fullscreenButton_);
            EXPECT_TRUE(shown.IsCompleted());
            continue;
        }
        // The panel is hidden as soon as Show returns, before a frame has run, so the continue
        // button cannot be reached by a hurried tap.
        EXPECT_FALSE(view_.FinishPanel()->ActiveSelf());
        Press(fullscreenButton_);
        EXPECT_FALSE(shown.IsCompleted()) << "a tap anywhere does not close what cannot be skipped";
        RunFrames(80);
        EXPECT_TRUE(view_.FinishPanel()->ActiveSelf());
        // The panel's return changes nothing for the full-screen button; this tap too must leave
        // the summary open.
        Press(fullscreenButton_);
        EXPECT_FALSE(shown.IsCompleted());
        Press(view_.ContinueButton());
        EXPECT_TRUE(shown.IsCompleted());
    }
}

// Seven items at three a page: three pages turned by the pagination, the full-screen tap kept
// out of it until the summary closes by its continue button.
TEST_F(SummaryTest, ManyItemsArePagedAndTheFullscreenButtonWaits) {
    const std::vector<GameObject*> items = Items(7);
    // Skipping is allowed here, yet the continue button is shown: with more than one page a tap
    // anywhere would close the summary before the other pages were seen.
    platform::task::Task<> shown = view_.Show(Handles(items), fullscreenButton_, true);
    EXPECT_EQ(view_.PagesTotal(), 3);
    EXPECT_TRUE(view_.PaginationPanel()->ActiveInHierarchy());
    EXPECT_FALSE(fullscreenButton_->Owner().ActiveSelf());
    EXPECT_TRUE(view_.ContinueButton()->Owner().ActiveSelf());
    // Reads the items anew on each call. A space follows every name, so the expected strings end
    // in one too.
    const auto shownItems = [&] {
        std::string names;
        for (GameObject* item : items) {
            names += item->ActiveInHierarchy() ? item->Name() + " " : "";
        }
        return names;
    };
    EXPECT_EQ(shownItems(), "item0 item1 item2 ");
    Press(view_.Pagination()->Owner().FindChild("Right")->GetComponent<platform::ui::Button>());
    // Pages count from zero, so one turn to the right gives 1. The third page holds the single
    // item left over, 7 - 3 - 3 = 1.
    EXPECT_EQ(view_.ShownPage(), 1);
    EXPECT_EQ(shownItems(), "item3 item4 item5 ");
    Press(view_.Pagination()->Owner().FindChild("Right")->GetComponent<platform::ui::Button>());
    EXPECT_EQ(shownItems(), "item6 ");
    Press(view_.ContinueButton());
    EXPECT_TRUE(shown.IsCompleted());
    // The button was switched off for the length of the show and belongs to someone else, so the
    // summary has to switch it on again when it closes.
    EXPECT_TRUE(fullscreenButton_->Owner().ActiveSelf());
}

// The queue shows one item at a time: Show brings out the first, and each tap sends the current
// one to the end root and brings out the next. The opening sound plays once whatever the count,
// while the tap sound restarts on each tap, twice for two items, and not at all for one.
TEST_F(RewardWindowsTest, TheItemQueuePlaysATapSoundOnlyForSeveralItems) {
    for (const int count : {1, 2}) {
        SCOPED_TRACE(count);
        audio_.calls.clear();
        ItemQueueRewardWindow& window = ItemQueueRewardWindow::Build(*place_);
        const std::vector<GameObject*> items = Items(count);
        platform::task::Task<> shown = window.Show(Handles(items));
        EXPECT_EQ(audio_.Count(Call("play", SoundType::SpecialAction)), 1);
        for (int tap = 0; tap < count; ++tap) {
            // Item number tap must be out before its own tap, which proves that the previous tap,
            // or Show for the first, revealed it.
            EXPECT_TRUE(items[static_cast<std::size_t>(tap)]->ActiveSelf());
            EXPECT_FALSE(shown.IsCompleted());
            Press(window.FullscreenButton());
        }
        FinishAnimations();
        EXPECT_TRUE(shown.IsCompleted());
        EXPECT_EQ(audio_.Count(Call("restart", SoundType::InRewardWindowRewardTap)), count == 1 ? 0 : count);
        for (GameObject* item : items) {
            EXPECT_TRUE(Near(*item, window.EndRoot()));
        }
        platform::engine::Destroy(window.Owner());
        FinishAnimations();
    }
}

// A window that goes away ends its show normally: the items not reached yet stay hidden.
TEST_F(RewardWindowsTest, AnItemQueueDestroyedMidShowEndsNormally) {
    ItemQueueRewardWindow& window = ItemQueueRewardWindow::Build(*place_);
    const std::vector<GameObject*> items = Items(3);
    // Moved under the window so that they are destroyed with it and their weak handles expire
    // mid-show. The raw pointers must not be used after the Destroy below, which is why the items
    // are checked before it.
    for (GameObject* item : items) {
        item->SetParent(&window.Owner(), false);
    }
    platform::task::Task<> shown = window.Show(Handles(items));
    Press(window.FullscreenButton());
    EXPECT_TRUE(items[1]->ActiveSelf());
    EXPECT_FALSE(items[2]->ActiveSelf());
    platform::engine::Destroy(window.Owner());
    FinishAnimations();
    EXPECT_TRUE(shown.IsCompleted());
    // Completion alone does not say how a task ended; the status rules out an end by error or
    // cancellation.
    EXPECT_EQ(shown.Status(), platform::task::TaskStatus::Succeeded);
}

}  // namespace
}  // namespace tobrins::ui::window::rewards
