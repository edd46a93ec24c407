/*
 * Checks when the canvases of the world interface go off and on as windows open and close and
 * levels load. Two small windows pass through a real window controller, and the service follows
 * that controller and the level stream without being called by the test. Adventure mode is a
 * separate switch: it swaps the active root objects and leaves the canvases as they are. The
 * service starts after the controller and is disposed before it.
 */
#include "ui/window/WorldUIService.h"

#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "field/view/WorldUIRoot.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/WindowCloseReason.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"

namespace tobrins::ui::window {
namespace {

using platform::engine::GameObject;

// The parameter is a pointer to a character array, so two arrays give two distinct window types
// with their own keys. The arrays are named constants because a string literal cannot be a
// template argument.
template <const char* Name>
class WorldUiTestWindow final : public BaseWindow {
public:
    static constexpr std::string_view ViewType = Name;
    static constexpr std::string_view TemplateKey = Name;
    static void Build(GameObject& root) {
        platform::ui::RectTransform::Of(root).StretchToParent();
        root.AddComponent<WorldUiTestWindow>();
    }
    std::string_view WindowType() const override { return ViewType; }
};
// The two windows differ in nothing but their names, yet opening this one shows the canvases and
// opening the other hides them.
constexpr char kWorldUiMiddleHud[] = "MiddleHudComponentWindow";
constexpr char kWorldUiShop[] = "ShopWindowProvider";
using WorldUiHud = WorldUiTestWindow<kWorldUiMiddleHud>;
using WorldUiShop = WorldUiTestWindow<kWorldUiShop>;

class WorldUIServiceTest : public testsupport::UiFrameworkTest {
protected:
    WorldUIServiceTest() {
        templates_.Register(std::string(WorldUiHud::TemplateKey), &WorldUiHud::Build);
        templates_.Register(std::string(WorldUiShop::TemplateKey), &WorldUiShop::Build);
        Table<WorldUiHud>();
        Table<WorldUiShop>();
        windows_.Initialize();
        service_.Initialize();
    }
    ~WorldUIServiceTest() override {
        // One test has already disposed the service by the time this runs, so a second Dispose
        // must do no harm.
        service_.Dispose();
        windows_.Dispose();
    }

    field::view::WorldUIRoot& World() const { return *roots_.WorldUIRoot(); }
    // Every canvas of the world interface is on, or every one is off; anything else is a fault.
    std::string Canvases() const {
        bool on = false;
        bool off = false;
        for (const platform::ui::Canvas* canvas : World().Canvases()) {
            (canvas->Enabled() ? on : off) = true;
        }
        // With no canvases both flags stay false and the answer is "off". The first test therefore
        // asserts that there are two before it relies on the word.
        return on && off ? "mixed" : (on ? "on" : "off");
    }
    template <typename View>
    View* Open() {
        // Reads the result without running a frame, so it counts on the controller completing the
        // task within the call.
        return windows_.ShowWindowOfType<View>(WindowSource::HudTop).GetResult();
    }

    WindowControllerFactory factory_;
    WindowController windows_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                              factory_};
    platform::reactive::Subject<std::int32_t> levelLoaded_;
    // Built from the controller and the level stream, so it must come after both; it is also
    // destroyed before them.
    WorldUIService service_{roots_.WorldUIRoot(), windows_, levelLoaded_};
};

// A feature window hides the overlays of the field; they come back as soon as it starts closing,
// before its animation ends, when a HUD window opens and on every level load.
TEST_F(WorldUIServiceTest, AFeatureWindowHidesTheFieldOverlaysUntilItStartsClosing) {
    ASSERT_EQ(World().Canvases().size(), 2u);
    EXPECT_EQ(Canvases(), "on");
    WorldUiShop* shop = Open<WorldUiShop>();
    EXPECT_EQ(Canvases(), "off");
    FinishAnimations();
    // Closing takes effect on the canvases in this call, while the controller still counts the
    // shop as open until its animation has ended.
    shop->Close(WindowCloseReason::CloseButtonClick);
    EXPECT_EQ(Canvases(), "on");
    EXPECT_TRUE(windows_.IsWindowOpenedOfType<WorldUiShop>()) << "still animating out";
    FinishAnimations();

    Open<WorldUiShop>();
    EXPECT_EQ(Canvases(), "off");
    levelLoaded_.OnNext(3);
    EXPECT_EQ(Canvases(), "on");
    // The shop from before the level load was never closed, so this asks for a type that is
    // already open. The overlays must hide again all the same.
    Open<WorldUiShop>();
    EXPECT_EQ(Canvases(), "off");
    // Nothing closes the shop here either: the opening of a HUD window is enough to bring the
    // overlays back.
    Open<WorldUiHud>();
    EXPECT_EQ(Canvases(), "on");
}

TEST_F(WorldUIServiceTest, TheAdventureMapStandsInForTheOverlaysAndLeavesTheCanvasesAlone) {
    GameObject& adventure = *World().AdventureModeRoot();
    EXPECT_FALSE(adventure.ActiveSelf()) << "the field's overlays show at the start";
    service_.SetAdventureMode(true);
    EXPECT_TRUE(adventure.ActiveSelf());
    EXPECT_FALSE(World().DynamicRoot()->ActiveSelf());
    EXPECT_FALSE(World().StaticRoot()->ActiveSelf());
    Open<WorldUiShop>();
    EXPECT_EQ(Canvases(), "off");
    // The shop is still open. Leaving the mode brings the two overlay roots back, but the canvases
    // must stay off until the window itself gives way.
    service_.SetAdventureMode(false);
    EXPECT_FALSE(adventure.ActiveSelf());
    EXPECT_TRUE(World().DynamicRoot()->ActiveSelf());
    EXPECT_TRUE(World().StaticRoot()->ActiveSelf());
    EXPECT_EQ(Canvases(), "off");
}

// After Dispose the service follows nothing.
TEST_F(WorldUIServiceTest, ADisposedServiceNoLongerSwitchesTheCanvases) {
    // Disposed before any window opens, so the canvases keep the state they started with.
    service_.Dispose();
    Open<WorldUiShop>();
    EXPECT_EQ(Canvases(), "on");
}

}  // namespace
}  // namespace tobrins::ui::window
