#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/AnalyticsName.h"
#include "platform/json/OrderedMap.h"
#include "platform/json/Value.h"

namespace tobrins::analytics {

// The back ends one event is meant for. The presets are shared: an event that names one of them
// holds that very list, which is how the dump's console line tells "all of them" apart from a
// list of all seven made by a caller.
using AnalyticsTargets = std::shared_ptr<const std::vector<common::AnalyticsName>>;

// One analytics event: a name and its parameters, in the order they were set, and the back ends
// it goes to. The fields every event carries are added on the way out.
struct AnalyticsEventInfo {
    using ParameterMap = platform::json::OrderedMap<std::string, platform::json::Value>;

    explicit AnalyticsEventInfo(std::string name) : AnalyticsEventInfo(std::move(name), AllAnalytics()) {}
    AnalyticsEventInfo(std::string name, AnalyticsTargets targets)
        : Name(std::move(name)), AnalyticsToSend(targets != nullptr ? std::move(targets) : AllAnalytics()) {}
    AnalyticsEventInfo(std::string name, const ParameterMap& parameters)
        : AnalyticsEventInfo(std::move(name), AllAnalytics(), parameters) {}
    AnalyticsEventInfo(std::string name, AnalyticsTargets targets, const ParameterMap& parameters)
        : AnalyticsEventInfo(std::move(name), std::move(targets)) {
        for (const auto& [key, value] : parameters) {
            Parameters.insert_or_assign(key, value);
        }
    }
    virtual ~AnalyticsEventInfo() = default;
    AnalyticsEventInfo(const AnalyticsEventInfo&) = default;
    AnalyticsEventInfo& operator=(const AnalyticsEventInfo&) = default;
    AnalyticsEventInfo(AnalyticsEventInfo&&) = default;
    AnalyticsEventInfo& operator=(AnalyticsEventInfo&&) = default;

    std::string Name;
    ParameterMap Parameters;
    AnalyticsTargets AnalyticsToSend;

    // The parameters alone as compact JSON (the name is not part of it).
    std::string ToString() const;

    // The value of a parameter, or nothing when the event lacks it.
    const platform::json::Value* Find(const std::string& key) const {
        const auto found = Parameters.find(key);
        return found != Parameters.end() ? &found->second : nullptr;
    }

    // Dump is in every preset.
    static const AnalyticsTargets& AllAnalytics();
    static const AnalyticsTargets& NonAppsFlyerAnalytics();
    static const AnalyticsTargets& NonAppMetricaAnalytics();
    static const AnalyticsTargets& OstrelOnly();
    static const AnalyticsTargets& AppMetricaOnly();
    static const AnalyticsTargets& AppMetricaAndOstrel();
    // A list of a caller's own.
    static AnalyticsTargets Targets(std::vector<common::AnalyticsName> names);
};

}  // namespace tobrins::analytics
