/*
 * Turns a rarity into its texts, colour, marker flag and analytics number, mostly by using the
 * enum value as an index into fixed tables. IsKnown guards the tables; on an unknown value
 * NameToken logs and returns an empty string, while the icon and colour look-ups go through
 * IndexOrThrow.
 */
#include "common/RarityTypeExtensions.h"

#include <array>
#include <stdexcept>

#include "platform/log/Logger.h"

namespace tobrins::common {

namespace {

using platform::log::Logger;

constexpr std::size_t kRarityCount = 7;

struct RarityRow {
    const char* nameToken;
    Color32 textColor;
};

// Row order must follow the values of RarityType. A row left out would still compile and leave a
// null nameToken at the end, which NameToken would turn into a std::string.
constexpr std::array<RarityRow, kRarityCount> kRarityRows{{
    {"Common", {86, 100, 159, 255}},
    {"Uncommon", {1, 114, 225, 255}},
    {"Rare", {178, 4, 231, 255}},
    {"Epic", {230, 124, 0, 255}},
    {"Legendary", {230, 124, 0, 255}},
    {"Mythical", {230, 124, 0, 255}},
    {"Magical", {230, 124, 0, 255}},
}};

bool IsKnown(RarityType rarityType) {
    const auto value = static_cast<std::int32_t>(rarityType);
    return value >= 0 && value < static_cast<std::int32_t>(kRarityCount);
}

// The range check runs on the signed value before the cast, since -1 would become a huge index.
std::size_t IndexOrThrow(RarityType rarityType) {
    if (!IsKnown(rarityType)) {
        throw std::out_of_range("rarityType: unexpected rarity " +
                                std::to_string(static_cast<std::int32_t>(rarityType)));
    }
    return static_cast<std::size_t>(rarityType);
}

// Written out in lower case, so these cannot be built from NameToken. The function-local static
// lives until program exit, which lets the look-ups return references.
const std::array<std::string, kRarityCount>& CardIconNames() {
    static const std::array<std::string, kRarityCount> names{
        "card_rarity_resource_icon_common",    "card_rarity_resource_icon_uncommon",
        "card_rarity_resource_icon_rare",      "card_rarity_resource_icon_epic",
        "card_rarity_resource_icon_legendary", "card_rarity_resource_icon_mythical",
        "card_rarity_resource_icon_magical",
    };
    return names;
}

}  // namespace

std::string RarityTypeExtensions::NameToken(RarityType rarityType) {
    if (!IsKnown(rarityType)) {
        Logger::Error("Unexpected rarity type provided {}", static_cast<std::int32_t>(rarityType));
        return {};
    }
    return kRarityRows[static_cast<std::size_t>(rarityType)].nameToken;
}

std::string RarityTypeExtensions::RarityCardTitleBackgroundKey(RarityType rarityType) {
    // An unknown rarity gives the bare prefix "card_rarity_title_", not an empty string.
    return "card_rarity_title_" + NameToken(rarityType);
}

std::string RarityTypeExtensions::RandomCardIconName(RarityType rarityType) {
    return "random_card_" + NameToken(rarityType);
}

std::string RarityTypeExtensions::RandomCardPreviewIconName(RarityType rarityType) {
    return "card_rarity_title_big_" + NameToken(rarityType);
}

const std::string& RarityTypeExtensions::CardIconName(RarityType rarityType) {
    return CardIconNames()[IndexOrThrow(rarityType)];
}

const std::string& RarityTypeExtensions::CardResourceIconName(RarityType rarityType) {
    return CardIconNames()[IndexOrThrow(rarityType)];
}

Color32 RarityTypeExtensions::RarityTextColor(RarityType rarityType) {
    return kRarityRows[IndexOrThrow(rarityType)].textColor;
}

// True for values 2 to 6; an unknown value such as 7 gives false without a log or a throw.
bool RarityTypeExtensions::IsMarkerRequired(RarityType rarityType) {
    const auto value = static_cast<std::int32_t>(rarityType);
    return value >= static_cast<std::int32_t>(RarityType::Rare) &&
           value <= static_cast<std::int32_t>(RarityType::Magical);
}

std::int32_t RarityTypeExtensions::ToAnalytics(RarityType rarityType) {
    // Common (0) gives 1 and Magical (6) gives 7, so 0 is never returned.
    return IsKnown(rarityType) ? static_cast<std::int32_t>(rarityType) + 1 : -1;
}

}  // namespace tobrins::common
