/*
 * Names the possible takers of a daily jetton reward and gives each value its text through
 * Describe; a new value needs an entry in both lists.
 */
#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::balance {

// Which feature took a daily jetton reward.
enum class DailyJettonsFeature : std::int32_t { Undefined = 0, MiniGame = 1, JettonsShop = 2 };

inline void Describe(platform::reflect::EnumBuilder<DailyJettonsFeature>& type) {
    type.Name("DailyJettonsFeature")
        .Value("Undefined", DailyJettonsFeature::Undefined)
        .Value("MiniGame", DailyJettonsFeature::MiniGame)
        .Value("JettonsShop", DailyJettonsFeature::JettonsShop);
}

}  // namespace tobrins::balance
