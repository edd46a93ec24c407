#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/IRemoteConfigClient.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::platform::http {
class IHttpClient;
}

namespace tobrins::config {

// The remote configuration of the desktop build: one HTTP GET of a JSON object of remote values
// (key -> text, or any JSON value, which then stands as its JSON text). Without an address every
// fetch fails and only the defaults answer. Fetched values take effect only when activated.
//
// The last document fetched whole is kept in a cache file: a later start begins with its values
// active (as remote values) and keeps them until a newer document arrives, so a server that is
// down brings back the defaults only on a device that never fetched. A document larger than
// MaxDocumentBytes is refused as it arrives.
class DesktopRemoteConfigClient final : public IRemoteConfigClient {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // The shipped documents are a few kilobytes; this leaves them room to grow a hundredfold.
    static constexpr std::uint64_t MaxDocumentBytes = 1024U * 1024U;

    // `address` is asked at every fetch, so an application config adopted later is followed;
    // without an HTTP client nothing is fetched. An empty `cacheFile` keeps nothing across runs.
    DesktopRemoteConfigClient(
        platform::http::IHttpClient* http, std::function<std::string()> address,
        std::filesystem::path cacheFile = {}, Clock clock = [] { return std::chrono::steady_clock::now(); });

    platform::task::Task<int> CheckAndFixDependencies() override;
    platform::task::Task<> SetDefaults(const Defaults& defaults) override;
    platform::task::Task<> SetSettings(const RemoteConfigSettings& settings) override;
    platform::task::Task<> Fetch(std::chrono::minutes cacheExpiration) override;
    platform::task::Task<bool> Activate() override;
    RemoteValue GetValue(const std::string& key) const override;
    std::vector<std::string> Keys() const override;
    RemoteFetchStatus LastFetchStatus() const override { return status_; }

private:
    using Values = platform::json::OrderedMap<std::string, std::string>;

    // The values of a document; nothing when it is no JSON object.
    static std::optional<Values> ReadDocument(const std::string& body);
    void LoadCache();
    void SaveCache(const std::string& body) const;

    platform::http::IHttpClient* http_;
    std::function<std::string()> address_;
    std::filesystem::path cacheFile_;
    Clock clock_;
    RemoteConfigSettings settings_;
    Values defaults_;
    Values active_;
    std::optional<Values> fetched_;
    std::optional<std::chrono::steady_clock::time_point> lastSuccess_;
    std::optional<std::chrono::steady_clock::time_point> lastAttempt_;
    RemoteFetchStatus status_ = RemoteFetchStatus::Failure;
    bool noAddressLogged_ = false;
};

}  // namespace tobrins::config
