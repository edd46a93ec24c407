/*
 * Holds a switch and four times as plain data, with defaults that stand until a document overrides
 * them through Describe.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "config/IRemoteConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The settings of the ANR watchdog.
class AnrManagerRemoteConfig : public IRemoteConfig {
public:
    static constexpr const char* Name = "anr_manager_config";

    // On by default, so an object that no document has filled is enabled.
    bool IsEnabled = true;
    // The four times are whole milliseconds: 2000 is two seconds, 250 a quarter of one.
    std::int32_t TimeoutCheckDurationMilliseconds = 2000;
    std::int32_t CheckIntervalMilliseconds = 2000;
    std::int32_t FalsePositiveCheckDelayMilliseconds = 250;
    std::int32_t MaxReportSendWaitDurationMilliseconds = 1000;

    std::string RemoteName() const override { return Name; }

    // As a template, the function has its body instantiated when it is used, not wherever the
    // header is included.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AnrManagerRemoteConfig>& type) {
        // The keys match the member names but for the lower-case first letter; they are separate
        // strings, so renaming a member does not change the document.
        type.Name("AnrManagerRemoteConfig")
            .Field("IsEnabled", &AnrManagerRemoteConfig::IsEnabled, "isEnabled")
            .Field("TimeoutCheckDurationMilliseconds",
                   &AnrManagerRemoteConfig::TimeoutCheckDurationMilliseconds,
                   "timeoutCheckDurationMilliseconds")
            .Field("CheckIntervalMilliseconds", &AnrManagerRemoteConfig::CheckIntervalMilliseconds,
                   "checkIntervalMilliseconds")
            .Field("FalsePositiveCheckDelayMilliseconds",
                   &AnrManagerRemoteConfig::FalsePositiveCheckDelayMilliseconds,
                   "falsePositiveCheckDelayMilliseconds")
            .Field("MaxReportSendWaitDurationMilliseconds",
                   &AnrManagerRemoteConfig::MaxReportSendWaitDurationMilliseconds,
                   "maxReportSendWaitDurationMilliseconds");
    }
};

}  // namespace tobrins::config

// Stands at global scope, so the type is written with its full namespace.
TOBRINS_REFLECT_EXTERN(tobrins::config::AnrManagerRemoteConfig)
