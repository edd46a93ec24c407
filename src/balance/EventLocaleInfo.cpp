/*
 * Looks up texts for live events by first swapping the key through a small fixed table and then
 * asking the shared Locale. Both GetValue overloads go through GetKey, so a key is mapped the same
 * way with and without arguments.
 */
#include "balance/EventLocaleInfo.h"

#include <array>
#include <utility>

#include "common/Locale.h"

namespace tobrins::balance {
namespace {

using namespace std::string_view_literals;

// Main key first, event key second. "ElixirFormat" becomes "EventElixirFormat", while
// "ElixirFormat2" matches no entry and comes back unchanged.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> EventKeys = {{
    {"UpgradeCardButtonText_NotEnough_Cards"sv, "EventUpgradeCardButtonText_NotEnough_Cards"sv},
    {"UpgradeCardButtonText_NotEnough_Elixir"sv, "EventUpgradeCardButtonText_NotEnough_Elixir"sv},
    {"ElixirFormat"sv, "EventElixirFormat"sv},
    {"CoinsFormat"sv, "EventCoinsFormat"sv},
    {"CardLockedText"sv, "EventCardLockedText"sv},
    {"MiniGameWindow_JettonsCounter"sv, "EventMiniGameWindow_JettonsCounter"sv},
    {"MiniGameWindow_JettonsCounter_NotEnough"sv, "EventMiniGameWindow_JettonsCounter_NotEnough"sv},
    {"JettonsFormat"sv, "EventJettonsFormat"sv},
    {"UpgradeCardButtonText"sv, "EventUpgradeCardButtonText"sv},
    {"UpgradeCardButtonText_NotEnough_All"sv, "EventUpgradeCardButtonText_NotEnough_All"sv},
}};

}  // namespace

std::string EventLocaleInfo::GetKey(std::string_view key) const {
    for (const auto& [mainKey, eventKey] : EventKeys) {
        if (key == mainKey) {
            return std::string(eventKey);
        }
    }
    return std::string(key);
}

std::string EventLocaleInfo::GetValue(std::string_view key) const {
    const std::string mapped = GetKey(key);
    const common::Locale* locale = common::Locale::Instance();
    // While no Locale instance exists the mapped key itself is the result, so a caller always gets
    // a string to show; the overload with arguments then leaves them unused.
    return locale != nullptr ? locale->GetLocale(mapped) : mapped;
}

std::string EventLocaleInfo::GetValue(std::string_view key, const common::LocaleArguments& arguments) const {
    const std::string mapped = GetKey(key);
    const common::Locale* locale = common::Locale::Instance();
    return locale != nullptr ? locale->GetLocale(mapped, arguments) : mapped;
}

}  // namespace tobrins::balance
