#pragma once

#include <chrono>
#include <cstdint>

#include "platform/reactive/Observable.h"

namespace tobrins::analytics {

// What a vudovorav game reports of itself.
struct VudovoravAnalytics {
    // A game starts at the player's vudovorav level (0 for the first).
    struct Start {
        std::int32_t Level = 0;
        friend bool operator==(const Start&, const Start&) = default;
    };
    // A collector filled: its index and the time since the previous milestone (or the start).
    struct Milestone {
        std::int32_t Level = 0;
        std::int32_t Index = 0;
        std::chrono::milliseconds Time{0};
        friend bool operator==(const Milestone&, const Milestone&) = default;
    };
    // The game is complete: the whole game's time and the points scored.
    struct End {
        std::int32_t Level = 0;
        std::chrono::milliseconds Time{0};
        std::int32_t Points = 0;
        friend bool operator==(const End&, const End&) = default;
    };
};

// The vudovorav service's streams the analytics listen to.
//
// The vudovorav service publishes them.
class IVudovoravStreams {
public:
    virtual ~IVudovoravStreams() = default;

    virtual platform::reactive::Observable<VudovoravAnalytics::Start> StartStream() const = 0;
    // The milestone's time is reset after each publication.
    virtual platform::reactive::Observable<VudovoravAnalytics::Milestone> MilestoneStream() const = 0;
    virtual platform::reactive::Observable<VudovoravAnalytics::End> EndStream() const = 0;
};

}  // namespace tobrins::analytics
