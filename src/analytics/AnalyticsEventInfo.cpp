/*
 * Builds the lists of back ends an event can go to and writes an event's parameters as JSON. Each
 * preset is a function-local static, made on the first call and returned by reference, so its
 * users share one list.
 */
#include "analytics/AnalyticsEventInfo.h"

#include "platform/json/Json.h"

namespace tobrins::analytics {

namespace {

using common::AnalyticsName;

// The list becomes const behind the shared pointer, so holders share it by copying the pointer and
// none can change it for the others.
AnalyticsTargets PresetOf(std::vector<AnalyticsName> names) {
    return std::make_shared<const std::vector<AnalyticsName>>(std::move(names));
}

}  // namespace

std::string AnalyticsEventInfo::ToString() const {
    // The event's name is not part of this text.
    return platform::json::ToJson(Parameters);
}

const AnalyticsTargets& AnalyticsEventInfo::AllAnalytics() {
    static const AnalyticsTargets preset = PresetOf(
        {AnalyticsName::Dump, AnalyticsName::Firebase, AnalyticsName::AppMetrica, AnalyticsName::AppsFlyer,
         AnalyticsName::Facebook, AnalyticsName::Adjust, AnalyticsName::Ostrel});
    return preset;
}

const AnalyticsTargets& AnalyticsEventInfo::NonAppsFlyerAnalytics() {
    // Written out by hand rather than derived from AllAnalytics: a back end added there must be
    // added here too.
    static const AnalyticsTargets preset =
        PresetOf({AnalyticsName::Dump, AnalyticsName::Firebase, AnalyticsName::AppMetrica,
                  AnalyticsName::Facebook, AnalyticsName::Adjust, AnalyticsName::Ostrel});
    return preset;
}

const AnalyticsTargets& AnalyticsEventInfo::NonAppMetricaAnalytics() {
    static const AnalyticsTargets preset =
        PresetOf({AnalyticsName::Dump, AnalyticsName::Firebase, AnalyticsName::AppsFlyer,
                  AnalyticsName::Facebook, AnalyticsName::Adjust, AnalyticsName::Ostrel});
    return preset;
}

const AnalyticsTargets& AnalyticsEventInfo::OstrelOnly() {
    // Dump accompanies the single back end.
    static const AnalyticsTargets preset = PresetOf({AnalyticsName::Dump, AnalyticsName::Ostrel});
    return preset;
}

const AnalyticsTargets& AnalyticsEventInfo::AppMetricaOnly() {
    static const AnalyticsTargets preset = PresetOf({AnalyticsName::Dump, AnalyticsName::AppMetrica});
    return preset;
}

const AnalyticsTargets& AnalyticsEventInfo::AppMetricaAndOstrel() {
    static const AnalyticsTargets preset =
        PresetOf({AnalyticsName::Dump, AnalyticsName::AppMetrica, AnalyticsName::Ostrel});
    return preset;
}

// Makes a new list on each call and takes the names as given: Dump is not added and duplicates
// stay.
AnalyticsTargets AnalyticsEventInfo::Targets(std::vector<AnalyticsName> names) {
    return PresetOf(std::move(names));
}

}  // namespace tobrins::analytics
