#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// What a piggy bank of one segment holds when a new jar starts.
struct PiggyBankContent {
    std::int32_t StartGemsCount = 0;

    friend bool operator==(const PiggyBankContent&, const PiggyBankContent&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PiggyBankContent>& type) {
        type.Name("PiggyBankContent")
            .Field("StartGemsCount", &PiggyBankContent::StartGemsCount, "startGemsCount");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::PiggyBankContent)
