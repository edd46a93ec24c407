#pragma once

#include <cstddef>
#include <vector>

#include "platform/log/LogMessage.h"

namespace tobrins::platform::log {

// Counts the warnings (and worse) logged on this thread while it lives, and keeps the first few,
// so that the code running a step, such as reading one config, can tell how the step went
// without watching the log. Counters nest: each one counts every message logged while it lives,
// those counted by inner counters too. A message is counted whether or not the filter lets it
// through to the log. A counter belongs to one stretch of code on one thread: it must not live
// across a suspension of a coroutine, whose resumption may interleave with other work.
class WarningCounter {
public:
    static constexpr std::size_t kKeptMessages = 5;

    WarningCounter();
    ~WarningCounter();
    WarningCounter(const WarningCounter&) = delete;
    WarningCounter& operator=(const WarningCounter&) = delete;

    std::size_t Count() const { return count_; }
    // The first kKeptMessages counted, in the order they were logged.
    const std::vector<LogMessage>& FirstMessages() const { return first_; }

    // For the logger: whether a message of this level would be counted on this thread now.
    static bool Counts(LogLevel level);
    // For the logger: counts the message in every counter of this thread.
    static void Add(const LogMessage& message);

private:
    std::size_t count_ = 0;
    std::vector<LogMessage> first_;
    WarningCounter* outer_;
};

}  // namespace tobrins::platform::log
