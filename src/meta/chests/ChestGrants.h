#pragma once

#include <functional>
#include <string>

#include "common/ChestSource.h"
#include "meta/chests/ChestOpenData.h"
#include "platform/task/Task.h"

namespace tobrins::meta::chests {

// The chest service's two halves, for flows that pay a chest at one moment and show it at a later
// one (a zone opened, a shaft activated).
struct ChestGrants {
    // Whether the mode has the chest (an id the chests no longer hold finds one of the same kind);
    // none takes every chest as there.
    std::function<bool(const std::string& chestId)> Exists;
    // Rolls the chest and makes it the player's; throws, with nothing granted, for a chest the mode
    // does not have.
    std::function<ChestOpenData(const std::string& chestId, ::tobrins::common::ChestSource source)>
        AddResources;
    // Completes once the player has gone through the chest's popup (at once when it is skipped).
    std::function<platform::task::Task<>(ChestOpenData chest)> ShowOpenChestPopup;
};

}  // namespace tobrins::meta::chests
