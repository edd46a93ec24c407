#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/EventGlobalConfig.h"
#include "config/EventKeyRewards.h"
#include "config/EventRewardConfig.h"
#include "config/EventRewardsSwapConfig.h"
#include "platform/json/OrderedMap.h"

namespace tobrins::config {
class IConfigGroupProvider;
}

namespace tobrins::events {

// The reward tables of the live event the player is in: what the keys collected on each event
// level give, and what each bracket of final places gives. They come from the difficulty configs
// of the event's rotation and variant; the key table is the player's AB-test group's, and rewards
// the player cannot use yet (compasses while the adventure is locked, magic-level rewards while the
// magic level is locked) are swapped for others.
//
// Without sources (a scene without live events) every table is empty.
class EventRewardConfigsProvider {
public:
    // By key threshold (keys collected on the level), the reward reached there.
    using LevelKeyRewards = config::ConfigEntryMap<std::int32_t, config::EventRewardConfig>;
    // By place threshold, the rewards paid together, in table order.
    using CrownRewards = platform::json::OrderedMap<std::int32_t, std::vector<config::EventRewardConfig>>;
    using SwapTable = config::EventRewardsSwapConfig::SwapTable;

    // What the provider reads, answered by the game-scene root.
    struct Sources {
        // The event settings of the current event type; null when not loaded.
        std::function<const config::EventGlobalConfig*()> EventGlobalConfig;
        // The rotation id of the running or available event.
        std::function<std::string()> CurrentRotationId;
        // The event record's variant (its rating config names the difficulty) and flags.
        std::function<std::optional<config::EventVariantConfig>()> Variant;
        std::function<bool()> UseRealRating;
        std::function<bool()> SwapCompassRewards;
        std::function<bool()> WasMagicLevelLocked;
        std::function<bool()> IsPlayerPlayedEvent;
        // The mechanics record's current value.
        std::function<bool()> IsMagicLevelLocked;
        std::function<bool()> IsAdventureMechanicsUnlocked;
        std::function<const config::EventRewardsSwapConfig*()> SwapConfig;
        const config::IConfigGroupProvider* ConfigGroups = nullptr;
    };

    EventRewardConfigsProvider() = default;
    explicit EventRewardConfigsProvider(Sources sources) : sources_(std::move(sources)) {}
    virtual ~EventRewardConfigsProvider() = default;
    EventRewardConfigsProvider(const EventRewardConfigsProvider&) = delete;
    EventRewardConfigsProvider& operator=(const EventRewardConfigsProvider&) = delete;

    // Null when the event settings have none for the rotation and variant (they log that).
    const config::EventGlobalConfig::EventDificultyConfigs* CurrentEventDifficultyConfigs() const;

    // Fixed for the whole event once it was played, even if the magic level opens meanwhile.
    bool AreMagicLevelRewardsLocked() const;

    CrownRewards EventCrownRewards() const;
    // The real-rating or the old table, as the event record says; empty without difficulty configs.
    CrownRewards CurrentEventCrownRewards() const;
    // Built on the first request and kept for the provider's life.
    const CrownRewards& CrownRewardsWhenMagicLevelIsLocked() const;

    // By event level number (from 1), that level's key rewards.
    virtual config::EventKeyRewards EventKeyRewards() const;
    // The player's AB-test group's table, swapped for the adventure when required; empty, with a
    // log line, when it cannot be chosen.
    config::EventKeyRewards KeyRewardsConfig() const;
    config::EventKeyRewards KeyRewardsWhenMagicLevelIsLocked() const;
    config::EventKeyRewards SwapKeyRewards(const config::EventKeyRewards& table) const;

    // Level number to that level's key thresholds, in table order.
    std::map<std::int32_t, std::vector<std::int32_t>> AllKeysIndexes() const;
    std::int32_t KeysCount() const;
    // The thresholds of every level up to the one of levelIndex (0 is level number 1) together.
    std::int32_t GetAvailableKeysCountOnLevel(std::int32_t levelIndex) const;

    static config::EventRewardConfig SwapRewardIfRequired(const config::EventRewardConfig& line,
                                                          const SwapTable& swaps);
    // A plain 32-bit amount scaled by the ratio and rounded up, at least 1; "1" for chests and for
    // anything else (formulas among them).
    static std::string GetConvertedAmount(config::EventRewardType targetType, const std::string& amount,
                                          float ratio);

private:
    static config::EventKeyRewards SwapTableLines(const config::EventKeyRewards& table,
                                                  const SwapTable& swaps);
    const SwapTable* SwapsOf(bool magicLevel) const;
    static bool Ask(const std::function<bool()>& read) { return read && read(); }

    Sources sources_;
    mutable std::optional<CrownRewards> crownRewardsWhenMagicLevelIsLocked_;
};

}  // namespace tobrins::events
