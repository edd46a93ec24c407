/*
 * A plain value that carries one session request's client details, compared member by member and
 * described to the reflection layer under camelCase names.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <map>
#include <string>
#include <vector>

#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

// What a session request told the server about the client. The store, device and system parts
// are kept as the request had them.
struct SessionClientData {
    // These three stay raw JSON values, so their inner members are not checked or given types
    // here.
    platform::json::Value Store;
    platform::json::Value Device;
    platform::json::Value Os;
    std::string CoreBalanceVersion;
    std::string EventBalanceVersion;
    // Order counts in comparisons: the same ids in another order make two values unequal, while
    // TestGroups is sorted by key and compares regardless of insertion order.
    std::vector<std::string> TestIds;
    std::map<std::string, std::string> TestGroups;
    bool FromTobrins = false;

    // Defaulted, so a member added later takes part in the comparison without further edits.
    friend bool operator==(const SessionClientData&, const SessionClientData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SessionClientData>& type) {
        // A new member needs its own line here, or the reflected description will not include it.
        type.Name("SessionClientData")
            .Field("Store", &SessionClientData::Store, "store")
            .Field("Device", &SessionClientData::Device, "device")
            .Field("Os", &SessionClientData::Os, "os")
            .Field("CoreBalanceVersion", &SessionClientData::CoreBalanceVersion, "coreBalanceVersion")
            .Field("EventBalanceVersion", &SessionClientData::EventBalanceVersion, "eventBalanceVersion")
            .Field("TestIds", &SessionClientData::TestIds, "testIds")
            .Field("TestGroups", &SessionClientData::TestGroups, "testGroups")
            .Field("FromTobrins", &SessionClientData::FromTobrins, "fromTobrins");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::SessionClientData)
