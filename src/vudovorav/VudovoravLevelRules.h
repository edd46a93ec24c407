#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "config/VudovoravConfig.h"
#include "config/VudovoravObjectConfig.h"

namespace tobrins::vudovorav {

// A vault fragment holds one container per vault size, the k-th for a vault of size k.
inline constexpr std::int32_t VaultContainerCount = 3;

// What keeps one level's config from being built or played as meant, one line per fault; empty
// when there is none. A level starts with a plain empty part (where the vudovorav stands), has one
// upgrade station with its costs, no fewer vaults than collectors, and no vault larger than the
// containers of the vault fragment.
std::vector<std::string> CheckLevel(const std::vector<config::VudovoravObjectConfig>& level,
                                    std::int32_t vaultContainers = VaultContainerCount);

// The same for every level, each line naming its level.
std::vector<std::string> CheckConfig(const config::VudovoravConfig& config,
                                     std::int32_t vaultContainers = VaultContainerCount);

void LogNoVaultLeft(std::int32_t collectorIndex);

// The vault a filled collector opens: the first one not yet opened, in level order, whichever
// collector filled. A collector that fills with no vault left opens nothing, and that is logged.
template <typename Vault>
Vault* TakeNextVault(std::deque<Vault*>& vaults, std::int32_t collectorIndex) {
    if (vaults.empty()) {
        LogNoVaultLeft(collectorIndex);
        return nullptr;
    }
    Vault* next = vaults.front();
    vaults.pop_front();
    return next;
}

}  // namespace tobrins::vudovorav
