#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "config/RemoteValue.h"
#include "platform/json/OrderedMap.h"
#include "platform/json/Value.h"
#include "platform/task/Task.h"

namespace tobrins::config {

// The state of the client's most recent fetch.
enum class RemoteFetchStatus {
    Success = 0,
    Failure = 1,
    Pending = 2,
};

const char* ToString(RemoteFetchStatus status);

struct RemoteConfigSettings {
    std::uint64_t FetchTimeoutInMilliseconds = 0;
    std::uint64_t MinimumFetchIntervalInMilliseconds = 0;
};

// The remote-configuration service as the game sees it: defaults, fetched values that take effect
// only once activated, and the state of the last fetch. Every task completes on the main loop; a
// failed task is the client's problem to report, the callers go on either way.
class IRemoteConfigClient {
public:
    using Defaults = platform::json::OrderedMap<std::string, platform::json::Value>;

    virtual ~IRemoteConfigClient() = default;

    // 0 when everything the client needs is available.
    virtual platform::task::Task<int> CheckAndFixDependencies() = 0;
    virtual platform::task::Task<> SetDefaults(const Defaults& defaults) = 0;
    virtual platform::task::Task<> SetSettings(const RemoteConfigSettings& settings) = 0;
    // Values younger than the cache expiration are not fetched again.
    virtual platform::task::Task<> Fetch(std::chrono::minutes cacheExpiration) = 0;
    // Makes the last fetched values the active ones; true when anything changed.
    virtual platform::task::Task<bool> Activate() = 0;
    // The active value of the key, else its default, else an empty static value.
    virtual RemoteValue GetValue(const std::string& key) const = 0;
    // Every key that has an active or a default value.
    virtual std::vector<std::string> Keys() const = 0;
    // May throw when the client cannot tell.
    virtual RemoteFetchStatus LastFetchStatus() const = 0;
};

}  // namespace tobrins::config
