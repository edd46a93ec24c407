/*
 * Links the live counters of each thread into a list from the innermost outwards; Add walks that
 * list so that every enclosing counter gets the message.
 */
#include "platform/log/WarningCounter.h"

namespace tobrins::platform::log {
namespace {

thread_local WarningCounter* innermost = nullptr;

}  // namespace

WarningCounter::WarningCounter() : outer_(innermost) {
    innermost = this;
}

WarningCounter::~WarningCounter() {
    // Right only if counters die in the reverse order of their creation, as scoped objects do.
    innermost = outer_;
}

bool WarningCounter::Counts(LogLevel level) {
    return innermost != nullptr && level >= LogLevel::Warning;
}

void WarningCounter::Add(const LogMessage& message) {
    if (!Counts(message.level)) {
        return;
    }
    for (WarningCounter* counter = innermost; counter != nullptr; counter = counter->outer_) {
        ++counter->count_;
        if (counter->first_.size() < kKeptMessages) {
            counter->first_.push_back(message);
        }
    }
}

}  // namespace tobrins::platform::log
