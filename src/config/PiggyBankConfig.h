/*
 * Holds the unlock level, bonus, product ids, price, thresholds and gem counts of a piggy bank,
 * along with a list of segmented items, and binds each to its key; PiggyBankABConfigsContainer is
 * built on this type.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "config/PiggyBankSegmentationItem.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The piggy bank of one AB-test group: when it opens, what breaking it costs and how fast it fills.
struct PiggyBankConfig {
    std::int32_t UnlockLevel = 0;
    std::int32_t Bonus = 0;
    // DefinitionId hands this out by reference, so the result is valid only while the config lives
    // and follows a later change to the text.
    std::string AndroidId;
    float Price = 0;
    // The key is "iOSId" with a small i, unlike the member's name.
    std::string IOSId;
    std::int32_t MinimumThreshold = 0;
    std::int32_t MaximumThreshold = 0;
    std::int32_t GemsCountForMiningEntityInMain = 0;
    std::int32_t GemsCountForMiningEntityInEvent = 0;
    // Empty when nothing is given; a vector keeps its items in order and does not drop repeats.
    std::vector<PiggyBankSegmentationItem> SegmentedContent;

    // The purchase catalogue knows the product by its Android id on every platform.
    const std::string& DefinitionId() const { return AndroidId; }

    // A template, so the body is compiled where it is instantiated and not merely by inclusion.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PiggyBankConfig>& type) {
        type.Name("PiggyBankConfig")
            .Field("UnlockLevel", &PiggyBankConfig::UnlockLevel, "unlockLevel")
            .Field("Bonus", &PiggyBankConfig::Bonus, "bonus")
            .Field("AndroidId", &PiggyBankConfig::AndroidId, "androidId")
            .Field("Price", &PiggyBankConfig::Price, "price")
            .Field("IOSId", &PiggyBankConfig::IOSId, "iOSId")
            .Field("MinimumThreshold", &PiggyBankConfig::MinimumThreshold, "minimumThreshold")
            .Field("MaximumThreshold", &PiggyBankConfig::MaximumThreshold, "maximumThreshold")
            .Field("GemsCountForMiningEntityInMain", &PiggyBankConfig::GemsCountForMiningEntityInMain,
                   "gemsCountForMiningEntityInMain")
            .Field("GemsCountForMiningEntityInEvent", &PiggyBankConfig::GemsCountForMiningEntityInEvent,
                   "gemsCountForMiningEntityInEvent")
            .Field("SegmentedContent", &PiggyBankConfig::SegmentedContent, "segmentedContent");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::PiggyBankConfig)
