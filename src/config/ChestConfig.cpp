#include "config/ChestConfig.h"

#include "config/ChestExtensions.h"

namespace tobrins::config {

std::string ChestConfig::ChestNameToken() const {
    return ChestExtensions::GetNameToken(Type);
}

const balance::CardDropChances& ChestConfig::CardDropChances() const {
    if (!cardDropChances_) {
        cardDropChances_.emplace(RarityWeights);
    }
    return *cardDropChances_;
}

}  // namespace tobrins::config
