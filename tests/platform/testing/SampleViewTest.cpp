/*
 * Plays through the sample view as a user would, with the driver's clicks, reads and simulated
 * time. The fixture has already opened the view and run its first frame, so tests start with the
 * parts bound and the icon's fade under way. A parameterized test puts one obstacle at a time in
 * front of the OK button and compares the driver's answer with what the view really received. The
 * rest covers clicks on other targets, clicks at bare screen points, and the life of the fade.
 */
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/input/InputBlocker.h"
#include "platform/testing/DriverAssertions.h"
#include "platform/testing/SampleView.h"
#include "platform/testing/SampleViewFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Color.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tobrins::platform::testing {
namespace {

using ::testing::HasSubstr;

constexpr const char* kTitle = "SampleView/Title";
constexpr const char* kIcon = "SampleView/Icon";
constexpr const char* kOkButton = "SampleView/OkButton";

// Adds to the opened view the obstacles that the click tests put in its way.
class SampleViewDriverTest : public fixtures::SampleViewTest {
protected:
    // A full-screen image on a canvas drawn over the view.
    engine::GameObject& AddOverlay() {
        engine::GameObject& overlay = driver.ActiveScene().CreateGameObject("Overlay");
        // The higher sorting order puts this canvas in front of the view, and the raycaster lets
        // its image take part in hit tests. Without either one the overlay would not stop a click
        // on the button.
        overlay.AddComponent<ui::Canvas>().SetSortingOrder(10);
        overlay.AddComponent<ui::GraphicRaycaster>();
        engine::GameObject& shade = overlay.CreateChild("Shade");
        ui::RectTransform::Of(shade).StretchToParent();
        // Half transparent on purpose of the hit test: the image takes the press although the
        // button shows through it.
        shade.AddComponent<ui::Image>().SetColor(ui::Color::Black().WithAlpha(0.5f));
        return overlay;
    }

    // Keeps input blocked after the function that set it up has returned. As a member of the
    // derived class it is destroyed before the driver in the base class, so the block is released
    // while the driver still exists.
    std::optional<input::InputBlocker::Handle> block;
};

TEST_F(SampleViewDriverTest, OpensWithItsPartsBoundAndShown) {
    // Ends the test at once on a null view, since the reads below would then fail for the same
    // reason.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(driver.TextOf(kTitle), std::string(SampleView::kInitialTitle));
    EXPECT_EQ(driver.TextOf("SampleView/OkButton/Label"), "OK");
    EXPECT_EQ(driver.SpriteOf(kIcon), std::string(SampleView::kIconSprite));
    EXPECT_EQ(driver.FillOf(kIcon), 1.0f);
    EXPECT_EQ(driver.ColorOf(kTitle), ui::Color::White());
    EXPECT_EQ(driver.IsActive(kOkButton), true);
    EXPECT_EQ(driver.IsInteractable(kOkButton), true);

    // The parts are laid out where the build put them, apart from one another.
    const ui::Vector2 title = driver.ScreenPointOf(kTitle).Value();
    const ui::Vector2 button = driver.ScreenPointOf(kOkButton).Value();
    // The driver's screen is 1080 by 1920, so the button's centre is at 540, half the width, and
    // at 384, a fifth of the height. The title has the larger y, which is further up.
    EXPECT_FLOAT_EQ(button.x, 540.0f);
    EXPECT_FLOAT_EQ(button.y, 1920.0f * 0.2f);
    EXPECT_GT(title.y, button.y);
}

TEST_F(SampleViewDriverTest, ClickingOkCountsInTheTitle) {
    EXPECT_TRUE(Succeeded(driver.Click(kOkButton)));
    EXPECT_EQ(driver.TextOf(kTitle), "Clicked 1");
    // The second click must count afresh, which shows that the first press was released and left
    // nothing held down.
    EXPECT_TRUE(Succeeded(driver.Click(kOkButton)));
    EXPECT_EQ(driver.TextOf(kTitle), "Clicked 2");
    EXPECT_EQ(view->Clicks(), 2);
}

// Declared ahead because the two types need each other: a case holds a function that takes the
// test, and the test derives from an interface over the case.
class ClickTest;

// One obstacle and its expected outcome. The name becomes part of the test's name, so it may hold
// letters, digits and underscores and must be unique. The message needs to be just a part of the
// driver's text.
struct ClickCase {
    const char* name;
    std::function<void(ClickTest&)> arrange;
    bool lands;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by name. Without it the
// parameter would show up as raw bytes.
void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << c.name;
}

// The using declarations make protected members public, because the case functions are plain
// lambdas outside the class and could not reach them otherwise.
class ClickTest : public SampleViewDriverTest, public ::testing::WithParamInterface<ClickCase> {
public:
    using SampleViewDriverTest::AddOverlay;
    using SampleViewDriverTest::block;
    using SampleViewDriverTest::driver;
};

// Whatever keeps a player's click off the button keeps the driver's off too, and the result
// says what was in the way.
TEST_P(ClickTest, LandsOnlyWhereAPlayersWould) {
    const ClickCase& c = GetParam();
    // Runs after the fixture has opened the view, so the obstacle is added to a button that was
    // usable until then.
    c.arrange(*this);
    const ActionResult result = driver.Click(kOkButton);
    EXPECT_EQ(result.ok, c.lands) << result;
    EXPECT_THAT(result.message, HasSubstr(c.message));
    // The view's own counter is checked beside the driver's answer, so a result that claims a
    // landing without a real click, or the reverse, fails.
    EXPECT_EQ(view->Clicks(), c.lands ? 1 : 0);
    EXPECT_EQ(driver.TextOf(kTitle), c.lands ? "Clicked 1" : std::string(SampleView::kInitialTitle));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClickTest,
    ::testing::Values(
        ClickCase{"UsableButton", [](ClickTest&) {}, true, "landed"},
        ClickCase{"NotInteractable",
                  [](ClickTest& t) { t.driver.Component<ui::Button>(kOkButton).SetInteractable(false); },
                  false, "it is not interactable"},
        ClickCase{"CanvasGroupForbidsInteraction",
                  [](ClickTest& t) {
                      // Sits on the view's root and not on the button. The button's own flag stays
                      // as it was, so the driver has to take the groups above it into account.
                      t.driver.Get("SampleView").AddComponent<ui::CanvasGroup>().SetInteractable(false);
                  },
                  false, "it is not interactable"},
        ClickCase{"ButtonInactive", [](ClickTest& t) { t.driver.Get(kOkButton).SetActive(false); }, false,
                  "not active in the hierarchy"},
        ClickCase{"ViewInactive", [](ClickTest& t) { t.driver.Get("SampleView").SetActive(false); }, false,
                  "not active in the hierarchy"},
        ClickCase{"OverlayOverTheView", [](ClickTest& t) { t.AddOverlay(); }, false,
                  "'Overlay/Shade' lies over it"},
        ClickCase{
            "OverlayLettingRaycastsThrough",
            [](ClickTest& t) { t.AddOverlay().AddComponent<ui::CanvasGroup>().SetBlocksRaycasts(false); },
            true, "landed"},
        ClickCase{"InputBlocked", [](ClickTest& t) { t.block.emplace(t.driver.Blocker().Block()); }, false,
                  "input is blocked"}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(SampleViewDriverTest, ClickOnWhatCannotBeClickedSaysWhy) {
    const ActionResult missing = driver.Click("SampleView/CancelButton");
    EXPECT_FALSE(missing.ok);
    EXPECT_THAT(missing.message, HasSubstr("'SampleView' has no child 'CancelButton'"));

    // A plain child exists and is found, but it has no RectTransform and so no place on the screen
    // to click. The reason differs from that of a missing object.
    driver.Get("SampleView").CreateChild("Marker");
    const ActionResult notUi = driver.Click("SampleView/Marker");
    EXPECT_FALSE(notUi.ok);
    EXPECT_THAT(notUi.message, HasSubstr("no RectTransform"));
}

TEST_F(SampleViewDriverTest, ClickOnAnImageLandsWhenThePressHitsIt) {
    EXPECT_TRUE(Succeeded(driver.Click(kIcon)));
    // The title has no image under its centre once the text stops taking hits.
    driver.Component<ui::Text>(kTitle).SetRaycastTarget(false);
    // The title is found and active, so the failure comes from the hit test at its centre and not
    // from the lookup.
    const ActionResult title = driver.Click(kTitle);
    EXPECT_FALSE(title.ok);
    EXPECT_THAT(title.message, HasSubstr("nothing of the UI is there"));
}

TEST_F(SampleViewDriverTest, ClickAtTellsWhetherTheUiOrTheWorldGotIt) {
    const ActionResult onButton = driver.ClickAt(driver.ScreenPointOf(kOkButton).Value());
    EXPECT_TRUE(onButton.ok);
    // The message names the object that was hit, here the label on top of the button, while the
    // click itself still reaches the button and moves the title to "Clicked 1".
    EXPECT_THAT(onButton.message, HasSubstr("UI ('SampleView/OkButton/Label')"));
    EXPECT_EQ(driver.TextOf(kTitle), "Clicked 1");

    const ActionResult onEmptyCorner = driver.ClickAt({5.0f, 5.0f});
    // A press that meets no UI still counts as delivered, so ok is true and the message tells who
    // got it.
    EXPECT_TRUE(onEmptyCorner.ok);
    EXPECT_THAT(onEmptyCorner.message, HasSubstr("the world"));

    // The handle needs a name, because a temporary would be destroyed at the end of the statement
    // and lift the block before the click.
    const input::InputBlocker::Handle held = driver.Blocker().Block();
    const ActionResult blocked = driver.ClickAt(driver.ScreenPointOf(kOkButton).Value());
    EXPECT_FALSE(blocked.ok);
    EXPECT_EQ(driver.TextOf(kTitle), "Clicked 1");
}

TEST_F(SampleViewDriverTest, IconFadeStartedByTheViewFinishesWithinItsTime) {
    // RunSeconds rounds up to whole frames, so the two halves together cover at least the full
    // fade. The fixture's first frame comes on top of that, and the alpha must still be below 1
    // after the first half.
    driver.RunSeconds(SampleView::kIconFadeSeconds / 2.0);
    const float halfway = driver.ColorOf(kIcon).Value().a;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);

    driver.RunSeconds(SampleView::kIconFadeSeconds / 2.0);
    // The end value must be exactly 1, not merely close to it, and the finished tween must have
    // left the manager.
    EXPECT_EQ(driver.ColorOf(kIcon).Value().a, 1.0f);
    EXPECT_EQ(driver.Tweens().ActiveCount(), 0u);
}

TEST_F(SampleViewDriverTest, ClosingTheViewKillsItsFade) {
    // The fade is still running here, as just the fixture's first frame has passed. A tween that
    // outlived its view would still be counted below.
    engine::Destroy(driver.Get("SampleView"));
    driver.RunFrames(1);
    EXPECT_FALSE(driver.Find("SampleView").HasValue());
    EXPECT_EQ(driver.Tweens().ActiveCount(), 0u);
}

}  // namespace
}  // namespace tobrins::platform::testing
