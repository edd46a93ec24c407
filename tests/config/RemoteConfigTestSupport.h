/*
 * Supplies test doubles for the remote configuration: a network flag, an in-memory client and an
 * application config written to a temporary directory. In the client, values move through stages:
 * a successful Fetch copies `served` to `fetched`, Activate moves that to `active`, and GetValue
 * looks in `active` before `defaults`. Tests steer it through its public fields and read its
 * counters afterwards.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/IInternetReachability.h"
#include "config/AppConfigProvider.h"
#include "config/IRemoteConfigClient.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/json/Json.h"
#include "platform/task/TaskCompletionSource.h"

namespace tobrins::config::test_support {

class SwitchableNetwork final : public common::IInternetReachability {
public:
    bool IsInternetReachable() const override { return reachable; }
    bool reachable = true;
};

// A remote-configuration client whose fetches the test serves, fails or holds.
class FakeRemoteConfigClient final : public IRemoteConfigClient {
public:
    platform::task::Task<int> CheckAndFixDependencies() override { co_return dependencies; }
    // Text is stored as it is and any other value as its JSON text, so a default of true is later
    // read as "true". Keys are merged into the earlier defaults; none is removed.
    platform::task::Task<> SetDefaults(const Defaults& values) override {
        for (const auto& [key, value] : values) {
            defaults[key] = value.IsString() ? value.AsString() : platform::json::Dump(value);
        }
        co_return;
    }
    platform::task::Task<> SetSettings(const RemoteConfigSettings& value) override {
        settings = value;
        co_return;
    }
    platform::task::Task<> Fetch(std::chrono::minutes cacheExpiration) override {
        // Counted before the hold, so a test can see that a fetch has begun while it is still
        // waiting.
        ++fetches;
        lastCacheExpiration = cacheExpiration;
        if (holdFetches) {
            status = RemoteFetchStatus::Pending;
            const platform::task::TaskCompletionSource<> gate;
            // The stored copy and the local one must share one completion, or ReleaseFetches could
            // not wake this coroutine.
            gates.push_back(gate);
            co_await gate.Task();
        }
        // Both the outcome and `served` are read after the gate, so a test can still change them
        // while the fetch is held. A failure leaves an earlier document that awaits activation in
        // place.
        if (fetchSucceeds) {
            fetched = served;
            status = RemoteFetchStatus::Success;
        } else {
            status = RemoteFetchStatus::Failure;
        }
    }
    // The new document replaces the active one as a whole, so keys it lacks fall back to their
    // defaults. The result is true even when nothing was waiting.
    platform::task::Task<bool> Activate() override {
        ++activations;
        if (fetched) {
            active = *fetched;
            fetched.reset();
        }
        co_return true;
    }
    RemoteValue GetValue(const std::string& key) const override {
        if (throwOnGet) {
            throw std::runtime_error("the client is gone");
        }
        if (const auto found = active.find(key); found != active.end()) {
            return RemoteValue{found->second, RemoteValueSource::Remote};
        }
        if (const auto found = defaults.find(key); found != defaults.end()) {
            return RemoteValue{found->second, RemoteValueSource::Default};
        }
        return {};
    }
    // Lists the activated keys only, in sorted order; a key that has just a default does not
    // appear.
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : active) {
            keys.push_back(key);
        }
        return keys;
    }
    RemoteFetchStatus LastFetchStatus() const override {
        if (throwOnStatus) {
            throw std::runtime_error("no fetch information");
        }
        return status;
    }

    // Lets every held fetch end.
    void ReleaseFetches() {
        for (auto& gate : gates) {
            gate.TrySetResult();
        }
        // `holdFetches` is left as it was, so the next fetch is held again unless the test clears
        // the flag.
        gates.clear();
    }

    int dependencies = 0;
    bool holdFetches = false;
    bool fetchSucceeds = true;
    bool throwOnGet = false;
    bool throwOnStatus = false;
    int fetches = 0;
    int activations = 0;
    std::chrono::minutes lastCacheExpiration{0};
    RemoteConfigSettings settings;
    RemoteFetchStatus status = RemoteFetchStatus::Failure;
    std::map<std::string, std::string> served;
    // Empty means that nothing awaits activation, which differs from a fetched document without
    // keys: activating that one clears `active`.
    std::optional<std::map<std::string, std::string>> fetched;
    std::map<std::string, std::string> active;
    std::map<std::string, std::string> defaults;
    std::vector<platform::task::TaskCompletionSource<>> gates;
};

// An application config provider over a built-in document of the test's choice.
class AppConfigFiles {
public:
    explicit AppConfigFiles(const std::string& document) {
        // The directory must exist first, as an output stream does not create it and would fail
        // without an exception. The temporary stream closes at the end of its statement, so the
        // document is complete before Make can be called.
        std::filesystem::create_directories(root_.Path() / "build");
        std::ofstream(root_.Path() / "build" / "app.json") << document;
    }
    AppConfigProvider Make() const {
        return AppConfigProvider(root_.Path() / "build", root_.Path() / "data");
    }

    // A complete document with these periods (minutes) and defaults.
    static std::string Document(int forceUpdateCheckMinutes = 15, int serverRequestMinutes = 20,
                                const std::string& defaults = R"({"only_default": "d"})",
                                const std::string& remoteConfigsUri = "") {
        // The defaults are spliced in as raw JSON and must be a valid value by themselves, such as
        // {}. The address goes between quotes without escaping, so it must hold no quote or
        // backslash.
        return R"({"targetFps": 60,
            "remoteConfigsFetchTimeoutInMilliseconds": 1500,
            "remoteConfigsMinimumFetchInternalInMilliseconds": 0,
            "remoteConfigsCacheExpirationTimeInMinutes": 12,
            "remoteConfigsDefaultParams": )" +
               defaults + R"(,
            "remoteConfigsForceUpdateCheckInMinutes": )" +
               std::to_string(forceUpdateCheckMinutes) + R"(,
            "addressablesRemoteUpdateVersion": "",
            "eventIdToStartNewSegmentationLogic": 1,
            "serverRemoteConfigsRequestIntervalInMinutes": )" +
               std::to_string(serverRequestMinutes) + R"(,
            "adQualityAppKeyIOS": "k",
            "remoteConfigsUri": ")" +
               remoteConfigsUri + R"("})";
    }

private:
    // Providers from Make are given paths inside this directory, so keep this object alive while
    // they are in use.
    platform::device::test_support::TemporaryDirectory root_;
};

}  // namespace tobrins::config::test_support
