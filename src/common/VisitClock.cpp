/*
 * Holds instants back to one process-wide cap function, called anew for each capped instant.
 */
#include "common/VisitClock.h"

#include <algorithm>
#include <utility>

#include "common/ServerTime.h"

namespace tobrins::common {
namespace {

// Built on first use, so the order of static initialisation does not matter to callers.
std::function<std::int64_t()>& CapSource() {
    static std::function<std::int64_t()> source;
    return source;
}

}  // namespace

std::int64_t VisitClock::CurrentUtc() {
    return Capped(ServerTime::CurrentUtc());
}

std::int64_t VisitClock::Capped(std::int64_t utc) {
    const auto& cap = CapSource();
    return cap ? std::min(utc, cap()) : utc;
}

void VisitClock::SetCapSource(std::function<std::int64_t()> source) {
    CapSource() = std::move(source);
}

}  // namespace tobrins::common
