/*
 * Scans the parsed events in dump order, and the first match ends the search.
 */
#include "AnalyticsDumpFields.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "AnalyticsDumpLines.h"

namespace tobrins::startup::test_support {

std::optional<std::map<std::string, std::string>> FirstDumpedEventFields(
    const std::filesystem::path& dataDirectory, const std::string& eventName) {
    for (const nlohmann::json& event : DumpedAnalyticsEvents(dataDirectory)) {
        // The object check comes first because value() throws on other JSON; an event without the
        // key compares as an empty name.
        if (!event.is_object() || event.value("event_name", std::string()) != eventName) {
            continue;
        }
        std::map<std::string, std::string> fields;
        for (const auto& [key, value] : event.items()) {
            fields.emplace(key, value.dump());
        }
        return fields;
    }
    return std::nullopt;
}

}  // namespace tobrins::startup::test_support
