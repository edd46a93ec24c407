#pragma once

#include <memory>

#include "config/IServerRemoteConfigsPayload.h"
#include "platform/json/Value.h"

namespace tobrins::config {

// Reads the "dynamicPromo" member of an answer into a payload the caller keeps. A value that is
// absent (null) or cannot be read gives a payload that was not deserialized; reading never throws.
class IServerRemoteConfigsPayloadReader {
public:
    virtual ~IServerRemoteConfigsPayloadReader() = default;

    virtual std::unique_ptr<IServerRemoteConfigsPayload> Read(
        const platform::json::Value& dynamicPromo) const = 0;
};

}  // namespace tobrins::config
