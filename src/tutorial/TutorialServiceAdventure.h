#pragma once

namespace tobrins::tutorial {

// The adventure map's tutorial, started with each visit and ended with it.
//
// Declared here with what the adventure's root calls; the adventure tutorial's sequences come with
// their own work, and until then it runs none.
class TutorialServiceAdventure {
public:
    TutorialServiceAdventure() = default;
    TutorialServiceAdventure(const TutorialServiceAdventure&) = delete;
    TutorialServiceAdventure& operator=(const TutorialServiceAdventure&) = delete;

    void Initialize() {}
    void Dispose() {}
};

}  // namespace tobrins::tutorial
