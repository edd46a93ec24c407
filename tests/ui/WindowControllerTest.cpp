#include "ui/window/WindowController.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/task/Task.h"
#include "platform/task/TaskStatus.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/WindowCloseReason.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/gamehud/GameHudInterface.h"

namespace tobrins::ui::window {
namespace {

using platform::engine::GameObject;

// Stand-in windows under the names of the HUD's and of two bottom-panel tabs; each has a header
// close button.
template <const char* Name>
class StackTestWindow final : public BaseWindow {
public:
    static constexpr std::string_view ViewType = Name;
    static constexpr std::string_view TemplateKey = Name;
    static void Build(GameObject& root) {
        // Full screen: the safe area gives its anchors.
        platform::ui::RectTransform::Of(root).StretchToParent();
        GameObject& close = root.CreateChild("Header").CreateChild("CloseButton");
        auto& image = close.AddComponent<platform::ui::Image>();
        close.AddComponent<platform::ui::Button>().SetTargetGraphic(&image);
        root.AddComponent<StackTestWindow>();
    }
    std::string_view WindowType() const override { return ViewType; }
};
constexpr char kMiddleHud[] = "MiddleHudComponentWindow";
constexpr char kBottomHud[] = "BottomHudComponentWindow";
constexpr char kShop[] = "ShopWindowProvider";
constexpr char kCards[] = "CardWindowProvider";
constexpr char kWheel[] = "WheelWindowProvider";
using MiddleHud = StackTestWindow<kMiddleHud>;
using BottomHud = StackTestWindow<kBottomHud>;
using ShopWindow = StackTestWindow<kShop>;
using CardWindow = StackTestWindow<kCards>;
using WheelWindow = StackTestWindow<kWheel>;

class WindowControllerTest : public testsupport::UiFrameworkTest {
protected:
    WindowControllerTest() {
        Register<MiddleHud>();
        Register<BottomHud>();
        Register<ShopWindow>();
        Register<CardWindow>();
        Register<WheelWindow>();
        windows_.Initialize();
        subscriptions_.push_back(windows_.BeforeWindowOpenStream().Subscribe(
            [this](const WindowController::SourceAndType& opening) {
                events_.push_back("open " + opening.second);
            }));
        subscriptions_.push_back(windows_.WindowsCloseStream().Subscribe(
            [this](const std::string& type) { events_.push_back("closed " + type); }));
        subscriptions_.push_back(windows_.BeforeWindowsClearedStream().Subscribe(
            [this](const platform::reactive::Unit&) { events_.push_back("clear"); }));
    }
    ~WindowControllerTest() override {
        for (auto& subscription : subscriptions_) {
            subscription.Dispose();
        }
        windows_.Dispose();
    }

    template <typename View>
    void Register() {
        templates_.Register(std::string(View::TemplateKey), &View::Build);
        Table<View>();
    }
    template <typename View>
    View* Open() {
        auto opened = windows_.ShowWindowOfType<View>(WindowSource::HudBottom);
        EXPECT_TRUE(opened.IsCompleted());
        return opened.GetResult();
    }
    void OpenHud() {
        Open<MiddleHud>();
        Open<BottomHud>();
        FinishAnimations();
        events_.clear();
    }
    static float X(const BaseWindow& window) { return window.GetTransform().localPosition.x; }

    WindowControllerFactory factory_;
    gamehud::GameHudInterface hud_;
    WindowController windows_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                              factory_, &hud_};
    std::vector<std::string> events_;
    std::vector<platform::reactive::Disposable> subscriptions_;
};

// Opening a feature window closes the other feature window and keeps the HUD; the blocker is up
// only while the window comes in.
TEST_F(WindowControllerTest, AFeatureWindowReplacesTheOtherAndLeavesTheHud) {
    OpenHud();
    BottomHud* bottom = nullptr;
    ASSERT_TRUE(windows_.TryGetOpenedWindowOfType(bottom));
    EXPECT_EQ(bottom->Owner().Parent(), roots_.BottomPanelRoot());
    ShopWindow* shop = Open<ShopWindow>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Owner().Parent(), roots_.WindowRoot());
    EXPECT_EQ(blocker_.Count(), 1);
    FinishAnimations();
    EXPECT_EQ(blocker_.Count(), 0);
    EXPECT_FALSE(windows_.IsOnlyNotClosableWindowsOpened());

    Open<WheelWindow>();
    FinishAnimations();
    EXPECT_EQ(windows_.OpenWindows(), (std::vector<std::string>{kMiddleHud, kBottomHud, kWheel}));
    EXPECT_EQ(events_, (std::vector<std::string>{"open ShopWindowProvider", "open WheelWindowProvider",
                                                 "closed ShopWindowProvider"}));
    EXPECT_EQ(blocker_.Count(), 0);
}

// Switching from the shop tab to the cards tab slides both: the cards in from the right, the shop
// out to the left. A window opened with no tab before it scales in.
TEST_F(WindowControllerTest, SwitchingBottomPanelTabsSlidesAndOtherWindowsScale) {
    OpenHud();
    ShopWindow* shop = Open<ShopWindow>();
    EXPECT_EQ(shop->GetTransform().localScale.x, 0.0f) << "no tab was open: it scales";
    FinishAnimations();
    CardWindow* cards = Open<CardWindow>();
    EXPECT_EQ(cards->GetTransform().localScale.x, 1.0f);
    const float width = platform::ui::RectTransform::Of(cards->Owner()).LocalRect().width;
    ASSERT_GT(width, 0.0f);
    EXPECT_EQ(X(*cards), width) << "the cards come in from the right";
    RunFrames(6);
    EXPECT_LT(X(*shop), 0.0f) << "the shop leaves to the left";
    EXPECT_LT(X(*cards), width);
    FinishAnimations();
    EXPECT_EQ(X(*cards), 0.0f);
    EXPECT_EQ(windows_.OpenWindows(), (std::vector<std::string>{kMiddleHud, kBottomHud, kCards}));
}

TEST_F(WindowControllerTest, TheHeaderCloseButtonClosesOnceAndLaterClosesAnimateNothing) {
    OpenHud();
    ShopWindow* shop = Open<ShopWindow>();
    FinishAnimations();
    std::vector<WindowCloseReason> reasons;
    auto watch =
        shop->CloseStream().Subscribe([&reasons](WindowCloseReason reason) { reasons.push_back(reason); });
    ASSERT_TRUE(shop->HeaderCloseButton()->Press());
    EXPECT_TRUE(shop->IsClosed());
    ShopWindow* open = nullptr;
    EXPECT_TRUE(windows_.IsWindowOpenedOfType<ShopWindow>()) << "listed while it animates out";
    shop->Close(WindowCloseReason::Undefined);
    EXPECT_FALSE(windows_.TryGetOpenedWindowOfType(open));
    FinishAnimations();
    EXPECT_EQ(reasons, (std::vector<WindowCloseReason>{WindowCloseReason::CloseButtonClick,
                                                       WindowCloseReason::Undefined}));
    EXPECT_EQ(events_, (std::vector<std::string>{"open ShopWindowProvider", "closed ShopWindowProvider"}));
    EXPECT_TRUE(windows_.IsOnlyNotClosableWindowsOpened());
    watch.Dispose();
}

// A window counts as open and active from its open until its close starts, and not while the
// windows are hidden.
TEST_F(WindowControllerTest, AWindowIsOpenAndActiveUntilItsCloseStartsAndWhileShown) {
    OpenHud();
    EXPECT_FALSE(windows_.IsWindowOpenAndActive(kShop));
    ShopWindow* shop = Open<ShopWindow>();
    EXPECT_TRUE(windows_.IsWindowOpenAndActive(kShop)) << "already while it comes in";
    FinishAnimations();
    EXPECT_TRUE(windows_.IsWindowOpenAndActive(kShop));
    EXPECT_FALSE(windows_.IsWindowOpenAndActive(kCards));
    windows_.HideAll();
    EXPECT_FALSE(windows_.IsWindowOpenAndActive(kShop));
    windows_.ShowAll();
    EXPECT_TRUE(windows_.IsWindowOpenAndActive(kShop));
    shop->Close(WindowCloseReason::Undefined);
    EXPECT_FALSE(windows_.IsWindowOpenAndActive(kShop)) << "not while it animates out";
    FinishAnimations();
    EXPECT_FALSE(windows_.IsWindowOpenAndActive(kShop));
}

// ClearAll closes the HUD too and never hangs: an open or a close under way is ended as it would
// have ended, and the blocker comes back to zero.
TEST_F(WindowControllerTest, ClearAllEndsTheAnimationUnderWayAndEmptiesTheStack) {
    struct Case {
        const char* name;
        bool closeFirst;
    };
    for (const Case c : {Case{"during an open", false}, Case{"during a close", true}}) {
        SCOPED_TRACE(c.name);
        OpenHud();
        ShopWindow* shop = Open<ShopWindow>();
        if (c.closeFirst) {
            FinishAnimations();
            shop->Close(WindowCloseReason::CloseButtonClick);
        }
        RunFrames(2);
        auto cleared = windows_.ClearAll();
        ASSERT_GE(events_.size(), 2u);
        EXPECT_EQ(events_[1], "clear") << "announced before any window closes";
        FinishAnimations();
        ASSERT_TRUE(cleared.IsCompleted());
        EXPECT_TRUE(windows_.OpenWindows().empty());
        EXPECT_EQ(blocker_.Count(), 0);
        events_.clear();
    }
}

TEST_F(WindowControllerTest, AWindowWithoutATemplateAnnouncesNothingAndLeavesTheBlockerDown) {
    table_.erase(std::string(kShop));
    EXPECT_EQ(Open<ShopWindow>(), nullptr);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(blocker_.Count(), 0);
    EXPECT_TRUE(log_.Contains(kShop, platform::log::LogLevel::Error));
}

TEST_F(WindowControllerTest, AWindowAskedForLaterIsFoundOnceItOpens) {
    auto found = windows_.GetWindowOfTypeAsync<CardWindow>();
    RunFrames(2);
    EXPECT_FALSE(found.IsCompleted());
    CardWindow* cards = Open<CardWindow>();
    RunFrames(1);
    ASSERT_TRUE(found.IsCompleted());
    EXPECT_EQ(found.GetResult(), cards);
    auto allClosed = windows_.AwaitAllWindowsClosed();
    cards->Close(WindowCloseReason::Undefined);
    FinishAnimations();
    EXPECT_TRUE(allClosed.IsCompleted());
}

// A stack that goes (with its scene) while a feature window is open ends the waits on it, the one
// the window's open left running to close the other windows too: they end canceled, and later
// frames do not read the stack.
TEST_F(WindowControllerTest, TheWaitsOnAStackThatGoesEndCanceled) {
    auto windows = std::make_unique<WindowController>(
        roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); }, factory_, &hud_);
    windows->Initialize();
    auto opened = windows->ShowWindowOfType<ShopWindow>(WindowSource::HudBottom);
    ASSERT_TRUE(opened.IsCompleted());
    ASSERT_NE(opened.GetResult(), nullptr);
    FinishAnimations();
    auto allClosed = windows->AwaitAllWindowsClosed();
    auto found = windows->GetWindowOfTypeAsync<CardWindow>();
    RunFrames(2);
    ASSERT_FALSE(allClosed.IsCompleted());
    ASSERT_FALSE(found.IsCompleted());

    windows->Dispose();
    windows.reset();
    RunFrames(3);
    EXPECT_EQ(allClosed.Status(), platform::task::TaskStatus::Canceled);
    EXPECT_EQ(found.Status(), platform::task::TaskStatus::Canceled);
    EXPECT_FALSE(log_.Contains("", platform::log::LogLevel::Exception));
}

// The go-back button hides the caller while the window opened over it is open; its first click
// brings the caller back and closes the window, and later clicks change nothing.
TEST_F(WindowControllerTest, TheGoBackButtonBringsTheCallerBackOnce) {
    OpenHud();
    GameObject& caller = roots_.WindowRoot()->CreateChild("Caller");
    std::vector<WindowCloseReason> reasons;
    auto opened = windows_.ShowWindowWithGoBackButton<WheelWindow>(caller, WindowSource::HudBottom);
    ASSERT_TRUE(opened.IsCompleted());
    WheelWindow* wheel = opened.GetResult();
    ASSERT_NE(wheel, nullptr);
    auto watch =
        wheel->CloseStream().Subscribe([&reasons](WindowCloseReason reason) { reasons.push_back(reason); });
    FinishAnimations();
    EXPECT_FALSE(caller.ActiveSelf());
    EXPECT_TRUE(hud_.IsGoBackButtonVisible().Value());

    hud_.ClickGoBack();
    EXPECT_TRUE(caller.ActiveSelf());
    EXPECT_FALSE(hud_.IsGoBackButtonVisible().Value());
    FinishAnimations();
    EXPECT_EQ(reasons, (std::vector<WindowCloseReason>{WindowCloseReason::ReturnToBack}));
    EXPECT_TRUE(windows_.IsOnlyNotClosableWindowsOpened());

    caller.SetActive(false);
    hud_.ClickGoBack();
    EXPECT_FALSE(caller.ActiveSelf()) << "the button served its one window";
    EXPECT_EQ(reasons.size(), 1u);
    watch.Dispose();
}

// Without the bottom HUD there is no button: the window opens, the caller stays, the miss is logged.
// A caller destroyed while it waits is left alone by the click.
TEST_F(WindowControllerTest, TheGoBackButtonNeedsTheBottomHudAndSurvivesAGoneCaller) {
    GameObject& stays = roots_.WindowRoot()->CreateChild("Caller");
    auto withoutHud = windows_.ShowWindowWithGoBackButton<WheelWindow>(stays, WindowSource::HudBottom);
    ASSERT_TRUE(withoutHud.IsCompleted());
    EXPECT_NE(withoutHud.GetResult(), nullptr);
    EXPECT_TRUE(stays.ActiveSelf());
    EXPECT_FALSE(hud_.IsGoBackButtonVisible().Value());
    EXPECT_TRUE(log_.Contains("BottomHudComponentWindow not found!", platform::log::LogLevel::Error));

    OpenHud();
    GameObject& goes = roots_.WindowRoot()->CreateChild("GoneCaller");
    auto opened = windows_.ShowWindowWithGoBackButton<ShopWindow>(goes, WindowSource::HudBottom);
    FinishAnimations();
    platform::engine::Destroy(goes);
    RunFrames(1);
    hud_.ClickGoBack();
    FinishAnimations();
    EXPECT_FALSE(windows_.IsWindowOpenedOfType<ShopWindow>());
    EXPECT_FALSE(hud_.IsGoBackButtonVisible().Value());
}

}  // namespace
}  // namespace tobrins::ui::window
