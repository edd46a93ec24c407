#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "analytics/AnrManager.h"
#include "balance/CardInfoProvider.h"
#include "balance/FormulaEngine.h"
#include "balance/IShaftWorkFacts.h"
#include "balance/IZonesFacts.h"
#include "balance/RareItemsInfoProvider.h"
#include "balance/WorkerInfoProvider.h"
#include "events/EventsService.h"
#include "field/Field.h"
#include "field/LevelStateProvider.h"
#include "field/WorkersOnFieldFacts.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"
#include "state/FormulaStateViews.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::balance::test_support {

using platform::numeric::BigInteger;

class FakeZones final : public IZonesFacts {
public:
    std::int32_t Index() const override { return index; }
    float ShaftBonus() const override { return shaftBonus; }
    BigInteger BuyWorkerDiscount() const override { return buyWorkerDiscount; }
    std::int32_t FreeWorkerTimeBonus() const override { return freeWorkerTimeBonus; }
    std::int32_t WorkerLimitBonus() const override { return workerLimitBonus; }
    float MysteryBarrelGoldBonus() const override { return 0; }
    float RockGoldBonus() const override { return rockGoldBonus; }
    float ShaftSpeedBonus() const override { return 0; }
    float CriticalHitChanceBonus() const override { return criticalHitChanceBonus; }
    float CriticalHitDamageBonus() const override { return criticalHitDamageBonus; }
    std::int32_t ZoneIndexAtRow(std::int32_t) const override { return index; }

    std::int32_t index = 0;
    float shaftBonus = 0;
    BigInteger buyWorkerDiscount = 1;
    std::int32_t workerLimitBonus = 0;
    std::int32_t freeWorkerTimeBonus = 0;
    float rockGoldBonus = 0;
    float criticalHitChanceBonus = 0;
    float criticalHitDamageBonus = 0;
};

// Card sums by type, 0 for a type not set; nothing else of the cards is asked.
class FakeCardParameters : public CardInfoProvider {
public:
    float CalculateParameter(common::CardType type) const override {
        const auto found = parameters.find(type);
        return found != parameters.end() ? found->second : 0.0f;
    }
    bool HasEnoughElixirsToUpgrade(const std::string&, std::int32_t) const override { return false; }

    std::map<common::CardType, float> parameters;
};

class FakeRareItems final : public RareItemsInfoProvider {
public:
    float GetBonus(common::RareItemType type) const override {
        const auto found = bonuses.find(type);
        return found != bonuses.end() ? found->second : 0.0f;
    }

    std::map<common::RareItemType, float> bonuses;
};

class FakeShafts final : public IShaftWorkFacts {
public:
    std::int32_t AllShaftsCount() const override { return all; }
    std::int32_t AutomatedShaftsCount() const override { return automated; }
    std::int32_t ActivatedShaftsCount() const override { return activated; }
    BigInteger CalculateIncomeSumFromAutomatedShafts() const override { return BigInteger(0); }

    std::int32_t all = 4;
    std::int32_t automated = 1;
    std::int32_t activated = 3;
};

// The game scene's formula engine over records that were never loaded (each proxy holds a new
// record) and configs that are not bound to the content, on a save directory of the test's own.
class EngineFixture : public ::testing::Test {
protected:
    // Defined in FormulaTestSupport.cpp: the containers' construction and destruction are
    // instantiated there once instead of in every test file.
    EngineFixture();
    ~EngineFixture() override;

    FormulaEngine& Engine();
    // A second scene's engine over the same objects.
    std::unique_ptr<FormulaEngine> MakeEngine();

    // The tobrin numbers over the fixture's level state, field, zones, cards and rare items.
    WorkerInfoProvider& Workers();
    // A loaded level on which the given number of tobrins were bought.
    void SetBoughtWorkers(std::int32_t bought);

    state::UserDataContainer& UserData();
    state::GlobalUserDataContainer& GlobalUserData();

    void SetLevel(std::int32_t level);

    platform::log::ScopedLogCapture log_;
    platform::device::test_support::TemporaryDirectory directory_;
    analytics::AnrManager anr_;
    userdata::UserDataSaver saver_{anr_};
    state::SpecificConfigContainer configs_;
    state::GlobalConfigContainer globalConfigs_;
    FakeZones zones_;
    field::LevelStateProvider levelState_;
    field::Field field_;
    field::WorkersOnFieldFacts workersOnField_{field_, levelState_};
    FakeCardParameters cards_;
    FakeRareItems rareItems_;
    events::EventsService events_;
    std::unique_ptr<state::GlobalUserDataContainer> globalUserData_;
    std::unique_ptr<state::UserDataContainer> userData_;
    std::unique_ptr<WorkerInfoProvider> workers_;
    std::unique_ptr<state::FormulaStateViews> views_;
    std::unique_ptr<FormulaEngine> engine_;
};

// The compiled tree behind a function a reader gave: two functions share it exactly when they
// come from one compilation.
template <typename Signature>
const void* CompiledIdentity(const std::function<Signature>& function) {
    const auto* compiled = function.template target<platform::expr::Function<Signature>>();
    return compiled != nullptr ? static_cast<const void*>(&compiled->Text()) : nullptr;
}

}  // namespace tobrins::balance::test_support
