/*
 * Sets up rock rewards for level 1 and supplies the fakes and helpers that the tests draw and
 * inspect them with. The constructor installs a seeded random source and fills the configs; tests
 * then adjust weights, version or history through small setters that write straight into the live
 * data. The first call of Main() builds the provider and the filler around it, and later calls
 * reuse them. Income doubling, shaft facts and chest contents come from fakes with plain public
 * fields, so a test can set an input or read what was asked.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FormulaTestSupport.h"
#include "ads/IAdsDoubleIncomeService.h"
#include "balance/HistoryWeightFormulaInfo.h"
#include "balance/MainRewardFromRockFillInfoProvider.h"
#include "balance/RewardFromRockFillFormulaInfo.h"
#include "config/RandomLevelRewardType.h"
#include "field/Chest.h"
#include "field/Coin.h"
#include "field/Crown.h"
#include "field/Crystal.h"
#include "field/Elixir.h"
#include "field/Gem.h"
#include "field/RewardFromRockFiller.h"
#include "field/Rock.h"
#include "meta/chests/IChestContentInfo.h"
#include "platform/device/RandomSource.h"

namespace tobrins::balance::test_support {

// Doubles every amount earned at or after doubledFrom.
class FakeDoubledIncome final : public ads::IAdsDoubleIncomeService {
public:
    std::int64_t GetAdsPassedSecondsInDowntime(std::int64_t) const override { return 0; }
    BigInteger CalculateIncomeInTimePoint(const BigInteger& amount, std::int64_t time) const override {
        // The boundary counts as doubled: time 1,000,000 gives twice the amount, 999,999 the plain
        // one.
        return time >= doubledFrom ? amount * BigInteger(2) : amount;
    }
    std::int64_t doubledFrom = 1'000'000;
};

// The three counts differ on purpose of the formula check: 5 shafts in all add 5 * 1000 and 2
// automated ones add 2 * 100, so a mixed-up count changes the coin value.
class ShaftsWithIncome final : public IShaftWorkFacts {
public:
    std::int32_t AllShaftsCount() const override { return 5; }
    std::int32_t AutomatedShaftsCount() const override { return 2; }
    std::int32_t ActivatedShaftsCount() const override { return 3; }
    BigInteger CalculateIncomeSumFromAutomatedShafts() const override { return income; }
    // Tests set this between draws; it is read anew each time the sum is asked for.
    BigInteger income;
};

// Empty contents, with the ids asked for.
class RecordingChestContents final : public meta::chests::IChestContentInfo {
public:
    config::ChestRewards GetRewards(const std::string& chestId) override {
        asked.push_back(chestId);
        return {};
    }
    config::ChestState GetChestState(const std::string&) override { return {}; }
    // Ids in the order of asking, so back() is the latest request.
    std::vector<std::string> asked;
};

// What kind of random rock reward an entity is; Undefined for none.
inline config::RandomLevelRewardType KindOf(const std::shared_ptr<field::Entity>& entity) {
    using config::RandomLevelRewardType;
    // dynamic_cast on a null pointer gives null, so an empty entity fails each check and reaches
    // Undefined at the end.
    if (dynamic_cast<const field::Coin*>(entity.get()) != nullptr)
        return RandomLevelRewardType::Coin;
    if (dynamic_cast<const field::Elixir*>(entity.get()) != nullptr)
        return RandomLevelRewardType::Elixir;
    if (dynamic_cast<const field::Gem*>(entity.get()) != nullptr)
        return RandomLevelRewardType::Gem;
    if (dynamic_cast<const field::Crystal*>(entity.get()) != nullptr)
        return RandomLevelRewardType::Crystal;
    if (dynamic_cast<const field::Crown*>(entity.get()) != nullptr)
        return RandomLevelRewardType::Crown;
    // Any chest counts as WoodenChest; a test that must tell chest kinds apart compares their ids.
    if (dynamic_cast<const field::Chest*>(entity.get()) != nullptr)
        return RandomLevelRewardType::WoodenChest;
    return RandomLevelRewardType::Undefined;
}

// The entity must not be null, and one that is no resource throws std::bad_cast. The reference
// points into the entity, so it is valid only while the entity lives.
inline const BigInteger& ValueOf(const std::shared_ptr<field::Entity>& entity) {
    return dynamic_cast<const field::Resource&>(*entity).Value();
}

// The rock rewards of level 1 (index 0) on the balance "2.13.0", drawn from a seeded source.
class RockRewardsFixture : public EngineFixture {
protected:
    // Tests that replay the draws build their reference source from this same value.
    static constexpr std::uint32_t Seed = 20261227;

    RockRewardsFixture() {
        // The current source is held by pointer to a member, so the destructor has to clear it
        // before random_ goes away.
        platform::device::RandomSource::SetCurrent(&random_);
        SetLevel(0);
        SetBalance("2.13.0");
        configs_.Parameters.DefaultCoinReward = 25;
        configs_.RewardFromRockFill.ElixirInRockFormula = "bi(40)";
        configs_.RewardFromRockFill.RandomDropElixirFormula = "bi(4)";
        // Coefficients by rock level. The formula multiplies them by 10, so level 1 contributes 15
        // times the income.
        configs_.CoinRewardsFromRockFill.BaseCoefficients = {{1, 1.5f}, {2, 3.0f}};
        // The terms fall into separate decimal places. With income 10, rock level 1 and no bonuses
        // the value is 150 + 200 + 5000 = 5350, and a zone bonus of 0.5 adds 50000.
        configs_.CoinRewardsFromRockFill.RewardFormula =
            "income * bi(baseCoefficient * 10) + automatedMines * 100 + allMines * 1000 + bi(itemBonus * "
            "10000) + "
            "bi(zoneBonus * 100000)";
        // The key is the level's number, 1, while SetLevel above takes its index, 0.
        auto& level = configs_.RewardFromRockFill.Rewards[1];
        level.Concrete.emplace();
        level.Concrete->GemInRock = 3;
        level.Concrete->CrystalInRock = 9;
        level.Concrete->WoodenChestsInRock = {"wooden_a"};
        level.Concrete->GoldenChestInRock = {"golden_a", "golden_b"};
        level.RandomWithHistory.emplace();
        level.RandomWithHistory->GemDropCount = 2;
        level.RandomWithHistory->CrystalDropCount = 6;
        // Only wooden and iron chests get an id; the test of broken configs relies on the forged
        // chest having none.
        level.RandomWithHistory->ChestIds.insert_or_assign(config::RandomLevelRewardType::WoodenChest,
                                                           "wooden_r");
        level.RandomWithHistory->ChestIds.insert_or_assign(config::RandomLevelRewardType::IronChest,
                                                           "iron_r");
        rock_.SetLevel(1);
    }
    // The filler is built on *provider_, so it goes first. Both are gone before the current random
    // source is cleared.
    ~RockRewardsFixture() override {
        filler_.reset();
        provider_.reset();
        platform::device::RandomSource::SetCurrent(nullptr);
    }

    void SetBalance(const std::string& version) {
        GlobalUserData().BalanceVersionData().ReadWrite().CurrentMainBalanceVersion.CurrentVersion = version;
    }
    // Dereferences the optional that the constructor filled; the block must still be there.
    config::RandomLevelRewardWithHistory& Random() {
        return *configs_.RewardFromRockFill.Rewards[1].RandomWithHistory;
    }
    // Replaces the whole set: kinds from an earlier call are cleared and cannot be drawn any more.
    void SetWeights(std::vector<std::pair<config::RandomLevelRewardType, std::string>> weights) {
        Random().Weights.clear();
        for (auto& [type, formula] : weights) {
            Random().Weights.insert_or_assign(type, formula);
        }
    }
    // The stored list itself, not a copy, so tests can fill it before a draw and see what the draw
    // added.
    std::vector<config::RandomLevelRewardType>& History() {
        return UserData().GenericHistoryData().ReadWrite().RandomRewardsFromRockHistory.Values;
    }

    // The main game's rewards as the field takes them.
    field::RewardFromRockFiller& Main() {
        // Filler() dereferences provider_, so the provider must be in place before it is called.
        if (provider_ == nullptr) {
            provider_ = std::make_unique<MainRewardFromRockFillInfoProvider>(
                RockConfigs(), RockRecords(), RockFormulas(), ads_, shafts_, zones_, rareItems_,
                HistoryFormulas());
        }
        return Filler();
    }
    RewardFromRockInfoProvider::Configs RockConfigs() {
        return {configs_.RewardFromRockFill, configs_.CoinRewardsFromRockFill, configs_.Parameters};
    }
    RewardFromRockInfoProvider::Records RockRecords() {
        return {UserData().Persistent(), UserData().GenericHistoryData(),
                GlobalUserData().BalanceVersionData()};
    }
    field::RewardFromRockFiller& Filler() {
        if (filler_ == nullptr) {
            filler_ = std::make_unique<field::RewardFromRockFiller>(*provider_, chests_);
        }
        return *filler_;
    }
    // Made once on the shared engine and kept, because the provider goes on using the object it
    // was given.
    RewardFromRockFillFormulaInfo& RockFormulas() {
        if (rockFormulas_ == nullptr) {
            rockFormulas_ = std::make_unique<RewardFromRockFillFormulaInfo>(Engine());
        }
        return *rockFormulas_;
    }
    HistoryWeightFormulaInfo& HistoryFormulas() {
        if (historyFormulas_ == nullptr) {
            historyFormulas_ = std::make_unique<HistoryWeightFormulaInfo>(Engine());
        }
        return *historyFormulas_;
    }

    platform::device::RandomSource random_{Seed};
    FakeDoubledIncome ads_;
    ShaftsWithIncome shafts_;
    RecordingChestContents chests_;
    field::Rock rock_;
    // Members are destroyed in reverse order, so the formula parsers stay below the fakes and
    // above the provider and filler that use them.
    std::unique_ptr<RewardFromRockFillFormulaInfo> rockFormulas_;
    std::unique_ptr<HistoryWeightFormulaInfo> historyFormulas_;
    std::unique_ptr<RewardFromRockInfoProvider> provider_;
    std::unique_ptr<field::RewardFromRockFiller> filler_;
};

}  // namespace tobrins::balance::test_support
