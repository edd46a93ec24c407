#pragma once

#include <functional>

namespace tobrins::analytics {

// Whether events may reach any back end at all: only once the player has given the consent, and
// never while they asked to stop being tracked or to be forgotten. Every way an event leaves the
// game asks it; events it refuses are dropped, not kept for later. Without sources everything is
// allowed (tests of single back ends); the global root sets them before the first event.
class AnalyticsPrivacy {
public:
    struct Sources {
        std::function<bool()> ConsentGiven;
        std::function<bool()> TrackingStopped;
    };

    static void SetSources(Sources sources);
    // A source that throws counts as refusing.
    static bool MayCollect();
};

}  // namespace tobrins::analytics
