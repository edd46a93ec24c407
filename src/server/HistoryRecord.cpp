/*
 * Renders a record as one line of text; the doubled braces print as single ones, and Data goes in
 * as compact JSON.
 */
#include "server/HistoryRecord.h"

#include <fmt/format.h>

#include "platform/json/JsonPrinter.h"

namespace tobrins::server {

std::string HistoryRecord::ToString() const {
    return fmt::format("HistoryRecord {{ Index = {}, Time = {}, Type = {}, Crowns = {}, Data = {} }}", Index,
                       Time, Type, Crowns,
                       platform::json::JsonPrinter::Print(Data, platform::json::Formatting::Compact));
}

}  // namespace tobrins::server
