#pragma once

#include <set>
#include <string>

#include "config/IRemoteConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {

// Phase id -> difficulty -> the device ids that get that prepared progress.
class RestoreProgressConfig
    : public platform::json::OrderedMap<std::string,
                                        platform::json::OrderedMap<std::string, std::set<std::string>>>,
      public IRemoteConfig {
public:
    static constexpr const char* Name = "restore_progress_prod";

    std::string RemoteName() const override { return Name; }
};

}  // namespace tobrins::config
