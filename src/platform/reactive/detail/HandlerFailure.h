#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace tobrins::platform::reactive::detail {

// Logs the exception being handled as a failure of a subscriber or event handler.
void ReportHandlerFailure() noexcept;
// Logs the exception being handled as a failure while disposing an item.
void ReportDisposeFailure() noexcept;
void ReportEmptyHandler(std::string_view operation);
void ReportIndexOutOfRange(std::string_view operation, std::size_t index, std::size_t count);

// Runs a handler so that its failure stays with it: the game must keep running and the other
// subscribers must still be told.
template <typename Handler, typename... Args>
void Call(Handler& handler, Args&&... args) noexcept {
    try {
        handler(std::forward<Args>(args)...);
    } catch (...) {
        ReportHandlerFailure();
    }
}

}  // namespace tobrins::platform::reactive::detail
