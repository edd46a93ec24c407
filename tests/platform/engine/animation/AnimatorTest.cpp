/*
 * Runs the animator through hand-picked time steps and checks its clip events, state switches,
 * behaviour callbacks, parameters and warnings. The tests describe a state machine in an
 * AnimatorController, build one or more Animators from it and move them with Update, Play or the
 * manager's Tick. Where order matters, callbacks append lines to a journal that is compared as a
 * whole, so a missing, extra or swapped call fails the test. Positions are read as normalizedTime,
 * the time in the state divided by its clip length, so changing a clip length or a step changes
 * the expected numbers.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnimatorTestSupport.h"
#include "platform/engine/animation/ObservableStateMachineBehaviour.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/time/FrameClock.h"

namespace tobrins::platform::engine::animation {
namespace {

using testing::Journal;
using testing::JournalBehaviour;

class AnimatorTest : public testing::AnimatorFixture {};

TEST_F(AnimatorTest, ClipEventsFireAsAStepPassesTheirTimes) {
    AnimatorController controller;
    controller.AddClip({"idle", 1.0, true, {{0.25, "Tick"}, {0.75, "Tock"}}});
    controller.AddLayer("Base").states.push_back(StateOf("Idle", "idle"));
    Animator animator(controller);
    Record(animator, "Tick");
    Record(animator, "Tock");

    animator.Update(0.2);
    EXPECT_TRUE(journal_.empty());
    animator.Update(0.05);  // exactly at the event
    // The end of a step belongs to it: 0.2 + 0.05 lands on 0.25 and Tick fires now. The next step
    // starts at 0.25 and must not fire it again.
    EXPECT_EQ(journal_, (Journal{"Tick@Idle"}));
    // One long step over several passes of the loop fires each of them, in order.
    animator.Update(2.5);
    // From 0.25 to 2.75 the step passes 0.75, 1.25, 1.75, 2.25 and 2.75, which adds five entries
    // to the first.
    EXPECT_EQ(journal_,
              (Journal{"Tick@Idle", "Tock@Idle", "Tick@Idle", "Tock@Idle", "Tick@Idle", "Tock@Idle"}));
    EXPECT_DOUBLE_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.75);
}

TEST_F(AnimatorTest, ExitTimesChainStatesThroughOneLongStep) {
    AnimatorController controller;
    // These events sit on the very edges of the clip, at 0.0 and at its full length, where a
    // switch of state in the same step could lose them.
    controller.AddClip({"appear", 0.2, false, {{0.0, "Begin"}, {0.2, "Shown"}}})
        .AddClip({"flash", 0.3, false, {{0.1, "Flash"}}})
        .AddClip({"idle", 1.0, true, {{0.0, "Idle"}}});
    auto& layer = controller.AddLayer("Base");
    for (const char* name : {"Appear", "Flash", "Idle"}) {
        std::string clip = name;
        clip[0] = static_cast<char>(clip[0] - 'A' + 'a');
        layer.states.push_back(StateOf(name, clip));
        layer.states.back().AddBehaviour<JournalBehaviour>(&journal_);
    }
    // No conditions, but an exit time of 1.0: the state is left once its clip has played through.
    layer.states[0].transitions.push_back({"Flash", {}, true, 1.0});
    layer.states[1].transitions.push_back({"Idle", {}, true, 1.0});
    Animator animator(controller);
    for (const char* event : {"Begin", "Shown", "Flash", "Idle"}) {
        Record(animator, event);
    }

    // A headless frame far longer than the first clips.
    animator.Update(0.6);
    // Time left over at a switch is carried into the next state: Appear uses 0.2 s, Flash 0.3 s,
    // and Idle gets the last 0.1 s. A state's enter comes before its event at 0.0, and an event at
    // the clip's end comes before the exit.
    EXPECT_EQ(journal_, (Journal{"enter Appear", "Begin@Appear", "Shown@Appear", "exit Appear", "enter Flash",
                                 "Flash@Flash", "exit Flash", "enter Idle", "Idle@Idle"}));
    const auto info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_EQ(info.nameHash, Animator::StringToHash("Idle"));
    EXPECT_NEAR(info.normalizedTime, 0.1, 1e-9);
}

TEST_F(AnimatorTest, TriggersSwitchAtTheNextUpdateAndAreConsumed) {
    AnimatorController controller;
    controller.AddTrigger("Fire").AddClip({"idle", 1.0, true}).AddClip({"shoot", 0.5, false});
    auto& layer = controller.AddLayer("Base");
    layer.states = {StateOf("Idle", "idle"), StateOf("Shoot", "shoot")};
    layer.states[0].transitions.push_back({"Shoot", {{ConditionMode::If, "Fire"}}});
    layer.states[1].transitions.push_back({"Idle", {}, true, 1.0});
    Animator animator(controller);
    const auto current = [&] { return animator.GetCurrentAnimatorStateInfo(0).name; };

    animator.Update(0.1);
    animator.SetTrigger("Fire");
    // SetTrigger only marks the trigger; the transition is looked at in the next Update.
    EXPECT_EQ(current(), "Idle");
    EXPECT_TRUE(animator.IsTriggerSet("Fire"));
    animator.Update(0.1);
    EXPECT_EQ(current(), "Shoot");
    // The switch comes before the step is played, so the whole 0.1 s goes to Shoot: 0.1 / 0.5 =
    // 0.2.
    EXPECT_DOUBLE_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2);
    EXPECT_FALSE(animator.IsTriggerSet("Fire"));

    // Set where nothing uses it, a trigger waits for a state that does.
    animator.SetTrigger(Animator::StringToHash("Fire"));
    animator.Update(0.3);
    EXPECT_EQ(current(), "Shoot");
    animator.Update(0.2);  // Shoot ends, Idle is entered and takes the waiting trigger at once
    // The first 0.1 s finishes Shoot, then Idle passes straight on to Shoot within the same
    // Update.
    EXPECT_EQ(current(), "Shoot");
    EXPECT_FALSE(animator.IsTriggerSet("Fire"));

    // A reset trigger fires nothing.
    animator.Update(0.5);
    EXPECT_EQ(current(), "Idle");
    animator.SetTrigger("Fire");
    animator.ResetTrigger("Fire");
    animator.Update(0.1);
    EXPECT_EQ(current(), "Idle");
}

TEST_F(AnimatorTest, ConditionsOnParametersPickTheState) {
    AnimatorController controller;
    controller.AddInt("Level").AddFloat("Speed").AddBool("Open").AddBool("Locked", true);
    auto& layer = controller.AddLayer("Base");
    layer.states = {StateOf("Start"), StateOf("Two"), StateOf("Fast"), StateOf("Negative"),
                    StateOf("Unlocked")};
    // These can be taken from whatever state the layer is in. All conditions of one transition
    // must hold together, so Speed above 0.5 without Open leaves the layer in Start.
    layer.anyStateTransitions = {
        {"Two", {{ConditionMode::Equals, "Level", 2.0f}}},
        {"Fast", {{ConditionMode::Greater, "Speed", 0.5f}, {ConditionMode::If, "Open"}}},
        {"Negative", {{ConditionMode::Less, "Level", 0.0f}, {ConditionMode::NotEqual, "Level", -5.0f}}},
        {"Unlocked", {{ConditionMode::IfNot, "Locked"}, {ConditionMode::Less, "Speed", -1.0f}}},
    };
    struct Case {
        const char* name;
        std::function<void(Animator&)> set;
        const char* state;
    };
    // Some cases come in pairs that differ in one condition. Level -1 is below 0 and not -5, so it
    // leads to Negative; Level -5 is also below 0 but fails the NotEqual, so Start stays.
    const std::vector<Case> cases = {
        {"nothing set", [](Animator&) {}, "Start"},
        {"int equals", [](Animator& a) { a.SetInteger("Level", 2); }, "Two"},
        {"int differs", [](Animator& a) { a.SetInteger("Level", 3); }, "Start"},
        {"float above, bool true",
         [](Animator& a) {
             a.SetFloat("Speed", 0.6f);
             a.SetBool("Open", true);
         },
         "Fast"},
        {"float above alone", [](Animator& a) { a.SetFloat("Speed", 0.6f); }, "Start"},
        {"below and not equal", [](Animator& a) { a.SetInteger("Level", -1); }, "Negative"},
        {"below but equal", [](Animator& a) { a.SetInteger("Level", -5); }, "Start"},
        {"bool false",
         [](Animator& a) {
             a.SetBool("Locked", false);
             a.SetFloat("Speed", -2.0f);
         },
         "Unlocked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh animator for each case keeps parameters and the current state from leaking into
        // the next one.
        Animator animator(controller);
        c.set(animator);
        animator.Update(0.016);
        EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, c.state);
    }
}

TEST_F(AnimatorTest, AnyStateTransitionsReenterOnlyWhenAllowed) {
    AnimatorController controller;
    controller.AddBool("Hold").AddTrigger("Again");
    auto& layer = controller.AddLayer("Base");
    layer.states = {StateOf("Start"), StateOf("Held"), StateOf("Repeat")};
    for (auto& state : layer.states) {
        state.AddBehaviour<JournalBehaviour>(&journal_);
    }
    // The last flag, true for Repeat, lets a transition lead into the state the layer is already
    // in. Held leaves it at its default and so can't re-enter itself.
    layer.anyStateTransitions = {{"Held", {{ConditionMode::If, "Hold"}}},
                                 {"Repeat", {{ConditionMode::If, "Again"}}, false, 1.0, true}};
    Animator animator(controller);
    animator.SetBool("Hold", true);
    animator.Update(0.1);
    animator.Update(0.1);
    EXPECT_EQ(journal_, (Journal{"enter Start", "exit Start", "enter Held"}));
    journal_.clear();
    animator.SetBool("Hold", false);
    // The first pass goes from Held to Repeat, the second from Repeat to itself, which counts as a
    // full exit and enter.
    for (int i = 0; i < 2; ++i) {
        animator.SetTrigger("Again");
        animator.Update(0.1);
    }
    EXPECT_EQ(journal_, (Journal{"exit Held", "enter Repeat", "exit Repeat", "enter Repeat"}));
}

TEST_F(AnimatorTest, LoopingExitTimeBelowOneWaitsForTheNextCrossing) {
    AnimatorController controller;
    controller.AddBool("Stop").AddClip({"walk", 1.0, true});
    auto& layer = controller.AddLayer("Base");
    layer.states = {StateOf("Walk", "walk"), StateOf("Stopped")};
    // Needs both Stop and the exit time. On a looping clip 0.5 is met once per loop, at 0.5, 1.5,
    // 2.5 and so on.
    layer.states[0].transitions.push_back({"Stopped", {{ConditionMode::If, "Stop"}}, true, 0.5});
    Animator animator(controller);
    animator.Update(0.7);
    animator.SetBool("Stop", true);
    animator.Update(0.2);
    // At 0.9 the exit time is already behind, although Stop is now true; a plain test of time >=
    // 0.5 would leave here.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Walk");
    animator.Update(0.7);  // passes 1.5
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Stopped");
}

TEST_F(AnimatorTest, BehavioursSeeEnterUpdateAndExitOfTheirState) {
    AnimatorController controller;
    controller.AddTrigger("Close").AddClip({"open", 0.5, false});
    auto& layer = controller.AddLayer("Base");
    layer.states = {StateOf("Open", "open"), StateOf("Closed")};
    layer.states[0].AddBehaviour<ObservableStateMachineBehaviour>().transitions.push_back(
        {"Closed", {{ConditionMode::If, "Close"}}});
    Animator animator(controller);
    Animator other(controller);

    // Behaviours are declared on the controller's state, but each animator has its own instance,
    // so these subscriptions hear nothing of the other animator.
    auto* behaviour = animator.GetBehaviour<ObservableStateMachineBehaviour>();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_NE(behaviour, other.GetBehaviour<ObservableStateMachineBehaviour>());  // one each
    EXPECT_EQ(animator.GetBehaviours<ObservableStateMachineBehaviour>(0, "Open").size(), 1u);
    EXPECT_TRUE(animator.GetBehaviours<ObservableStateMachineBehaviour>(0, "Closed").empty());

    Journal seen;
    // Subscribed before the first Update, because the enter of the default state is reported there
    // and not while the animator is built.
    behaviour->OnStateEnterAsObservable().Subscribe(
        [&](const AnimatorStateEvent& e) { seen.push_back("enter " + e.state.name); });
    behaviour->OnStateUpdateAsObservable().Subscribe([&](const AnimatorStateEvent& e) {
        seen.push_back("update " + std::to_string(e.state.normalizedTime).substr(0, 3));
    });
    behaviour->OnStateExitAsObservable().Subscribe([&](const AnimatorStateEvent& e) {
        seen.push_back("exit " + e.state.name + " layer " + std::to_string(e.layerIndex));
    });
    animator.Update(0.25);
    animator.SetTrigger("Close");
    // Close is taken at the start of this step, so Open gets its exit but no second update line.
    animator.Update(0.25);
    other.Update(0.25);
    EXPECT_EQ(seen, (Journal{"enter Open", "update 0.5", "exit Open layer 0"}));
}

TEST_F(AnimatorTest, PlaySwitchesAtOnce) {
    AnimatorController controller;
    controller.AddClip({"idle", 1.0, true}).AddClip({"shoot", 2.0, false, {{0.0, "Start"}, {1.5, "Late"}}});
    auto& layer = controller.AddLayer("Base");
    layer.states = {StateOf("Idle", "idle"), StateOf("Shoot", "shoot")};
    for (auto& state : layer.states) {
        state.AddBehaviour<JournalBehaviour>(&journal_);
    }
    Animator animator(controller);
    Record(animator, "Start");
    Record(animator, "Late");
    animator.Update(0.1);

    // The last argument is a normalized time: 0.5 of the 2.0 s clip places the state at 1.0 s.
    // Exit and enter are called inside Play, without waiting for an Update.
    animator.Play("Shoot", 0, 0.5);
    EXPECT_EQ(journal_, (Journal{"enter Idle", "exit Idle", "enter Shoot"}));
    EXPECT_DOUBLE_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5);
    animator.Update(0.6);  // from 1.0 s: the start event is behind, the late one ahead
    EXPECT_EQ(journal_.back(), "Late@Shoot");

    // Hash 0 restarts the current state.
    journal_.clear();
    animator.Play(0, 0);
    // A step of no length moves nothing, yet after it the event at 0.0 has fired for the restarted
    // state.
    animator.Update(0.0);
    EXPECT_EQ(journal_, (Journal{"exit Shoot", "enter Shoot", "Start@Shoot"}));
    animator.Play(Animator::StringToHash("Idle"));
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");

    log::ScopedLogCapture capture;
    animator.Play("Nowhere");
    animator.Play("Idle", 3);
    EXPECT_EQ(capture.Count(log::LogLevel::Warning), 2u);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Idle");
}

TEST_F(AnimatorTest, EventsAddedAtRunTimeAndTheirHandlers) {
    AnimatorController controller;
    controller.AddClip({"reward", 1.0, false, {{0.9, "Old"}}});
    controller.AddLayer("Base").states.push_back(StateOf("Reward", "reward"));
    Animator animator(controller);
    log::ScopedLogCapture capture;

    // The events become exactly these two; a time beyond the clip is moved to its end.
    EXPECT_TRUE(animator.SetClipEvents("reward", {{0.3, "ChangeData"}, {4.0, "SetCloseButtonActive"}}));
    EXPECT_TRUE(capture.Contains("outside clip", log::LogLevel::Warning));
    EXPECT_TRUE(
        animator.AddClipEvent("reward", std::min(0.6, animator.FindClip("reward")->length), "Rewarded"));
    EXPECT_FALSE(animator.AddClipEvent("missing", 0.1, "X"));
    // Event changes go to the animator's own copy of the clip, so the controller still lists just
    // Old.
    EXPECT_EQ(controller.clips[0].events.size(), 1u);  // the controller's own clip is untouched

    int changes = 0;
    int rewarded = 0;
    // Kept so that this handler can be detached later. The handle for Rewarded below is dropped,
    // which leaves its handler attached.
    reactive::Disposable change =
        animator.AddEventHandler("ChangeData", [&](const AnimationEvent&) { ++changes; });
    animator.AddEventHandler("Rewarded", [&](const AnimationEvent& e) {
        ++rewarded;
        EXPECT_DOUBLE_EQ(e.time, 0.6);
    });
    animator.Update(0.5);
    EXPECT_EQ(changes, 1);
    animator.Update(0.2);
    EXPECT_EQ(rewarded, 1);
    change.Dispose();
    animator.Play("Reward");
    animator.Update(1.0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(rewarded, 2);
    // Nobody handles the end event (nor, now, ChangeData): said once per name, not every time.
    const auto said = [&](const std::string& text) {
        return std::count_if(
            capture.Messages().begin(), capture.Messages().end(),
            [&](const log::LogMessage& m) { return m.text.find(text) != std::string::npos; });
    };
    EXPECT_EQ(said("nothing handles the event 'SetCloseButtonActive'"), 1);
    EXPECT_EQ(said("nothing handles the event 'ChangeData'"), 1);
}

TEST_F(AnimatorTest, LayersSpeedsAndWeights) {
    AnimatorController controller;
    controller.AddClip({"body", 1.0, true}).AddClip({"neck", 2.0, true});
    controller.AddLayer("Base").states.push_back(StateOf("Body", "body"));
    auto& neck = controller.AddLayer("Neck Layer", 0.0f);
    neck.states.push_back(StateOf("Look", "neck"));
    neck.states.back().speed = 0.5;
    Animator animator(controller);
    const int layer = animator.GetLayerIndex("Neck Layer");
    EXPECT_EQ(layer, 1);
    EXPECT_EQ(animator.GetLayerIndex("Arms"), -1);
    EXPECT_EQ(animator.GetLayerWeight(layer), 0.0f);
    animator.SetLayerWeight(layer, 1.0f);
    EXPECT_EQ(animator.GetLayerWeight(layer), 1.0f);

    animator.SetSpeed(2.0);
    animator.Update(0.25);
    // With speed 2.0, 0.25 s become 0.5 s, half of the 1.0 s clip. On the neck layer the state's
    // speed of 0.5 brings that back to 0.25 s, and 0.25 / 2.0 = 0.125.
    EXPECT_DOUBLE_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5);
    EXPECT_DOUBLE_EQ(animator.GetCurrentAnimatorStateInfo(layer).normalizedTime, 0.125);

    log::ScopedLogCapture capture;
    // A negative speed is raised to 0 with a warning, so the full second below moves nothing.
    animator.SetSpeed(-1.0);
    EXPECT_EQ(animator.Speed(), 0.0);
    animator.Update(1.0);
    EXPECT_DOUBLE_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(5).nameHash, 0);
    EXPECT_EQ(capture.Count(log::LogLevel::Warning), 2u);
}

TEST_F(AnimatorTest, RebindStartsOverWithoutCallbacks) {
    AnimatorController controller;
    controller.AddBool("Open", true).AddTrigger("Go");
    auto& layer = controller.AddLayer("Base", 0.5f);
    layer.defaultState = "Waiting";
    layer.states = {StateOf("Other"), StateOf("Waiting")};
    for (auto& state : layer.states) {
        state.AddBehaviour<JournalBehaviour>(&journal_);
    }
    layer.states[1].transitions.push_back({"Other", {{ConditionMode::If, "Go"}}});
    Animator animator(controller);
    animator.SetTrigger("Go");
    animator.SetBool("Open", false);
    animator.SetLayerWeight(0, 1.0f);
    animator.Update(0.1);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Other");

    journal_.clear();
    // Parameters, layer weight and current state go back to what the controller declares, undoing
    // the changes made above. The state that is dropped gets no exit call.
    animator.Rebind();
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Waiting");
    EXPECT_TRUE(animator.GetBool("Open"));
    EXPECT_EQ(animator.GetLayerWeight(0), 0.5f);
    // The enter of the default state comes with the next Update, as for a new animator.
    animator.Update(0.1);
    EXPECT_EQ(journal_, (Journal{"enter Waiting"}));
}

TEST_F(AnimatorTest, BrokenControllerPartsAreLoggedAndLeftOut) {
    log::ScopedLogCapture capture;
    AnimatorController controller;
    controller.name = "broken";
    controller.AddTrigger("Go").AddInt("Count").AddTrigger("Go");
    controller.AddClip({"ok", 1.0, false}).AddClip({"bad", -3.0, false});
    auto& layer = controller.AddLayer("Base");
    layer.defaultState = "Missing";
    // B stays although its clip is unknown and just has no motion. The second A is dropped, since
    // a name must point to one state.
    layer.states = {StateOf("A", "ok"), StateOf("B", "nowhere"), StateOf("A")};
    // The first four are each broken in a different way: no such target, no such parameter, a
    // numeric comparison on a trigger, and neither conditions nor an exit time. The last one is
    // sound and must survive them.
    layer.states[0].transitions = {
        {"Nowhere", {{ConditionMode::If, "Go"}}},        {"B", {{ConditionMode::If, "Unknown"}}},
        {"B", {{ConditionMode::Greater, "Go"}}},         {"B", {}},
        {"B", {{ConditionMode::Equals, "Count", 3.0f}}},
    };
    Animator animator(controller);
    for (const char* text :
         {"'Go' is unnamed or repeated", "clip 'bad'", "'Missing'", "unknown clip 'nowhere'",
          "state 'A' is unnamed or repeated", "unknown state 'Nowhere'", "unknown parameter 'Unknown'",
          "trigger 'Go' in a way", "neither conditions"}) {
        EXPECT_TRUE(capture.Contains(text, log::LogLevel::Warning)) << text;
    }
    // What is left still runs.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "A");
    animator.SetInteger("Count", 3);
    animator.Update(0.1);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "B");
    EXPECT_DOUBLE_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0);  // no motion

    // Unknown or mistyped parameters: said once per name, nothing changes.
    capture.Clear();
    animator.SetBool("Nope", true);
    animator.SetBool("Nope", true);
    // Count exists but is an integer, so SetBool must refuse it and leave the 3 in place, with a
    // warning of its own next to the one for Nope.
    animator.SetBool("Count", true);
    EXPECT_EQ(capture.Count(log::LogLevel::Warning), 2u);
    EXPECT_EQ(animator.GetInteger("Count"), 3);
}

TEST_F(AnimatorTest, TheManagerUpdatesItsAnimatorsByTheirClocks) {
    log::ScopedLogCapture capture;  // the animators without a handler say so
    AnimatorController controller;
    controller.AddClip({"loop", 1.0, true, {{0.5, "Half"}}});
    controller.AddLayer("Base").states.push_back(StateOf("Loop", "loop"));
    Animator scaled(controller);
    Animator unscaled(controller);
    unscaled.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // Built with no manager, so Tick must not reach it and the count below is 2, not 3.
    Animator byHand(controller, nullptr);
    EXPECT_EQ(manager_.Count(), 2u);

    // The first animator's event destroys a third one, and makes a fourth, in mid-update.
    auto doomed = std::make_unique<Animator>(controller);
    std::unique_ptr<Animator> late;
    // doomed joined the manager after scaled, so it is removed while the manager is still going
    // through its animators; that walk must stand both a removal and an addition.
    handles_.push_back(scaled.AddEventHandler("Half", [&](const AnimationEvent&) {
        doomed.reset();
        late = std::make_unique<Animator>(controller);
    }));
    time::FrameClock clock;
    // With a scale of 2.0 a step of 0.25 s gives 0.5 s of scaled and 0.25 s of unscaled time,
    // which brings the scaled animator right to its event at 0.5.
    clock.SetTimeScale(2.0);
    clock.Step(0.25);
    manager_.Tick(clock);
    EXPECT_EQ(doomed, nullptr);
    ASSERT_NE(late, nullptr);
    EXPECT_DOUBLE_EQ(scaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5);
    EXPECT_DOUBLE_EQ(unscaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25);
    // An animator made during the Tick joins the manager but gets no time until the next update.
    EXPECT_DOUBLE_EQ(late->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0);
    EXPECT_DOUBLE_EQ(byHand.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0);
    EXPECT_EQ(manager_.Count(), 3u);

    // A disabled animator stands still.
    scaled.SetEnabled(false);
    manager_.Update(0.25, 0.25);
    EXPECT_DOUBLE_EQ(scaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5);
    EXPECT_DOUBLE_EQ(late->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25);
}

TEST_F(AnimatorTest, AnAnimatorMayBeDestroyedByItsOwnCallbacks) {
    log::ScopedLogCapture capture;  // the animators without a handler say so
    AnimatorController controller;
    controller.AddClip({"end", 0.5, false, {{0.5, "Done"}}});
    auto& layer = controller.AddLayer("Base");
    layer.states = {StateOf("Show", "end"), StateOf("After")};
    layer.states[0].transitions.push_back({"After", {}, true, 1.0});
    layer.states[0].AddBehaviour<ObservableStateMachineBehaviour>();

    auto byEvent = std::make_unique<Animator>(controller);
    // Destroys the animator while it is still inside its own Update, so once a handler returns,
    // the animator must not touch its members without knowing that it is still alive.
    handles_.push_back(byEvent->AddEventHandler("Done", [&](const AnimationEvent&) { byEvent.reset(); }));
    auto byExit = std::make_unique<Animator>(controller);
    int exits = 0;
    // Here the event at 0.5 passes without a handler and the animator goes during the exit call,
    // before After is entered.
    byExit->GetBehaviour<ObservableStateMachineBehaviour>()->OnStateExitAsObservable().Subscribe([&] {
        ++exits;
        byExit.reset();
    });
    manager_.Update(1.0, 1.0);
    EXPECT_EQ(byEvent, nullptr);
    EXPECT_EQ(byExit, nullptr);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(manager_.Count(), 0u);
}

}  // namespace
}  // namespace tobrins::platform::engine::animation
