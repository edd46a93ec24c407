#pragma once

#include <set>
#include <string>
#include <utility>

#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// The values of the remote configuration, as far as the player's records read them. The remote
// configuration service fills them when it activates fetched values.
class FirebaseRemoteConfigContainer {
public:
    // Phase id → difficulty → the device ids that get that prepared progress, in the order the
    // remote value lists them.
    using RestoreProgressTable =
        platform::json::OrderedMap<std::string,
                                   platform::json::OrderedMap<std::string, std::set<std::string>>>;

    static constexpr const char* RestoreProgressConfigName = "restore_progress_prod";

    virtual ~FirebaseRemoteConfigContainer() = default;

    // The remote value "restore_progress_prod"; empty when it is absent.
    const RestoreProgressTable& RestoreProgressConfig() const { return restoreProgressConfig_; }
    void SetRestoreProgressConfig(RestoreProgressTable table) { restoreProgressConfig_ = std::move(table); }

private:
    RestoreProgressTable restoreProgressConfig_;
};

}  // namespace tobrins::config
