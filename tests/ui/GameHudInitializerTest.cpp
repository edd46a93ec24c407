/*
 * Starts the game HUD against a real window controller and checks when it is announced, what it
 * opens and what ends with it. The initializer opens the middle and bottom windows through
 * windows_, waits for the resource bar's controller if the factory has one, and then sets the flag
 * in events_; hud_ gives access to the open windows. A task completion source stands in for the
 * bar's opening, so a test can stop the start halfway and look at the state. The optional HUD
 * logic is bound to the same windows and released when they are cleared.
 */
#include "ui/window/gamehud/GameHudInitializer.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/SidebarButtonConfigs.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "startup/roots/WindowViewTemplates.h"
#include "ui/MemoryRecordProxy.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/window/GameHudEvents.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/gamehud/GameHudInterface.h"
#include "ui/window/gamehud/GameHudMethods.h"
#include "ui/window/gamehud/IResourceWindowController.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "ui/window/gamehud/SidebarsController.h"
#include "ui/window/gamehud/SidebarsView.h"
#include "ui/window/gamehud/TobrinsSidebars.h"
#include "userdata/IMiscDataProvider.h"
#include "userdata/MiscData.h"

namespace tobrins::ui::window {
namespace {

using gamehud::GameHudInitializer;

// A resource bar whose opening the test completes.
class HudTestResourceBar final : public gamehud::IResourceWindowController {
public:
    // Holds a reference to the test's completion source, which therefore has to outlive the bar.
    explicit HudTestResourceBar(platform::task::TaskCompletionSource<>& opened) : opened_(opened) {}
    platform::task::Task<> Show() override { return opened_.Task(); }

private:
    platform::task::TaskCompletionSource<>& opened_;
};

// HUD logic that records what the HUD's start hands it and keeps one subscription, as the buttons do.
class HudTestMethods final : public gamehud::GameHudMethods {
public:
    // The base gets empty sources because the override of Initialize below replaces the binding
    // that would use them.
    HudTestMethods() : GameHudMethods(Sources{}) {}
    void Initialize(gamehud::MiddleHudComponentWindow* middle, gamehud::BottomHudComponentWindow* bottom,
                    gamehud::TobrinsSidebars& sidebars,
                    platform::reactive::CompositeDisposable& disposable) override {
        middle_ = middle;
        bottom_ = bottom;
        sidebars_ = &sidebars;
        // The subscription is handed to the caller's disposable and not kept here, so its end is
        // decided by whoever owns that disposable. The last test relies on this.
        disposable.Add(clicks_.Subscribe([this](int) { ++clicksSeen_; }));
    }

    // Null until Initialize runs, so a start that never reached the logic would fail the pointer
    // comparisons.
    gamehud::MiddleHudComponentWindow* middle_ = nullptr;
    gamehud::BottomHudComponentWindow* bottom_ = nullptr;
    gamehud::TobrinsSidebars* sidebars_ = nullptr;
    platform::reactive::Subject<int> clicks_;
    int clicksSeen_ = 0;
};

class GameHudInitializerTest : public testsupport::UiFrameworkTest {
protected:
    // The view templates and the table entries of both HUD windows have to be in place before a
    // test starts the HUD, because windows_ looks its views up through TemplateOf.
    GameHudInitializerTest() {
        startup::WindowViewTemplates::Register(templates_);
        Table<gamehud::MiddleHudComponentWindow>();
        Table<gamehud::BottomHudComponentWindow>();
        windows_.Initialize();
    }
    ~GameHudInitializerTest() override { windows_.Dispose(); }

    // Order matters here: windows_ keeps using factory_, and initializer_ uses windows_, hud_ and
    // events_, so each is declared after what it depends on and destroyed before it. Controllers
    // can still be registered in factory_ after windows_ is built, as the tests do.
    WindowControllerFactory factory_;
    WindowController windows_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                              factory_};
    gamehud::GameHudInterface hud_;
    GameHudEvents events_;
    GameHudInitializer initializer_{windows_, hud_, events_};
};

// The HUD is announced only once the resource bar is open, and its windows outlive feature
// windows but not a clear of every window.
TEST_F(GameHudInitializerTest, TheHudIsAnnouncedOnceTheResourceBarIsOpen) {
    platform::task::TaskCompletionSource<> barOpened;
    factory_.Register<gamehud::IResourceWindowController>(
        [&barOpened] { return std::make_shared<HudTestResourceBar>(barOpened); });
    // The start runs up to the bar's unfinished task and stops there: both HUD windows are already
    // open while the HUD is not yet announced.
    auto started = initializer_.Initialize();
    EXPECT_FALSE(events_.IsInitialized().Value());
    EXPECT_EQ(windows_.OpenWindows(),
              (std::vector<std::string>{"MiddleHudComponentWindow", "BottomHudComponentWindow"}));
    // Completing the source resumes the start within this call, so the next line can expect a
    // finished task without running a frame.
    barOpened.TrySetResult();
    ASSERT_TRUE(started.IsCompleted());
    EXPECT_TRUE(events_.IsInitialized().Value());
    EXPECT_NE(hud_.MiddleHud(), nullptr);
    EXPECT_NE(hud_.BottomHud(), nullptr);
    FinishAnimations();
    EXPECT_TRUE(windows_.IsOnlyNotClosableWindowsOpened());
    // A blocker count left above zero would mean that an opening had not given back its hold on
    // input.
    EXPECT_EQ(blocker_.Count(), 0);

    // Unlike the check for closable windows above, this clear takes the HUD windows too. The task
    // is read after the closing animations have been played out.
    auto cleared = windows_.ClearAll();
    FinishAnimations();
    EXPECT_TRUE(cleared.IsCompleted());
    EXPECT_EQ(hud_.MiddleHud(), nullptr) << "the HUD's windows went with the clear";
}

// Keeps the misc record in memory, which is all the sidebars controller needs to be constructed
// here.
class MemoryMisc final : public userdata::IMiscDataProvider {
public:
    userdata::IUserDataProxy<userdata::MiscData>& MiscData() override { return proxy; }
    testsupport::MemoryRecordProxy<userdata::MiscData> proxy;
};

// The bar's counters call their controller while the bar is open: the controller outlives the
// start and goes with the HUD.
TEST_F(GameHudInitializerTest, TheResourceBarsControllerStaysWithTheHud) {
    platform::task::TaskCompletionSource<> barOpened;
    // A weak pointer watches the controller without keeping it alive, so expiry shows that the
    // last real owner has let go.
    std::weak_ptr<HudTestResourceBar> made;
    factory_.Register<gamehud::IResourceWindowController>([&barOpened, &made] {
        auto bar = std::make_shared<HudTestResourceBar>(barOpened);
        made = bar;
        return bar;
    });
    {
        // A local initializer is used in place of the fixture's, so that its destruction at the
        // end of the block can be observed while windows_ and hud_ live on.
        GameHudInitializer initializer{windows_, hud_, events_};
        auto started = initializer.Initialize();
        barOpened.TrySetResult();
        ASSERT_TRUE(started.IsCompleted());
        EXPECT_FALSE(made.expired()) << "kept after the start";
    }
    EXPECT_TRUE(made.expired()) << "released with the HUD";
}

// Nothing is registered for the resource bar's interface, so the start has no opening to wait for
// and completes at once.
TEST_F(GameHudInitializerTest, WithoutAResourceBarTheHudStillStarts) {
    auto started = initializer_.Initialize();
    ASSERT_TRUE(started.IsCompleted());
    EXPECT_TRUE(events_.IsInitialized().Value());
}

// The HUD's logic gets the open windows and the side buttons of the middle window with the
// configuration read at the start; what it subscribes ends with a clear of every window.
TEST_F(GameHudInitializerTest, TheHudLogicIsBoundToTheOpenWindowsUntilTheyAreCleared) {
    HudTestMethods methods;
    MemoryMisc misc;
    gamehud::SidebarsController sidebars{misc};
    config::SidebarButtonConfigs configs;
    configs.Mail.Priority = 7;
    GameHudInitializer::HudLogic logic;
    logic.methods = &methods;
    logic.sidebars = &sidebars;
    // The callback returns a reference to the live configs. The priority is 7 when the initializer
    // is built and 9 when it starts, and the 9 expected below shows that the configuration is read
    // at the start and not at construction.
    logic.sidebarConfigs = [&configs]() -> const config::SidebarButtonConfigs& { return configs; };
    GameHudInitializer initializer{windows_, hud_, events_, std::move(logic)};
    configs.Mail.Priority = 9;
    ASSERT_TRUE(initializer.Initialize().IsCompleted());
    EXPECT_EQ(methods.middle_, hud_.MiddleHud());
    EXPECT_EQ(methods.bottom_, hud_.BottomHud());
    ASSERT_NE(methods.sidebars_, nullptr);
    ASSERT_NE(methods.sidebars_->SidebarView(), nullptr);
    // The side buttons' view has to sit on the middle window's own sidebars object, not on a
    // separate one.
    EXPECT_EQ(&methods.sidebars_->SidebarView()->Owner(), hud_.MiddleHud()->SidebarsObject());
    EXPECT_EQ(&methods.sidebars_->Controller(), &sidebars);
    EXPECT_EQ(methods.sidebars_->Configs().Mail.Priority, 9);
    methods.clicks_.OnNext(1);
    EXPECT_EQ(methods.clicksSeen_, 1);

    auto cleared = windows_.ClearAll();
    FinishAnimations();
    EXPECT_TRUE(cleared.IsCompleted());
    // The subject still exists and still emits, but the subscription went with the windows, so the
    // count stays at 1.
    methods.clicks_.OnNext(1);
    EXPECT_EQ(methods.clicksSeen_, 1);
}

}  // namespace
}  // namespace tobrins::ui::window
