/*
 * Plays scripted scenes against TutorialActivityService and checks after each step whether the
 * tutorial is on. The fixture plays the scene: Sources() wires its subjects, its portal property
 * and two polled queries into the service, Apply() changes that state and sends the matching
 * signal, and RecordingGate receives the result. A level load is the one happening that reaches
 * the service as a direct call. The service has to be built and initialised before the first
 * happening, and a separate test covers a portal that is already running at that moment and the
 * silence after Dispose.
 */
#include "tutorial/runtime/TutorialActivityService.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "tutorial/runtime/ITutorialGate.h"

namespace tobrins::tutorial {
namespace {

using platform::reactive::Unit;

// Counts the switches, as the tutorial service would start or stop its sequences.
class RecordingGate final : public ITutorialGate {
public:
    bool IsEnabled() const override { return isEnabled_; }
    void SetIsEnabled(bool isEnabled) override {
        // Compared before the assignment below, so setting the value it already has counts
        // nothing: off, on, on gives one switch.
        if (isEnabled != isEnabled_) {
            ++switches;
        }
        isEnabled_ = isEnabled;
    }
    int switches = 0;

private:
    bool isEnabled_ = false;
};

// What happens in the scene, one step of a scenario.
enum class Happening {
    ResourceWindowOpens,
    EventResourceWindowOpens,
    OtherWindowOpens,
    LevelLoads,
    LevelUnloads,
    EventReloadBegins,
    PopupOpens,
    PopupCloses,
    UiBlocks,
    UiUnblocks,
    PortalStarts,
    PortalEnds,
};

// The expected state is the one right after the happening has been applied, not the one before it.
struct GateStep {
    Happening happening;
    bool tutorialOn;
};

struct Scenario {
    // Becomes the suffix of the generated test's name, so it has to be unique in the suite and
    // made of letters, digits and underscores.
    const char* name;
    std::vector<GateStep> steps;
};

// GoogleTest builds a new fixture for each scenario, so each one starts with no popup, no block,
// no portal sequence and the tutorial off.
class TutorialActivityServiceTest : public ::testing::TestWithParam<Scenario> {
protected:
    // The two queries capture this fixture, so a service built from the result must not outlive
    // it. The tests keep the service in a local variable, which is gone before the fixture is.
    TutorialActivityService::Sources Sources() {
        TutorialActivityService::Sources sources;
        sources.beforeLevelUnload = beforeLevelUnload_;
        sources.windowOpened = windowOpened_;
        sources.beforeEventReload = beforeEventReload_;
        sources.uiBlockerUpdated = uiBlocker_;
        sources.isUiBlocked = [this] { return isBlocked_; };
        sources.popupShown = popupShown_;
        sources.popupHidden = popupHidden_;
        sources.isAnyPopupOpen = [this] { return popupsOpen_ > 0; };
        sources.portalActivationActive = portalActive_;
        return sources;
    }

    void Apply(TutorialActivityService& gate, Happening happening) {
        switch (happening) {
            case Happening::ResourceWindowOpens:
                windowOpened_.OnNext(TutorialActivityService::MainResourcesWindowType);
                break;
            case Happening::EventResourceWindowOpens:
                windowOpened_.OnNext(TutorialActivityService::EventResourceWindowType);
                break;
            case Happening::OtherWindowOpens:
                // Neither of the two resource window types, so it must not count as the window the
                // tutorial waits for.
                windowOpened_.OnNext("ShopWindowProvider");
                break;
            case Happening::LevelLoads:
                gate.OnLevelLoaded();
                break;
            case Happening::LevelUnloads:
                beforeLevelUnload_.OnNext();
                break;
            case Happening::EventReloadBegins:
                beforeEventReload_.OnNext();
                break;
            case Happening::PopupOpens:
                // The count changes before the signal: a handler that asks isAnyPopupOpen while it
                // runs must get the new answer.
                ++popupsOpen_;
                popupShown_.OnNext();
                break;
            case Happening::PopupCloses:
                // With one popup open the count falls from 1 to 0 before the signal. In the other
                // order a handler would still be told that a popup is open, and the tutorial would
                // stay off. A scenario must open a popup before it closes one.
                --popupsOpen_;
                popupHidden_.OnNext();
                break;
            case Happening::UiBlocks:
                // The flag is set ahead of the signal, so the polled query and the value sent
                // agree.
                isBlocked_ = true;
                uiBlocker_.OnNext(true);
                break;
            case Happening::UiUnblocks:
                isBlocked_ = false;
                uiBlocker_.OnNext(false);
                break;
            case Happening::PortalStarts:
                portalActive_.SetValue(true);
                break;
            case Happening::PortalEnds:
                portalActive_.SetValue(false);
                break;
        }
    }

    platform::reactive::Subject<Unit> beforeLevelUnload_;
    platform::reactive::Subject<std::string> windowOpened_;
    platform::reactive::Subject<Unit> beforeEventReload_;
    platform::reactive::Subject<bool> uiBlocker_;
    platform::reactive::Subject<Unit> popupShown_;
    platform::reactive::Subject<Unit> popupHidden_;
    // A property rather than a subject, because it also has a current value that a service can
    // read when it subscribes.
    platform::reactive::ReactiveProperty<bool> portalActive_{false};
    bool isBlocked_ = false;
    int popupsOpen_ = 0;
    RecordingGate tutorial_;
};

// The first expectation covers the state before anything happens; the loop then compares after
// each step. A wrong step does not end the loop, and the index in the message counts from 0.
TEST_P(TutorialActivityServiceTest, SwitchesTheTutorialAsTheSceneChanges) {
    TutorialActivityService gate(tutorial_, Sources());
    gate.Initialize();
    EXPECT_FALSE(tutorial_.IsEnabled()) << "off until the window and the level are ready";
    int index = 0;
    for (const GateStep& step : GetParam().steps) {
        Apply(gate, step.happening);
        EXPECT_EQ(tutorial_.IsEnabled(), step.tutorialOn) << "after step " << index;
        ++index;
    }
}

using H = Happening;

// Together the scenarios fix these rules: switching on needs a resource window, a loaded level and
// no popup, block or portal sequence. Once on, those three do not switch it off, but an unload or
// an event reload does. An unload keeps the window's readiness, so a new load and the popup's
// close are enough to switch on again; an event reload drops it, so a resource window has to open
// again after the reload.
INSTANTIATE_TEST_SUITE_P(
    Scenes, TutorialActivityServiceTest,
    ::testing::Values(
        Scenario{"WindowThenLevel", {{H::ResourceWindowOpens, false}, {H::LevelLoads, true}}},
        Scenario{"LevelThenEventWindow", {{H::LevelLoads, false}, {H::EventResourceWindowOpens, true}}},
        Scenario{"OtherWindowsDoNotCount",
                 {{H::LevelLoads, false}, {H::OtherWindowOpens, false}, {H::ResourceWindowOpens, true}}},
        Scenario{"LevelLoadsUnderAPopup",
                 {{H::ResourceWindowOpens, false},
                  {H::PopupOpens, false},
                  {H::LevelLoads, false},
                  {H::PopupCloses, true}}},
        Scenario{"APopupOfARunningStepKeepsItOn",
                 {{H::ResourceWindowOpens, false},
                  {H::LevelLoads, true},
                  {H::PopupOpens, true},
                  {H::UiBlocks, true},
                  {H::PortalStarts, true}}},
        Scenario{"ABlockHoldsItBackUntilReleased",
                 {{H::UiBlocks, false},
                  {H::ResourceWindowOpens, false},
                  {H::LevelLoads, false},
                  {H::UiUnblocks, true}}},
        Scenario{"ThePortalHoldsItBackUntilItEnds",
                 {{H::PortalStarts, false},
                  {H::ResourceWindowOpens, false},
                  {H::LevelLoads, false},
                  {H::PortalEnds, true}}},
        Scenario{"OffBeforeTheLevelUnloadsEvenUnderAPopup",
                 {{H::ResourceWindowOpens, false},
                  {H::LevelLoads, true},
                  {H::PopupOpens, true},
                  {H::LevelUnloads, false},
                  {H::LevelLoads, false},
                  {H::PopupCloses, true}}},
        Scenario{"AnEventReloadWaitsForTheNewModesWindowAndLevel",
                 {{H::ResourceWindowOpens, false},
                  {H::LevelLoads, true},
                  {H::EventReloadBegins, false},
                  {H::LevelUnloads, false},
                  {H::LevelLoads, false},
                  {H::EventResourceWindowOpens, true}}}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

// The portal's property answers on subscription: a gate made during the portal's sequence waits.
TEST(TutorialActivityService, ReadsThePortalsCurrentStateOnInitialize) {
    RecordingGate tutorial;
    // Already true before the service exists, so no change is signalled; the service can learn of
    // it only from the current value.
    platform::reactive::ReactiveProperty<bool> portal{true};
    platform::reactive::Subject<std::string> windows;
    TutorialActivityService::Sources sources;
    sources.portalActivationActive = portal;
    sources.windowOpened = windows;
    TutorialActivityService gate(tutorial, sources);
    gate.Initialize();
    windows.OnNext(TutorialActivityService::MainResourcesWindowType);
    // Window and level are now both ready, which leaves the portal as the one thing holding the
    // tutorial back.
    gate.OnLevelLoaded();
    EXPECT_FALSE(tutorial.IsEnabled());
    // The end of the portal's sequence has to switch the tutorial on by itself, with no further
    // window or level signal. This is the single switch counted at the end.
    portal.SetValue(false);
    EXPECT_TRUE(tutorial.IsEnabled());

    gate.Dispose();
    windows.OnNext(TutorialActivityService::MainResourcesWindowType);
    portal.SetValue(true);
    EXPECT_EQ(tutorial.switches, 1) << "a disposed gate hears nothing";
}

}  // namespace
}  // namespace tobrins::tutorial
