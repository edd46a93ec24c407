/*
 * Builds log-style text by nesting: the text of a record embeds the text of its source and of its
 * impression, each made by the overload for that type. Doubled braces in the format strings come
 * out as single ones.
 */
#include "ads/AdRevenueInfo.h"

#include <fmt/format.h>

namespace tobrins::ads {

std::string_view ToString(AdRevenueSource source) {
    switch (source) {
        case AdRevenueSource::Rewarded:
            return "Rewarded";
        case AdRevenueSource::Interstitial:
            return "Interstitial";
        case AdRevenueSource::Banner:
            return "Banner";
    }
    // Reached only by a number outside 0 to 2 cast to the enumeration.
    return "Unknown";
}

std::string ToString(const AdImpressionInfo& info) {
    return fmt::format(
        "AdInfo {{ AdUnitIdentifier = {}, AdFormat = {}, NetworkName = {}, NetworkPlacement = {}, "
        "CreativeIdentifier = {}, Placement = {}, Revenue = {}, RevenuePrecision = {}, DspName = {} }}",
        info.AdUnitIdentifier, info.AdFormat, info.NetworkName, info.NetworkPlacement,
        info.CreativeIdentifier, info.Placement, info.Revenue, info.RevenuePrecision, info.DspName);
}

std::string ToString(const AdRevenueInfo& info) {
    return fmt::format("AdRevenueInfo {{ Type = {}, Info = {} }}", ToString(info.Type), ToString(info.Info));
}

}  // namespace tobrins::ads
