/*
 * Two plain records carry the platform's report on earlier runs, and each lists its members to a
 * TypeBuilder under a member name and a camelCase key. The outer record holds a vector of the
 * inner one, and both are registered for reflection at the end, outside the namespace and by full
 * name.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::startup {

// Why one earlier run of the application ended, as the platform recorded it.
struct ProcessExitReason {
    std::int64_t Timestamp = 0;
    std::string Reason;
    std::string Description;
    std::string Importance;
    std::int64_t Pid = 0;
    std::string ProcessName;
    std::int64_t Status = 0;
    std::int64_t Rss = 0;
    std::int64_t Pss = 0;

    // The defaulted parameter makes this a template, so the body is compiled only where it is
    // used, while callers can still write Describe(type).
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ProcessExitReason>& type) {
        // The strings are spelled apart from the members: renaming Rss in C++ would leave the key
        // "rss" as it is, and a new member stays undescribed until it gets its own Field call.
        type.Name("ProcessExitReason")
            .Field("Timestamp", &ProcessExitReason::Timestamp, "timestamp")
            .Field("Reason", &ProcessExitReason::Reason, "reason")
            .Field("Description", &ProcessExitReason::Description, "description")
            .Field("Importance", &ProcessExitReason::Importance, "importance")
            .Field("Pid", &ProcessExitReason::Pid, "pid")
            .Field("ProcessName", &ProcessExitReason::ProcessName, "processName")
            .Field("Status", &ProcessExitReason::Status, "status")
            .Field("Rss", &ProcessExitReason::Rss, "rss")
            .Field("Pss", &ProcessExitReason::Pss, "pss");
    }
};

// The platform's answer about the ends of the last runs; HasError when it could not be asked.
struct ProcessExitReasonsData {
    // A default-made record reads as no error and no runs, so an empty Data alone does not mean
    // that the query failed.
    bool HasError = false;
    std::string Error;
    std::vector<ProcessExitReason> Data;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ProcessExitReasonsData>& type) {
        type.Name("ProcessExitReasonsData")
            .Field("HasError", &ProcessExitReasonsData::HasError, "hasError")
            .Field("Error", &ProcessExitReasonsData::Error, "error")
            .Field("Data", &ProcessExitReasonsData::Data, "data");
    }
};

}  // namespace tobrins::startup

TOBRINS_REFLECT_EXTERN(tobrins::startup::ProcessExitReason)
TOBRINS_REFLECT_EXTERN(tobrins::startup::ProcessExitReasonsData)
