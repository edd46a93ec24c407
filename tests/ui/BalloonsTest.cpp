/*
 * Checks how balloons place themselves, when they appear and what closes them, on a canvas of 600
 * by 1000. A test first starts a manager on a canvas of its own, then opens balloons, mostly
 * through the static BalloonManager functions, which work on the current instance. A balloon needs
 * frames before its placement can be read: it measures itself unseen for two frames, shows on the
 * third and then grows to its final scale. Touches come from a pointer device that the managers
 * listen to.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/input/PointerDevice.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/balloons/AdvancedBalloon.h"
#include "ui/balloons/BalloonManager.h"
#include "ui/balloons/BalloonViewTemplates.h"
#include "ui/balloons/InfoButtonBalloon.h"
#include "ui/balloons/MaxWidthComponent.h"

namespace tobrins::ui::balloons {
namespace {

using platform::engine::GameObject;
using platform::ui::RectTransform;
using platform::ui::Vector2;

// The screen is set to these numbers as well, so targets, body sizes and edges in the cases can be
// compared directly.
constexpr float kCanvasWidth = 600.0f;
constexpr float kCanvasHeight = 1000.0f;

// The game's balloon, with a body of the size a case needs.
platform::engine::ViewTemplate BalloonOfSize(Vector2 size) {
    // The size is captured by value because the builder runs later, whenever a balloon is opened.
    // It is set after the regular build so that it overrides the size from there.
    return platform::engine::ViewTemplate("AdvancedBalloon", [size](GameObject& root) {
        BalloonViewTemplates::BuildAdvancedBalloon(root);
        RectTransform::Of(root).SetSizeDelta(size);
    });
}

class BalloonsTest : public testsupport::UiFrameworkTest {
protected:
    BalloonsTest() {
        device.SetScreenSize({static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight)});
        // SimpleText passes its argument straight through, so a balloon's text is expected back
        // word for word.
        InitTable("key;en\nSimpleText;{0}\n", "en");
    }

    // A balloon canvas of its own with its manager.
    BalloonManager& StartManager(Vector2 balloonSize = {360.0f, 120.0f}) {
        // Each call makes another canvas and manager. As long as an earlier manager is alive that
        // one stays the current instance, so a test that wants the new one has to destroy the old
        // one first.
        GameObject& canvasObject = scenes_->PersistentScene().CreateGameObject("BalloonCanvas");
        auto& canvas = canvasObject.AddComponent<platform::ui::Canvas>();
        canvasObject.AddComponent<platform::ui::GraphicRaycaster>();
        auto& manager = canvasObject.AddComponent<BalloonManager>(
            &canvas, BalloonProvider{BalloonOfSize(balloonSize)}, nullptr);
        // Connects the manager to the device on which the touch test presses and drags.
        manager.ListenTo(&pointer_);
        return manager;
    }

    // Goes through the static function, so the balloon belongs to the current instance and not
    // necessarily to the manager started last.
    AdvancedBalloon& Open(Vector2 target, BalloonDirection direction, const std::string& text = "Hello") {
        AdvancedBalloon* balloon = BalloonManager::OpenBalloon({target.x, target.y, 0.0f}, direction, text);
        EXPECT_NE(balloon, nullptr);
        return *balloon;
    }

    static float Alpha(const AdvancedBalloon& balloon) { return balloon.CanvasGroup()->Alpha(); }

    platform::input::PointerDevice pointer_;
};

TEST_F(BalloonsTest, ABalloonPlacesItselfBesideItsTargetWithinTheCanvas) {
    struct Case {
        const char* name;
        Vector2 size;
        Vector2 target;
        BalloonDirection asked;
        // Differs from the asked direction only when the body fits on neither side of that axis. A
        // flip to the opposite side keeps the asked direction and shows in the pivot and the tip
        // instead.
        BalloonDirection placed;
        // The point of the body that lies on the target. Sliding along an edge moves this point
        // and not the position: a body 360 wide at x 100 needs 180 to its left, so the pivot
        // becomes 100 / 360 and the left edge lands on 0.
        Vector2 pivot;
        // Follows the side where the body ends up: 0 above the target, 180 below, -90 to the
        // right, 90 to the left.
        float tipRotation;
        // The smaller of the two fits, at most 1. A body of 1200 by 2400 would fit the width at
        // 600 / 1200 = 0.5 but needs 1000 / 2400, about 0.417, for the height.
        float scale;
    };
    // At x 500 a body of 360 would reach 860, past the edge at 600, so it opens left and covers
    // 140 to 500. At x 300 it would reach 660 on the right or -60 on the left; neither fits, so it
    // goes up and, centred there, covers 120 to 480.
    const std::vector<Case> cases = {
        {"right with room",
         {360, 120},
         {100, 500},
         BalloonDirection::Right,
         BalloonDirection::Right,
         {0, 0.5f},
         -90,
         1},
        {"right near the right edge opens left",
         {360, 120},
         {500, 500},
         BalloonDirection::Right,
         BalloonDirection::Right,
         {1, 0.5f},
         90,
         1},
        {"left near the left edge opens right",
         {360, 120},
         {100, 500},
         BalloonDirection::Left,
         BalloonDirection::Left,
         {0, 0.5f},
         -90,
         1},
        {"left with room",
         {360, 120},
         {500, 500},
         BalloonDirection::Left,
         BalloonDirection::Left,
         {1, 0.5f},
         90,
         1},
        {"no room on either side goes up",
         {360, 120},
         {300, 500},
         BalloonDirection::Right,
         BalloonDirection::Up,
         {0.5f, 0},
         0,
         1},
        {"up with room", {360, 120}, {300, 500}, BalloonDirection::Up, BalloonDirection::Up, {0.5f, 0}, 0, 1},
        {"up near the top opens below",
         {360, 120},
         {300, 950},
         BalloonDirection::Up,
         BalloonDirection::Up,
         {0.5f, 1},
         180,
         1},
        {"down near the bottom opens above",
         {360, 120},
         {300, 50},
         BalloonDirection::Down,
         BalloonDirection::Down,
         {0.5f, 0},
         0,
         1},
        {"down with room",
         {360, 120},
         {300, 500},
         BalloonDirection::Down,
         BalloonDirection::Down,
         {0.5f, 1},
         180,
         1},
        {"up near the left edge slides right",
         {360, 120},
         {100, 500},
         BalloonDirection::Up,
         BalloonDirection::Up,
         {100.0f / 360.0f, 0},
         0,
         1},
        {"up near the right edge slides left",
         {360, 120},
         {550, 500},
         BalloonDirection::Up,
         BalloonDirection::Up,
         {310.0f / 360.0f, 0},
         0,
         1},
        {"right near the top slides down",
         {360, 120},
         {100, 980},
         BalloonDirection::Right,
         BalloonDirection::Right,
         {0, 100.0f / 120.0f},
         -90,
         1},
        {"right near the bottom slides up",
         {360, 120},
         {100, 20},
         BalloonDirection::Right,
         BalloonDirection::Right,
         {0, 20.0f / 120.0f},
         -90,
         1},
        {"wider than the canvas shrinks to its width",
         {1200, 120},
         {300, 500},
         BalloonDirection::Up,
         BalloonDirection::Up,
         {0.5f, 0},
         0,
         0.5f},
        {"no room anywhere is centred without a tip",
         {1200, 2400},
         {300, 500},
         BalloonDirection::Right,
         BalloonDirection::Middle,
         {0.5f, 0.5f},
         0,
         1000.0f / 2400.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The body size belongs to the manager's template, so every case needs a manager of its
        // own.
        BalloonManager& manager = StartManager(c.size);
        AdvancedBalloon& balloon = Open(c.target, c.asked);
        FinishAnimations();

        ASSERT_TRUE(balloon.IsShown());
        EXPECT_EQ(balloon.Direction(), c.placed);
        RectTransform& body = *balloon.BalloonRect();
        EXPECT_NEAR(body.Pivot().x, c.pivot.x, 1e-4f);
        EXPECT_NEAR(body.Pivot().y, c.pivot.y, 1e-4f);
        // The position is the target in every case, flipped, slid or shrunk; the pivot and the
        // scale do the rest.
        EXPECT_NEAR(body.AnchoredPosition().x, c.target.x, 1e-3f);
        EXPECT_NEAR(body.AnchoredPosition().y, c.target.y, 1e-3f);
        // The pop ends at the size the balloon was fitted to.
        EXPECT_NEAR(body.Owner().GetTransform().localScale.x, c.scale, 1e-4f);
        EXPECT_NEAR(body.Owner().GetTransform().localScale.y, c.scale, 1e-4f);
        RectTransform& tip = *balloon.TipRect();
        if (c.placed == BalloonDirection::Middle) {
            // In the middle there is no side to point from, so the tip is scaled away instead of
            // turned.
            EXPECT_EQ(tip.Owner().GetTransform().localScale.x, 0.0f);
        } else {
            EXPECT_NEAR(tip.Owner().GetTransform().localRotation.z, c.tipRotation, 1e-4f);
            // The tip sits where the body meets its target.
            EXPECT_NEAR(tip.AnchorMin().x, body.Pivot().x, 1e-4f);
            EXPECT_NEAR(tip.AnchorMax().y, body.Pivot().y, 1e-4f);
            // With both anchors equal, the checks on one x and one y above cover the whole tip
            // position.
            EXPECT_EQ(tip.AnchorMin(), tip.AnchorMax());
        }
        // Whatever the case, no edge of the body sticks out of the canvas.
        const platform::ui::Rect rect = body.CanvasRect();
        // Read after scaling, so this also holds for the bodies that are larger than the canvas
        // before they are fitted.
        EXPECT_GE(rect.XMin(), -1e-3f);
        EXPECT_LE(rect.XMax(), kCanvasWidth + 1e-3f);
        EXPECT_GE(rect.YMin(), -1e-3f);
        EXPECT_LE(rect.YMax(), kCanvasHeight + 1e-3f);

        // Without this the old manager would remain the current instance and the next case would
        // open a balloon of the previous size.
        platform::engine::Destroy(manager.Owner());
        RunFrames(1);
    }
}

TEST_F(BalloonsTest, ABalloonStaysInvisibleWhileItMeasuresItselfAndPopsUpOnTheThirdFrame) {
    StartManager();
    AdvancedBalloon& balloon = Open({100, 500}, BalloonDirection::Right);
    // Already invisible before any frame has run, so the unplaced body cannot flash up.
    EXPECT_EQ(Alpha(balloon), 0.0f);
    for (int frame = 1; frame <= 2; ++frame) {
        RunFrames(1);
        SCOPED_TRACE(frame);
        EXPECT_FALSE(balloon.IsShown());
        EXPECT_EQ(Alpha(balloon), 0.0f);
        EXPECT_EQ(balloon.CountUpdates(), frame);
    }
    RunFrames(1);
    EXPECT_TRUE(balloon.IsShown());
    EXPECT_EQ(Alpha(balloon), 1.0f);
    // The pop starts small and grows.
    const float popping = balloon.BalloonRect()->Owner().GetTransform().localScale.x;
    // Read on the very frame it shows: the alpha is already full while the scale is still on its
    // way up to 1.
    EXPECT_LT(popping, 1.0f);
    FinishAnimations();
    EXPECT_NEAR(balloon.BalloonRect()->Owner().GetTransform().localScale.x, 1.0f, 1e-4f);
    // Measuring is over once it shows.
    EXPECT_EQ(balloon.CountUpdates(), 3);
}

TEST_F(BalloonsTest, TheBalloonShowsItsTextAsTheTemplatesParameter) {
    StartManager();
    AdvancedBalloon& balloon = Open({100, 500}, BalloonDirection::Right, "Gems buy anything");
    // One frame is enough for the text, although the balloon is still invisible then.
    RunFrames(1);
    EXPECT_EQ(balloon.Text()->LocalizedValue(), "Gems buy anything");
}

TEST_F(BalloonsTest, ATouchThatBeginsOutsideEveryBalloonClosesThemAll) {
    StartManager();
    AdvancedBalloon& first = Open({100, 500}, BalloonDirection::Right);
    // Lies above its target, over x 120 to 480 and y 800 to 920, so the touches below at y 500 and
    // 510 hit the first balloon alone.
    Open({300, 800}, BalloonDirection::Up);
    FinishAnimations();
    ASSERT_EQ(BalloonManager::Instance()->OpenedBalloons().size(), 2U);

    // On the first balloon's body (x 100..460, y 440..560): all stay.
    pointer_.Down({200, 500});
    pointer_.Up({200, 500});
    RunFrames(1);
    EXPECT_EQ(BalloonManager::Instance()->OpenedBalloons().size(), 2U);

    // A drag that starts on a balloon and leaves it keeps them too.
    pointer_.Down({200, 510});
    pointer_.Move({580, 20});
    // Released at a point outside both bodies. Where the touch began decides, so this release
    // closes nothing.
    pointer_.Up({580, 20});
    RunFrames(1);
    EXPECT_EQ(BalloonManager::Instance()->OpenedBalloons().size(), 2U);

    pointer_.Down({580, 20});
    // Checked before the release and before another frame: the press itself closes the balloons.
    EXPECT_TRUE(BalloonManager::Instance()->OpenedBalloons().empty());
    EXPECT_TRUE(first.Owner().IsDestroyed());
    pointer_.Up({580, 20});
    RunFrames(1);
}

TEST_F(BalloonsTest, CloseAfterTimeClosesTheBalloonOnceTheGameTimeHasPassed) {
    BalloonManager& manager = StartManager();
    AdvancedBalloon& timed = Open({100, 500}, BalloonDirection::Right);
    AdvancedBalloon& kept = Open({300, 800}, BalloonDirection::Up);
    manager.CloseAfterTime(&timed, 0.5).Forget();
    // Twenty frames are a third of a second, short of the 0.5 asked for; the next twenty bring it
    // to two thirds.
    RunFrames(20);
    EXPECT_FALSE(timed.Owner().IsDestroyed());
    RunFrames(20);
    const std::vector<Balloon*> open = manager.OpenedBalloons();
    ASSERT_EQ(open.size(), 1U);
    EXPECT_EQ(open.front(), &kept);

    // A balloon closed before its time is simply gone.
    manager.CloseAfterTime(&kept, 0.1).Forget();
    manager.CloseAll();
    RunFrames(20);
    EXPECT_TRUE(manager.OpenedBalloons().empty());
}

TEST_F(BalloonsTest, TheFirstManagerServesTheGameUntilItGoesAndASecondOneStaysUnused) {
    BalloonManager& first = StartManager();
    // Starting it leaves the first one in place and logs a warning; the canvas size is still
    // available through the static function.
    StartManager();
    EXPECT_EQ(BalloonManager::Instance(), &first);
    EXPECT_TRUE(log_.Contains("second balloon manager", platform::log::LogLevel::Warning));
    EXPECT_EQ(BalloonManager::GetCanvasRect().width, kCanvasWidth);
    EXPECT_EQ(BalloonManager::GetCanvasRect().height, kCanvasHeight);

    // A scene that reloads starts its manager while the old one is on its way out.
    platform::engine::Destroy(first.Owner());
    // Started before a frame has run since the destruction, so both managers overlap for a moment.
    // The new one has to take over at once.
    BalloonManager& next = StartManager();
    EXPECT_EQ(BalloonManager::Instance(), &next);
    RunFrames(1);
    // The old manager's departure must not clear the instance that now belongs to its successor.
    EXPECT_EQ(BalloonManager::Instance(), &next);
    platform::engine::Destroy(next.Owner());
    RunFrames(1);
    EXPECT_EQ(BalloonManager::Instance(), nullptr);
    // With no manager left, opening a balloon returns null and logs an error.
    EXPECT_EQ(BalloonManager::OpenBalloon({1, 1, 0}, BalloonDirection::Up, "x"), nullptr);
    EXPECT_TRUE(log_.Contains("No balloon manager", platform::log::LogLevel::Error));
}

TEST_F(BalloonsTest, AnInfoButtonOpensItsLocalisedTextAboveItsTarget) {
    // Loads the table again, now with the info text whose {0} is filled from the value given to
    // the button.
    InitTable("key;en\nSimpleText;{0}\nShaft_Info;Digs {0} a second\n", "en");
    StartManager();
    GameObject& item = scenes_->PersistentScene().CreateGameObject("Info");
    GameObject& buttonObject = item.CreateChild("Button");
    buttonObject.AddComponent<platform::ui::Image>();
    auto& button = buttonObject.AddComponent<platform::ui::Button>();
    GameObject& target = item.CreateChild("Target");
    // The parents stay at the origin, so this local position is also the point where the balloon
    // is expected.
    target.GetTransform().localPosition = {300.0f, 500.0f, 0.0f};
    auto& info = item.AddComponent<InfoButtonBalloon>();
    info.SetParts({&item, &button, &target});
    info.SetInfoToken("Shaft_Info");

    // The first part of the value decides whether the item is shown at all, the second carries the
    // arguments for its text.
    info.SetValue({false, {}});
    EXPECT_FALSE(item.ActiveSelf());
    info.SetValue({true, {tobrins::common::LocaleArgument(12)}});
    EXPECT_TRUE(item.ActiveSelf());

    platform::ui::PointerEventData click;
    // The click is handed directly to the button, so neither the pointer device nor a raycast
    // takes part.
    button.OnPointerClick(click);
    const std::vector<Balloon*> open = BalloonManager::Instance()->OpenedBalloons();
    ASSERT_EQ(open.size(), 1U);
    auto* balloon = dynamic_cast<AdvancedBalloon*>(open.front());
    ASSERT_NE(balloon, nullptr);
    // The third frame is the one on which a balloon has finished measuring and placed itself.
    RunFrames(3);
    EXPECT_EQ(balloon->Direction(), BalloonDirection::Up);
    EXPECT_EQ(balloon->Text()->LocalizedValue(), "Digs 12 a second");
    EXPECT_EQ(balloon->BalloonRect()->AnchoredPosition(), (Vector2{300.0f, 500.0f}));
}

// A balloon that places itself only by its tip's padding, as the base balloon does.
class PaddedBalloon final : public Balloon {
public:
    // The template's builder adds a new PaddedBalloon to each root, so this test has no use for a
    // copy.
    std::unique_ptr<platform::engine::Behaviour> Clone() const override { return nullptr; }
};

TEST_F(BalloonsTest, ABaseBalloonPadsItsTipBesideItsTargetAndHoldsItsTextToTheWidthLimit) {
    StartManager();
    const platform::engine::ViewTemplate padded("PaddedBalloon", [](GameObject& root) {
        auto& body = RectTransform::Of(root);
        // Anchored to the lower left corner, so the anchored x can be compared with the target's x
        // of 200.
        body.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        body.SetSizeDelta({60.0f, 40.0f});
        auto& group = root.AddComponent<platform::ui::CanvasGroup>();
        GameObject& tipObject = root.CreateChild("Tip");
        auto& tipGroup = tipObject.AddComponent<platform::ui::HorizontalLayoutGroup>();
        GameObject& textObject = root.CreateChild("Text");
        auto& textLayout = textObject.AddComponent<platform::ui::LayoutElement>();
        auto& width = root.AddComponent<MaxWidthComponent>();
        // Below the body's width of 60, so the limit has to take effect and the text's preferred
        // width becomes 50.
        width.SetMaxWidth(50.0f);
        width.SetRect(&body);
        width.AddLayout(textLayout);
        auto& balloon = root.AddComponent<PaddedBalloon>();
        Balloon::Parts parts;
        parts.BalloonRect = &body;
        parts.TipGroup = &tipGroup;
        parts.TipRect = &RectTransform::Of(tipObject);
        parts.CanvasGroup = &group;
        balloon.SetParts(parts);
    });
    struct Case {
        BalloonDirection direction;
        float padding;
        // The body moves by half the padding: 200 + 40 / 2 = 220 to the right, 200 - 40 / 2 = 180
        // to the left, and no shift when it opens upwards.
        float x;
    };
    for (const Case& c :
         {Case{BalloonDirection::Right, 40.0f, 220.0f}, Case{BalloonDirection::Left, -40.0f, 180.0f},
          Case{BalloonDirection::Up, 0.0f, 200.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        // The manager is shared by the cases and earlier balloons are not closed, so each case
        // looks at the one it opened itself.
        auto* balloon =
            BalloonManager::Instance()->Open<PaddedBalloon>(padded, {200.0f, 300.0f, 0.0f}, c.direction);
        ASSERT_NE(balloon, nullptr);
        // Padding, position and width limit are in place after the first frame, while the balloon
        // is still measuring. The two frames further down complete the three it needs to show.
        RunFrames(1);
        EXPECT_EQ(balloon->Owner()
                      .FindChild("Tip")
                      ->GetComponent<platform::ui::HorizontalLayoutGroup>()
                      ->Padding()
                      .right,
                  c.padding);
        EXPECT_EQ(balloon->BalloonRect()->AnchoredPosition().x, c.x);
        // Wider than its limit: the text is held to it while the balloon measures itself.
        EXPECT_EQ(
            balloon->Owner().FindChild("Text")->GetComponent<platform::ui::LayoutElement>()->PreferredWidth(),
            50.0f);
        EXPECT_FALSE(balloon->IsShown());
        RunFrames(2);
        EXPECT_TRUE(balloon->IsShown());
        EXPECT_EQ(balloon->CanvasGroup()->Alpha(), 1.0f);
    }
}

}  // namespace
}  // namespace tobrins::ui::balloons
