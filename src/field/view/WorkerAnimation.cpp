/*
 * Builds the trigger names for each tool from its number, once, and looks them up by tool.
 */
#include "field/view/WorkerAnimation.h"

#include <cstdio>

namespace tobrins::field::view {

const std::unordered_map<WeaponType, WorkerAnimation>& WorkerAnimation::Map() {
    static const std::unordered_map<WeaponType, WorkerAnimation> map = [] {
        std::unordered_map<WeaponType, WorkerAnimation> built;
        for (std::int32_t tool = 0; tool < WeaponTypeCount; ++tool) {
            char prefix[16];
            // The names count from 1 and the enum from 0: value 0 gives "tool_01_" and value 9
            // gives "tool_10_".
            std::snprintf(prefix, sizeof(prefix), "tool_%02d_", static_cast<int>(tool + 1));
            built.emplace(static_cast<WeaponType>(tool),
                          WorkerAnimation{std::string(prefix) + "idle", std::string(prefix) + "action"});
        }
        return built;
    }();
    return map;
}

const WorkerAnimation& WorkerAnimation::Of(WeaponType weapon) {
    const auto& map = Map();
    const auto found = map.find(weapon);
    // Tool01 is value 0, the first one Map inserts, so the fallback finds its entry.
    return found != map.end() ? found->second : map.at(WeaponType::Tool01);
}

}  // namespace tobrins::field::view
