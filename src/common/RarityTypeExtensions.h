#pragma once

#include <cstdint>
#include <string>

#include "common/Color32.h"
#include "common/RarityType.h"

namespace tobrins::common {

// Names, keys and colours of the card rarities. Rarities come from configs and saved files, so a
// value outside the enumeration is possible: the text look-ups log and answer an empty token, the
// icon and colour look-ups treat it as a programming error and throw std::out_of_range.
struct RarityTypeExtensions {
    // "Common" ... "Magical"; empty (and an error logged) for an unknown value.
    static std::string NameToken(RarityType rarityType);
    static std::string RarityCardTitleBackgroundKey(RarityType rarityType);
    static std::string RandomCardIconName(RarityType rarityType);
    static std::string RandomCardPreviewIconName(RarityType rarityType);
    static const std::string& CardIconName(RarityType rarityType);
    static const std::string& CardResourceIconName(RarityType rarityType);
    static Color32 RarityTextColor(RarityType rarityType);
    static bool IsMarkerRequired(RarityType rarityType);
    // 1-based number for analytics; -1 for an unknown value.
    static std::int32_t ToAnalytics(RarityType rarityType);
};

}  // namespace tobrins::common
