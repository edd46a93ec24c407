#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "analytics/AnalyticsEventBase.h"
#include "analytics/IResourceEvents.h"
#include "common/RarityType.h"
#include "common/ShaftType.h"
#include "platform/json/Value.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::analytics::events {

// What the resource events read of the scene.
struct ResourceEventsSources {
    struct Card {
        platform::numeric::BigInteger Amount;
        std::int32_t Level = 0;
    };
    struct Resources {
        platform::numeric::BigInteger Cards;
        platform::numeric::BigInteger Elixir;
    };

    // The player's card of that id in the mode's cards; none when the records lack it.
    std::function<std::optional<Card>(const std::string& cardId)> FindCard;
    // The copies and elixir that bring a card of the rarity from one level to another.
    std::function<Resources(common::RarityType rarity, std::int32_t fromLevel, std::int32_t toLevel)>
        ResourcesToUpgrade;
    // The elixir of the mode's resources record.
    std::function<platform::numeric::BigInteger()> Elixir;
    // The promotion offered to a player who cannot automate a shaft of that type, or none.
    std::function<std::optional<std::string>(common::ShaftType type)> OfferId;
};

// "not_enough_resources": the card and elixir a player still lacks to automate a shaft, sent when
// the shaft automation popup shows a shaft that cannot be automated yet.
class ResourceEvents final : public AnalyticsEventBase, public IResourceEvents {
public:
    ResourceEvents(IAnalytics& analytics, ResourceEventsSources sources);

    void SendNotEnoughResources(const field::Shaft& shaft,
                                const field::ShaftAutomateRequirementConfig& requirement,
                                const std::string& requiredCardId) override;

private:
    void Report(const field::Shaft& shaft, const field::ShaftAutomateRequirementConfig& requirement,
                const std::string& requiredCardId);

    ResourceEventsSources sources_;
};

}  // namespace tobrins::analytics::events
