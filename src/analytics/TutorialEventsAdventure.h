#pragma once

namespace tobrins::analytics {

// The analytics of the adventure tutorial's steps.
//
// Declared here with what the adventure's root calls; the events come with the adventure tutorial,
// and until then nothing is sent.
class TutorialEventsAdventure {
public:
    TutorialEventsAdventure() = default;
    TutorialEventsAdventure(const TutorialEventsAdventure&) = delete;
    TutorialEventsAdventure& operator=(const TutorialEventsAdventure&) = delete;

    void Initialize() {}
    void Dispose() {}
};

}  // namespace tobrins::analytics
