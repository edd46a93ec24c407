#pragma once

#include <cstdint>

#include "platform/json/Value.h"
#include "userdata/IUpdateVersions.h"

namespace tobrins::userdata {

// The version of a JSON document: its member "Version", or "<>Version" as older writers named it.
class JsonVersionUpdater final : public IUpdateVersions<platform::json::Value> {
public:
    // 0 for anything but an object, and for an object without either member. Throws
    // MigrationException when the member holds anything but a whole number within 32 bits.
    std::int32_t GetVersion(const platform::json::Value& data) const override;
    // Sets "Version" on an object (added at the end when absent); leaves anything else alone.
    void SetVersion(platform::json::Value& data, std::int32_t version) const override;
};

}  // namespace tobrins::userdata
