/*
 * Checks the on-screen stick from press to release. The fixture builds one stick in the lower half
 * of the screen, and the tests move a pointer over it and compare base, handle and direction. The
 * direction is the pointer's offset from the base divided by the radius, limited to length 1.
 * Letting go, hiding or releasing the stick ends the hold.
 */
#include "platform/ui/Joystick.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTestSupport.h"

namespace tobrins::platform::ui {
namespace {

class JoystickTest : public testing::UiTest {
protected:
    // The base is 200 wide, which gives the radius of 100 used in all the numbers below. The
    // area's centre, (500, 500), is the home position of the base.
    JoystickTest() {
        engine::GameObject& canvas = MakeCanvas();
        // The lower half of the 1000 x 2000 screen takes the presses.
        engine::GameObject& area = MakeRect(canvas, "Area", At(0.0f, 0.0f, 1000.0f, 1000.0f));
        assets::Sprite ring;
        ring.key = "JoystickBase";
        assets::Sprite knob;
        knob.key = "JoystickHandle";
        joystick = &Joystick::Create(area, ring, knob, {200.0f, 200.0f}, {80.0f, 80.0f});
        RunFrames(1);
    }

    // Works in screen coordinates, so the result can be compared directly with pointer positions.
    Vector2 HandleCentre() const {
        const Rect rect = joystick->Handle()->ScreenRect();
        return {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
    }

    Joystick* joystick = nullptr;
};

TEST_F(JoystickTest, PressingPlacesTheBaseAndDraggingGivesTheDirectionWithinTheRadius) {
    EXPECT_FLOAT_EQ(joystick->Radius(), 100.0f) << "half the base's width";
    testing::ExpectVectorNear(joystick->BasePoint(), {500.0f, 500.0f});
    EXPECT_FALSE(joystick->IsHeld());

    events.PointerDown({300.0f, 400.0f});
    EXPECT_TRUE(joystick->IsHeld());
    // The base comes under the finger.
    testing::ExpectVectorNear(joystick->BasePoint(), {300.0f, 400.0f});
    // Since the base has moved under the finger, the offset is zero at the moment of the press.
    testing::ExpectVectorNear(joystick->Direction(), {0.0f, 0.0f});

    events.PointerMove({350.0f, 400.0f});
    // 50 units to the right of the base, divided by the radius 100.
    testing::ExpectVectorNear(joystick->Direction(), {0.5f, 0.0f});
    EXPECT_NEAR(joystick->Magnitude(), 0.5f, 1e-4f);
    testing::ExpectVectorNear(HandleCentre(), {350.0f, 400.0f});
    testing::ExpectVectorNear(joystick->TouchPoint(), {350.0f, 400.0f});
    // The base stays while dragging.
    testing::ExpectVectorNear(joystick->BasePoint(), {300.0f, 400.0f});

    // Beyond the ring the handle stops at its edge and the direction has length 1.
    events.PointerMove({300.0f, 700.0f});
    // The offset (0, 300) is longer than the radius and is shortened to (0, 100): direction (0,
    // 1), with the handle at y 400 + 100 = 500.
    testing::ExpectVectorNear(joystick->Direction(), {0.0f, 1.0f});
    testing::ExpectVectorNear(HandleCentre(), {300.0f, 500.0f});
    events.PointerMove({600.0f, 700.0f});
    EXPECT_NEAR(joystick->Magnitude(), 1.0f, 1e-4f);
    // The offset (300, 300) is shortened along its own direction. Limiting x and y separately
    // would give (1, 1), which has a length above 1.
    EXPECT_NEAR(joystick->Direction().x, std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(joystick->Direction().y, std::sqrt(0.5f), 1e-3f);

    events.PointerUp({600.0f, 700.0f});
    EXPECT_FALSE(joystick->IsHeld());
    testing::ExpectVectorNear(joystick->Direction(), {0.0f, 0.0f});
    // Back home.
    testing::ExpectVectorNear(joystick->BasePoint(), {500.0f, 500.0f});
    testing::ExpectVectorNear(HandleCentre(), {500.0f, 500.0f});
}

TEST_F(JoystickTest, AFixedStickKeepsItsBaseAndAHiddenOneTakesNothing) {
    joystick->SetFloating(false);
    // With the base fixed, the press itself already gives a direction: 20 / 100 = 0.2 from the
    // centre.
    events.PointerDown({520.0f, 500.0f});
    testing::ExpectVectorNear(joystick->BasePoint(), {500.0f, 500.0f});
    EXPECT_NEAR(joystick->Direction().x, 0.2f, 1e-4f);
    events.PointerMove({500.0f, 420.0f});
    testing::ExpectVectorNear(joystick->Direction(), {0.0f, -0.8f});

    // Hidden while the pointer is still down, so the hold has to end without a release.
    joystick->SetVisible(false);
    EXPECT_FALSE(joystick->Visible());
    EXPECT_FALSE(joystick->IsHeld()) << "hiding lets go";
    testing::ExpectVectorNear(joystick->Direction(), {0.0f, 0.0f});
    events.PointerMove({500.0f, 300.0f});
    events.PointerUp({500.0f, 300.0f});
    // A new press where the visible stick would react. Its release follows, so that no gesture is
    // left open when the stick is shown again.
    events.PointerDown({500.0f, 300.0f});
    EXPECT_FALSE(joystick->IsHeld());
    events.PointerUp({500.0f, 300.0f});

    joystick->SetVisible(true);
    events.PointerDown({500.0f, 550.0f});
    EXPECT_TRUE(joystick->IsHeld());
    // A press above the area is not the stick's.
    joystick->Release();
    // The pointer goes up after the stick has already been released in code; this closes the
    // gesture before the next press, at y 1500, well above the area's edge at 1000.
    events.PointerUp({500.0f, 550.0f});
    events.PointerDown({500.0f, 1500.0f});
    EXPECT_FALSE(joystick->IsHeld());
}

}  // namespace
}  // namespace tobrins::platform::ui
