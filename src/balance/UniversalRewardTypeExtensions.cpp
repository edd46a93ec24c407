/*
 * Answers every look-up on a reward kind from one constant table indexed by the kind's number,
 * with the daily icons of two kinds chosen apart from it. A shared helper checks the range, and
 * each method then decides what a missing row or an empty cell gives. The format token also
 * depends on the current mode.
 */
#include "balance/UniversalRewardTypeExtensions.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/CurrentEvent.h"
#include "config/EnumName.h"
#include "platform/log/Logger.h"

namespace tobrins::balance {

namespace {

// The local static is built on the first call, so it does not depend on the initialization order
// of other units.
const platform::log::FeatureLog& UniversalRewardTypeExtensionsLog() {
    static const platform::log::FeatureLog log("Rewards");
    return log;
}

// One kind's texts; the name and both icons may be nullptr, while the analytics name and both
// format tokens must be set, because they are turned into std::string without a null check.
struct Row {
    const char* analyticsName;
    const char* name;  // nullptr: the kind has none
    const char* icon;
    const char* chestIcon;
    const char* formatToken;
    // Used outside the main mode; it repeats formatToken for kinds whose format stays the same
    // there.
    const char* eventFormatToken;
};

constexpr const char* kSimple = "SimpleText";

// A row's position is the numeric value of its kind, so value 1 reads the elixir row and value 25
// the last one. Inserting or moving a row shifts the answers of the kinds after it. Fewer than 26
// rows would still compile and leave the rest filled with null pointers, so the size and the rows
// must change together.
constexpr std::array<Row, 26> kRows{{
    {"gem", "GemReward", "game.header-panel.icon.gem", "gem_openchest_icon", "RubyFormat", "RubyFormat"},
    {"elixir", "MagicDust", "game.header-panel.icon.potion 1", "elixir_openchest_icon", "ElixirFormat",
     "EventElixirFormat"},
    {"chest", nullptr, nullptr, nullptr, kSimple, kSimple},
    {"jetton", "Jettons", "jettons-icon", "jettons_openchest_icon", "JettonsFormat", "EventJettonsFormat"},
    {"worker", "Worker", "worker_icon", "worker_openchest_icon", kSimple, kSimple},
    {"coin", "Coins", "game.button.white.gold", "coins_openchest_icon", "CoinsFormat", "CoinsFormat"},
    {"timePotion", "TimePotion", "time_potion", "time_potion_openchest_icon", kSimple, kSimple},
    {"randomCard", "RandomCards", "random_cards", "random_cards_openchest_icon", kSimple, kSimple},
    {"specificCard", "RandomCards", "random_cards", "random_cards_openchest_icon", kSimple, kSimple},
    {"noAds", nullptr, nullptr, "no_ads_reward_openchest_icon", kSimple, kSimple},
    {"dynamite", "DynamiteReward", "dynamiteIcon", "dynamiteIcon", kSimple, kSimple},
    {"dynamiteBundle", nullptr, nullptr, nullptr, kSimple, kSimple},
    {"mysteryPage", "MysteryPageReward", "resource_tome", "mystery_page_openchest_icon", "MysteryPageFormat",
     "MysteryPageFormat"},
    {"crystal", "CrystalReward", "core_icon_resource_crystall", "crystal_openchest_icon", "CrystalFormat",
     "CrystalFormat"},
    {"randomScroll", "ScrollReward", "game.header-panel.icon.scroll", "scroll_openchest_icon", kSimple,
     kSimple},
    {"scroll", "ScrollReward", "game.header-panel.icon.scroll", "scroll_openchest_icon", kSimple, kSimple},
    {"requiredSpecificCard", "RandomCards", "random_cards", "random_cards_openchest_icon", kSimple, kSimple},
    {"unknown", "Crowns", "game.header-panel.icon.crown", nullptr, "CrownFormat", "CrownFormat"},
    {"unknown", nullptr, nullptr, nullptr, kSimple, kSimple},
    {"temporaryNoAds", "temporaryNoAds", "temporaryNoAds", "no_ads_reward_openchest_icon", kSimple, kSimple},
    {"key", "Keys", "game.header-panel.icon.key", nullptr, "KeyFormat", "KeyFormat"},
    {"unknown", nullptr, nullptr, "collectAllIcon", kSimple, kSimple},
    {"unknown", nullptr, nullptr, nullptr, kSimple, kSimple},
    {"compass", "Compass", "compassIcon", nullptr, "CompassFormat", "CompassFormat"},
    {"unknown", nullptr, nullptr, nullptr, kSimple, kSimple},
    {"unknown", nullptr, nullptr, nullptr, kSimple, kSimple},
}};

// Gives nullptr for a number outside the table, for example -1 or 26, so callers must test the
// result before use.
const Row* RowOf(config::UniversalRewardType type) {
    const auto value = static_cast<std::int32_t>(type);
    // The sign is tested before the cast to size_t, which would turn a negative number into a huge
    // one.
    if (value < 0 || static_cast<std::size_t>(value) >= kRows.size()) {
        return nullptr;
    }
    return &kRows[static_cast<std::size_t>(value)];
}

}  // namespace

std::string UniversalRewardTypeExtensions::ToAnalyticsName(config::UniversalRewardType type) {
    const Row* row = RowOf(type);
    // Some rows hold "unknown" themselves, so this answer does not tell a kind outside the table
    // from a listed one; neither case is logged.
    return row == nullptr ? "unknown" : row->analyticsName;
}

std::optional<std::string> UniversalRewardTypeExtensions::ToName(config::UniversalRewardType type) {
    const Row* row = RowOf(type);
    // A kind outside the table and a kind without a name are treated alike: an error is logged and
    // no value is returned.
    if (row == nullptr || row->name == nullptr) {
        UniversalRewardTypeExtensionsLog().Error("Can't get name token for {}", config::EnumName::Of(type));
        return std::nullopt;
    }
    return row->name;
}

std::optional<std::string> UniversalRewardTypeExtensions::ToIconName(config::UniversalRewardType type) {
    const Row* row = RowOf(type);
    if (row == nullptr || row->icon == nullptr) {
        UniversalRewardTypeExtensionsLog().Error("Reward icon not found. RewardType: {}",
                                                 config::EnumName::Of(type));
        return std::nullopt;
    }
    return row->icon;
}

std::string UniversalRewardTypeExtensions::ToChestIconName(config::UniversalRewardType type) {
    const Row* row = RowOf(type);
    if (row == nullptr || row->chestIcon == nullptr) {
        UniversalRewardTypeExtensionsLog().Error("Chest reward icon not found. RewardType: {}",
                                                 config::EnumName::Of(type));
        // The return type has no empty state of its own, so a missing icon becomes an empty string
        // that callers have to check for.
        return {};
    }
    return row->chestIcon;
}

std::string UniversalRewardTypeExtensions::ToFormatToken(config::UniversalRewardType type) {
    const Row* row = RowOf(type);
    if (row == nullptr) {
        // A kind outside the table falls back to the plain text format without an error in the
        // log.
        return kSimple;
    }
    // The two tokens differ for the elixir and jetton rows alone: elixir gives "ElixirFormat" in
    // the main mode and "EventElixirFormat" elsewhere.
    return common::CurrentEvent::IsMainMode() ? row->formatToken : row->eventFormatToken;
}

std::optional<std::string> UniversalRewardTypeExtensions::ToDailyRewardIconName(
    config::UniversalRewardType type) {
    // Kinds without a daily icon of their own go through ToIconName and share its failure path, so
    // a chest, whose icon cell is empty, logs an error and gives nullopt.
    switch (type) {
        case config::UniversalRewardType::Elixir:
            return "daily_elixir_reward";
        case config::UniversalRewardType::Gem:
            return "daily_gem_reward";
        default:
            return ToIconName(type);
    }
}

}  // namespace tobrins::balance
