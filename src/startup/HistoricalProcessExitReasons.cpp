/*
 * Turns the platform's JSON answer into ProcessExitReasonsData. Get calls the stored query, parses
 * the text and fills the data from it; each failure on the way becomes a result built by Failure,
 * so callers check HasError rather than catch.
 */
#include "startup/HistoricalProcessExitReasons.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/json/Json.h"

namespace tobrins::startup {

namespace {

ProcessExitReasonsData Failure(std::string message) {
    ProcessExitReasonsData data;
    data.HasError = true;
    data.Error = std::move(message);
    return data;
}

}  // namespace

HistoricalProcessExitReasons::HistoricalProcessExitReasons()
    : query_(&HistoricalProcessExitReasons::QueryPlatform) {}

HistoricalProcessExitReasons::HistoricalProcessExitReasons(PlatformQuery query) : query_(std::move(query)) {}

std::string HistoricalProcessExitReasons::QueryPlatform(int /*maxHistoryLength*/) {
    return R"({"hasError":false,"error":"","data":[]})";
}

ProcessExitReasonsData HistoricalProcessExitReasons::Get(int maxHistoryLength) const {
    // At least one run is asked for: 0 or a negative number becomes 1, while 5 stays 5.
    const int length = maxHistoryLength < 2 ? 1 : maxHistoryLength;
    try {
        if (!query_) {
            return Failure("no platform side answers for the process exit reasons");
        }
        const platform::json::Value document = platform::json::Parse(query_(length));
        // Text can be valid JSON and still be a list or a number, which has no members to fill
        // from.
        if (!document.IsObject()) {
            return Failure("the platform side answered " +
                           std::string(platform::json::ToString(document.GetKind())) + ", not an object");
        }
        // Local to the try block, so a half-filled result is dropped if populating throws.
        ProcessExitReasonsData data;
        platform::json::PopulateObject(document, data);
        return data;
    } catch (const std::exception& error) {
        return Failure(error.what());
    } catch (...) {
        return Failure("unknown failure");
    }
}

}  // namespace tobrins::startup
