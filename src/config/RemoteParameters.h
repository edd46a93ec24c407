/*
 * Holds two boolean analytics switches and ties each to its JSON key for the reflection layer.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "config/IRemoteConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// Switches of the analytics that the remote configuration sets.
class RemoteParameters : public IRemoteConfig {
public:
    static constexpr const char* Name = "parameters_prod";

    // Both flags start as false, so a freshly made object leaves both switches off.
    bool CollectRatingData = false;
    bool SendLevelEventsToCustomServer = false;

    std::string RemoteName() const override { return Name; }

    // As a template, the body is instantiated only where Describe is used; the last argument of
    // each Field is the JSON key.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RemoteParameters>& type) {
        type.Name("RemoteParameters")
            .Field("CollectRatingData", &RemoteParameters::CollectRatingData, "collectRatingData")
            .Field("SendLevelEventsToCustomServer", &RemoteParameters::SendLevelEventsToCustomServer,
                   "sendLevelEventsToCustomServer");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::RemoteParameters)
