/*
 * Forwards the tutorial service's step changes and raised events to analytics. Subscribe listens
 * to three streams; the two step handlers share SendTutorStep and differ in event name and
 * receiving targets, while a raised event is sent without parameters. The adventure variant reuses
 * all of this with its own service and group name.
 */
#include "analytics/events/TutorialEvents.h"

#include <utility>

#include "tutorial/TutorialService.h"
#include "tutorial/TutorialServiceAdventure.h"
#include "tutorial/runtime/TutorialEvent.h"

namespace tobrins::analytics::events {

TutorialEvents::TutorialEvents(IAnalytics& analytics, const tutorial::TutorialService& tutorialService)
    : TutorialEvents(analytics, tutorialService, "TutorialEvents") {}

// Lets a derived group give its own name while sharing the subscriptions. The service is kept as a
// reference, not copied.
TutorialEvents::TutorialEvents(IAnalytics& analytics, const tutorial::TutorialService& tutorialService,
                               std::string groupName)
    : AnalyticsEventBase(analytics, std::move(groupName)), tutorialService_(tutorialService) {}

// The lambdas use this, so the subscriptions must be disposed before the group goes away.
void TutorialEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    using StepChange = tutorial::TutorialService::StepChange;
    disposable.Add(tutorialService_.StepActivated().Subscribe([this](const StepChange& change) {
        Guard("TutorialServiceOnStepActivated",
              [&] { TutorialServiceOnStepActivated(change.SequenceName, change.StepId); });
    }));
    disposable.Add(tutorialService_.StepDeactivated().Subscribe([this](const StepChange& change) {
        Guard("TutorialServiceOnStepDeactivated",
              [&] { TutorialServiceOnStepDeactivated(change.SequenceName, change.StepId); });
    }));
    disposable.Add(tutorialService_.TutorialEvent().Subscribe([this](const tutorial::TutorialEvent& event) {
        Guard("OnTutorialEvent", [&] { OnTutorialEvent(event.Message); });
    }));
}

void TutorialEvents::TutorialServiceOnStepActivated(const std::string& tutorialName,
                                                    const std::string& step) {
    // Starts go to a narrower set of targets than finishes, so counts of the two in AppMetrica
    // cannot be compared.
    SendTutorStep("tutor_step_start", tutorialName, step, AnalyticsEventInfo::NonAppMetricaAnalytics());
}

void TutorialEvents::TutorialServiceOnStepDeactivated(const std::string& tutorialName,
                                                      const std::string& step) {
    SendTutorStep("tutor_step_finish", tutorialName, step, AnalyticsEventInfo::AllAnalytics());
}

void TutorialEvents::OnTutorialEvent(const std::string& message) {
    // The message itself becomes the event name, so rewording it in a tutorial graph starts a new
    // event in the analytics data.
    AnalyticsEventInfo info(message, AnalyticsEventInfo::AllAnalytics());
    Send(info);
}

// Start and finish carry the same two keys, so they can be paired: step "2" of "Intro" gives
// tutorial_id "Intro" and step_id "2" in both.
void TutorialEvents::SendTutorStep(const std::string& eventName, const std::string& tutorialName,
                                   const std::string& step, const AnalyticsTargets& analyticsToSend) {
    AnalyticsEventInfo info(eventName, analyticsToSend);
    info.Parameters.insert_or_assign("tutorial_id", tutorialName);
    info.Parameters.insert_or_assign("step_id", step);
    Send(info);
}

// Passing the service as its base class needs the full definition of both types, which the header
// merely declares.
TutorialEventsAdventure::TutorialEventsAdventure(IAnalytics& analytics,
                                                 const tutorial::TutorialServiceAdventure& tutorialService)
    : TutorialEvents(analytics, tutorialService, "TutorialEventsAdventure") {}

}  // namespace tobrins::analytics::events
