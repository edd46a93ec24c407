#pragma once

#include <string>

#include "config/ChestConfig.h"
#include "config/ChestsConfig.h"

namespace tobrins::config {

// Finding a chest by id, also by an id that is no longer in the config.
struct ChestConfigExtensions {
    // The chest under the id, else what ReplaceDeprecatedChest finds for it.
    static const ChestConfig* Get(const ChestsConfig& chestsConfig, const std::string& id);

    // An old chest id mapped onto a current chest of the same kind: the first of the words "wood",
    // "iron", "forged", "silver", "gold", "royal", "free" (in this order) that the id holds, then the
    // first chest whose id holds that word. Without such a chest, or without such a word (logged),
    // the first chest of the config. nullptr (logged) when the config has no chest at all.
    static const ChestConfig* ReplaceDeprecatedChest(const std::string& id, const ChestsConfig& chestsConfig);
};

}  // namespace tobrins::config
