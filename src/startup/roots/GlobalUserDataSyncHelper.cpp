/*
 * Reduces each item config to its list of keys and has the matching item container reconcile
 * itself against that list. Both containers belong to one writable record, so a single save
 * request follows the two checks.
 */
#include "startup/roots/GlobalUserDataSyncHelper.h"

#include <vector>

#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"

namespace tobrins::startup {

namespace {

// Copies only the keys; an empty map gives an empty list, which names no kind to keep. The configs
// must therefore be loaded before Sync runs.
template <typename Map>
std::vector<typename Map::key_type> KeysOf(const Map& map) {
    std::vector<typename Map::key_type> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    return keys;
}

}  // namespace

GlobalUserDataSyncHelper::GlobalUserDataSyncHelper(state::GlobalUserDataContainer& userDataContainer,
                                                   const state::GlobalConfigContainer& configContainer)
    : userDataContainer_(userDataContainer), configContainer_(configContainer) {}

void GlobalUserDataSyncHelper::Sync() {
    userdata::GlobalResourcesData& resources = userDataContainer_.GlobalResources().ReadWrite();
    resources.LegendaryItems.CheckIntegrity(KeysOf(configContainer_.LegendaryItemsConfig()));
    resources.RareItems.CheckIntegrity(KeysOf(configContainer_.RareItemsConfig()));
    userDataContainer_.RequestSave();
}

}  // namespace tobrins::startup
