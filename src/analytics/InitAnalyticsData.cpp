/*
 * Converts the early-analytics record between JSON text and a struct, checking values on the way
 * in. Parse starts from the struct's defaults and overwrites a member only when its key is present
 * and not null. ToJson writes all three keys, with null for a missing version, which Parse then
 * reads back as missing.
 */
#include "analytics/InitAnalyticsData.h"

#include "platform/json/Json.h"
#include "platform/json/JsonError.h"

namespace tobrins::analytics {

InitAnalyticsData InitAnalyticsData::Parse(const std::string& text) {
    const platform::json::Value document = platform::json::Parse(text);
    if (!document.IsObject()) {
        throw platform::json::JsonError("initAnalytics.json holds no object");
    }
    InitAnalyticsData data;
    if (const auto* version = document.Find("PreviousVersion"); version != nullptr && !version->IsNull()) {
        data.PreviousVersion = version->AsString();
    }
    if (const auto* count = document.Find("InitializationCount"); count != nullptr && !count->IsNull()) {
        const std::int64_t value = count->AsInt64();
        // Checked before the cast below, which would otherwise change the number: 2147483647
        // passes, while 2147483648 and -1 throw.
        if (value < 0 || value > INT32_MAX) {
            throw platform::json::JsonError("InitializationCount is out of range");
        }
        data.InitializationCount = static_cast<std::int32_t>(value);
    }
    if (const auto* kind = document.Find("AppMetricaIdType"); kind != nullptr && !kind->IsNull()) {
        const std::int64_t value = kind->AsInt64();
        // A cast to the enum accepts any number, so other values are refused here instead of
        // becoming a kind no code handles.
        if (value != 0 && value != 1) {
            throw platform::json::JsonError("AppMetricaIdType is no known kind");
        }
        data.AppMetricaIdType = static_cast<AppMetricaProfileIdType>(value);
    }
    return data;
}

std::string InitAnalyticsData::ToJson() const {
    platform::json::Value document = platform::json::Value::MakeObject();
    document.Append("PreviousVersion", PreviousVersion.has_value() ? platform::json::Value(*PreviousVersion)
                                                                   : platform::json::Value());
    document.Append("InitializationCount", platform::json::Value(InitializationCount));
    document.Append("AppMetricaIdType", platform::json::Value(static_cast<std::int32_t>(AppMetricaIdType)));
    return platform::json::Dump(document);
}

}  // namespace tobrins::analytics
