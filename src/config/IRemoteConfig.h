#pragma once

#include <string>

namespace tobrins::config {

// A model read from one value of the remote configuration.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    // The key of the remote value that holds the model.
    virtual std::string RemoteName() const = 0;

protected:
    IRemoteConfig() = default;
    IRemoteConfig(const IRemoteConfig&) = default;
    IRemoteConfig& operator=(const IRemoteConfig&) = default;
};

}  // namespace tobrins::config
