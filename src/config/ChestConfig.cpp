#include "config/ChestConfig.h"

#include "platform/reflect/InstantiateType.h"

#include "config/ChestExtensions.h"

namespace tobrins::config {

std::string ChestConfig::ChestNameToken() const {
    return ChestExtensions::GetNameToken(Type);
}

const config::CardDropChances& ChestConfig::CardDropChances() const {
    if (!cardDropChances_) {
        cardDropChances_.emplace(RarityWeights);
    }
    return *cardDropChances_;
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::ChestConfig)
