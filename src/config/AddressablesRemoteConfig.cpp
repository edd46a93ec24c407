#include "config/AddressablesRemoteConfig.h"

#include "platform/reflect/InstantiateType.h"

#include <algorithm>

namespace tobrins::config {

bool AddressablesRemoteConfig::IsUpdateDisabled(std::string_view version, std::string_view updateName) const {
    return DisableRemotesLoading ||
           std::find(DisabledVersions.begin(), DisabledVersions.end(), version) != DisabledVersions.end() ||
           std::find(DisabledUpdates.begin(), DisabledUpdates.end(), updateName) != DisabledUpdates.end();
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::AddressablesRemoteConfig)
