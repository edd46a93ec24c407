/*
 * Runs a real tutorial service over a small scripted graph and checks which of its steps and
 * raised events reach the analytics. The test opens the graph's checks through named probes and
 * ticks the service, whose step notifications and tutorial events TutorialEvents turns into
 * recorded events. A second test covers the base's one-time notification that the analytics have
 * started. TutorialEvents has to be initialized before the service starts running, and hears
 * nothing more once disposed.
 */
#include "analytics/events/TutorialEvents.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "tutorial/TutorialServiceTestSupport.h"
#include "tutorial/runtime/TutorialEvent.h"

namespace tobrins::analytics::events {
namespace {

using namespace tutorial::test_support;
using test_support::RecordingAnalytics;

// The test's tutorial service, which can also raise a graph's tutorial event.
class RaisingTutorialService final : public tutorial::TutorialService {
public:
    RaisingTutorialService(const tutorial::ITutorialLoader& loader,
                           userdata::IUserDataProxy<tutorial::TutorialData>& userData,
                           const tutorial::TutorialNodeServices& services)
        : TutorialService(
              loader, userData, [] { return false; }, services),
          services_(services) {}

    void Raise(const std::string& message) {
        // The message becomes the name of the analytics event, which then carries no parameters.
        TutorialEventSubject().OnNext(tutorial::TutorialEvent{message});
    }

protected:
    std::unique_ptr<tutorial::ITutorialSequenceFactory> MakeFactory() override {
        return std::make_unique<ProbeFactory>(
            tutorial::TutorialNodeTable::Main(),
            tutorial::TutorialNodeTable::Context{services_, nullptr, CheckPointSubject(), Sequences(),
                                                 TutorialEventSubject()});
    }

private:
    // Held by reference and handed to the factory when that is made, so the caller's services must
    // outlive this object. The fixture's member order ensures it: service_ is declared later and
    // destroyed first.
    const tutorial::TutorialNodeServices& services_;
};

// A step without a description: the runtime does not report it.
std::string TutorialEventsSilentStep(int id, const std::string& stepId, int checker, int next) {
    return "{\"$type\": \"TutorialStepData\", \"Guid\": " + Id(id) + ", \"Step\": \"" + stepId +
           "\", \"IsVisible\": true, \"Checker\": " + Id(checker) + ", \"NextStep\": " + Id(next) + "}";
}

class TutorialEventsTest : public platform::task::FrameLoopFixture {
protected:
    TutorialEventsTest() {
        // The probes are shared between tests, so a check opened by an earlier test would let this
        // one's steps pass too soon.
        CurrentProbes() = {};
        services_.UserDataContainer = &progress_;
        // The chain runs 1 > 2 > 4 > 6 > 8, and nodes 3, 5 and 7 are the checks that hold steps 2,
        // 4 and 6. Node ids and step ids differ: node 2 is step "3", node 4 is the silent step "4"
        // and node 6 is step "5".
        loader_.sequences = {Sequence("Tutorial 1", 0,
                                      {Begin(1, 2), Step(2, "3", 3, 4), ServiceProbeCheck(3, "first"),
                                       TutorialEventsSilentStep(4, "4", 5, 6), ServiceProbeCheck(5, "second"),
                                       Step(6, "5", 7, 8), ServiceProbeCheck(7, "third"), End(8)})};
        service_ = std::make_unique<RaisingTutorialService>(loader_, progress_, services_);
    }

    ListLoader loader_;
    MemoryTutorialData progress_;
    tutorial::TutorialNodeServices services_;
    std::unique_ptr<RaisingTutorialService> service_;
    RecordingAnalytics analytics_;
};

TEST_F(TutorialEventsTest, ARunningSequenceReportsItsDescribedStepsAndTheGraphsEvents) {
    TutorialEvents events(analytics_, *service_);
    // Subscribing before the service is initialized and enabled makes sure that the start of step
    // "3" is heard.
    events.Initialize();
    service_->Initialize();
    service_->SetIsEnabled(true);
    CurrentProbes().byName["first"].passes = true;
    service_->Tick();
    CurrentProbes().byName["second"].passes = true;
    service_->Tick();
    service_->Tick();
    service_->Raise("tutorial_merge_done");

    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"tutor_step_start", "tutor_step_finish",
                                                            "tutor_step_start", "tutorial_merge_done"}))
        << "the step without a description is not reported";
    // A step's start and its finish go to different targets: the start leaves out AppMetrica, the
    // finish goes to all.
    EXPECT_EQ(analytics_.events[0].AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics());
    EXPECT_EQ(analytics_.events[1].AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
    EXPECT_EQ(RecordingAnalytics::Keys(analytics_.events[0]),
              (std::vector<std::string>{"tutorial_id", "step_id"}));
    EXPECT_EQ(*analytics_.events[0].Find("tutorial_id"), platform::json::Value("Tutorial 1"));
    EXPECT_EQ(*analytics_.events[0].Find("step_id"), platform::json::Value("3"));
    EXPECT_EQ(*analytics_.events[2].Find("step_id"), platform::json::Value("5"));
    EXPECT_TRUE(analytics_.events[3].Parameters.empty());
    EXPECT_EQ(analytics_.events[3].AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());

    events.Dispose();
    analytics_.events.clear();
    // Opening the last check lets step "5" finish, and Raise adds a graph event, so both kinds of
    // source fire after Dispose and neither may be recorded.
    CurrentProbes().byName["third"].passes = true;
    service_->Tick();
    service_->Raise("after");
    EXPECT_TRUE(analytics_.events.empty());
    service_->Dispose();
}

TEST_F(TutorialEventsTest, AGroupStartedAfterTheAnalyticsStartedNeverHearsTheHook) {
    // Only the hook's subscription is checked here: the tutorial groups do nothing on it, but the
    // base must not replay the one-time notification to a late group.
    struct Hooked final : TutorialEvents {
        using TutorialEvents::TutorialEvents;
        void OnAnaliticsInitilized(platform::reactive::CompositeDisposable&) override { ++calls; }
        int calls = 0;
    };
    Hooked early(analytics_, *service_);
    early.Initialize();
    // The notification fires between the two Initialize calls. early is already subscribed and
    // counts it once; late subscribes afterwards and must stay at 0.
    analytics_.initialized.OnNext();
    Hooked late(analytics_, *service_);
    late.Initialize();
    EXPECT_EQ(early.calls, 1);
    EXPECT_EQ(late.calls, 0);
}

}  // namespace
}  // namespace tobrins::analytics::events
