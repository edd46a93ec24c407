/*
 * Stands in for the analytics service in payout tests: sent events pile up in order in one list,
 * and the lookups search that list by event name and turn a parameter into text to compare.
 * Nothing here clears the list, so a count covers the recorder's whole life unless a test empties
 * it.
 */
#pragma once

#include <string>
#include <vector>

#include "analytics/IAnalytics.h"
#include "platform/json/Value.h"

namespace tobrins::meta::rewards::test_support {

// Keeps every game event sent through it.
class RecordingAnalytics final : public analytics::IAnalytics {
public:
    void SendEvent(const analytics::AnalyticsEventInfo& eventInfo) override { events.push_back(eventInfo); }

    // The parameter of the last event of that name, as JSON text ("" when there is none).
    std::string Last(const std::string& name, const std::string& parameter) const {
        // Runs from the newest event back and stops at the first name match, so a parameter
        // missing there gives "" even if an older event had it.
        for (auto event = events.rbegin(); event != events.rend(); ++event) {
            if (event->Name != name) {
                continue;
            }
            const auto found = event->Parameters.find(parameter);
            return found == event->Parameters.end() ? std::string() : Text(found->second);
        }
        return {};
    }

    int CountOf(const std::string& name) const {
        int count = 0;
        for (const auto& event : events) {
            count += event.Name == name ? 1 : 0;
        }
        return count;
    }

    std::vector<analytics::AnalyticsEventInfo> events;

private:
    static std::string Text(const platform::json::Value& value) {
        if (value.IsString()) {
            return value.AsString();
        }
        if (value.GetKind() == platform::json::Value::Kind::Int) {
            return std::to_string(value.AsInt64());
        }
        // The cast drops the fraction: 12.9 reads "12".
        if (value.GetKind() == platform::json::Value::Kind::Double) {
            return std::to_string(static_cast<long long>(value.AsDouble()));
        }
        return "?";
    }
};

}  // namespace tobrins::meta::rewards::test_support
