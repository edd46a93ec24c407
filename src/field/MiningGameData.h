#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "field/IMiningGameData.h"
#include "userdata/GlobalResourcesData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::config {
class CardsConfig;
struct ParametersConfig;
}  // namespace tobrins::config

namespace tobrins::field {
class ICardsResourceProvider;

// What mining reads, answered from the mode's configs and records and the records of all modes.
// Each is read at each call: a reload replaces what they hold.
class MiningGameData final : public IMiningGameData {
public:
    // parameters, cards: the mode's configs. persistent, playerCards: the mode's records.
    // globalResources: the player's rare and legendary items.
    MiningGameData(const config::ParametersConfig& parameters, const config::CardsConfig& cards,
                   userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                   ICardsResourceProvider& playerCards,
                   userdata::IUserDataProxy<userdata::GlobalResourcesData>& globalResources);

    float WorkerDamageModifier() const override;
    std::optional<std::string> WizardCardId() const override;
    std::int64_t LastVisitTimeUtc() const override;
    // The card container's stream covers every card it keeps, so a card unlocked later is watched
    // as well as the ones found already.
    platform::reactive::Observable<platform::reactive::Unit> BonusLevelChangedStream() const override;

private:
    const config::ParametersConfig& parameters_;
    const config::CardsConfig& cards_;
    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    ICardsResourceProvider& playerCards_;
    userdata::IUserDataProxy<userdata::GlobalResourcesData>& globalResources_;
};

}  // namespace tobrins::field
