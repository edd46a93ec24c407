#pragma once

#include <string>

#include "analytics/AnalyticsEventBase.h"

namespace tobrins::tutorial {
class TutorialService;
class TutorialServiceAdventure;
}  // namespace tobrins::tutorial

namespace tobrins::analytics::events {

// The steps of the main game's tutorial: "tutor_step_start" when a described step becomes active,
// "tutor_step_finish" when it completes, and each tutorial event a graph raises, named by its message.
class TutorialEvents : public AnalyticsEventBase {
public:
    // The service outlives the group.
    TutorialEvents(IAnalytics& analytics, const tutorial::TutorialService& tutorialService);

protected:
    TutorialEvents(IAnalytics& analytics, const tutorial::TutorialService& tutorialService,
                   std::string groupName);

    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void TutorialServiceOnStepActivated(const std::string& tutorialName, const std::string& step);
    void TutorialServiceOnStepDeactivated(const std::string& tutorialName, const std::string& step);
    void OnTutorialEvent(const std::string& message);
    void SendTutorStep(const std::string& eventName, const std::string& tutorialName, const std::string& step,
                       const AnalyticsTargets& analyticsToSend);

    const tutorial::TutorialService& tutorialService_;
};

// The same for the adventure scene's tutorial.
class TutorialEventsAdventure final : public TutorialEvents {
public:
    TutorialEventsAdventure(IAnalytics& analytics, const tutorial::TutorialServiceAdventure& tutorialService);
};

}  // namespace tobrins::analytics::events
