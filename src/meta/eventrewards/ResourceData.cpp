/*
 * Turns one bonus entry into a hash and into a line of readable text. Hash starts from the type
 * and folds in the scroll counts, the card counts, the amount and the two keys in turn; ToString
 * writes the same fields in the same order.
 */
#include "meta/eventrewards/ResourceData.h"

#include <functional>

#include "config/EnumName.h"

namespace tobrins::meta::eventrewards {

namespace {

// The shifts of the running seed make the result depend on order as well as on values, so swapping
// SpriteKey and NameKey normally gives another hash.
void MixResourceDataHash(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace

std::size_t ResourceData::Hash() const {
    std::size_t seed = std::hash<std::int32_t>{}(static_cast<std::int32_t>(Type));
    for (const auto& [type, count] : RarityCountMapping) {
        MixResourceDataHash(seed, std::hash<std::int32_t>{}(static_cast<std::int32_t>(type)));
        MixResourceDataHash(seed, count.Hash());
    }
    for (const auto& [card, count] : CardCountMapping) {
        MixResourceDataHash(seed, std::hash<std::string>{}(card));
        MixResourceDataHash(seed, count.Hash());
    }
    MixResourceDataHash(seed, Amount.Hash());
    MixResourceDataHash(seed, std::hash<std::string>{}(SpriteKey));
    MixResourceDataHash(seed, std::hash<std::string>{}(NameKey));
    return seed;
}

std::string ResourceData::ToString() const {
    std::string text =
        "ResourceData { Type = " + std::string(config::EnumName::Of(Type)) + ", RarityCountMapping = {";
    // The first entry follows a space and later ones a comma, so two entries read "{ A = 1, B = 2
    // }" and an empty map stays "{}".
    const char* separator = " ";
    for (const auto& [type, count] : RarityCountMapping) {
        text += separator + std::string(config::EnumName::Of(type)) + " = " + count.ToString();
        separator = ", ";
    }
    text += RarityCountMapping.empty() ? "}" : " }";
    text += ", CardCountMapping = {";
    separator = " ";
    for (const auto& [card, count] : CardCountMapping) {
        text += separator + card + " = " + count.ToString();
        separator = ", ";
    }
    text += CardCountMapping.empty() ? "}" : " }";
    text +=
        ", Amount = " + Amount.ToString() + ", SpriteKey = " + SpriteKey + ", NameKey = " + NameKey + " }";
    return text;
}

}  // namespace tobrins::meta::eventrewards
