/*
 * Checks level configs before play and words what it finds as text. CheckLevel lays a level out
 * into placed fragments and walks them once, testing sizes on the way and counting stations,
 * collectors and vaults, whose totals are compared after the walk. It never stops at the first
 * fault, so one call reports several. CheckConfig runs it over the configured levels and puts the
 * level's key before each line.
 */
#include "vudovorav/VudovoravLevelRules.h"

#include <fmt/format.h>

#include "config/VudovoravUpgradeConfig.h"
#include "vudovorav/VudovoravLog.h"
#include "vudovorav/VudovoravTrack.h"

namespace tobrins::vudovorav {

std::vector<std::string> CheckLevel(const std::vector<config::VudovoravObjectConfig>& level,
                                    std::int32_t vaultContainers) {
    std::vector<std::string> faults;
    const config::VudovoravObjectSequence parts(level);
    const std::vector<PlacedFragment> placed = PlaceFragments(parts);
    // The empty test must come first, as front() on an empty vector is undefined.
    if (placed.empty() || placed.front().Kind != FragmentKind::Vudovorav) {
        faults.emplace_back("does not start with a plain empty part for the vudovorav");
    }
    std::int32_t upgrades = 0;
    std::int32_t collectors = 0;
    std::int32_t vaults = 0;
    for (const PlacedFragment& fragment : placed) {
        const std::int32_t size = fragment.Config->Size;
        if (size < 1 || size > MaxFragmentsPerPart) {
            faults.push_back(fmt::format("has a part of size {} at fragment {} (1 to {})", size,
                                         fragment.FragmentIndex, MaxFragmentsPerPart));
        }
        switch (fragment.Kind) {
            case FragmentKind::Upgrade:
                ++upgrades;
                // The cast is unchecked: it relies on an Upgrade fragment's Config being a
                // VudovoravUpgradeConfig.
                if (static_cast<const config::VudovoravUpgradeConfig*>(fragment.Config)
                        ->UpgradeCoins.empty()) {
                    faults.push_back(fmt::format("has an upgrade station without costs at fragment {}",
                                                 fragment.FragmentIndex));
                }
                break;
            case FragmentKind::Collector:
                ++collectors;
                break;
            case FragmentKind::Vault:
                ++vaults;
                // A vault of size 0 gets two lines, this one and the general size fault above.
                if (size < 1 || size > vaultContainers) {
                    faults.push_back(fmt::format("has a vault of size {} at fragment {}; vaults hold 1 to {}",
                                                 size, fragment.FragmentIndex, vaultContainers));
                }
                break;
            default:
                break;
        }
    }
    if (upgrades != 1) {
        faults.push_back(fmt::format("has {} upgrade stations instead of one", upgrades));
    }
    // Spare vaults are fine: 2 collectors with 3 vaults pass, while 3 with 2 would leave the last
    // filled collector nothing to take from TakeNextVault.
    if (vaults < collectors) {
        faults.push_back(fmt::format("has {} collectors but only {} vaults", collectors, vaults));
    }
    return faults;
}

std::vector<std::string> CheckConfig(const config::VudovoravConfig& config, std::int32_t vaultContainers) {
    std::vector<std::string> faults;
    for (const auto& [level, objects] : config.Levels) {
        for (const std::string& fault : CheckLevel(objects, vaultContainers)) {
            // Fault texts start with a verb so that they read on from the prefix, as in "Level 4
            // has 0 upgrade stations instead of one".
            faults.push_back(fmt::format("Level {} {}", level, fault));
        }
    }
    return faults;
}

void LogNoVaultLeft(std::int32_t collectorIndex) {
    VudovoravLog().Error("Collector {} filled with no vault left to open", collectorIndex);
}

}  // namespace tobrins::vudovorav
