/*
 * Turns the game's analytics calls into calls of the metrics SDK, which the constructor activates
 * and the other methods then use through one shared reference. Initialize reports the device id
 * and signals readiness; the profile id comes from there or from SetProfileId, depending on the
 * mode fixed at construction. Purchases and log errors are reshaped by static helpers before they
 * are sent. The server uid is followed over time, through a subscription that ends with Dispose or
 * the destructor.
 */
#include "analytics/AppMetricaAnalyticsAdapter.h"

#include <cmath>
#include <exception>
#include <regex>

#include "analytics/IServerAnalyticsData.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "userdata/IAnalyticsUserProfileSource.h"

namespace tobrins::analytics {

namespace {

const std::string& AppMetricaTrimmed(std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    // Text of nothing but blanks has no first character to keep and becomes empty. For " ab "
    // first is 1 and last is 2, so two characters are taken.
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    return text;
}

}  // namespace

AppMetricaAnalyticsAdapter::AppMetricaAnalyticsAdapter(IAppMetricaSdk& sdk,
                                                       analytics::AppMetricaProfileIdType profileIdType,
                                                       bool isFirstEnter, std::string apiKey)
    : sdk_(sdk), profileIdType_(profileIdType) {
    // A failed activation is logged and goes no further, so trouble in the SDK does not stop the
    // construction.
    try {
        sdk_.Activate(ActivationSettings(isFirstEnter, std::move(apiKey)));
    } catch (const std::exception& error) {
        platform::log::Logger::Exception(error, "AppMetricaAdapter> activation");
    }
}

AppMetricaAnalyticsAdapter::~AppMetricaAnalyticsAdapter() {
    serverIdSubscription_.Dispose();
}

AppMetricaActivationSettings AppMetricaAnalyticsAdapter::ActivationSettings(bool isFirstEnter,
                                                                            std::string apiKey) {
    AppMetricaActivationSettings settings;
    settings.ApiKey = std::move(apiKey);
    // A player who has entered before must not count as a new install: false for isFirstEnter
    // gives true here.
    settings.FirstActivationAsUpdate = !isFirstEnter;
    return settings;
}

platform::task::Task<> AppMetricaAnalyticsAdapter::Initialize() {
    platform::log::Logger::Log(
        "AppMetricaAdapter> ProfileIdType: {}",
        profileIdType_ == AppMetricaProfileIdType::UseDeviceId ? "UseDeviceId" : "UseExternalId");
    const std::string deviceId = common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier();
    // In the other mode no profile id is set here; it arrives through SetProfileId.
    if (profileIdType_ == AppMetricaProfileIdType::UseDeviceId) {
        sdk_.SetUserProfileID(deviceId);
    }
    // The device id is an attribute in both modes, so a profile can be matched to its device even
    // under an external id.
    sdk_.ReportUserProfile({{"deviceId", deviceId}});
    co_await platform::task::Task<>::FromResult();
    // Comes last, so listeners learn of readiness only after the ids have been handed to the SDK.
    initialized_.OnNext();
}

void AppMetricaAnalyticsAdapter::SetProfileId(const std::string& id) {
    // Keeps the device id set by Initialize from being overwritten in UseDeviceId mode.
    if (profileIdType_ != AppMetricaProfileIdType::UseExternalId) {
        return;
    }
    platform::log::Logger::Log("AppMetricaAdapter> SetProfileId: {}", id);
    sdk_.SetUserProfileID(id);
}

void AppMetricaAnalyticsAdapter::SetUserProfile(const userdata::IAnalyticsUserProfileSource& source) {
    AppMetricaProfileAttributes attributes;
    for (const auto& [test, group] : source.GetAbTestData()) {
        attributes.emplace_back(test, group);
    }
    sdk_.ReportUserProfile(attributes);
}

void AppMetricaAnalyticsAdapter::SetServerData(IServerAnalyticsData& data) {
    serverData_ = &data;
    ReportServerUid(data.ServerUid());
    // The uid of the moment is reported first, then each change. Set replaces the subscription of
    // an earlier call, so changes of a former data source are no longer reported. The handler
    // captures this, which is why both the destructor and Dispose end it.
    serverIdSubscription_.Set(
        data.ServerIdValueChanged().Subscribe([this](std::int32_t uid) { ReportServerUid(uid); }));
}

void AppMetricaAnalyticsAdapter::ReportServerUid(std::int32_t uid) {
    // A double holds every 32-bit integer exactly, so no uid loses digits.
    sdk_.ReportUserProfile({{"uid", static_cast<double>(uid)}});
}

void AppMetricaAnalyticsAdapter::SendEvent(AnalyticsEventInfo& eventInfo) {
    sdk_.ReportEvent(eventInfo.Name, eventInfo.ToString());
}

std::int64_t AppMetricaAnalyticsAdapter::PriceMicros(double localizedPrice) {
    // Rounded to the millionth first: 4.99 is no exact binary fraction, and cutting it would lose one.
    const double micros = localizedPrice * 1000000.0;
    const double nearest = std::round(micros);
    // Within a millionth of a whole number the value counts as that number; otherwise the fraction
    // is cut, not rounded: 1.2345678 gives 1234567.8 and so 1234567.
    return static_cast<std::int64_t>(std::abs(micros - nearest) < 1e-6 ? nearest : std::trunc(micros));
}

std::optional<std::pair<std::string, std::string>> AppMetricaAnalyticsAdapter::ReadReceipt(
    const std::string& receipt) {
    try {
        const platform::json::Value payload = platform::json::Parse(receipt);
        // Valid JSON that is not an object, such as a list or a number, is refused the same way as
        // text that fails to parse.
        if (!payload.IsObject()) {
            return std::nullopt;
        }
        const platform::json::Value* json = payload.Find("Json");
        const platform::json::Value* signature = payload.Find("Signature");
        // A missing field, or one that is not text, becomes an empty string, so {"Json":"a"}
        // yields the pair "a" and "", not nullopt.
        return std::make_pair(
            json != nullptr && json->IsString() ? json->AsString() : std::string(),
            signature != nullptr && signature->IsString() ? signature->AsString() : std::string());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void AppMetricaAnalyticsAdapter::SendPurchaseEvent(AnalyticsPurchaseEventInfo& eventInfo) {
    AppMetricaRevenue revenue;
    revenue.PriceMicros = PriceMicros(eventInfo.LocalizedPrice());
    revenue.Currency = eventInfo.IsoCurrency();
    // No receipt at all is a normal case and goes out without the warning below.
    if (const std::optional<std::string> receipt = eventInfo.Receipt()) {
        revenue.Receipt = ReadReceipt(*receipt);
        if (!revenue.Receipt.has_value()) {
            // The purchase itself went through; its revenue is still worth reporting.
            platform::log::Logger::Warning(
                "AppMetricaAdapter> The purchase receipt cannot be read; "
                "the revenue is reported without it");
        }
    }
    sdk_.ReportRevenue(revenue);
}

void AppMetricaAnalyticsAdapter::SendConversionData(const std::string& conversionData) {
    if (conversionData.find("TB_FB_Android_T1_AAA_AEO_29.11.24") != std::string::npos) {
        sdk_.ReportEvent("tmp_detectCampaign_1", "");
    }
    // Sent whether or not the campaign above was recognised, and as the raw text, which is not
    // parsed here.
    sdk_.ReportExternalAttribution("AppsFlyer", conversionData);
}

// Starts from the whole text and lets each later rule override the earlier ones, so the last that
// matches decides.
std::string AppMetricaAnalyticsAdapter::LogErrorGroup(const std::string& condition) {
    std::string group = condition;
    try {
        static const std::regex ticket("PRUVO2.\\d+");
        std::smatch match;
        if (std::regex_search(condition, match, ticket)) {
            group = match.str(0);
        }
        // rfind with position 0 tests only the start of the text, so a mention further on does not
        // count.
        if (condition.rfind("AuthorizationDiagnosticError", 0) == 0) {
            group = "AuthorizationDiagnosticError";
        }
        if (condition.find("Addressables>") != std::string::npos &&
            condition.find("Exception Type") != std::string::npos) {
            const auto at = condition.find("Exception Message:");
            // The message part is left out, so errors that differ only in it share a group:
            // "Addressables> Exception Type: X Exception Message: Y" becomes "Addressables>
            // Exception Type: X". At position 0 nothing would remain, so the earlier group stays.
            if (at != std::string::npos && at > 0) {
                std::string head = condition.substr(0, at);
                group = AppMetricaTrimmed(head);
            }
        }
    } catch (...) {
        // The group found so far stands.
    }
    return group;
}

void AppMetricaAnalyticsAdapter::HandleLogError(const std::string& condition, const std::string& stackTrace) {
    std::string message = condition;
    if (message.rfind("AuthorizationDiagnosticError", 0) == 0) {
        const std::string marker = "AuthorizationDiagnosticError>";
        // Each search begins at the front again, since an erase can join the text around it into a
        // new marker; every pass shortens the text, so the loop ends.
        for (auto at = message.find(marker); at != std::string::npos; at = message.find(marker)) {
            message.erase(at, marker.size());
        }
    }
    // The group is taken from the untouched condition, because its prefix rule needs the start
    // that may have been stripped from the message.
    sdk_.ReportError("Error: " + LogErrorGroup(condition),
                     "From Log Error: " + message + "\nStackTrace:\n" + stackTrace);
}

void AppMetricaAnalyticsAdapter::ReportError(common::ErrorData& errorData) {
    sdk_.ReportError(errorData.Group, errorData.Reason + "\nStackTrace:\n" + errorData.StackTrace);
}

void AppMetricaAnalyticsAdapter::OnAdRevenuePaid(const AppMetricaAdRevenue& record) {
    sdk_.ReportAdRevenue(record);
    platform::log::Logger::Log("Reported Ad Revenue! {} {} {} {}", record.Revenue, record.AdNetwork,
                               record.AdPlacementId, record.AdUnitId);
}

void AppMetricaAnalyticsAdapter::Dispose() {
    serverIdSubscription_.Dispose();
}

}  // namespace tobrins::analytics
