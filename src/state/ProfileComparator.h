#pragma once

#include <functional>
#include <string>
#include <vector>

#include "server/IProfileComparator.h"

namespace tobrins::userdata {
class UserDataContainerBase;
class UserDataSaver;
}  // namespace tobrins::userdata
namespace tobrins::server {
class ServerContext;
}

namespace tobrins::state {

// Compares the local save with a server profile, one saved value after another in the order of
// their weight: the player level, the gates left, the magic level, the purchases, the smithy, the
// best tobrin, the live events played, the last event's level and gates, the keys. The first that
// differs decides. A local record that cannot be found or read decides nothing and leaves the
// local side unknown: the answer then never favours the server's copy (LocalDataUnknown).
class ProfileComparator final : public server::IProfileComparator {
public:
    // The global records are searched before the current mode's; the server context gives the
    // local view of the live events, `currentBalanceVersion` the balance version this build uses.
    ProfileComparator(const userdata::UserDataContainerBase& globalRecords,
                      const userdata::UserDataContainerBase& modeRecords,
                      const server::ServerContext& context, userdata::UserDataSaver& saver,
                      std::function<std::string()> currentBalanceVersion);

    server::ProfileComparatorResult Compare(const std::vector<userdata::UserDataElementInfo>& profile,
                                            const server::KeysAndCrowns* remoteKeysAndCrowns) override;
    server::ProfileComparatorResult CompareBalanceVersions(
        const std::vector<userdata::UserDataElementInfo>& profile) override;

private:
    std::vector<const userdata::UserDataContainerBase*> Containers() const;

    const userdata::UserDataContainerBase& globalRecords_;
    const userdata::UserDataContainerBase& modeRecords_;
    const server::ServerContext& context_;
    userdata::UserDataSaver& saver_;
    std::function<std::string()> currentBalanceVersion_;
};

}  // namespace tobrins::state
