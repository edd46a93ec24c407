// Formulas of the default content pack, compiled and run through the game's formula engine and
// readers, each against a C++ lambda doing the same arithmetic. Compiling is paid once per text
// (the readers' users keep the function); running is what the game pays every frame or every
// reward, and should stay within a small factor of the lambda.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "analytics/AnrManager.h"
#include "balance/CardInfoProvider.h"
#include "balance/ChestFormulaInfo.h"
#include "balance/FormulaEngine.h"
#include "balance/HistoryWeightFormulaInfo.h"
#include "balance/IZonesFacts.h"
#include "balance/RareItemsInfoProvider.h"
#include "balance/RewardFromRockFillFormulaInfo.h"
#include "balance/ShaftFormulaInfo.h"
#include "balance/WorkerInfoProvider.h"
#include "common/BigIntExtensions.h"
#include "events/EventsService.h"
#include "field/Field.h"
#include "field/LevelStateProvider.h"
#include "field/WorkersOnFieldFacts.h"
#include "platform/numeric/BigInteger.h"
#include "state/FormulaStateViews.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::bench {
namespace {

using platform::numeric::BigInteger;

// Fixed zone facts: zone 1 at every row, a shaft bonus of 0.25, a rock gold bonus of 0.1 and no
// other bonus or discount. The formula texts below name no zone member; the bonuses they use come
// in as arguments.
class Zones final : public balance::IZonesFacts {
public:
    std::int32_t Index() const override { return 1; }
    float ShaftBonus() const override { return 0.25f; }
    BigInteger BuyWorkerDiscount() const override { return 1; }
    std::int32_t FreeWorkerTimeBonus() const override { return 0; }
    std::int32_t WorkerLimitBonus() const override { return 0; }
    float MysteryBarrelGoldBonus() const override { return 0; }
    float RockGoldBonus() const override { return 0.1f; }
    float ShaftSpeedBonus() const override { return 0; }
    float CriticalHitChanceBonus() const override { return 0; }
    float CriticalHitDamageBonus() const override { return 0; }
    std::int32_t ZoneIndexAtRow(std::int32_t) const override { return 1; }
};

// No card adds anything and no upgrade can be afforded, so cards leave the workers' numbers alone.
class Cards final : public balance::CardInfoProvider {
public:
    float CalculateParameter(common::CardType) const override { return 0; }
    bool HasEnoughElixirsToUpgrade(const std::string&, std::int32_t) const override { return false; }
};

// Every rare item gives a bonus of zero.
class RareItems final : public balance::RareItemsInfoProvider {
public:
    float GetBonus(common::RareItemType) const override { return 0; }
};

// A scene's engine over records that were never loaded; nothing here writes them.
struct Scene {
    // Runs after all the members below are built. The elixir formula reads this level: 30 + 8 * 7
    // = 86.
    Scene() { userData.Persistent().ReadWrite().Level = 7; }

    // Members are built in the order they are declared, and later ones are handed earlier ones:
    // the saver takes anr, the user data takes the saver and the configs, the engine takes the
    // views, zones, events and workers. Moving a member above one it is given would pass on an
    // object that isn't built yet. Destruction runs the other way round, so users go before what
    // they use.
    analytics::AnrManager anr;
    userdata::UserDataSaver saver{anr};
    state::SpecificConfigContainer configs;
    state::GlobalConfigContainer globalConfigs;
    state::GlobalUserDataContainer globalUserData{saver, "1.0.0"};
    state::UserDataContainer userData{configs, saver, globalUserData, globalConfigs};
    Zones zones;
    field::LevelStateProvider levelState;
    field::Field field;
    field::WorkersOnFieldFacts workersOnField{field, levelState};
    Cards cards;
    RareItems rareItems;
    balance::WorkerInfoProvider workers{
        workersOnField, zones, configs.BuyWorker, configs.Parameters, userData.Resource(), rareItems, cards};
    events::EventsService events;
    state::FormulaStateViews views{userData, configs, globalUserData, globalConfigs};
    balance::FormulaEngine engine{views.Variables(), userData.Persistent(), zones, events, workers};
    // The four readers share the one engine, and with it the same variables and player record.
    balance::ShaftFormulaInfo shafts{engine};
    balance::RewardFromRockFillFormulaInfo rock{engine};
    balance::ChestFormulaInfo chests{engine};
    balance::HistoryWeightFormulaInfo history{engine};
};

// The first call builds the scene, and later calls only check that it exists. All benchmarks here
// work on this one scene, so a change one made to its records would be seen by those after it. It
// is never deleted, so no destructor runs at exit.
Scene& TheScene() {
    static Scene* scene = new Scene();
    return *scene;
}

// The product runs from left to right, so the three big integers are multiplied first and the
// reals come after; bi cuts the result back to a big integer. With the inputs below: 125000000 *
// 37 * 30 = 138750000000, times 2.5 and 1.25 gives 433593750000.
const std::string kIncome =
    "bi(baseIncome * shaftLevel * bonusLevelMultiplier * cardMultiplier * (1.0 + shaftBonus))";
// The factor is 1.5 * 1.2 * 1.1, about 1.98, which turns an income of 125000000 into about
// 247500000.
const std::string kCoins = "income.MultiplyBy(baseCoefficient * (1 + itemBonus) * (1 + zoneBonus))";
// Takes no parameters: its one input is the level in the player's record.
const std::string kElixir = "bi(30 + 8 * user.Persistent.Level)";
// A count of 3 gives 20 / 4 = 5, and a count of 0 the highest chance, 20.
const std::string kChance = "20.0 / (1.0 + giveCount)";
// A length of 12 gives 5 + 0.6 = 5.6, and an empty history 5.
const std::string kWeight = "5.0 + historyLength / 20.0";

// The same amount serves as the base income of the shaft formula and as the income of the coin
// formula.
const BigInteger kBaseIncome = BigInteger::Parse("125000000");
const BigInteger kShaftLevel = 37;
const BigInteger kBonusMultiplier = 30;

// Shaft income: big integers times reals, cut back to a big integer.
void BM_CompileIncome(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(TheScene().shafts.ParseShaftRewardFormula(kIncome));
    }
}
BENCHMARK(BM_CompileIncome);

void BM_RunIncome(benchmark::State& state) {
    // Compiled outside the loop, so the time is that of the calls alone.
    const auto income = TheScene().shafts.ParseShaftRewardFormula(kIncome);
    double card = 2.5;
    double bonus = 0.25;
    for (auto _ : state) {
        benchmark::DoNotOptimize(card);
        benchmark::DoNotOptimize(bonus);
        // The order of the arguments is the reader's, not that of the text: the card multiplier
        // comes second, ahead of the shaft level, though the formula names it fourth. The lambda
        // below takes them in the same order.
        benchmark::DoNotOptimize(income(kBaseIncome, card, kShaftLevel, kBonusMultiplier, bonus));
    }
}
BENCHMARK(BM_RunIncome);

void BM_LambdaIncome(benchmark::State& state) {
    const auto income = [](const BigInteger& baseIncome, double cardMultiplier, const BigInteger& shaftLevel,
                           const BigInteger& bonusLevelMultiplier, double shaftBonus) {
        // Multiplies the big integers exactly and converts to a double once, before the real
        // factors, in the order the formula text has them.
        return BigInteger::FromDouble((baseIncome * shaftLevel * bonusLevelMultiplier).ToDouble() *
                                      cardMultiplier * (1.0 + shaftBonus));
    };
    double card = 2.5;
    double bonus = 0.25;
    for (auto _ : state) {
        benchmark::DoNotOptimize(card);
        benchmark::DoNotOptimize(bonus);
        benchmark::DoNotOptimize(income(kBaseIncome, card, kShaftLevel, kBonusMultiplier, bonus));
    }
}
BENCHMARK(BM_LambdaIncome);

// Coins of mined rock: an extension method on a big integer with a real factor.
void BM_CompileCoins(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(TheScene().rock.ParseCoinRewardFormula(kCoins));
    }
}
BENCHMARK(BM_CompileCoins);

void BM_RunCoins(benchmark::State& state) {
    const auto coins = TheScene().rock.ParseCoinRewardFormula(kCoins);
    float coefficient = 1.5f;
    float item = 0.2f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(coefficient);
        benchmark::DoNotOptimize(item);
        // The 2 and the 5 fill two parameters that this formula text doesn't name; the lambda
        // leaves the same two unnamed.
        benchmark::DoNotOptimize(coins(kBaseIncome, coefficient, 2, 5, item, 0.1f));
    }
}
BENCHMARK(BM_RunCoins);

void BM_LambdaCoins(benchmark::State& state) {
    const auto coins = [](const BigInteger& income, float baseCoefficient, std::int32_t, std::int32_t,
                          float itemBonus, float zoneBonus) {
        // The factor is worked out in float and widened to a double only for the call.
        return common::BigIntExtensions::MultiplyBy(
            income, static_cast<double>(baseCoefficient * (1 + itemBonus) * (1 + zoneBonus)));
    };
    float coefficient = 1.5f;
    float item = 0.2f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(coefficient);
        benchmark::DoNotOptimize(item);
        benchmark::DoNotOptimize(coins(kBaseIncome, coefficient, 2, 5, item, 0.1f));
    }
}
BENCHMARK(BM_LambdaCoins);

// A chest's elixir: a member read of the player's live record through the engine's views.
void BM_CompileElixir(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(TheScene().chests.ParseMinElixirFormula(kElixir));
    }
}
BENCHMARK(BM_CompileElixir);

void BM_RunElixir(benchmark::State& state) {
    const auto elixir = TheScene().chests.ParseMinElixirFormula(kElixir);
    for (auto _ : state) {
        // Called without arguments: the level is looked up through the engine's views on each
        // call, and that lookup is what this measures against the lambda.
        benchmark::DoNotOptimize(elixir());
    }
}
BENCHMARK(BM_RunElixir);

void BM_LambdaElixir(benchmark::State& state) {
    // Fetched once, so the loop times the read of the level and not the check of the static scene.
    state::UserDataContainer& userData = TheScene().userData;
    // The sum is finished before the BigInteger is built, so just one big integer is made per
    // call.
    const auto elixir = [&userData] { return BigInteger(30 + 8 * userData.Persistent().ReadOnly().Level()); };
    for (auto _ : state) {
        benchmark::DoNotOptimize(elixir());
    }
}
BENCHMARK(BM_LambdaElixir);

// Drop chances and weights: plain real arithmetic on the parameters.
void BM_CompileChance(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(TheScene().chests.ParseScrollsDropChanceFormula(kChance));
    }
}
BENCHMARK(BM_CompileChance);

void BM_RunChance(benchmark::State& state) {
    const auto chance = TheScene().chests.ParseScrollsDropChanceFormula(kChance);
    float given = 3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(given);
        // The second argument, 10, has to be given but has no effect, as the text names only
        // giveCount.
        benchmark::DoNotOptimize(chance(given, 10));
    }
}
BENCHMARK(BM_RunChance);

void BM_LambdaChance(benchmark::State& state) {
    // The 1.0 is a double, so the division is done in double and only the result is cut to float.
    const auto chance = [](float giveCount, float) { return static_cast<float>(20.0 / (1.0 + giveCount)); };
    float given = 3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(given);
        benchmark::DoNotOptimize(chance(given, 10));
    }
}
BENCHMARK(BM_LambdaChance);

// The weight formula is timed only when run; its shape is close to that of the chance, whose
// compile time is measured above.
void BM_RunWeight(benchmark::State& state) {
    const auto weight = TheScene().history.ParseRandomRewardWeightFormula(kWeight);
    float length = 12;
    for (auto _ : state) {
        benchmark::DoNotOptimize(length);
        // Only the second argument counts here: kWeight names historyLength and not the first
        // parameter.
        benchmark::DoNotOptimize(weight(1, length));
    }
}
BENCHMARK(BM_RunWeight);

void BM_LambdaWeight(benchmark::State& state) {
    const auto weight = [](float, float historyLength) {
        return static_cast<float>(5.0 + historyLength / 20.0);
    };
    float length = 12;
    for (auto _ : state) {
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(weight(1, length));
    }
}
BENCHMARK(BM_LambdaWeight);

}  // namespace
}  // namespace tobrins::bench
