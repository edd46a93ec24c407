#pragma once

#include <cstdint>

namespace tobrins::field::view {

// The tobrin look tables stop at level 50; beyond it the levels 21 to 50 come round again.
struct WorkerLevelNormalizer {
    static constexpr std::int32_t LastListedLevel = 50;

    static constexpr std::int32_t Normalize(std::int32_t level) {
        if (level <= LastListedLevel) {
            return level;
        }
        const std::int32_t rest = level % 30;
        return rest > 20 ? rest : rest + 30;
    }
};

}  // namespace tobrins::field::view
