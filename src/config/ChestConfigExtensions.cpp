/*
 * Resolves a chest id to a chest of the config, first by exact lookup and then by a kind word
 * shared between the wanted id and a current one. The result points into the config passed in, so
 * it must not be used after that config is gone or the chest is removed.
 */
#include "config/ChestConfigExtensions.h"

#include <array>
#include <cctype>
#include <string_view>

#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

const platform::log::FeatureLog& ChestConfigExtensionsLog() {
    static const platform::log::FeatureLog log("Chests");
    return log;
}

// The order decides when an id holds several words: "free_gold" counts as "gold", because that
// word is tried before "free". The words must be lower case, as they are compared with lowered
// ids.
constexpr std::array<std::string_view, 7> kKindWords{"wood", "iron",  "forged", "silver",
                                                     "gold", "royal", "free"};

std::string ToLower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& character : lower) {
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    }
    return lower;
}

}  // namespace

const ChestConfig* ChestConfigExtensions::Get(const ChestsConfig& chestsConfig, const std::string& id) {
    auto found = chestsConfig.find(id);
    if (found != chestsConfig.end()) {
        return &found->second;
    }
    return ReplaceDeprecatedChest(id, chestsConfig);
}

const ChestConfig* ChestConfigExtensions::ReplaceDeprecatedChest(const std::string& id,
                                                                 const ChestsConfig& chestsConfig) {
    const std::string lowerId = ToLower(id);
    // Checked first because the fallbacks below dereference begin(), which needs at least one
    // chest.
    if (chestsConfig.empty()) {
        ChestConfigExtensionsLog().Error(
            "Can't Replace Deprecated Chest id: {}: the chests config has no chest", lowerId);
        return nullptr;
    }
    for (const std::string_view word : kKindWords) {
        if (lowerId.find(word) == std::string::npos) {
            continue;
        }
        for (const auto& [chestId, chest] : chestsConfig) {
            if (ToLower(chestId).find(word) != std::string::npos) {
                return &chest;
            }
        }
        // The first word found settles the search: when no chest holds it, later words are not
        // tried and nothing is logged.
        return &chestsConfig.begin()->second;
    }
    ChestConfigExtensionsLog().Error("Can't Replace Deprecated Chest id: {}", lowerId);
    return &chestsConfig.begin()->second;
}

}  // namespace tobrins::config
