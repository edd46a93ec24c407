/*
 * Joins a real Field and ShaftLevelUpService with small services whose answers are constant or set
 * by the test. A test places entities, sets the coins and the automation states, and hands the
 * same field and services to the code it checks. Whether a shaft can level up comes from two of
 * these services together: Coins holds the balance and PricedShafts gives the price.
 */
#pragma once

// A small field with the game's own shaft level-up service, for the tests of the nodes that read
// the field and its shafts.

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "ads/IAdsDoubleIncomeService.h"
#include "balance/IShaftBonusLevelFormulaInfo.h"
#include "balance/IShaftInfoProvider.h"
#include "config/ShaftBonusLevelsConfig.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/IShaftUiView.h"
#include "field/ISoftResourceProvider.h"
#include "field/Shaft.h"
#include "field/ShaftAutomationInfoCalculator.h"
#include "field/ShaftLevelUpService.h"
#include "field/Worker.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "ui/MemoryRecordProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::tutorial::field_fixture {

using common::ShaftType;
using EntityPtr = std::shared_ptr<field::Entity>;
using platform::numeric::BigInteger;

// Level n of any shaft costs 10 * n coins.
class PricedShafts final : public balance::IShaftInfoProvider {
public:
    // Reward, fill time and fill speed are constants, so shafts differ here only in the price of
    // their levels.
    BigInteger GetRewardFromShaft(const balance::IShaftFacts&) override { return BigInteger(1); }
    float GetFillTime(const balance::IShaftFacts&) override { return 1; }
    float GetFillPerSecondForShaft(const balance::IShaftFacts&) override { return 1; }
    // Depends on the level passed in and not on the shaft's facts: level 3 gives 30 for a First
    // and a Smithy alike.
    BigInteger GetUpgradePriceForLevel(const balance::IShaftFacts&, std::int32_t level) override {
        return BigInteger(10) * BigInteger(level);
    }
};

class NoBonusFormula final : public balance::IShaftBonusLevelFormulaInfo {
public:
    void ChooseFormulaIndexOnNextLevel() override {}
    // A reward of 0 for any type and level keeps bonus levels from adding elixir to what a test
    // measures.
    BigInteger ElixirRewardFormulaResult(ShaftType, std::int32_t) const override { return BigInteger(0); }
};

// Overrides nothing, so the service gets whatever ResourceGiver does by default.
class NoPayouts final : public meta::rewards::ResourceGiver {};

class NoAds final : public ads::IAdsDoubleIncomeService {
public:
    std::int64_t GetAdsPassedSecondsInDowntime(std::int64_t) const override { return 0; }
};

class Coins final : public field::ISoftResourceProvider {
public:
    // Both accessors hand out the same object, so coins set by a test are what the service reads.
    userdata::SoftResource& SoftResource() override { return coins; }
    const userdata::SoftResource& SoftReadOnly() const override { return coins; }
    userdata::SoftResource coins;
};

// The automation states of the shaft types that the test sets: those in ready can be automated,
// those in others show their state there, and any other type cannot be automated.
class AutomationStates final : public field::ShaftAutomationInfoCalculator {
public:
    field::ShaftAutomationInfo CalculateShaftAutomationInfo(const field::Shaft& shaft) const override {
        field::ShaftAutomationInfo info;
        const auto other = others.find(shaft.Type());
        // ready is asked before others, so a type listed in both counts as CanBeAutomated. The
        // choice goes by type alone: two shafts of one type get the same state.
        info.VisualState = ready.count(shaft.Type()) != 0U ? field::AutomateButtonVisualState::CanBeAutomated
                           : other != others.end()         ? other->second
                                                   : field::AutomateButtonVisualState::CantBeAutomated;
        return info;
    }
    std::set<ShaftType> ready;
    std::map<ShaftType, field::AutomateButtonVisualState> others;
};

// A small field with the game's own shaft level-up service: what a shaft can level to follows the
// coins.
class TutorialFieldFixture : public ::testing::Test {
protected:
    TutorialFieldFixture() { field_.SetGridSize({11, 16}); }

    template <typename T>
    std::shared_ptr<T> Place(common::Int2 cell) {
        // The cell is set before the entity joins the field, because AddToField is given only the
        // entity and has no other source for its place.
        auto entity = std::make_shared<T>();
        entity->SetGridPosition(cell);
        entity->SetCells({cell});
        // A refusal is recorded as a test failure but does not stop the test, and the entity is
        // returned all the same.
        EXPECT_TRUE(field_.AddToField(entity));
        return entity;
    }
    std::shared_ptr<field::Shaft> PlaceShaft(common::Int2 cell, ShaftType type, std::int32_t level,
                                             bool activated) {
        // Type, level and activation are set once the shaft is already on the field, and nothing
        // here announces them through entityStateChanged_.
        auto shaft = Place<field::Shaft>(cell);
        shaft->SetType(type);
        shaft->SetLevel(level);
        shaft->SetIsActivated(activated);
        return shaft;
    }
    std::shared_ptr<field::Worker> PlaceWorker(common::Int2 cell, std::int32_t level, bool mining) {
        auto worker = Place<field::Worker>(cell);
        worker->SetLevel(level);
        worker->SetIsMining(mining);
        return worker;
    }
    // Replaces the balance instead of adding to it: SetCoins(20) after SetCoins(30) leaves 20.
    void SetCoins(std::int64_t coins) { coins_.coins.ResetWithRedraw(BigInteger(coins)); }

    // Shafts without bonus levels in the config are logged once each.
    platform::log::ScopedLogCapture log_;
    // The members from here to adsBoost_ are constructor arguments of levelUps_ and must stay
    // declared before it: members are built in the order of declaration and destroyed in reverse,
    // so the service comes last and goes before what it was given.
    field::Field field_;
    field::EntityStateChanged entityStateChanged_;
    Coins coins_;
    ui::testsupport::MemoryRecordProxy<userdata::PersistentData> persistent_;
    // Starts without levels; a test that needs bonus levels fills it before it asks for a choice.
    config::ShaftBonusLevelsConfig bonusLevels_;
    NoBonusFormula bonusFormula_;
    PricedShafts shaftInfo_;
    NoPayouts payouts_;
    NoAds ads_;
    platform::reactive::Subject<field::ShaftUiViewPair> viewAdded_;
    platform::reactive::Subject<field::ShaftUiViewPair> viewRemoved_;
    platform::reactive::Subject<platform::reactive::Unit> adsBoost_;
    field::ShaftLevelUpService levelUps_{viewAdded_,  viewRemoved_, entityStateChanged_, coins_,
                                         persistent_, bonusLevels_, bonusFormula_,       shaftInfo_,
                                         payouts_,    ads_,         adsBoost_,           field_};
    // No argument of levelUps_, so it may stand after it; the tests pass it to the finders
    // themselves.
    AutomationStates automation_;
};

}  // namespace tobrins::tutorial::field_fixture
