#pragma once

#include <string>

namespace tobrins::config {

// Where a remote-configuration value came from.
enum class RemoteValueSource {
    // No value at all.
    Static = 0,
    // A fetched and activated value.
    Remote = 1,
    // One of the client's defaults.
    Default = 2,
};

const char* ToString(RemoteValueSource source);

// What the remote-configuration client answers for one key.
struct RemoteValue {
    std::string Text;
    RemoteValueSource Source = RemoteValueSource::Static;
};

}  // namespace tobrins::config
