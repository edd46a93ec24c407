#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "analytics/AnalyticsEventBase.h"
#include "common/RarityType.h"
#include "common/ShaftType.h"
#include "platform/json/Value.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/PersistentData.h"

namespace tobrins::field {
class Entity;
class Field;
class Shaft;
struct ShaftAutomateRequirementsConfig;
}  // namespace tobrins::field

namespace tobrins::analytics::events {

// What the object events read of the scene besides the field and the records.
struct ObjectEventsSources {
    // The mode's automation requirements per shaft type, by the player's level index.
    std::function<const field::ShaftAutomateRequirementsConfig&()> Requirements;
    // The player's amount of the first card of that shaft and rarity; 0 without one.
    std::function<platform::numeric::BigInteger(common::ShaftType, common::RarityType)> RequiredCardAmount;
    std::function<platform::numeric::BigInteger()> Elixir;
    std::function<platform::numeric::BigInteger()> ElixirCumulative;
    // The place in the live event's rating as text, or null.
    std::function<platform::json::Value()> Place;
    // Minutes in the live event, or null in the main game.
    std::function<platform::json::Value()> EventDuration;
};

// The shafts of the field: "mine_open" at every activation change of a shaft, and
// "mine_automatization" when a shaft (or, through the tutorial, the smithy) becomes automated.
class ObjectEvents final : public AnalyticsEventBase {
public:
    ObjectEvents(IAnalytics& analytics, field::Field& field,
                 userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                 userdata::IUserDataProxy<userdata::StatisticsData>& statistics, ObjectEventsSources sources);
    ~ObjectEvents() override;

    // Reports the given shaft's automation (the tutorial calls it for the smithy).
    void OnSmithyIsAutomated(const field::Shaft& shaft);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;
    void Unsubscribe() override;

private:
    struct Hooks {
        std::weak_ptr<field::Shaft> shaft;
        std::uint64_t activated = 0;
        std::uint64_t automated = 0;
    };

    void OnEntityAdded(const std::shared_ptr<field::Entity>& entity);
    void OnEntityRemoved(const std::shared_ptr<field::Entity>& entity);
    void Unhook(Hooks& hooks);
    void SendMineOpen(const field::Shaft& shaft);
    void SendAutomation(const field::Shaft& shaft);

    field::Field& field_;
    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    userdata::IUserDataProxy<userdata::StatisticsData>& statistics_;
    ObjectEventsSources sources_;
    std::map<const field::Entity*, Hooks> hooks_;
};

}  // namespace tobrins::analytics::events
