#pragma once

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while exactly that many coins lie on the field.
struct CoinCountCheckerData : TutorialCheckerData {
    std::int32_t Coins = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CoinCountCheckerData>& type) {
        type.Name("CoinCountCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Coins", &CoinCountCheckerData::Coins);
    }
};

}  // namespace tobrins::tutorial
