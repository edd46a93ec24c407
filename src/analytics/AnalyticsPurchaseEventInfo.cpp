/*
 * Reads a purchase's facts from the event's parameters on each call, treating a missing key and a
 * JSON null alike.
 */
#include "analytics/AnalyticsPurchaseEventInfo.h"

#include <string>

namespace tobrins::analytics {

double AnalyticsPurchaseEventInfo::LocalizedPrice() const {
    const platform::json::Value* value = Find("price");
    if (value == nullptr || value->IsNull()) {
        return 0.0;
    }
    // std::stod reads the leading number, so "4.99" gives 4.99; text without one makes it throw.
    if (value->IsString()) {
        return std::stod(value->AsString());
    }
    return value->AsDouble();
}

// Unlike TextOrEmpty, this keeps an absent receipt apart from an empty one.
std::optional<std::string> AnalyticsPurchaseEventInfo::Receipt() const {
    const platform::json::Value* value = Find("receipt");
    if (value == nullptr || value->IsNull()) {
        return std::nullopt;
    }
    return value->AsString();
}

std::string AnalyticsPurchaseEventInfo::TextOrEmpty(const std::string& key) const {
    const platform::json::Value* value = Find(key);
    return value == nullptr || value->IsNull() ? std::string() : value->AsString();
}

}  // namespace tobrins::analytics
