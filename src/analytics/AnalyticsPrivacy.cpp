#include "analytics/AnalyticsPrivacy.h"

#include <utility>

#include "platform/log/Logger.h"

namespace tobrins::analytics {
namespace {

struct State {
    AnalyticsPrivacy::Sources sources;
    // Said once per change of the answer, not for every event.
    bool refusalLogged = false;
};

State& Current() {
    static State state;
    return state;
}

bool Ask(const std::function<bool()>& source, bool fallback) {
    if (!source) {
        return fallback;
    }
    try {
        return source();
    } catch (...) {
        return !fallback;
    }
}

}  // namespace

void AnalyticsPrivacy::SetSources(Sources sources) {
    Current().sources = std::move(sources);
    Current().refusalLogged = false;
}

bool AnalyticsPrivacy::MayCollect() {
    State& state = Current();
    // A source that fails counts as refusing: privacy wins over a lost event.
    const bool consent = Ask(state.sources.ConsentGiven, true);
    const bool stopped = Ask(state.sources.TrackingStopped, false);
    const bool allowed = consent && !stopped;
    if (!allowed && !state.refusalLogged) {
        state.refusalLogged = true;
        platform::log::Logger::Log(
            "Analytics> Events reach no back end: {}",
            stopped ? "the player stopped the tracking" : "the player has not consented yet");
    } else if (allowed) {
        state.refusalLogged = false;
    }
    return allowed;
}

}  // namespace tobrins::analytics
