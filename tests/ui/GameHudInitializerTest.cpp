#include "ui/window/GameHudInitializer.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/window/GameHudEvents.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/WindowViewTemplates.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/gamehud/GameHudInterface.h"
#include "ui/window/gamehud/IResourceWindowController.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"

namespace tobrins::ui::window {
namespace {

// A resource bar whose opening the test completes.
class HudTestResourceBar final : public gamehud::IResourceWindowController {
public:
    explicit HudTestResourceBar(platform::task::TaskCompletionSource<>& opened) : opened_(opened) {}
    platform::task::Task<> Show() override { return opened_.Task(); }

private:
    platform::task::TaskCompletionSource<>& opened_;
};

class GameHudInitializerTest : public testsupport::UiFrameworkTest {
protected:
    GameHudInitializerTest() {
        WindowViewTemplates::Register(templates_);
        Table<gamehud::MiddleHudComponentWindow>();
        Table<gamehud::BottomHudComponentWindow>();
        windows_.Initialize();
    }
    ~GameHudInitializerTest() override { windows_.Dispose(); }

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
    auto started = initializer_.Initialize();
    EXPECT_FALSE(events_.IsInitialized().Value());
    EXPECT_EQ(windows_.OpenWindows(),
              (std::vector<std::string>{"MiddleHudComponentWindow", "BottomHudComponentWindow"}));
    barOpened.TrySetResult();
    ASSERT_TRUE(started.IsCompleted());
    EXPECT_TRUE(events_.IsInitialized().Value());
    EXPECT_NE(hud_.MiddleHud(), nullptr);
    EXPECT_NE(hud_.BottomHud(), nullptr);
    FinishAnimations();
    EXPECT_TRUE(windows_.IsOnlyNotClosableWindowsOpened());
    EXPECT_EQ(blocker_.Count(), 0);

    auto cleared = windows_.ClearAll();
    FinishAnimations();
    EXPECT_TRUE(cleared.IsCompleted());
    EXPECT_EQ(hud_.MiddleHud(), nullptr) << "the HUD's windows went with the clear";
}

TEST_F(GameHudInitializerTest, WithoutAResourceBarTheHudStillStarts) {
    auto started = initializer_.Initialize();
    ASSERT_TRUE(started.IsCompleted());
    EXPECT_TRUE(events_.IsInitialized().Value());
}

}  // namespace
}  // namespace tobrins::ui::window
