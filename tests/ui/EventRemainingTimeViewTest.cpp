/*
 * Drives an event countdown label by hand: the fixture serves the server time from a field and
 * fills a small text table, so each expected label follows from an event, a date and the clock.
 * The label is redrawn on frames, so a test moves the clock first, then runs a frame, then reads
 * the text.
 */
#include "ui/window/events/EventRemainingTimeView.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "ui/WidgetsFixture.h"

namespace tobrins::ui::window::events {
namespace {

class EventRemainingTimeViewTest : public testsupport::WidgetsTest {
protected:
    EventRemainingTimeViewTest() {
        // The source reads now_ through this, so the destructor has to clear it before the field
        // goes away.
        tobrins::common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        InitTable(
            "key;en\n"
            "SimpleText;{0}\n"
            "EventStartsIn_1.7;{0} starts in {1}\n"
            "EventEndsIn_1.7;{0} ends in {1}\n"
            "event_Desert;Desert\n"
            "SimpleDays;d\n"
            "SimpleHours;h\n"
            "SimpleMinutes;m\n"
            "SimpleSeconds;s\n",
            "en");
        view_ = &EventRemainingTimeView::Build(*canvas_, "Remaining");
        view_->SetEventToken(tobrins::common::EventType::Desert);
    }
    ~EventRemainingTimeViewTest() override { tobrins::common::ServerTime::SetCurrentUtcSource({}); }

    std::string Label() const { return Shown(view_->Owner(), "DurationText"); }

    std::int64_t now_ = 1'800'000'000;
    EventRemainingTimeView* view_ = nullptr;
};

TEST_F(EventRemainingTimeViewTest, ACountdownShowsTheEventAndTheTimeLeftFromItsSecondFrameOn) {
    // Hidden first, so that the next check proves the timer itself turns the text on.
    view_->Owner().FindChild("DurationText")->SetActive(false);
    view_->RunStartsInTimer(now_ + 90);
    EXPECT_TRUE(Active(view_->Owner(), "DurationText"));
    const std::string firstFrame = Label();
    EXPECT_EQ(firstFrame.find("Desert"), std::string::npos);
    RunFrames(1);
    EXPECT_EQ(Label(), "Desert starts in  1m 30s");
    now_ += 1;
    RunFrames(1);
    EXPECT_EQ(Label(), "Desert starts in  1m 29s");

    // A new countdown replaces the running one.
    view_->RunEndInTimer(now_ + 120);
    RunFrames(1);
    EXPECT_EQ(Label(), "Desert ends in  2m 00s");

    // At the date the countdown ends and the text keeps its last content.
    now_ += 120;
    RunFrames(1);
    EXPECT_FALSE(view_->IsCounting());
    const std::string last = Label();
    // The clock now stands 100 seconds before the date again, so a countdown still alive would
    // rewrite the label.
    now_ -= 100;
    RunFrames(2);
    EXPECT_EQ(Label(), last);
}

TEST_F(EventRemainingTimeViewTest, ACountdownToAReachedDateShowsOnlyItsTokenAndEndsAtOnce) {
    view_->RunEndInTimer(now_);
    EXPECT_FALSE(view_->IsCounting());
    const std::string shown = Label();
    RunFrames(3);
    EXPECT_EQ(Label(), shown);
    EXPECT_EQ(shown.find("Desert"), std::string::npos);
}

TEST_F(EventRemainingTimeViewTest, StoppingShowsTheEventsNameAndFreezesTheLabel) {
    view_->RunStartsInTimer(now_ + 500);
    RunFrames(1);
    view_->StopRemainingTimer();
    EXPECT_EQ(Label(), "Desert");
    // A timer still running would now show 490 seconds left, 8m 10s, instead of the bare name.
    now_ += 10;
    RunFrames(2);
    EXPECT_EQ(Label(), "Desert");
    EXPECT_FALSE(view_->IsCounting());
}

}  // namespace
}  // namespace tobrins::ui::window::events
