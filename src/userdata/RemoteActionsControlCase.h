#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

// One remote command carried out on this device, as it travels with the server copy of the save.
struct RemoteActionsControlCase {
    // The key of the case list in the data sent with the profile.
    static constexpr const char* RemoteActionsDataCaseKey = "remoteActionsControlCaseData";

    std::string CommandName;
    // The command's data as compact JSON.
    std::string Data;

    friend bool operator==(const RemoteActionsControlCase&, const RemoteActionsControlCase&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RemoteActionsControlCase>& type) {
        type.Name("RemoteActionsControlCase")
            .Field("CommandName", &RemoteActionsControlCase::CommandName, "commandName")
            .Field("Data", &RemoteActionsControlCase::Data, "data");
    }
};

// The data of a case of the marketing-events command: the level announced again.
struct RemoteActionsControlMarketingCaseData {
    std::int32_t level = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RemoteActionsControlMarketingCaseData>& type) {
        type.Name("RemoteActionsControlMarketingCaseData")
            .Field("level", &RemoteActionsControlMarketingCaseData::level, "level");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::RemoteActionsControlCase)
TOBRINS_REFLECT_EXTERN(tobrins::userdata::RemoteActionsControlMarketingCaseData)
