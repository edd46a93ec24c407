/*
 * Turns failures in reactive streams into log entries: two reporters pick up the exception being
 * handled, two describe a rejected argument.
 */
#include "platform/reactive/detail/HandlerFailure.h"

#include <exception>

#include "platform/log/Logger.h"

namespace tobrins::platform::reactive::detail {

using log::Logger;

void ReportHandlerFailure() noexcept {
    // Being noexcept, this would end the program if an exception from the logger got out.
    try {
        Logger::Exception(
            std::current_exception(),
            "Reactive> a handler threw; it misses this notification and the others still get it");
    } catch (...) {
        // Nothing is left to tell: the log itself failed.
    }
}

void ReportDisposeFailure() noexcept {
    try {
        Logger::Exception(std::current_exception(),
                          "Reactive> disposing an item threw; the other items are still disposed");
    } catch (...) {
    }
}

// Unlike the two above, this lets an exception from the logger reach the caller.
void ReportEmptyHandler(std::string_view operation) {
    Logger::Error("Reactive> {}: the handler is empty; nothing was subscribed", operation);
}

// With three items, RemoveAt(3) logs index 3, count 3; Insert accepts 3 as an append and reports
// from 4.
void ReportIndexOutOfRange(std::string_view operation, std::size_t index, std::size_t count) {
    Logger::Error("Reactive> {}: index {} is out of range (count {}); nothing was changed", operation, index,
                  count);
}

}  // namespace tobrins::platform::reactive::detail
