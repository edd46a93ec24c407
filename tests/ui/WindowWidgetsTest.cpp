/*
 * Runs a countdown widget by itself, then a whole window put together from shared widgets, and
 * checks the texts and active states they end up with. The fixture replaces the server clock with
 * a plain number, so a test moves time by adding to that number and the countdown notices on the
 * next frame that is run. The sample window is registered as a template, opened through the window
 * controller and then filled widget by widget through child paths. The clock function points into
 * the fixture, so the destructor disposes the controller and then clears the clock.
 */
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "config/RewardViewInfoService.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/WidgetsFixture.h"
#include "ui/balloons/InfoButtonBalloon.h"
#include "ui/common/PaginationControls.h"
#include "ui/common/PaginationDot.h"
#include "ui/common/ProgressBar.h"
#include "ui/popup/panels/BasicRewardView.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/TimeView.h"
#include "ui/window/WindowCloseReason.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/WindowHeaderProvider.h"
#include "ui/window/gamehud/GameHudInterface.h"

namespace tobrins::ui::window {
namespace {

using platform::engine::GameObject;

// Counts its draws.
class CountingTimeView final : public TimeView {
public:
    std::vector<std::int64_t> drawn;

protected:
    // Records the value and then lets the base class draw it, so the list shows how often a draw
    // was asked for while the text on screen is still the real one.
    void UpdateTimerView(std::int64_t seconds, tobrins::common::UILocale& text) override {
        drawn.push_back(seconds);
        TimeView::UpdateTimerView(seconds, text);
    }
};

// A feature window put together from the shared widgets: a header, a countdown, a progress bar,
// page controls, an information button and a row of rewards.
class WidgetsSampleWindow final : public BaseWindow {
public:
    static constexpr std::string_view ViewType = "WidgetsSampleWindow";
    static constexpr std::string_view TemplateKey = "WidgetsSampleWindow";
    static constexpr int Rewards = 3;

    // The child names given here are the paths the test looks up later, such as Progress or
    // Rewards/Reward0, so the two must change together. The window component goes on last, when
    // the child tree is complete.
    static void Build(GameObject& root) {
        platform::ui::RectTransform::Of(root).StretchToParent();
        WindowHeaderProvider::Build(root);
        TimeView::Build(root, "Timer");
        common::ProgressBar::Build(root, "Progress");
        common::PaginationControls::Build(root, "Pages");
        GameObject& info = root.CreateChild("Info");
        GameObject& infoButton = info.CreateChild("Button");
        auto& infoImage = infoButton.AddComponent<platform::ui::Image>();
        auto& button = infoButton.AddComponent<platform::ui::Button>();
        button.SetTargetGraphic(&infoImage);
        auto& balloon = info.AddComponent<balloons::InfoButtonBalloon>();
        // The balloon gets Info itself as its first part. After a value that starts with false the
        // test expects that whole object to be inactive, and with it the button below.
        balloon.SetParts({&info, &button, &infoButton});
        balloon.SetInfoToken("Describe");
        GameObject& rewards = root.CreateChild("Rewards");
        for (int index = 0; index < Rewards; ++index) {
            // The temporary string lives until the end of the full statement, so the pointer from
            // c_str stays valid for the whole Build call.
            popup::panels::BasicRewardView::Build(rewards, ("Reward" + std::to_string(index)).c_str());
        }
        root.AddComponent<WidgetsSampleWindow>();
    }
    std::string_view WindowType() const override { return ViewType; }

    // The path must name a child made in Build, and T must be a component on that child: both
    // lookups are dereferenced without a check.
    template <typename T>
    T& Widget(std::string_view path) const {
        return *Owner().FindChild(path)->GetComponent<T>();
    }
};

class WindowWidgetsTest : public testsupport::WidgetsTest {
protected:
    WindowWidgetsTest() {
        // The function reads now_ at the time of the call, so a test that changes the field need
        // not set the source again.
        tobrins::common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        templates_.Register(std::string(WidgetsSampleWindow::TemplateKey), &WidgetsSampleWindow::Build);
        Table<WidgetsSampleWindow>();
        windows_.Initialize();
    }
    ~WindowWidgetsTest() override {
        windows_.Dispose();
        // The source is static state of ServerTime and holds a pointer to this fixture. Left in
        // place, a later reading of the clock would use a destroyed object.
        tobrins::common::ServerTime::SetCurrentUtcSource({});
    }

    // The tree is laid out by hand with the same TimerRoot/Text path that the sample window reads
    // for its Timer. The counting subclass is added last, over finished children.
    CountingTimeView& MakeTimer() {
        GameObject& root = canvas_->CreateChild("Timer");
        GameObject& text = root.CreateChild("TimerRoot").CreateChild("Text");
        text.AddComponent<platform::ui::Text>();
        text.AddComponent<tobrins::common::UILocale>().Token = "SimpleText";
        return root.AddComponent<CountingTimeView>();
    }

    // Counted in seconds: adding 60 takes a countdown of 90 to 30.
    std::int64_t now_ = 1'800'000'000;
    WindowControllerFactory factory_;
    gamehud::GameHudInterface hud_;
    // Declared after the factory and the HUD because it is built from them; members are destroyed
    // in reverse order, so both outlive it.
    WindowController windows_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                              factory_, &hud_};
};

// The countdown draws at once, in words with two units, then only when the whole second changes,
// and stays at 0 once the moment has passed.
TEST_F(WindowWidgetsTest, TimeViewDrawsWhenTheShownSecondChanges) {
    CountingTimeView& timer = MakeTimer();
    // The first draw happens inside this call, so it can be checked before any frame has run.
    timer.SetSecondsLeft(90);
    EXPECT_EQ(timer.drawn, (std::vector<std::int64_t>{90}));
    EXPECT_EQ(Shown(timer.Owner(), "TimerRoot/Text"), " 1m 30s");
    // The clock stands still here, so three frames must add no draw.
    RunFrames(3);
    EXPECT_EQ(timer.drawn.size(), 1u);

    now_ += 60;
    RunFrames(1);
    EXPECT_EQ(timer.drawn.back(), 30);
    EXPECT_EQ(timer.SecondsLeft(), 30);

    // With 30 seconds left, 100 more go 70 past the end. The rest is held at 0, and the second of
    // the two frames must not draw that 0 again.
    now_ += 100;
    RunFrames(2);
    EXPECT_EQ(timer.SecondsLeft(), 0);
    EXPECT_EQ(timer.drawn, (std::vector<std::int64_t>{90, 30, 0}));
    EXPECT_EQ(Shown(timer.Owner(), "TimerRoot/Text"), " 0s");

    // The same moment twice is drawn once.
    timer.SetEndTime(now_ + 500);
    timer.SetEndTime(now_ + 500);
    EXPECT_EQ(timer.drawn, (std::vector<std::int64_t>{90, 30, 0, 500}));

    // Visibility is carried by the TimerRoot child, not by the component's own object. The colour
    // set afterwards must still reach the text although its parent is inactive.
    timer.SetIsVisible(false);
    EXPECT_FALSE(Active(timer.Owner(), "TimerRoot"));
    timer.SetColor(platform::ui::Color::Black());
    EXPECT_EQ(timer.Owner().FindChild("TimerRoot/Text")->GetComponent<platform::ui::Text>()->GetColor(),
              platform::ui::Color::Black());
}

// The sample window opens through the window stack, shows each widget with what it is given, and
// its header's close button closes it.
TEST_F(WindowWidgetsTest, ASampleWindowShowsTheSharedWidgets) {
    auto opened = windows_.ShowWindowOfType<WidgetsSampleWindow>(WindowSource::HudBottom);
    // The task must be complete before any frame runs; the opening animation is finished
    // separately below.
    ASSERT_TRUE(opened.IsCompleted());
    WidgetsSampleWindow* window = opened.GetResult();
    ASSERT_NE(window, nullptr);
    FinishAnimations();

    auto& header = window->Widget<WindowHeaderProvider>("Header");
    header.SetHeaderName("Title").SetHeaderDescription("Income");
    window->Widget<TimeView>("Timer").SetSecondsLeft(3600 * 5 + 60 * 7);
    window->Widget<common::ProgressBar>("Progress").SetValue(3, 4);
    auto& pages = window->Widget<common::PaginationControls>("Pages");
    pages.SetValue({true, 2, 0});
    window->Widget<balloons::InfoButtonBalloon>("Info").SetValue({false, {"gold"}});
    // Three kinds that the view shows differently: a coin amount as a plain 500, a worker's 4 as a
    // level, and a chest, which shows its chest root and hides the amount.
    const std::vector<config::RewardViewInfoService::ViewData> rewards{
        {config::UniversalRewardType::Coin, platform::numeric::BigInteger(500), "Coins", "main_coins",
         std::nullopt, ""},
        {config::UniversalRewardType::Worker, platform::numeric::BigInteger(4), "", "worker_icon",
         std::nullopt, ""},
        {config::UniversalRewardType::Chest, platform::numeric::BigInteger(1), "", "",
         tobrins::common::ChestVisualType::Iron, "chest_iron"},
    };
    for (int index = 0; index < WidgetsSampleWindow::Rewards; ++index) {
        window->Widget<popup::panels::BasicRewardView>("Rewards/Reward" + std::to_string(index))
            .SetValue(rewards[index]);
    }
    RunFrames(1);

    const GameObject& root = window->Owner();
    EXPECT_EQ(Shown(root, "Header/Name"), "The title ");  // no parameters given: no raw "{0}"
    EXPECT_EQ(Shown(root, "Header/Description"), "Income");
    // 5 * 3600 + 7 * 60 = 18420 seconds, shown as its two largest units with the minutes padded to
    // two digits.
    EXPECT_EQ(Shown(root, "Timer/TimerRoot/Text"), " 5h 07m");
    EXPECT_EQ(Shown(root, "Progress/Text"), "3/4");
    // 3 of 4 is short of full, so the object for the filled state stays off.
    EXPECT_FALSE(Active(root, "Progress/Filled"));
    EXPECT_EQ(root.FindChild("Pages/Dots")->GetComponentsInChildren<common::PaginationDot>(true).size(), 2u);
    EXPECT_EQ(Shown(root, "Rewards/Reward0/AmountRoot/Amount"), "500");
    EXPECT_EQ(Shown(root, "Rewards/Reward1/AmountRoot/Amount"), "Lv. 4");
    EXPECT_TRUE(Active(root, "Rewards/Reward2/ChestRoot"));
    EXPECT_FALSE(Active(root, "Rewards/Reward2/AmountRoot"));
    EXPECT_FALSE(Active(root, "Info"));

    std::vector<WindowCloseReason> closed;
    auto subscription =
        window->CloseStream().Subscribe([&](WindowCloseReason reason) { closed.push_back(reason); });
    // The press below goes to the header's button while the reason is read from the window's
    // stream, so the window must know that very button.
    ASSERT_EQ(window->HeaderCloseButton(), header.CloseButton());
    header.CloseButton()->Press();
    RunFrames(1);
    EXPECT_EQ(closed, (std::vector<WindowCloseReason>{WindowCloseReason::CloseButtonClick}));
}

}  // namespace
}  // namespace tobrins::ui::window
