/*
 * Builds the reward tables anew from the scene's callbacks on nearly every call: settings,
 * rotation and variant pick the difficulty configs, these give the raw key and crown tables, and
 * swap tables then replace rewards the player cannot use. The key path can pass through two swaps,
 * adventure first and magic level second; the crown path knows only the magic-level one. The crown
 * table with that swap is the one result kept between calls. The counting methods all start from
 * the finished key table. A missing callback is read as null, empty or false.
 */
#include "events/EventRewardConfigsProvider.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <typeinfo>

#include "config/IConfigGroupProvider.h"
#include "platform/log/Logger.h"

namespace tobrins::events {
namespace {

const platform::log::FeatureLog& EventRewardConfigsProviderLog() {
    static const platform::log::FeatureLog log("EventRewardConfigsProvider");
    return log;
}

// Accepts a text only when the whole of it is one decimal 32-bit number: "12" and "-5" pass, while
// "12x", "+5", " 5" and "3000000000" give none.
std::optional<std::int32_t> EventRewardPlainAmount(const std::string& amount) {
    std::int32_t value = 0;
    const char* end = amount.data() + amount.size();
    const auto [last, error] = std::from_chars(amount.data(), end, value);
    if (error != std::errc() || last != end || amount.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

const config::EventGlobalConfig::EventDificultyConfigs*
EventRewardConfigsProvider::CurrentEventDifficultyConfigs() const {
    const config::EventGlobalConfig* global =
        sources_.EventGlobalConfig ? sources_.EventGlobalConfig() : nullptr;
    if (global == nullptr) {
        return nullptr;
    }
    const std::string rotation = sources_.CurrentRotationId ? sources_.CurrentRotationId() : std::string();
    const std::optional<config::EventVariantConfig> variant =
        sources_.Variant ? sources_.Variant() : std::optional<config::EventVariantConfig>();
    // Without a variant, or with one that names no rating config, the lookup is made with an empty
    // difficulty name.
    const std::string difficulty = variant ? variant->EventRatingConfigName.value_or("") : std::string();
    return global->GetEventDifficultyConfigs(rotation, difficulty);
}

bool EventRewardConfigsProvider::AreMagicLevelRewardsLocked() const {
    if (Ask(sources_.IsPlayerPlayedEvent)) {
        return Ask(sources_.WasMagicLevelLocked);
    }
    return Ask(sources_.IsMagicLevelLocked);
}

EventRewardConfigsProvider::CrownRewards EventRewardConfigsProvider::EventCrownRewards() const {
    return AreMagicLevelRewardsLocked() ? CrownRewardsWhenMagicLevelIsLocked() : CurrentEventCrownRewards();
}

EventRewardConfigsProvider::CrownRewards EventRewardConfigsProvider::CurrentEventCrownRewards() const {
    CrownRewards table;
    const auto* configs = CurrentEventDifficultyConfigs();
    if (configs == nullptr) {
        return table;
    }
    // Generic because the two crown tables are reached through different accessors. A null table
    // leaves the result empty.
    auto copy = [&table](const auto& source) {
        if (source == nullptr) {
            return;
        }
        for (const auto& [place, rewards] : *source) {
            table.insert_or_assign(place,
                                   std::vector<config::EventRewardConfig>(rewards.begin(), rewards.end()));
        }
    };
    if (Ask(sources_.UseRealRating)) {
        copy(configs->EventCrownRewardsRealRating());
    } else {
        copy(configs->EventCrownRewards());
    }
    return table;
}

// The reference stays valid for the provider's life because the optional is filled once and not
// reset. For the same reason, settings or swap tables that change after the first call do not show
// in it.
const EventRewardConfigsProvider::CrownRewards&
EventRewardConfigsProvider::CrownRewardsWhenMagicLevelIsLocked() const {
    if (!crownRewardsWhenMagicLevelIsLocked_) {
        CrownRewards swapped;
        const SwapTable* swaps = SwapsOf(true);
        for (const auto& [place, rewards] : CurrentEventCrownRewards()) {
            std::vector<config::EventRewardConfig> lines;
            lines.reserve(rewards.size());
            for (const config::EventRewardConfig& line : rewards) {
                // Without a swap config the line is taken over as it is; order within the place is
                // kept either way.
                lines.push_back(swaps != nullptr ? SwapRewardIfRequired(line, *swaps) : line);
            }
            swapped.insert_or_assign(place, std::move(lines));
        }
        crownRewardsWhenMagicLevelIsLocked_ = std::move(swapped);
    }
    return *crownRewardsWhenMagicLevelIsLocked_;
}

config::EventKeyRewards EventRewardConfigsProvider::EventKeyRewards() const {
    return AreMagicLevelRewardsLocked() ? KeyRewardsWhenMagicLevelIsLocked() : KeyRewardsConfig();
}

config::EventKeyRewards EventRewardConfigsProvider::KeyRewardsConfig() const {
    const config::EventGlobalConfig* global =
        sources_.EventGlobalConfig ? sources_.EventGlobalConfig() : nullptr;
    if (global == nullptr) {
        return {};
    }
    // The mapping is keyed by C++ type and gives the config name, which is what the AB-test group
    // is asked for below.
    const auto name = global->NameMapping.find(typeid(config::EventKeyRewards));
    if (name == global->NameMapping.end()) {
        EventRewardConfigsProviderLog().Error("EventKeyRewards config name Not Found in NameMapping");
        return {};
    }
    // The two throws below land in the catch at the end, so a missing group provider, missing
    // difficulty configs and a standard exception from the calls all end the same way: one log
    // line and an empty table.
    try {
        if (sources_.ConfigGroups == nullptr) {
            throw std::logic_error("No AB-test groups to choose the key rewards by");
        }
        const config::AbTestGroup group = sources_.ConfigGroups->GetAbTestGroupForConfig(name->second);
        const auto* configs = CurrentEventDifficultyConfigs();
        if (configs == nullptr) {
            throw std::runtime_error("No difficulty configs for the current event");
        }
        std::shared_ptr<const config::EventKeyRewards> rewards;
        // The returned flag is dropped because the pointer is tested instead; a group without a
        // table yields an empty one, with no log line from here.
        static_cast<void>(configs->TryGetEventKeyRewards(group, rewards));
        const config::EventKeyRewards table = rewards != nullptr ? *rewards : config::EventKeyRewards{};
        // Either reason is enough. A missing unlock callback reads as false, which counts as
        // locked and so leads to the swap.
        if (Ask(sources_.SwapCompassRewards) || !Ask(sources_.IsAdventureMechanicsUnlocked)) {
            return SwapKeyRewards(table);
        }
        return table;
    } catch (const std::exception& error) {
        EventRewardConfigsProviderLog().Error("Exception: {}", error.what());
        return {};
    }
}

// Works on a table that may already be swapped for the adventure. A line can therefore be
// converted twice: if the first swap yields a type that the magic-level table also lists, that
// result is swapped again, amount included.
config::EventKeyRewards EventRewardConfigsProvider::KeyRewardsWhenMagicLevelIsLocked() const {
    const config::EventKeyRewards table = KeyRewardsConfig();
    const SwapTable* swaps = SwapsOf(true);
    return swaps != nullptr ? SwapTableLines(table, *swaps) : table;
}

config::EventKeyRewards EventRewardConfigsProvider::SwapKeyRewards(
    const config::EventKeyRewards& table) const {
    const SwapTable* swaps = SwapsOf(false);
    return swaps != nullptr ? SwapTableLines(table, *swaps) : table;
}

// Levels and thresholds are carried over unchanged, so the keys needed stay the same and only the
// reward behind each threshold differs.
config::EventKeyRewards EventRewardConfigsProvider::SwapTableLines(const config::EventKeyRewards& table,
                                                                   const SwapTable& swaps) {
    config::EventKeyRewards swapped;
    for (const auto& [level, rewards] : table) {
        LevelKeyRewards lines;
        for (const auto& [threshold, line] : rewards) {
            lines.Set(threshold, SwapRewardIfRequired(line, swaps));
        }
        swapped.insert_or_assign(level, std::move(lines));
    }
    return swapped;
}

const EventRewardConfigsProvider::SwapTable* EventRewardConfigsProvider::SwapsOf(bool magicLevel) const {
    const config::EventRewardsSwapConfig* config = sources_.SwapConfig ? sources_.SwapConfig() : nullptr;
    if (config == nullptr) {
        return nullptr;
    }
    return magicLevel ? &config->MagicLevelSwapConfig : &config->AdventureSwapConfig;
}

std::map<std::int32_t, std::vector<std::int32_t>> EventRewardConfigsProvider::AllKeysIndexes() const {
    std::map<std::int32_t, std::vector<std::int32_t>> indexes;
    for (const auto& [level, rewards] : EventKeyRewards()) {
        // The entry is created before the inner loop, so a level without rewards still appears,
        // with an empty list.
        std::vector<std::int32_t>& thresholds = indexes[level];
        for (const auto& [threshold, line] : rewards) {
            thresholds.push_back(threshold);
        }
    }
    return indexes;
}

// Goes through the virtual table getter, so a subclass that overrides it changes this count and
// the two neighbouring queries too.
std::int32_t EventRewardConfigsProvider::KeysCount() const {
    std::int32_t count = 0;
    for (const auto& [level, rewards] : EventKeyRewards()) {
        count += static_cast<std::int32_t>(rewards.size());
    }
    return count;
}

std::int32_t EventRewardConfigsProvider::GetAvailableKeysCountOnLevel(std::int32_t levelIndex) const {
    std::int32_t count = 0;
    for (const auto& [level, rewards] : EventKeyRewards()) {
        // Levels count from 1 and the index from 0: index 1 takes in levels 1 and 2. The sum is
        // made in 64 bits so that the largest 32-bit index does not overflow.
        if (static_cast<std::int64_t>(level) <= static_cast<std::int64_t>(levelIndex) + 1) {
            count += static_cast<std::int32_t>(rewards.size());
        }
    }
    return count;
}

// A single lookup by type; the replacement is not looked up again in the same table. Type, rarity
// and id come from the swap entry, and the old line contributes only its amount.
config::EventRewardConfig EventRewardConfigsProvider::SwapRewardIfRequired(
    const config::EventRewardConfig& line, const SwapTable& swaps) {
    const auto entry = swaps.find(line.Type);
    if (entry == swaps.end()) {
        return line;
    }
    config::EventRewardConfig swapped;
    swapped.Type = entry->second.Type;
    swapped.Rarity = entry->second.Rarity;
    swapped.Id = entry->second.Id;
    swapped.Amount = GetConvertedAmount(entry->second.Type, line.Amount, entry->second.ConvertRatio);
    return swapped;
}

std::string EventRewardConfigsProvider::GetConvertedAmount(config::EventRewardType targetType,
                                                           const std::string& amount, float ratio) {
    // Tested before the amount is read, so a chest ignores both amount and ratio.
    if (targetType == config::EventRewardType::Chest) {
        return "1";
    }
    const std::optional<std::int32_t> value = EventRewardPlainAmount(amount);
    if (!value) {
        return "1";
    }
    // An amount of 5 with ratio 0.5 gives 2.5, rounded up to 3. The sum is done in float, which
    // holds whole numbers exactly only up to 16777216.
    const float product = std::ceil(static_cast<float>(*value) * ratio);
    std::int32_t converted = 0;
    if (std::isnan(product)) {
        converted = 1;
    } else if (std::isinf(product)) {
        // The range is checked before the cast because converting a float that does not fit the
        // integer is undefined behaviour. The upper test uses >= since 2147483647 has no exact
        // float and 2147483648 is the first value too large; the lower bound itself still fits,
        // hence the strict <.
        converted = std::numeric_limits<std::int32_t>::min();
    } else if (product >= 2147483648.0F) {
        converted = std::numeric_limits<std::int32_t>::max();
    } else if (product < -2147483648.0F) {
        converted = std::numeric_limits<std::int32_t>::min();
    } else {
        converted = static_cast<std::int32_t>(product);
    }
    // Zero and negative results are raised here, so an amount of "0" or "-5" with a positive ratio
    // comes out as "1".
    return std::to_string(std::max(converted, 1));
}

}  // namespace tobrins::events
