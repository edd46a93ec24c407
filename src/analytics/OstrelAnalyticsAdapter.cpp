/*
 * Hands events, purchases and error reports to the client that client_ returns, and keeps them in
 * held_ while it returns null. Push, the forced reports, StartUpload and the session index update
 * get the client through Client(), which first hands over whatever is held, so older events go in
 * before newer ones. Error events that mention a full disk are sent by ForcePush instead of
 * PushEvent; with no client they are held like the rest.
 */
#include "analytics/OstrelAnalyticsAdapter.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "analytics/OstrelAnalytics.h"
#include "analytics/OstrelAnalyticsSettings.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics {

namespace {

bool OstrelMentionsDiskFull(std::string text) {
    // Lowers its own copy, so "Disk Full" matches too; the key word itself must stay in lower
    // case. The unsigned char parameter matters because std::tolower is undefined for negative
    // values, which bytes above 127 can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text.find(OstrelAnalyticsAdapter::DiskFullErrorKeyWord) != std::string::npos;
}

}  // namespace

OstrelAnalyticsAdapter::OstrelAnalyticsAdapter(ClientAccess client) : client_(std::move(client)) {}

OstrelAnalytics* OstrelAnalyticsAdapter::Client() {
    OstrelAnalytics* client = client_ ? client_() : nullptr;
    if (client != nullptr && !held_.empty()) {
        // The held events move to a local first, so a call that comes back here during the loop
        // finds held_ empty and neither sends them twice nor disturbs the iteration.
        auto held = std::move(held_);
        held_.clear();
        for (const auto& [name, parameters] : held) {
            client->PushEvent(name, &parameters);
        }
    }
    return client;
}

// Signals readiness without asking for the client: events sent before it exists are held by Push.
platform::task::Task<> OstrelAnalyticsAdapter::Initialize() {
    co_await platform::task::Task<>::FromResult();
    initialized_.OnNext();
}

void OstrelAnalyticsAdapter::Push(const std::string& name,
                                  const AnalyticsEventInfo::ParameterMap& parameters) {
    if (OstrelAnalytics* client = Client()) {
        client->PushEvent(name, &parameters);
        return;
    }
    // At the limit the oldest event gives way: with 512 held, the next one drops the first and the
    // count stays at 512.
    if (held_.size() >= MaxHeld) {
        held_.erase(held_.begin());
    }
    held_.emplace_back(name, parameters);
}

void OstrelAnalyticsAdapter::SendEvent(AnalyticsEventInfo& eventInfo) {
    if (eventInfo.Name == "error") {
        try {
            const platform::json::Value* text = eventInfo.Find("str_value");
            if (text != nullptr && text->IsString() && OstrelMentionsDiskFull(text->AsString())) {
                if (OstrelAnalytics* client = Client()) {
                    // A full disk would keep the report from ever being stored.
                    client->ForcePush(eventInfo.Parameters);
                    return;
                }
            }
        } catch (...) {
            // Stored instead.
        }
    }
    // Also reached when the text check throws or a disk-full error finds no client, so the event
    // is still pushed or held.
    Push(eventInfo.Name, eventInfo.Parameters);
}

void OstrelAnalyticsAdapter::SendPurchaseEvent(AnalyticsPurchaseEventInfo& eventInfo) {
    Push(eventInfo.Name, eventInfo.Parameters);
}

void OstrelAnalyticsAdapter::ReportError(common::ErrorData& errorData) {
    const bool diskFull = OstrelMentionsDiskFull(errorData.Group) || OstrelMentionsDiskFull(errorData.Reason);
    AnalyticsEventInfo::ParameterMap parameters;
    if (!errorData.CommonFields.empty()) {
        parameters = errorData.CommonFields;
    } else {
        // The event name is added only when there are no common fields; given common fields are
        // used as they came.
        parameters.insert_or_assign("event_name", platform::json::Value("error"));
    }
    // Overwrites fields of the same name that came with the common fields.
    parameters.insert_or_assign("str_value", platform::json::Value(errorData.Group));
    parameters.insert_or_assign("str_value2", platform::json::Value(errorData.Reason));
    if (diskFull) {
        if (OstrelAnalytics* client = Client()) {
            client->ForcePush(parameters);
            return;
        }
    }
    Push("error", parameters);
}

void OstrelAnalyticsAdapter::RemoveCache(OstrelAnalytics* client,
                                         const std::filesystem::path& persistentDirectory) {
    if (client != nullptr) {
        client->RemoveCache();
        return;
    }
    const std::filesystem::path store =
        OstrelAnalyticsSettings::ProcessPath(OstrelAnalyticsSettings::StoragePath, persistentDirectory);
    // The error_code overloads report failure without throwing, so a store that cannot be deleted
    // costs only a warning.
    std::error_code error;
    if (std::filesystem::exists(store, error)) {
        platform::log::Logger::Log("OstrelAnalytics> Remove Event Cache");
        std::filesystem::remove_all(store, error);
        if (error) {
            platform::log::Logger::Warning("OstrelAnalytics> The event cache could not be removed: {}",
                                           error.message());
        }
    }
}

void OstrelAnalyticsAdapter::StartUpload() {
    // Without a client the request is not remembered; it has to be made again once the client
    // exists.
    if (OstrelAnalytics* client = Client()) {
        client->StartUpload();
    }
}

void OstrelAnalyticsAdapter::UpdateCachedEventsSessionIndex(
    const std::map<std::int64_t, std::int64_t>& sessionIndexes) {
    if (OstrelAnalytics* client = Client()) {
        client->UpdateOfflineSessionIndexes(sessionIndexes);
    }
}

void OstrelAnalyticsAdapter::Dispose() {
    // Asks client_ directly, not Client(), so held events are not pushed into a client that is
    // about to stop.
    if (OstrelAnalytics* client = client_ ? client_() : nullptr) {
        client->StopSDK();
    }
}

}  // namespace tobrins::analytics
