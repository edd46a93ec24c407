/*
 * Fetches a JSON object of remote values over HTTP and answers lookups from it, with defaults as
 * fallback. A document passes through stages: Fetch parses it, writes it to the cache file and
 * parks it in fetched_; Activate moves it to active_, where GetValue and Keys see it. The
 * constructor fills active_ straight from the cache file, so lookups work before the first fetch.
 * A failed fetch changes only the status and timing, leaving the values alone.
 */
#include "config/DesktopRemoteConfigClient.h"

#include <exception>
#include <system_error>
#include <utility>

#include "platform/device/AtomicFile.h"
#include "platform/device/FileSystem.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"
#include "platform/http/IHttpClient.h"
#include "platform/json/Json.h"
#include "platform/json/JsonError.h"
#include "platform/log/Logger.h"
#include "platform/task/OperationCanceledException.h"

namespace tobrins::config {

namespace {

const platform::log::FeatureLog kDesktopRemoteConfigLog{"Remote Configs"};

// A text value stands for itself; any other value for its JSON text.
std::string RemoteTextOf(const platform::json::Value& value) {
    // Dumping a string would add JSON quotes: "on" must stay on, while 5 becomes the text 5 and an
    // object its JSON text.
    if (value.IsString()) {
        return value.AsString();
    }
    return platform::json::Dump(value);
}

}  // namespace

DesktopRemoteConfigClient::DesktopRemoteConfigClient(platform::http::IHttpClient* http,
                                                     std::function<std::string()> address,
                                                     std::filesystem::path cacheFile, Clock clock)
    : http_(http), address_(std::move(address)), cacheFile_(std::move(cacheFile)), clock_(std::move(clock)) {
    // Needs cacheFile_ to be set already. It leaves lastSuccess_ empty, so cached values do not
    // hold back the first fetch of a run.
    LoadCache();
}

void DesktopRemoteConfigClient::LoadCache() {
    if (cacheFile_.empty() || !platform::device::FileSystem::FileExists(cacheFile_)) {
        return;
    }
    const std::optional<std::uintmax_t> size = platform::device::FileSystem::FileSize(cacheFile_);
    // The size is checked before reading, so an oversized file is not loaded into memory; exactly
    // MaxDocumentBytes is still accepted.
    if (!size || *size > MaxDocumentBytes) {
        kDesktopRemoteConfigLog.Warning(
            "The kept remote values are unreadable or too large; the defaults hold");
        return;
    }
    const std::optional<std::string> body = platform::device::FileSystem::ReadAllText(cacheFile_);
    std::optional<Values> values = body ? ReadDocument(*body) : std::nullopt;
    if (!values) {
        // Left as it is: the next document fetched whole replaces it.
        kDesktopRemoteConfigLog.Warning("The kept remote values cannot be read; the defaults hold");
        return;
    }
    active_ = std::move(*values);
    kDesktopRemoteConfigLog.Log("The remote values of an earlier run hold until a newer document arrives");
}

void DesktopRemoteConfigClient::SaveCache(const std::string& body) const {
    if (cacheFile_.empty()) {
        return;
    }
    std::error_code error;
    platform::device::FileSystem::CreateDirectories(cacheFile_.parent_path());
    // A failed write only warns: the fetched values stay usable in this run.
    if (!platform::device::AtomicFile::Write(cacheFile_, body, &error)) {
        kDesktopRemoteConfigLog.Warning("The remote values cannot be kept for the next start: {}",
                                        error.message());
    }
}

platform::task::Task<int> DesktopRemoteConfigClient::CheckAndFixDependencies() {
    co_return 0;
}

platform::task::Task<> DesktopRemoteConfigClient::SetDefaults(const Defaults& defaults) {
    // Each call replaces the whole earlier set rather than merging into it.
    defaults_.clear();
    for (const auto& [key, value] : defaults) {
        defaults_.insert_or_assign(key, RemoteTextOf(value));
    }
    co_return;
}

platform::task::Task<> DesktopRemoteConfigClient::SetSettings(const RemoteConfigSettings& settings) {
    settings_ = settings;
    co_return;
}

platform::task::Task<> DesktopRemoteConfigClient::Fetch(std::chrono::minutes cacheExpiration) {
    const auto now = clock_();
    // A fresh enough success ends the call without touching the status. With an expiration of 0
    // minutes this test does not hold, and the minimum interval below decides alone.
    if (lastSuccess_ && now - *lastSuccess_ < cacheExpiration) {
        co_return;
    }
    const auto minimumInterval = std::chrono::milliseconds(settings_.MinimumFetchIntervalInMilliseconds);
    // The interval counts from the last attempt, failed or not, but applies only once some fetch
    // has succeeded. With 60000 ms, a call 10 seconds after a success sends nothing, whereas a
    // client that has had no success yet may retry at once.
    if (lastAttempt_ && now - *lastAttempt_ < minimumInterval && lastSuccess_) {
        co_return;
    }
    const std::string address = address_ ? address_() : std::string();
    if (address.empty() || http_ == nullptr) {
        // The address is asked at every fetch, so without this flag the same line would be logged
        // each time.
        if (!noAddressLogged_) {
            noAddressLogged_ = true;
            kDesktopRemoteConfigLog.Log(
                "No address of remote values in the application config; the defaults hold");
        }
        status_ = RemoteFetchStatus::Failure;
        co_return;
    }
    // Set only after the address check, so a call without an address does not count as an attempt.
    lastAttempt_ = now;
    status_ = RemoteFetchStatus::Pending;
    platform::http::HttpRequest request = platform::http::HttpRequest::Get(address);
    request.TimeoutMilliseconds = static_cast<std::int64_t>(settings_.FetchTimeoutInMilliseconds);
    request.MaxResponseBytes = MaxDocumentBytes;
    platform::http::HttpResponse response;
    try {
        response = co_await http_->Send(std::move(request));
    } catch (const platform::task::OperationCanceledException&) {
        // Settles the status before rethrowing, so that a cancelled fetch does not stay Pending;
        // other exceptions are absorbed below and end as a plain failure.
        status_ = RemoteFetchStatus::Failure;
        throw;
    } catch (const std::exception& error) {
        kDesktopRemoteConfigLog.Warning("Fetching the remote values failed: {}", error.what());
        status_ = RemoteFetchStatus::Failure;
        co_return;
    }
    if (!response.IsSuccessStatus()) {
        kDesktopRemoteConfigLog.Warning("Fetching the remote values failed: status {}", response.StatusCode);
        status_ = RemoteFetchStatus::Failure;
        co_return;
    }
    // The same limit as in LoadCache, so a document saved here is not refused for its size at the
    // next start.
    if (response.Body.size() > MaxDocumentBytes) {
        kDesktopRemoteConfigLog.Warning(
            "The remote values are larger than {} bytes; the values stay as they were", MaxDocumentBytes);
        status_ = RemoteFetchStatus::Failure;
        co_return;
    }
    std::optional<Values> values = ReadDocument(response.Body);
    if (!values) {
        status_ = RemoteFetchStatus::Failure;
        co_return;
    }
    // Saved before activation: the next start uses this document even if Activate is not called in
    // this run.
    SaveCache(response.Body);
    fetched_ = std::move(values);
    // Read from the clock again, so expiration counts from the arrival of the answer and not from
    // the start of the request.
    lastSuccess_ = clock_();
    status_ = RemoteFetchStatus::Success;
}

std::optional<DesktopRemoteConfigClient::Values> DesktopRemoteConfigClient::ReadDocument(
    const std::string& body) {
    platform::json::Value document;
    try {
        document = platform::json::Parse(body);
    } catch (const platform::json::JsonError& error) {
        kDesktopRemoteConfigLog.Warning(
            "The remote values are no JSON document ({}); the values stay as they were", error.what());
        return std::nullopt;
    }
    if (!document.IsObject()) {
        kDesktopRemoteConfigLog.Warning("The remote values are no JSON object; the values stay as they were");
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : document.Members()) {
        // A null member is dropped, which lets the default for that key answer. {"a": null, "b":
        // 5} yields only b with the text 5.
        if (!value.IsNull()) {
            values.insert_or_assign(key, RemoteTextOf(value));
        }
    }
    return values;
}

platform::task::Task<bool> DesktopRemoteConfigClient::Activate() {
    if (!fetched_) {
        co_return false;
    }
    // Compared before the move, since active_ is overwritten next. The answer is false both when
    // nothing was waiting and when the new values equal the old.
    const bool changed = *fetched_ != active_;
    // Replaces the whole map, so a key absent from the new document falls back to its default.
    active_ = std::move(*fetched_);
    fetched_.reset();
    co_return changed;
}

RemoteValue DesktopRemoteConfigClient::GetValue(const std::string& key) const {
    if (const auto active = active_.find(key); active != active_.end()) {
        return RemoteValue{active->second, RemoteValueSource::Remote};
    }
    if (const auto fallback = defaults_.find(key); fallback != defaults_.end()) {
        return RemoteValue{fallback->second, RemoteValueSource::Default};
    }
    return RemoteValue{};
}

std::vector<std::string> DesktopRemoteConfigClient::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : active_) {
        keys.push_back(key);
    }
    for (const auto& [key, value] : defaults_) {
        // Skips defaults that a remote value overrides, so a key present in both maps is listed
        // once.
        if (!active_.contains(key)) {
            keys.push_back(key);
        }
    }
    return keys;
}

}  // namespace tobrins::config
