#pragma once

#include <array>
#include <string_view>

namespace tobrins::userdata {

// The directories the data directory holds beside the modes' record directories. A mode's
// directory is named after its event id, which comes from configs: an id that named one of these
// would write the event's records into that store, and the event's end would delete it.
struct DataDirectoryNames {
    // The analytics store, the server's cache, the analytics dump, the remote configs being
    // fetched and the server profile's staging.
    static constexpr std::array<std::string_view, 5> Reserved{
        "OstrelAnalytics", "cacheData", "dump_analytics", "_remote_configs_temp", "Profile"};

    // True for one of Reserved, in any letter case (a file system may not tell them apart).
    static bool IsReserved(std::string_view name);
};

}  // namespace tobrins::userdata
