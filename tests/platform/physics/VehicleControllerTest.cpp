/*
 * Drives vehicles through a stepped physics world and checks the speed, heading and limits that
 * come out. A typical test builds a vehicle with MakeVehicle, sets an input, calls Step to let the
 * simulation run, then reads the controller or its body. Inputs keep their value between steps, so
 * each phase of a test starts from the motion and the inputs that the phase before it left behind.
 * Top speeds are compared with the vehicle's own preset instead of fixed numbers.
 */
#include "platform/physics/VehicleController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsTestSupport.h"

namespace tobrins::platform::physics {
namespace {

using engine::Vector3;

class VehicleControllerTest : public testing::PhysicsTest {
protected:
    VehicleController& MakeVehicle(const Vector3& position = Vector3::Zero()) {
        Body& body = AddBox("Vehicle", BodyType::Dynamic, position, {0.3f, 0.5f, 0.0f});
        // Damping would slow the body on every step and could hold it short of maxSpeed, which the
        // tests check to within 0.01.
        body.SetLinearDamping(0.0f);
        return body.Owner().AddComponent<VehicleController>();
    }

    // The speed reached after driving flat out for a while.
    float TopSpeed(VehicleController& vehicle) {
        // The motor stays at full after the function returns, and callers rely on that when they
        // go on stepping.
        vehicle.SetMotor(1.0f);
        Step(240);
        // Taken as the length of the velocity, so the result does not depend on the heading and is
        // never negative.
        return std::hypot(vehicle.VehicleBody()->Velocity().x, vehicle.VehicleBody()->Velocity().y);
    }
};

TEST_F(VehicleControllerTest, MotorInputDrivesAlongTheHeadingUpToTheTopSpeedAndRollsOutWithout) {
    VehicleController& vehicle = MakeVehicle();
    ASSERT_NE(vehicle.VehicleBody(), nullptr);
    EXPECT_NEAR(vehicle.Forward().y, 1.0f, 1e-6f) << "heading along the track, +y";
    EXPECT_NEAR(vehicle.Right().x, 1.0f, 1e-6f);

    vehicle.SetMotor(1.0f);
    Step(10);
    const float early = vehicle.ForwardSpeed();
    EXPECT_GT(early, 0.0f);
    Step(20);
    EXPECT_GT(vehicle.ForwardSpeed(), early) << "still gaining";
    Step(240);
    const float top = vehicle.Preset().maxSpeed;
    EXPECT_NEAR(vehicle.ForwardSpeed(), top, 0.01f);
    EXPECT_NEAR(vehicle.VehicleBody()->Velocity().x, 0.0f, 1e-3f);
    // Compares a distance with a speed: it holds once the object has covered more than one second
    // of travel at top speed.
    EXPECT_GT(vehicle.GetTransform().localPosition.y, top) << "the object went ahead with the body";

    vehicle.SetMotor(0.5f);
    Step(240);
    EXPECT_NEAR(vehicle.ForwardSpeed(), top * 0.5f, 0.05f) << "half input, half the top speed";

    vehicle.SetMotor(0.0f);
    Step(600);
    EXPECT_LT(vehicle.ForwardSpeed(), 0.01f);
    Step(120);
    EXPECT_TRUE(vehicle.VehicleBody()->IsSleeping()) << "a parked vehicle falls asleep";

    // The body is asleep at this point, so the input also has to wake it, or the speed would stay
    // at zero.
    vehicle.SetMotor(-1.0f);
    Step(240);
    EXPECT_LT(vehicle.ForwardSpeed(), 0.0f) << "backing up";
    // Full reverse is held to half the forward top speed, with 0.01 of tolerance.
    EXPECT_GT(vehicle.ForwardSpeed(), -top * 0.5f - 0.01f);

    vehicle.SetMotor(7.0f);
    EXPECT_FLOAT_EQ(vehicle.Motor(), 1.0f);
    // NaN compares false with every number, so a plain range check can let it through. It has to
    // read back as 0.
    vehicle.SetSteering(NAN);
    EXPECT_FLOAT_EQ(vehicle.Steering(), 0.0f);
}

TEST_F(VehicleControllerTest, SteeringRightTurnsClockwiseAndTheHeadingFollows) {
    VehicleController& vehicle = MakeVehicle();
    vehicle.SetMotor(1.0f);
    Step(60);
    vehicle.SetSteering(1.0f);
    Step(15);
    const float turned = vehicle.VehicleBody()->Rotation();
    // Rotation grows counter-clockwise, so a right turn makes it negative.
    EXPECT_LT(turned, -5.0f) << "clockwise";
    EXPECT_GT(vehicle.Forward().x, 0.05f) << "now heading to the right of the track";
    EXPECT_GT(vehicle.VehicleBody()->Velocity().x, 0.0f) << "and moving that way: the tyres grip";

    vehicle.SetSteering(0.0f);
    // These steps let what is left of the turn die out before the reference angle is taken.
    Step(30);
    const float straight = vehicle.VehicleBody()->Rotation();
    Step(30);
    EXPECT_NEAR(vehicle.VehicleBody()->Rotation(), straight, 0.5f) << "no input, no turn";

    vehicle.SetSteering(-1.0f);
    Step(30);
    EXPECT_GT(vehicle.VehicleBody()->Rotation(), straight + 5.0f) << "left turns counter-clockwise";

    // From a stand it still turns, slowly.
    VehicleController& parked = MakeVehicle({20.0f, 0.0f, 0.0f});
    // The motor is never set here. The expected turn is smaller than the one above, 1 in 30 steps
    // against 5 in 15, because the vehicle stands still.
    parked.SetSteering(1.0f);
    Step(30);
    EXPECT_LT(parked.VehicleBody()->Rotation(), -1.0f);
}

TEST_F(VehicleControllerTest, TheBoostMultipliesTheTopSpeedAndPresetsDiffer) {
    VehicleController& plain = MakeVehicle();
    const float base = TopSpeed(plain);
    EXPECT_NEAR(base, plain.Preset().maxSpeed, 0.01f);

    VehicleController& boosted = MakeVehicle({10.0f, 0.0f, 0.0f});
    boosted.SetBoostMultiplier(1.5f);
    EXPECT_NEAR(TopSpeed(boosted) / base, 1.5f, 0.01f);
    boosted.SetBoostMultiplier(1.0f);
    // The motor is still at 1 from TopSpeed, so the vehicle settles at its unboosted top speed and
    // does not roll to a stop.
    Step(600);
    EXPECT_NEAR(boosted.ForwardSpeed(), base, 0.02f) << "the boost over, it rolls back to its own top speed";
    boosted.SetBoostMultiplier(-2.0f);
    EXPECT_FLOAT_EQ(boosted.BoostMultiplier(), 1.0f) << "refused";

    ASSERT_EQ(plain.Presets().size(), 3u);
    // Preset indexes count from 1 while the list counts from 0: index 3 means Presets()[2]. A new
    // vehicle starts on the first preset.
    EXPECT_EQ(plain.PresetIndex(), 1);
    float previous = 0.0f;
    for (int index = 1; index <= 3; ++index) {
        // Lanes at x -10, -20 and -30 keep the vehicles clear of each other and of the two earlier
        // ones, which are still driving at x 0 and 10.
        VehicleController& vehicle = MakeVehicle({-10.0f * static_cast<float>(index), 0.0f, 0.0f});
        vehicle.SetPresetIndex(index);
        EXPECT_EQ(vehicle.PresetIndex(), index);
        const float speed = TopSpeed(vehicle);
        EXPECT_GT(speed, previous + 0.5f) << "preset " << index << " is faster than the one before";
        previous = speed;
    }
    EXPECT_GT(plain.Presets()[2].turnRate, plain.Presets()[0].turnRate);
    plain.SetPresetIndex(4);
    plain.SetPresetIndex(0);
    EXPECT_EQ(plain.PresetIndex(), 1) << "indexes outside the list are refused";
}

TEST_F(VehicleControllerTest, ACopiedVehicleDrivesWhateverOrderItsPartsWake) {
    engine::GameObject& templateObject = Scene().CreateGameObject("VehicleTemplate");
    // Deactivated before it gets its parts, so the copy wakes only when it is activated below,
    // with both parts in place.
    templateObject.SetActive(false);
    // The controller comes before the body it drives.
    templateObject.AddComponent<VehicleController>().SetPresetIndex(2);
    templateObject.AddComponent<Body>(BodyType::Dynamic).AddBox({0.3f, 0.5f, 0.0f});

    engine::GameObject* copy = engine::Instantiate(templateObject);
    ASSERT_NE(copy, nullptr);
    copy->SetActive(true);
    RunFrames(1);
    VehicleController* vehicle = copy->GetComponent<VehicleController>();
    ASSERT_NE(vehicle, nullptr);
    EXPECT_EQ(vehicle->PresetIndex(), 2);
    vehicle->SetMotor(1.0f);
    Step(30);
    EXPECT_GT(vehicle->ForwardSpeed(), 1.0f);
}

TEST_F(VehicleControllerTest, TriggersRecogniseTheVehicleByItsController) {
    VehicleController& vehicle = MakeVehicle({0.0f, -2.0f, 0.0f});
    Body& crate = AddBox("Crate", BodyType::Dynamic, {3.0f, -2.0f, 0.0f}, {0.3f, 0.3f, 0.0f});
    crate.SetVelocity({0.0f, 3.0f, 0.0f});
    // Without gravity the crate keeps rising at 3 units per second from y -2 and enters the sensor
    // within the 90 steps.
    crate.SetGravityScale(0.0f);
    Body& vault = AddBox("Vault", BodyType::Static, {0.0f, 0.0f, 0.0f}, {5.0f, 0.5f, 0.0f}, Sensor());
    int vehicles = 0;
    int others = 0;
    vault.OnTriggerEnter([&](const ContactEvent& event) {
        // The vault knows a vehicle only by the controller on the entering body's owner, so the
        // crate falls into the other branch.
        if (event.other->Owner().GetComponent<VehicleController>() != nullptr) {
            ++vehicles;
        } else {
            ++others;
        }
    });
    vehicle.SetMotor(1.0f);
    Step(90);
    EXPECT_EQ(vehicles, 1);
    EXPECT_EQ(others, 1);
}

}  // namespace
}  // namespace tobrins::platform::physics
