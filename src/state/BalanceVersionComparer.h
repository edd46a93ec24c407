#pragma once

#include <string>
#include <utility>
#include <vector>

#include "server/ProfileComparer.h"
#include "userdata/BalanceVersionData.h"

namespace tobrins::state {

// Whether the server's copy was saved by a newer balance version than the one this build uses:
// 1 when its main or its event version is greater, else 0. The pair holds this build's version
// and the server copy's main version.
class BalanceVersionComparer final
    : public server::ProfileComparer<userdata::BalanceVersionData, std::string> {
public:
    BalanceVersionComparer(std::vector<userdata::UserDataElementInfo> profile,
                           std::vector<const userdata::UserDataContainerBase*> containers,
                           std::string currentVersion)
        : ProfileComparer(std::move(profile), std::move(containers)),
          currentVersion_(std::move(currentVersion)) {}

protected:
    int Compare_InternalLogic(server::ProfileCompareData<std::string>& compared) override;

private:
    std::string currentVersion_;
};

}  // namespace tobrins::state
