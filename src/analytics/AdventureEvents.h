#pragma once

namespace tobrins::analytics {

// The analytics of the adventure map's visits: its opening and closing, bonus rewards and zones.
//
// Declared here with what the adventure's root calls; the events come with the adventure's
// analytics, and until then nothing is sent.
class AdventureEvents {
public:
    AdventureEvents() = default;
    AdventureEvents(const AdventureEvents&) = delete;
    AdventureEvents& operator=(const AdventureEvents&) = delete;

    void Initialize() {}
    void Dispose() {}
    void OnAdventureEnter() {}
    void OnAdventureExit() {}
};

}  // namespace tobrins::analytics
