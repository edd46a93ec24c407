/*
 * Runs small scenes through the physics world and checks what bodies, trigger handlers and queries
 * report. Most tests place bodies, set velocities, advance a known number of steps and compare the
 * result with simple arithmetic, at 1/60 of a second for each Step() count. Handler tests also pin
 * down timing: changes requested during callbacks read back at once but take effect after the
 * handlers finish. Object destruction and scene changes need RunFrames(), whereas Step() moves the
 * physics alone.
 */
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsTestSupport.h"

namespace tobrins::platform::physics {
namespace {

using engine::Vector3;

// Pulls down at 10 units per second squared, where the base fixture would have no gravity.
class FallingTest : public testing::PhysicsTest {
protected:
    FallingTest() : PhysicsTest({0.0f, -10.0f, 0.0f}) {}
};

TEST_F(FallingTest, ADynamicBodyFallsOntoStaticGroundAndFallsAsleepWhileItsObjectFollows) {
    // The top of the ground is at y = 0.5, so a crate with half height 0.5 comes to rest with its
    // centre at 1.0. The two differ in z, which does not stop them from meeting.
    AddBox("Ground", BodyType::Static, {0.0f, 0.0f, 0.0f}, {5.0f, 0.5f, 0.0f});
    Body& crate = AddBox("Crate", BodyType::Dynamic, {0.0f, 3.0f, 7.0f}, {0.5f, 0.5f, 0.0f});
    ASSERT_TRUE(crate.IsSimulated());
    EXPECT_NEAR(crate.Mass(), 1.0f, 1e-4f) << "a unit box of density 1";

    // A third of a second of fall covers about 0.58, from 3.0 to about 2.42, and reaches a speed
    // of about 3.3. The crate is still well clear of the ground.
    Step(20);
    const float falling = crate.GetTransform().localPosition.y;
    EXPECT_LT(falling, 2.5f) << "the object follows its body down";
    EXPECT_LT(crate.Velocity().y, -1.0f);

    // Five more seconds: the fall of 2 units takes about 0.63 seconds, and the rest is time to
    // settle and fall asleep.
    Step(300);
    EXPECT_NEAR(crate.GetTransform().localPosition.y, 1.0f, 0.02f) << "resting on the ground's top";
    EXPECT_EQ(crate.GetTransform().localPosition.z, 7.0f) << "depth is the object's own";
    EXPECT_NEAR(crate.Velocity().y, 0.0f, 1e-3f);
    EXPECT_TRUE(crate.IsSleeping());
    EXPECT_EQ(world->AwakeBodyCount(), 0u);

    // A sleeping body wakes for an impulse; a body that may not sleep never does.
    crate.AddForce({0.0f, 5.0f, 0.0f}, ForceMode::Impulse);
    EXPECT_FALSE(crate.IsSleeping());
    EXPECT_NEAR(crate.Velocity().y, 5.0f, 1e-4f) << "impulse over a mass of 1";
    // The impulse keeps the crate in the air for about one second, so most of the 400 steps are
    // spent lying still, when it would otherwise fall asleep again.
    crate.SetSleepingAllowed(false);
    Step(400);
    EXPECT_FALSE(crate.IsSleeping());
}

TEST_F(FallingTest, MassDampingGravityScaleKinematicAndStaticBodiesBehaveAsSet) {
    Body& heavy = AddCircle("Heavy", BodyType::Dynamic, {0.0f, 0.0f, 0.0f}, 0.5f);
    // Cancels the fixture's gravity for this body, so that its speed depends on the impulse alone.
    heavy.SetGravityScale(0.0f);
    heavy.SetMass(4.0f);
    EXPECT_FLOAT_EQ(heavy.Mass(), 4.0f);
    // An impulse changes the velocity at once, by impulse over mass: 8 / 4 = 2, with no step
    // needed.
    heavy.AddForce({8.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    EXPECT_NEAR(heavy.Velocity().x, 2.0f, 1e-4f);
    heavy.SetMass(-1.0f);
    EXPECT_FLOAT_EQ(heavy.Mass(), 4.0f) << "a mass not above zero is refused";

    Body& damped = AddCircle("Damped", BodyType::Dynamic, {5.0f, 0.0f, 0.0f}, 0.5f);
    damped.SetGravityScale(0.0f);
    // Damping of 2 over one second leaves roughly 4 * e^-2, about 0.54. The checks below accept a
    // range from 0 to 1, so they do not depend on how the solver integrates it.
    damped.SetLinearDamping(2.0f);
    damped.SetVelocity({4.0f, 0.0f, 0.0f});

    Body& lift = AddBox("Lift", BodyType::Kinematic, {-5.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.0f});
    // One second at 1 unit and 90 degrees per second gives the expected height and angle. Gravity
    // would have pulled a dynamic body down instead.
    lift.SetVelocity({0.0f, 1.0f, 0.0f});
    lift.SetAngularVelocity(90.0f);
    Body& wall = AddBox("Wall", BodyType::Static, {10.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.0f});

    // Exactly one second, so the set velocities can be read directly as distances and angles.
    Step(60);
    EXPECT_NEAR(heavy.Velocity().x, 2.0f, 1e-3f) << "no gravity, no damping: it keeps its speed";
    EXPECT_LT(damped.Velocity().x, 1.0f);
    EXPECT_GT(damped.Velocity().x, 0.0f);
    EXPECT_NEAR(lift.GetTransform().localPosition.y, 1.0f, 0.01f) << "kinematic: moved by its velocity only";
    EXPECT_NEAR(lift.GetTransform().localRotation.z, 90.0f, 0.5f);
    EXPECT_NEAR(lift.Rotation(), 90.0f, 0.5f);
    EXPECT_EQ(wall.GetTransform().localPosition, (Vector3{10.0f, 0.0f, 0.0f}));

    // Switching a dynamic body to kinematic and back keeps the mass that was set.
    heavy.SetType(BodyType::Kinematic);
    heavy.SetType(BodyType::Dynamic);
    EXPECT_FLOAT_EQ(heavy.Mass(), 4.0f);
}

// Has no gravity, so a body moves only by the velocity, transform or contacts a test gives it.
class PlaneTest : public testing::PhysicsTest {};

TEST_F(PlaneTest, MovingOrSwitchingOffTheObjectMovesOrRemovesItsBody) {
    Body& crate = AddBox("Crate", BodyType::Dynamic, {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.0f});
    // The body takes part in a step at its first place, so the next change to the transform has to
    // move a body already being simulated.
    Step(1);
    crate.GetTransform().localPosition = {3.0f, 4.0f, 0.0f};
    crate.GetTransform().localRotation = {0.0f, 0.0f, 30.0f};
    // The new transform is written to the object alone; the step is what carries it over to the
    // body. The rotation about z is in degrees on both sides.
    Step(1);
    EXPECT_NEAR(crate.Position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(crate.Position().y, 4.0f, 1e-5f);
    EXPECT_NEAR(crate.Rotation(), 30.0f, 1e-3f);
    ASSERT_EQ(world->OverlapPoint({3.0f, 4.0f, 0.0f}).size(), 1u);

    crate.Owner().SetActive(false);
    // The checks on removal and return are each made after a step with the new active state.
    Step(1);
    EXPECT_FALSE(crate.IsSimulated());
    EXPECT_TRUE(world->OverlapPoint({3.0f, 4.0f, 0.0f}).empty());
    crate.Owner().SetActive(true);
    Step(1);
    EXPECT_TRUE(crate.IsSimulated());

    // A body under a moved parent keeps to its world place.
    engine::GameObject& rack = Scene().CreateGameObject("Rack");
    rack.GetTransform().localPosition = {10.0f, 0.0f, 0.0f};
    engine::GameObject& held = rack.CreateChild("Held");
    held.GetTransform().localPosition = {1.0f, 2.0f, 0.0f};
    Body& child = held.AddComponent<Body>(BodyType::Kinematic);
    child.AddCircle(0.5f);
    // The parent's 10 plus the local 1, read before any step has run.
    EXPECT_NEAR(child.Position().x, 11.0f, 1e-5f);
    child.SetVelocity({1.0f, 0.0f, 0.0f});
    // One unit of world movement goes back into the child's local position, from 1 to 2, while the
    // rack stays where it is.
    Step(60);
    EXPECT_NEAR(held.GetTransform().Position().x, 12.0f, 0.01f);
    EXPECT_NEAR(held.GetTransform().localPosition.x, 2.0f, 0.01f);
}

TEST_F(PlaneTest, CopiesOfATemplateJoinTheWorldWithTheTemplatesShapesAndSettings) {
    // An item template kept switched off, as templates are, never takes part itself.
    engine::GameObject& templateObject = Scene().CreateGameObject("CoinTemplate");
    // Switched off before the body is added, so the body never joins the world and the count stays
    // at 0.
    templateObject.SetActive(false);
    Body& original = templateObject.AddComponent<Body>(BodyType::Dynamic);
    ShapeOptions options;
    options.tag = "coin";
    options.density = 2.0f;
    original.AddCircle(0.5f, options);
    original.SetLinearDamping(1.5f);
    EXPECT_EQ(original.World(), nullptr);
    EXPECT_EQ(world->BodyCount(), 0u);

    // The copy is placed before it is switched on, so it enters the world at its own cell and not
    // where the template stands.
    engine::GameObject* copy = engine::Instantiate(templateObject);
    ASSERT_NE(copy, nullptr);
    copy->GetTransform().localPosition = {2.0f, 3.0f, 0.0f};
    copy->SetActive(true);
    Body* body = copy->GetComponent<Body>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->World(), world);
    EXPECT_TRUE(body->IsSimulated());
    ASSERT_EQ(body->ShapeCount(), 1u);
    EXPECT_EQ(body->Options(0).tag, "coin");
    EXPECT_EQ(body->Kind(0), ShapeKind::Circle);
    EXPECT_FLOAT_EQ(body->Radius(0), 0.5f);
    EXPECT_FLOAT_EQ(body->LinearDamping(), 1.5f);
    // Density times the circle's area: 2 * pi * 0.5 squared, about 1.571. This shows that the
    // density came across with the shape.
    EXPECT_NEAR(body->Mass(), 2.0f * 3.14159265f * 0.25f, 1e-3f);
    EXPECT_EQ(world->BodyCount(), 1u);
    // The overlap test looks for the copy at its new place after one step.
    Step(1);
    EXPECT_EQ(world->OverlapPoint({2.0f, 3.0f, 0.0f}), std::vector<Body*>{body})
        << "placed where its object went";

    // The object's scale scales its shapes.
    engine::GameObject& big = *engine::Instantiate(templateObject);
    big.GetTransform().localPosition = {-5.0f, 0.0f, 0.0f};
    big.GetTransform().localScale = {2.0f, 2.0f, 1.0f};
    big.SetActive(true);
    Step(1);
    // A scale of 2 turns the radius of 0.5 into 1.0, so a point 0.9 from the centre is covered and
    // one at 1.1 is not.
    EXPECT_EQ(world->OverlapPoint({-5.0f, 0.9f, 0.0f}).size(), 1u);
    EXPECT_TRUE(world->OverlapPoint({-5.0f, 1.1f, 0.0f}).empty());
}

TEST_F(PlaneTest, ItemsSpawnedOnTopOfEachOtherArePushedApartBySettling) {
    // Layers of a heap land on the same cells in the flat world; settling must separate them.
    // Each item is made where its template stands and then moved onto its cell, as a spawner does.
    std::vector<Body*> items;
    // Three layers on four cells give twelve items. Cells are 0.25 apart and items 0.2 wide, so
    // neighbours start clear of each other while the three on one cell start with the same centre.
    for (int layer = 0; layer < 3; ++layer) {
        for (int cell = 0; cell < 4; ++cell) {
            Body& item = AddCircle("Item", BodyType::Dynamic, {-5.0f, -5.0f, 0.0f}, 0.1f);
            // Moved after the body exists, so the first step must pick up the new place; otherwise
            // all twelve would start in one heap at (-5, -5).
            item.GetTransform().localPosition = {0.25f * static_cast<float>(cell), 0.0f, 0.0f};
            item.SetLinearDamping(2.0f);
            items.push_back(&item);
        }
    }
    // About 4.8 seconds in steps longer than kStep. The damping lets the items slow down once they
    // have been pushed apart.
    for (int i = 0; i < 150; ++i) {
        world->Simulate(0.032f);
    }
    for (std::size_t a = 0; a < items.size(); ++a) {
        // Starting at a + 1 compares each pair once and never an item with itself.
        for (std::size_t b = a + 1; b < items.size(); ++b) {
            const Vector3 pa = items[a]->GetTransform().localPosition;
            const Vector3 pb = items[b]->GetTransform().localPosition;
            // Touching, at most the solver's small allowed overlap apart.
            EXPECT_GT(std::hypot(pa.x - pb.x, pa.y - pb.y), 0.18f) << a << " and " << b << " still overlap";
        }
    }
}

TEST_F(PlaneTest, AutomaticSimulationStepsWithTheFrameLoopOnlyWhileOn) {
    Body& puck = AddCircle("Puck", BodyType::Dynamic, {0.0f, 0.0f, 0.0f}, 0.5f);
    puck.SetVelocity({1.0f, 0.0f, 0.0f});
    // The frame loop takes its step length from here, unlike Step(), which passes its own.
    world->SetFixedTimeStep(1.0f / 60.0f);
    world->SetAutoSimulation(true);
    RunFrames(60);
    // About one step per frame is expected; the range leaves room for one step more or less.
    EXPECT_GE(world->StepCount(), 59);
    EXPECT_LE(world->StepCount(), 61);
    EXPECT_NEAR(puck.GetTransform().localPosition.x, 1.0f, 0.05f);

    world->SetAutoSimulation(false);
    // Kept as a baseline, so the later checks count only steps taken since automatic simulation
    // was switched off.
    const auto steps = world->StepCount();
    RunFrames(30);
    EXPECT_EQ(world->StepCount(), steps);
    Step(150);
    EXPECT_EQ(world->StepCount(), steps + 150) << "manual steps still run, as the level's settling does";

    world->SetFixedTimeStep(0.0f);
    EXPECT_FLOAT_EQ(world->FixedTimeStep(), 1.0f / 60.0f) << "refused";
    // A negative step length is refused as well: the step count stays the same.
    world->Simulate(-1.0f);
    EXPECT_EQ(world->StepCount(), steps + 150);
}

// Shares a way to tally trigger events, so tests can check how often and from which body they were
// told.
class TriggerTest : public testing::PhysicsTest {
protected:
    struct Counts {
        int enter = 0;
        int exit = 0;
        std::vector<Body*> others;
    };

    // Adds counting handlers beside any others the test registers. They hold counts by reference,
    // so it must outlive every step in which they can be called.
    void Count(Body& body, Counts& counts) {
        body.OnTriggerEnter([&counts](const ContactEvent& event) {
            ++counts.enter;
            counts.others.push_back(event.other);
        });
        body.OnTriggerExit([&counts](const ContactEvent&) { ++counts.exit; });
    }
};

TEST_F(TriggerTest, ABodyPassingThroughASensorIsReportedOnceOnEntryAndOnceOnExitToBothSides) {
    Body& gate = AddBox("Gate", BodyType::Static, {0.0f, 0.0f, 0.0f}, {1.0f, 0.5f, 0.0f}, Sensor("gate"));
    Body& coin = AddCircle("Coin", BodyType::Dynamic, {0.0f, -3.0f, 0.0f}, 0.25f);
    // The coin moves 0.05 per step. Its top reaches the gate's lower edge at y = -0.5 after 45
    // steps, and it leaves the upper edge after 75.
    coin.SetVelocity({0.0f, 3.0f, 0.0f});
    Counts gateCounts;
    Counts coinCounts;
    Count(gate, gateCounts);
    Count(coin, coinCounts);
    bool coinSawSensor = false;
    coin.OnTriggerEnter([&](const ContactEvent& event) {
        coinSawSensor = event.otherIsSensor && event.other->Options(event.otherShape).tag == "gate";
    });

    // Five steps past first contact, with the coin at about y = -0.5: it has entered but not yet
    // left.
    Step(50);
    EXPECT_EQ(gateCounts.enter, 1);
    EXPECT_EQ(gateCounts.exit, 0);
    ASSERT_EQ(gateCounts.others.size(), 1u);
    EXPECT_EQ(gateCounts.others[0], &coin);
    EXPECT_EQ(coinCounts.enter, 1);
    EXPECT_TRUE(coinSawSensor);
    EXPECT_NEAR(coin.Velocity().y, 3.0f, 1e-4f) << "a sensor pushes nothing";

    // Brings the total to 170 steps, far beyond the exit at 75, so a second entry or exit would
    // show up in the counts.
    Step(120);
    EXPECT_EQ(gateCounts.enter, 1);
    EXPECT_EQ(gateCounts.exit, 1);
    EXPECT_EQ(coinCounts.exit, 1);
}

TEST_F(TriggerTest, BodyChangesAskedForInsideAHandlerWaitUntilTheHandlersAreDone) {
    Body& collector = AddBox("Collector", BodyType::Static, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, Sensor());
    // Both coins start inside the collector with a gap of 0.2 between them, so both enter in the
    // first step without touching each other.
    Body& first = AddCircle("First", BodyType::Dynamic, {-0.3f, 0.0f, 0.0f}, 0.2f);
    Body& second = AddCircle("Second", BodyType::Dynamic, {0.3f, 0.0f, 0.0f}, 0.2f);
    Counts counts;
    Count(collector, counts);
    std::vector<std::string> seen;
    collector.OnTriggerEnter([&](const ContactEvent& event) {
        EXPECT_TRUE(world->InCallbacks());
        seen.push_back(event.other->Owner().Name());
        // Switched off inside the handler: it still takes part until the handlers are done.
        event.other->SetEnabled(false);
        // Enabled() shows the request at once, but IsSimulated() changes only when the request is
        // applied.
        EXPECT_TRUE(event.other->IsSimulated());
        EXPECT_FALSE(event.other->Enabled());
        // A step asked for from inside is refused.
        world->Simulate(kStep);
    });

    const auto steps = world->StepCount();
    Step(1);
    // Exactly one step was counted, although the handler asked for another on each of its two
    // calls.
    EXPECT_EQ(world->StepCount(), steps + 1);
    EXPECT_EQ(seen.size(), 2u) << "both entered in the same step and both are told";
    EXPECT_FALSE(first.IsSimulated());
    EXPECT_FALSE(second.IsSimulated());
    // The exits arrive within the same Step(1), after the requests to switch off have been
    // applied.
    EXPECT_EQ(counts.exit, 2) << "leaving the simulation ends their contacts";
    EXPECT_FALSE(world->InCallbacks());

    // A type change inside a handler reads back at once and applies after.
    first.SetEnabled(true);
    Body* changed = nullptr;
    collector.OnTriggerEnter([&](const ContactEvent& event) {
        event.other->SetType(BodyType::Kinematic);
        EXPECT_EQ(event.other->Type(), BodyType::Kinematic);
        changed = event.other;
    });
    // The first handler is still registered, so this entry also switches the body off again. The
    // type is read afterwards and must hold even so.
    seen.clear();
    Step(1);
    ASSERT_EQ(changed, &first);
    EXPECT_EQ(first.Type(), BodyType::Kinematic);
}

TEST_F(TriggerTest, AShapeSwitchedOffInsideAHandlerStopsSensingAndTouchingAfterIt) {
    Body& collector = AddBox("Collector", BodyType::Static, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, Sensor());
    Body& coin = AddCircle("Coin", BodyType::Dynamic, {0.0f, 0.0f, 0.0f}, 0.2f);
    Counts counts;
    Count(collector, counts);
    collector.OnTriggerEnter([&](const ContactEvent& event) {
        event.other->SetShapeEnabled(event.otherShape, false);
        EXPECT_FALSE(event.other->ShapeEnabled(event.otherShape));
        // The one body found is the coin: the collector is a sensor, and a plain query passes over
        // those.
        EXPECT_EQ(world->OverlapPoint({0.0f, 0.0f, 0.0f}).size(), 1u) << "still there until the handlers end";
    });
    Step(1);
    EXPECT_EQ(counts.enter, 1);
    EXPECT_EQ(counts.exit, 1);
    EXPECT_TRUE(world->OverlapPoint({0.0f, 0.0f, 0.0f}).empty());
    EXPECT_TRUE(coin.IsSimulated()) << "the body stays, only its shape is off";
    // With its shape off, the coin still lies inside the collector but must not enter again.
    Step(5);
    EXPECT_EQ(counts.enter, 1);

    // Switching the shape on again makes a fresh contact. The handler is still registered and
    // switches it off once more.
    coin.SetShapeEnabled(0, true);
    Step(1);
    EXPECT_EQ(counts.enter, 2);
    // The coin has a single shape, at index 0, so this index is out of range; the call must simply
    // return.
    coin.SetShapeEnabled(7, false);
}

TEST_F(TriggerTest, AnObjectDestroyedInsideAHandlerLeavesAfterTheHandlersAndIsToldNothingMore) {
    Body& collector = AddBox("Collector", BodyType::Static, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, Sensor());
    Body& coin = AddCircle("Coin", BodyType::Dynamic, {0.0f, 0.0f, 0.0f}, 0.2f);
    // A sensor that reaches from x = -0.1 to 1.1, so it overlaps both the collector and the coin.
    // The collector's count of 2 shows that sensors report each other.
    Body& magnet = AddCircle("Magnet", BodyType::Dynamic, {0.5f, 0.0f, 0.0f}, 0.6f, Sensor());
    Counts collectorCounts;
    Count(collector, collectorCounts);
    collector.OnTriggerEnter([&](const ContactEvent& event) {
        if (event.other == &coin) {
            // Asks for destruction while the step is still handing out events. The object, and
            // with it the body, stays until the frame ends.
            engine::Destroy(coin.Owner());
        }
    });

    Step(1);
    EXPECT_EQ(collectorCounts.enter, 2) << "the coin and the magnet";
    EXPECT_EQ(collectorCounts.exit, 0);
    EXPECT_EQ(world->BodyCount(), 3u) << "the coin leaves with its object at the end of the frame";

    // No physics step runs here, because automatic simulation is off. The exit therefore comes
    // from removing the body itself.
    RunFrames(1);
    EXPECT_EQ(world->BodyCount(), 2u);
    EXPECT_EQ(collectorCounts.exit, 1) << "the collector hears the coin's contact end";
    Step(5);
    EXPECT_EQ(collectorCounts.enter, 2);
    EXPECT_TRUE(world->OverlapPoint({0.0f, 0.0f, 0.0f}).empty()) << "sensors are not found by default";
    // The extra option includes sensors, so the collector and the magnet are found at the origin.
    EXPECT_EQ(world->OverlapPoint({0.0f, 0.0f, 0.0f}, {true}).size(), 2u);
    // Marks the reference as used, since the test needs the body but never reads it by name.
    static_cast<void>(magnet);
}

TEST_F(TriggerTest, AHandlerThatThrowsIsReportedAfterTheStepAndTheWorldKeepsStepping) {
    Body& gate = AddBox("Gate", BodyType::Static, {0.0f, 0.0f, 0.0f}, {1.0f, 0.5f, 0.0f}, Sensor());
    Body& coin = AddCircle("Coin", BodyType::Dynamic, {0.0f, -1.2f, 0.0f}, 0.25f);
    // The coin needs 9 steps to cover the 0.45 up to the gate and would leave it after 39, so 30
    // steps contain one entry and no exit.
    coin.SetVelocity({0.0f, 3.0f, 0.0f});
    Body& wall = AddBox("Wall", BodyType::Static, {5.0f, 0.0f, 0.0f}, {0.5f, 5.0f, 0.0f});
    Body& ball = AddCircle("Ball", BodyType::Dynamic, {3.0f, 0.0f, 0.0f}, 0.25f);
    // The gap to the wall is 1.25 and the ball covers about 0.067 per step, so it hits at around
    // step 19, well after the handler has thrown.
    ball.SetVelocity({4.0f, 0.0f, 0.0f});

    // Registered ahead of the counting handler, to show that an exception does not cut off the
    // remaining handlers of the same event.
    gate.OnTriggerEnter([](const ContactEvent&) { throw std::runtime_error("collector full"); });
    int laterHandler = 0;
    gate.OnTriggerEnter([&](const ContactEvent&) { ++laterHandler; });
    int collisions = 0;
    ball.OnCollisionEnter([&](const ContactEvent& event) {
        EXPECT_EQ(event.other, &wall);
        ++collisions;
    });
    std::vector<CallbackError> errors;
    bool stepDoneWhenReported = false;
    world->OnCallbackError([&](const CallbackError& error) {
        errors.push_back(error);
        // Records whether the report comes once the callbacks are over, when the world may be
        // changed again.
        stepDoneWhenReported = !world->InCallbacks();
    });

    Step(30);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(world->CallbackErrorCount(), 1u);
    EXPECT_EQ(errors[0].message, "collector full");
    // The context names the kind of event and the object, so a report can be traced to its
    // handler.
    EXPECT_NE(errors[0].context.find("trigger enter handler of Gate"), std::string::npos)
        << errors[0].context;
    EXPECT_TRUE(errors[0].error != nullptr);
    EXPECT_TRUE(stepDoneWhenReported);
    EXPECT_EQ(laterHandler, 1) << "the other handlers still ran";
    EXPECT_EQ(collisions, 1);

    const float before = coin.GetTransform().localPosition.y;
    Step(10);
    EXPECT_GT(coin.GetTransform().localPosition.y, before) << "the world goes on stepping";
    // The ball's centre can come no closer to the wall than about 4.25, so a value below 4.6 means
    // it has not passed through.
    EXPECT_LT(ball.GetTransform().localPosition.x, 4.6f) << "and still collides";

    // A before-step handler that throws is reported the same way.
    auto failing = world->OnBeforeStep([](float) { throw std::runtime_error("tick failed"); });
    Step(1);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1].message, "tick failed");
    // Ends the subscription; the next step must add no third error.
    failing.Dispose();
    Step(1);
    EXPECT_EQ(errors.size(), 2u);
}

class QueryTest : public testing::PhysicsTest {};

TEST_F(QueryTest, RaysFindTheNearestSolidShapeAndAreasFindWhatTheyCover) {
    // Along the x axis the shapes cover 0.3 to 0.7 (zone), 1.5 to 2.5 (near) and 5 to 7 (far). The
    // results below follow from these spans, and no step is needed before querying.
    Body& near = AddBox("Near", BodyType::Static, {2.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.0f});
    Body& far = AddCircle("Far", BodyType::Dynamic, {6.0f, 0.0f, 0.0f}, 1.0f);
    Body& zone = AddBox("Zone", BodyType::Static, {0.5f, 0.0f, 0.0f}, {0.2f, 2.0f, 0.0f}, Sensor());

    // The direction has length 2, yet the distance comes back in world units: from -2 to 1.5 is
    // 3.5. The start's depth of 3 is handed through to the hit point.
    const auto hit = world->RayCast({-2.0f, 0.0f, 3.0f}, {2.0f, 0.0f, 0.0f}, 100.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->body, &near) << "the sensor in front is skipped";
    EXPECT_NEAR(hit->point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit->distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(hit->point.z, 3.0f);

    const auto sensorHit = world->RayCast({-2.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f, {true});
    ASSERT_TRUE(sensorHit.has_value());
    EXPECT_EQ(sensorHit->body, &zone);

    // A ray of length 3 ends at x = 1.0, short of the near box at 1.5.
    EXPECT_FALSE(world->RayCast({-2.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 3.0f).has_value()) << "too short";
    EXPECT_FALSE(world->RayCast({-2.0f, 3.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f).has_value())
        << "passes above";
    // A direction along z has no part in the simulated plane, so there is nothing to follow.
    EXPECT_FALSE(world->RayCast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 10.0f).has_value()) << "no direction";
    const auto fromInsideTheGap = world->RayCast({4.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(fromInsideTheGap.has_value());
    EXPECT_EQ(fromInsideTheGap->body, &far);

    // The point is about 0.71 from the centre of a circle of radius 1; the next one is about 1.27
    // away.
    EXPECT_EQ(world->OverlapPoint({6.5f, 0.5f, 0.0f}), std::vector<Body*>{&far});
    EXPECT_TRUE(world->OverlapPoint({6.9f, 0.9f, 0.0f}).empty())
        << "inside the circle's box, outside the circle";

    // Covers x from 1.8 to 6.2, which overlaps both solid shapes. Sorting both lists keeps the
    // order of the results out of the comparison.
    auto covered = world->OverlapBox({4.0f, 0.0f, 0.0f}, {2.2f, 0.1f, 0.0f});
    std::sort(covered.begin(), covered.end());
    std::vector<Body*> both{&near, &far};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(covered, both);
    // Reaches left to x = 6.9, just inside the far circle's edge at 7.
    EXPECT_EQ(world->OverlapCircle({7.5f, 0.0f, 0.0f}, 0.6f), std::vector<Body*>{&far});
    EXPECT_TRUE(world->OverlapCircle({4.0f, 3.0f, 0.0f}, 0.5f).empty());
}

TEST_F(QueryTest, AWorldGoneBeforeItsBodiesLeavesThemHarmless) {
    Body& crate = AddBox("Crate", BodyType::Dynamic, {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.0f});
    engine::Destroy(world->Owner());
    // The frame completes the destruction. After it the fixture's world pointer must not be used,
    // so no Step() follows.
    RunFrames(1);
    EXPECT_EQ(crate.World(), nullptr);
    EXPECT_FALSE(crate.IsSimulated());
    // Setters on a body without a world must still return normally, and so must destroying its
    // object.
    crate.SetVelocity({1.0f, 0.0f, 0.0f});
    crate.SetType(BodyType::Static);
    engine::Destroy(crate.Owner());
    RunFrames(1);

    // A body made with no world in its scene logs and stays out of any simulation.
    Body& lonely = AddBox("Lonely", BodyType::Dynamic, {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.0f});
    EXPECT_EQ(lonely.World(), nullptr);
}

}  // namespace
}  // namespace tobrins::platform::physics
