#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "config/UniversalRewardType.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One reward of a mail letter; the amount is a formula text.
class LetterReward {
public:
    UniversalRewardType Type{};
    std::string ValueFormula;
    std::string Id;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<LetterReward>& type) {
        type.Name("LetterReward")
            .Field("Type", &LetterReward::Type, "type")
            .Field("ValueFormula", &LetterReward::ValueFormula, "value")
            .Field("Id", &LetterReward::Id, "id");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::LetterReward)
