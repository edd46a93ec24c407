#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "config/EventGlobalConfig.h"
#include "config/EventRewardsSwapConfig.h"
#include "config/IConfigGroupProvider.h"
#include "events/EventRewardConfigsProvider.h"
#include "platform/assets/TestContentPack.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::events::test_support {

// An amount formula that is a plain whole number; any other text does not compile (no function).
inline std::function<platform::numeric::BigInteger()> WholeNumberFormula(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || last != end) {
        return {};
    }
    return [value] { return platform::numeric::BigInteger(value); };
}

// A key table and a crown table as an event config holds them (rotation "r1", difficulty "easy",
// test group A, the same crown table for either rating), read through the provider the way the
// game reads them. No swap applies: the player played the event with every mode unlocked.
class EventRewardTables {
public:
    explicit EventRewardTables(
        const std::string& keysTable, const std::string& crownsTable = "{}",
        std::function<bool()> useRealRating = [] { return true; }) {
        pack_.Add("keys.json", "TextAsset", keysTable)
            .Add("crowns.json", "TextAsset", crownsTable)
            .Add("EventGlobalConfig.Desert.asset", "EventGlobalConfig", R"json({
                "_eventRotationsDificultiesConfigs": {"r1": {"easy": {
                    "_keyRewardsConfigAsset": {"A": "keys.json"},
                    "_crownRewardsConfigAsset": "crowns.json",
                    "_crownRewardsRealRatingConfigAsset": "crowns.json"}}}})json",
                 {}, "EventGlobalConfig.Desert.json");
        global_ = pack_.Loader().ReadAsset<config::EventGlobalConfig>("EventGlobalConfig.Desert.asset");
        variant_.EventRatingConfigName = "easy";
        EventRewardConfigsProvider::Sources sources;
        sources.EventGlobalConfig = [this] { return global_.get(); };
        sources.CurrentRotationId = [] { return std::string("r1"); };
        sources.Variant = [this] { return std::optional(variant_); };
        sources.UseRealRating = std::move(useRealRating);
        sources.SwapCompassRewards = [] { return false; };
        sources.WasMagicLevelLocked = [] { return false; };
        sources.IsPlayerPlayedEvent = [] { return true; };
        sources.IsMagicLevelLocked = [] { return false; };
        sources.IsAdventureMechanicsUnlocked = [] { return true; };
        sources.SwapConfig = [this] { return &swaps_; };
        sources.ConfigGroups = &groups_;
        provider_ = std::make_unique<EventRewardConfigsProvider>(std::move(sources));
    }
    EventRewardTables(const EventRewardTables&) = delete;
    EventRewardTables& operator=(const EventRewardTables&) = delete;

    EventRewardConfigsProvider& Provider() { return *provider_; }

private:
    class GroupA final : public config::IConfigGroupProvider {
    public:
        config::AbTestGroup GetAbTestGroupForConfig(std::string_view) const override {
            return config::AbTestGroup::A;
        }
    };

    platform::assets::test_support::TestContentPack pack_;
    std::shared_ptr<config::EventGlobalConfig> global_;
    config::EventVariantConfig variant_;
    config::EventRewardsSwapConfig swaps_;
    GroupA groups_;
    std::unique_ptr<EventRewardConfigsProvider> provider_;
};

}  // namespace tobrins::events::test_support
