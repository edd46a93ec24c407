/*
 * Feeds view data to the cones reward popup and to the premium and help popups, then reads back
 * the rows, bar, texts and scroll position they show. A helper turns a list of reward types and
 * states into a full data set, and the tests adjust single fields of it before handing it to the
 * popup. Opening a popup and filling it are two steps: the controller creates the view, and the
 * view's own Show draws the data. Time is frozen through a static clock source, so whether the
 * event has ended depends only on the end time in the data. The scroll position is read a frame
 * after a draw.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "meta/cones/ConesViewData.h"
#include "platform/engine/GameObject.h"
#include "startup/roots/PopupViewTemplates.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/common/ConesHelpWindowTween.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/cones/ConesHelpPopup.h"
#include "ui/popup/cones/ConesPopupProgressbar.h"
#include "ui/popup/cones/ConesPremiumPopup.h"
#include "ui/popup/cones/ConesRewardPopup.h"
#include "ui/popup/cones/ConesScrollElement.h"

namespace tobrins::ui::popup::cones {
namespace {

using meta::cones::ConesRewardState;
using meta::cones::ConesRewardViewData;
using meta::cones::ConesViewData;
using State = ConesRewardState;
using Type = config::UniversalRewardType;

// The frozen clock reading that end times are set against: Line ends 3600 after it, while single
// tests move the end to Now or Now - 1.
constexpr std::int64_t Now = 1'000'000;

// Builds a running event without the premium track. Rewards are numbered from 1 in the order given
// and the one numbered n costs n * 10 cones, so a list of two has its prices at 10 and 20. held
// serves both as the current and as the total number of cones.
ConesViewData Line(std::vector<std::pair<Type, State>> rewards, std::int64_t held = 12) {
    ConesViewData data;
    data.Current = held;
    data.TotalConesAtCurrentMoment = held;
    data.EndTime = Now + 3600;
    data.IsConesEventActive = true;
    data.WithoutPremium = true;
    std::int32_t number = 0;
    for (const auto& [type, state] : rewards) {
        ++number;
        data.RewardsViewData.push_back(ConesRewardViewData{.RewardImage = "game.header-panel.icon.gem",
                                                           .RewardType = type,
                                                           .RewardState = state,
                                                           .RewardNumber = number,
                                                           .RewardCount = "5",
                                                           .WithoutPremium = true,
                                                           .ConesCountToClaim = number * 10});
        // Stays at its default when no reward is in this state; with several, the last one wins.
        // For {Claimed, NextReward} it becomes 20. AllClaimed is not derived here, so a test that
        // needs it sets it by hand.
        if (state == State::NextReward) {
            data.NextReward = number * 10;
        }
    }
    return data;
}

// A missing child counts as not shown, so false covers both an absent object and an inactive one.
bool Shown(const platform::engine::GameObject& owner, const char* path) {
    const platform::engine::GameObject* child = owner.FindChild(path);
    return child != nullptr && child->ActiveSelf();
}

class ConesRewardPopupTest : public testsupport::UiFrameworkTest {
protected:
    ConesRewardPopupTest() {
        // Set before any popup opens, so that timers and end checks read the frozen clock from the
        // start.
        tobrins::common::ServerTime::SetCurrentUtcSource([] { return Now; });
        // Only the texts that the tests read as translated are listed. The progress bar's keys are
        // missing from the table, which is why its tests compare TokenValue and not the rendered
        // text.
        InitTable(
            "key;en\n"
            "SimpleText;{0}\n"
            "ConesPremium_RewardsMultiplier;Rewards {0}\n"
            "ConesPremium_ConesMultiplier;Cones {0}\n"
            "ConesPremium_Description;{0} times the cones and {1} gems\n"
            "ConesHelp_Description;{0} steps\n",
            "en");
        startup::PopupViewTemplates::Register(templates_);
        Table<ConesRewardPopup>();
        Table<ConesHelpPopup>();
        Table<ConesPremiumPopup>();
    }
    ~ConesRewardPopupTest() override {
        // Popups go first, so that anything they do while closing still sees the test's clock. The
        // source is static and would otherwise outlive the fixture, leaving its fixed time to
        // later tests.
        popups_.Dispose();
        tobrins::common::ServerTime::SetCurrentUtcSource({});
    }

    // Shows the popup of type View through the controller and runs one frame before taking the
    // view from the task. The view comes back without data; the caller fills it with the view's
    // own Show.
    template <typename View>
    View& Open() {
        auto shown = popups_.ShowPopupOfType<View>();
        RunFrames(1);
        View* view = shown.GetResult();
        EXPECT_NE(view, nullptr);
        return *view;
    }

    // Collects the row pointers in the order of Instances, which the tests read as the order of
    // the rewards. Two equal results mean the very same row objects, so comparing them tells an
    // update in place from a rebuild.
    std::vector<ConesScrollElement*> Rows(const ConesRewardPopup& popup) const {
        std::vector<ConesScrollElement*> rows;
        for (const auto& [number, row] : popup.Instances()) {
            rows.push_back(row.Get());
        }
        return rows;
    }

    // The scroll offset that brings the row with this zero-based index to the top: Pitch(1) skips
    // one row and one gap, so the second row stands first.
    static float Pitch(std::int32_t rows) {
        return static_cast<float>(rows) * (ConesScrollElement::Height + ConesRewardPopup::RowSpacing);
    }

    PopupControllerFactory factory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
};

// A claim re-sets only the rows that changed and keeps the others as they were; the focus follows
// to the next reward to act on one frame after each draw.
TEST_F(ConesRewardPopupTest, AClaimUpdatesTheListInPlaceAndMovesTheFocus) {
    ConesRewardPopup& popup = Open<ConesRewardPopup>();
    popup.Show(Line({{Type::Coin, State::Claimed},
                     {Type::Gem, State::NeedToClaim},
                     {Type::Chest, State::NextReward},
                     {Type::Gem, State::NotClaimed}}));
    // Kept for comparison with the rows after the next draws. The claimable reward at index 1
    // takes the focus ahead of the next reward at index 2.
    const std::vector<ConesScrollElement*> rows = Rows(popup);
    ASSERT_EQ(rows.size(), 4u);
    RunFrames(1);
    EXPECT_FLOAT_EQ(popup.ScrollOffset(), Pitch(1)) << "the claimable second reward stands at the top";

    popup.Show(Line({{Type::Coin, State::Claimed},
                     {Type::Gem, State::Claimed},
                     {Type::Chest, State::NextReward},
                     {Type::Gem, State::NotClaimed}}));
    EXPECT_EQ(Rows(popup), rows) << "no row is made anew";
    // Only the second reward changed its state, from NeedToClaim to Claimed. The old pointer may
    // be read because the row was kept.
    EXPECT_EQ(rows[1]->State, State::Claimed);
    RunFrames(1);
    EXPECT_FLOAT_EQ(popup.ScrollOffset(), Pitch(2)) << "then the next reward";

    popup.Show(
        Line({{Type::Coin, State::Claimed}, {Type::Gem, State::Claimed}, {Type::Gem, State::Claimed}}));
    // The list now has three rewards instead of four, and a gem where the chest was. The old
    // pointers are compared here but no longer read through.
    EXPECT_NE(Rows(popup), rows) << "another set of rewards rebuilds the list";
    ASSERT_EQ(Rows(popup).size(), 3u);
    RunFrames(1);
    // All three rewards are claimed, so there is nothing to focus on. The end of this shorter list
    // has its second row at the top, an offset of one pitch.
    EXPECT_FLOAT_EQ(popup.ScrollOffset(), Pitch(1)) << "with nothing ahead the list shows its end";
}

// What a row shows in each state of its reward.
TEST_F(ConesRewardPopupTest, ARowShowsItsRewardsState) {
    // One flag for each child object of a row. A reward that is merely next is locked just like a
    // later one; the claim button belongs to NeedToClaim alone, and the outline and checkmark to
    // Claimed alone.
    const struct {
        State state;
        bool claim, lock, outline, checkmark;
    } cases[] = {
        {State::NotClaimed, false, true, false, false},
        {State::NextReward, false, true, false, false},
        {State::NeedToClaim, true, false, false, false},
        {State::Claimed, false, false, true, true},
    };
    ConesRewardPopup& popup = Open<ConesRewardPopup>();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // The same popup is redrawn with the same single gem in another state, so a mark left over
        // from the state before would fail the next case, such as the lock still showing once the
        // reward can be claimed.
        popup.Show(Line({{Type::Gem, c.state}}));
        const platform::engine::GameObject& row = Rows(popup).front()->Owner();
        EXPECT_EQ(Shown(row, "ClaimButton"), c.claim);
        EXPECT_EQ(Shown(row, "Lock"), c.lock);
        EXPECT_EQ(Shown(row, "OutlinePremium"), c.outline);
        EXPECT_EQ(Shown(row, "Checkmark/BasicCheckmark"), c.checkmark);
        EXPECT_FALSE(Shown(row, "Checkmark/PremiumCheckmark")) << "a line without the premium track";
    }
}

TEST_F(ConesRewardPopupTest, ARowsCountAndTimeFollowItsReward) {
    ConesRewardPopup& popup = Open<ConesRewardPopup>();
    // Line gives both rewards the count "5". The first keeps it and gains a time, while the second
    // has its count lowered to "1" and gets no time.
    ConesViewData data = Line({{Type::TimePotion, State::NextReward}, {Type::Gem, State::NotClaimed}});
    data.RewardsViewData[0].Time = "1 h";
    data.RewardsViewData[1].RewardCount = "1";
    popup.Show(data);
    const std::vector<ConesScrollElement*> rows = Rows(popup);
    EXPECT_TRUE(Shown(rows[0]->Owner(), "TimeText"));
    EXPECT_TRUE(Shown(rows[0]->Owner(), "Count"));
    EXPECT_FALSE(Shown(rows[1]->Owner(), "TimeText"));
    EXPECT_FALSE(Shown(rows[1]->Owner(), "Count")) << "a single reward shows no count";
}

// The popup's bar: the segment of the next reward, or a full bar at the end states.
TEST_F(ConesRewardPopupTest, TheBarShowsTheNextSegmentOrTheEndState) {
    ConesRewardPopup& popup = Open<ConesRewardPopup>();
    ConesPopupProgressbar& bar = *popup.Progressbar();
    const platform::engine::GameObject& owner = bar.Owner();

    // The prices are 10 and 20, so 15 held gives (15 - 10) / (20 - 10) = 0.5. The bar measures
    // from the previous price and not from zero, which would give 0.75.
    popup.Show(Line({{Type::Coin, State::Claimed}, {Type::Gem, State::NextReward}}, 15));
    EXPECT_FLOAT_EQ(bar.Progressbar()->FillAmount(), 0.5f) << "5 of the 10 cones from 10 to 20";
    EXPECT_EQ(bar.AwardsProgress()->TokenValue(), "ConesProgressbar_Progress");
    EXPECT_FALSE(Shown(owner, "EndStateObject"));

    ConesViewData ended = Line({{Type::Coin, State::Claimed}, {Type::Gem, State::NextReward}}, 15);
    // The rewards and cones are those of the draw before, so the full bar can only come from the
    // end time having passed.
    ended.EndTime = Now - 1;
    popup.Show(ended);
    EXPECT_FLOAT_EQ(bar.Progressbar()->FillAmount(), 1.0f) << "after the end, whatever the cones held";
    EXPECT_EQ(bar.AwardsProgress()->TokenValue(), "ConesProgressbar_AllClaimed");
    EXPECT_TRUE(Shown(owner, "EndStateObject"));

    // 25 held is more than the last price of 20, and with no reward in NextReward there is no
    // segment left to measure.
    ConesViewData claimed = Line({{Type::Coin, State::Claimed}, {Type::Gem, State::Claimed}}, 25);
    claimed.AllClaimed = true;
    popup.Show(claimed);
    EXPECT_FLOAT_EQ(bar.Progressbar()->FillAmount(), 1.0f);
    EXPECT_TRUE(Shown(owner, "EndStateObject"));
    auto* message =
        owner.FindChild("EndStateObject/EndStateMessage")->GetComponent<tobrins::common::UILocale>();
    // The message has a variant for lines without the premium track, which Line sets by default.
    EXPECT_EQ(message->TokenValue(), "ConesProgressbar_WithoutPremium_AllClaimed");
    EXPECT_FALSE(Shown(popup.Owner(), "Content/Banner")) << "no premium data, no banner";
}

// Without the premium track the popup stays open past the line's end; with it, it closes.
TEST_F(ConesRewardPopupTest, ThePopupClosesAtTheEndOnlyOnAPremiumLine) {
    for (const bool withoutPremium : {true, false}) {
        SCOPED_TRACE(withoutPremium);
        ConesRewardPopup& popup = Open<ConesRewardPopup>();
        ConesViewData data = Line({{Type::Gem, State::NextReward}});
        // An end equal to the current time already counts as over, with no time left.
        data.EndTime = Now;
        data.WithoutPremium = withoutPremium;
        popup.Show(data);
        // The timer is driven by hand, and a popup that closes still has its animation to play, so
        // the animations are finished before the state is read.
        popup.UpdateTimer();
        FinishAnimations();
        EXPECT_EQ(popups_.IsAnyPopupOpen(), withoutPremium);
        // The first pass leaves its popup open, and it has to be gone before the second pass opens
        // another.
        popups_.CloseAllPopups();
        FinishAnimations();
    }
}

TEST_F(ConesRewardPopupTest, ThePremiumAndHelpPopupsShowTheirNumbers) {
    ConesPremiumPopup& premium = Open<ConesPremiumPopup>();
    // The multipliers are passed as bare numbers. The popup adds the x for the two headings, so
    // "1.5" becomes "Cones x1.5", while the description takes "1.5" and the gems from HardValue as
    // they are.
    premium.Show(meta::cones::ConesPremiumViewData{.HardValue = "300",
                                                   .PremiumId = "p",
                                                   .ConesMultiplier = "1.5",
                                                   .RewardsMultiplier = "2",
                                                   .Price = "$4.99"});
    const auto text = [&premium](const char* path) {
        return premium.Owner().FindChild(path)->GetComponent<tobrins::common::UILocale>()->LocalizedValue();
    };
    EXPECT_EQ(text("Content/RewardsMultiplier"), "Rewards x2");
    EXPECT_EQ(text("Content/ConesMultiplier"), "Cones x1.5");
    EXPECT_EQ(text("Content/Desc"), "1.5 times the cones and 300 gems") << "the multiplier without its x";
    EXPECT_EQ(text("Content/BuyButton/Price"), "$4.99");

    ConesHelpPopup& help = Open<ConesHelpPopup>();
    // Called before Show; false leaves out the premium step of the diagram, checked below as
    // Object5.
    help.Initialize(false);
    help.Show("2");
    EXPECT_EQ(help.Owner()
                  .FindChild("Content/Description")
                  ->GetComponent<tobrins::common::UILocale>()
                  ->LocalizedValue(),
              "2 steps");
    EXPECT_FALSE(Shown(help.Owner(), "Content/Diagram/Object5")) << "no premium step";
    ASSERT_NE(help.Diagram(), nullptr);
    // The animation must already be running, with no frame run since Show.
    EXPECT_TRUE(help.Diagram()->IsAnimating());
}

}  // namespace
}  // namespace tobrins::ui::popup::cones
