/*
 * Compiles formula texts through the engine and checks the typed functions that come back, mostly
 * against exact numbers. ParseAsDelegate takes a text and its parameter names and gives a
 * function, while Eval compiles a text and runs it at once. A text that cannot compile throws
 * FormulaException, and a compiled function that fails when called throws its own error, so many
 * checks turn on which of the two appears. Later tests cover what a formula reads from the scene:
 * variables registered on the engine, user records, configs, and zone overrides stacked over the
 * zones service.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "balance/FormulaEngine.h"
#include "balance/FormulaException.h"
#include "balance/ShaftFormulaInfo.h"
#include "config/MagicLevelsConfig.h"
#include "platform/expr/EvaluationError.h"
#include "platform/numeric/BigInteger.h"
#include "state/GlobalConfigSet.h"

namespace tobrins::balance {
namespace {

using platform::numeric::BigInteger;
using test_support::EngineFixture;
using test_support::FakeShafts;

class FormulaEngineTest : public EngineFixture {};

// The type of a division is settled operator by operator, before the result becomes a double. In
// 1/2.0 + 1/2 the left part gives 0.5 and the right part 0, so the sum is 0.5. Whole division cuts
// toward zero: -7/2 is -3, not -4, and 7/2*2 is 3*2 = 6.
TEST_F(FormulaEngineTest, WholeLiteralsDivideAsIntegersAndRealLiteralsAsDoubles) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"1/2", 0.0}, {"1.0/2", 0.5}, {"7/2*2", 6.0}, {"-7/2", -3.0}, {"7%3", 1.0}, {"1/2.0 + 1/2", 0.5},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_DOUBLE_EQ(Engine().ParseAsDelegate<double()>(row.text, {})(), row.expected);
    }
}

// The base is multiplied by round and cut to a whole number, raised to expValue, then divided by
// round to the same power. With an exponent of 0 this is 1/1, whatever the base.
TEST_F(FormulaEngineTest, FracBigPowQuantisesTheBaseAndComputesExactly) {
    struct Case {
        double expBase;
        std::int32_t expValue;
        std::int32_t round;
        const char* expected;
    };
    const Case cases[] = {
        {1.5, 2, 100, "2"},    // 150^2 / 100^2 = 2.25, cut
        {1.005, 3, 100, "1"},  // the base is cut to 1.00
        {2.0, 10, 1, "1024"},
        {1.1, 100, 10, "13780"},  // 11^100 / 10^100, far beyond any double's exact digits
        {0.5, 0, 100, "1"},
        {-1.5, 3, 10, "-3"},  // -15^3 / 10^3 = -3.375, cut toward zero
    };
    const auto function = Engine().ParseAsDelegate<BigInteger(double, std::int32_t, std::int32_t)>(
        "FracBigPow(expBase, expValue, round)", {"expBase", "expValue", "round"});
    // The name qualified with BigIntExtensions must give the same amounts as the bare one, so both
    // run over one table.
    const auto referenced = Engine().ParseAsDelegate<BigInteger(double, std::int32_t, std::int32_t)>(
        "BigIntExtensions.FracBigPow(expBase, expValue, round)", {"expBase", "expValue", "round"});
    for (const Case& row : cases) {
        SCOPED_TRACE(row.expBase);
        EXPECT_EQ(function(row.expBase, row.expValue, row.round), BigInteger::Parse(row.expected));
        EXPECT_EQ(referenced(row.expBase, row.expValue, row.round), BigInteger::Parse(row.expected));
    }
    // Here the arguments are literals in the text instead of parameters; 150^2 / 100^2 is still
    // cut to 2.
    EXPECT_EQ(Engine().ParseAsDelegate<BigInteger()>("FracBigPow(1.5, 2, 100)", {})(), BigInteger(2));
}

TEST_F(FormulaEngineTest, BiCutsRealValuesTowardZeroAndTakesIntegersAsTheyAre) {
    const auto fromDouble = Engine().ParseAsDelegate<BigInteger(double)>("bi(value)", {"value"});
    EXPECT_EQ(fromDouble(2.9), BigInteger(2));
    EXPECT_EQ(fromDouble(-2.9), BigInteger(-2));
    // 1e20 is beyond the range of a 64-bit integer, so a conversion that went through one would
    // not give this amount. A double holds 1e20 exactly, which makes the expected digits certain.
    EXPECT_EQ(fromDouble(1e20), BigInteger::Parse("100000000000000000000"));
    const auto fromInt = Engine().ParseAsDelegate<BigInteger(std::int32_t)>("bi(value)", {"value"});
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so its negation would
    // not be an int expression.
    EXPECT_EQ(fromInt(-2147483647 - 1), BigInteger(std::int64_t{-2147483648}));
    EXPECT_EQ(Engine().ParseAsDelegate<BigInteger()>("bi(-2.9)", {})(), BigInteger(-2));
}

// A value without a whole number must fail the formula, not give an amount, and the failure is
// the function's own: it reaches the caller unwrapped.
TEST_F(FormulaEngineTest, NonFiniteValuesMakeBiAndFracBigPowFailWhenTheyRun) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const auto bi = Engine().ParseAsDelegate<BigInteger(double)>("bi(value)", {"value"});
    EXPECT_THROW(bi(nan), std::overflow_error);
    EXPECT_THROW(bi(infinity), std::overflow_error);
    // The exponent and the round are constants but the base is not, so the text compiles and the
    // failure comes with the call.
    const auto power = Engine().ParseAsDelegate<BigInteger(double)>("FracBigPow(value, 2, 100)", {"value"});
    EXPECT_THROW(power(nan), std::overflow_error);
    EXPECT_THROW(power(infinity), std::overflow_error);
    const auto referenced =
        Engine().ParseAsDelegate<BigInteger(double)>("BigIntExtensions.FracBigPow(value, 2, 100)", {"value"});
    EXPECT_THROW(referenced(-infinity), std::overflow_error);
}

// A power too large to compute in good time fails the formula, so that its user falls back to its
// default: while compiling when its arguments are constants, else when it runs.
TEST_F(FormulaEngineTest, FracBigPowRefusesPowersTooLargeToCompute) {
    // The second text would come to 1, yet working it out means raising 1000 to the power
    // 1000000000, a number of three billion digits. The refusal therefore goes by the size of the
    // work, not of the result.
    for (const char* text :
         {"FracBigPow(3.0, 1000000000, 1)", "BigIntExtensions.FracBigPow(1.0, 1000000000, 1000)"}) {
        EXPECT_THROW(Engine().ParseAsDelegate<BigInteger()>(text, {}), FormulaException) << text;
    }
    const auto power =
        Engine().ParseAsDelegate<BigInteger(std::int32_t)>("FracBigPow(3.0, exponent, 1)", {"exponent"});
    // The same exponent passed as an argument reaches the caller as std::length_error, not as
    // FormulaException.
    EXPECT_THROW(power(1'000'000'000), std::length_error);
    // 3^40 is already above the signed 64-bit range and is still computed in full, and the
    // function stays usable after the call that threw.
    EXPECT_EQ(power(40), BigInteger::Parse("12157665459056928801"));
}

TEST_F(FormulaEngineTest, CompileErrorsQuoteTheExpressionTheNamesAndTheInterpreter) {
    try {
        // The text says givenCount while the parameter is giveCount, so the name is unknown to the
        // engine.
        Engine().ParseAsDelegate<float(float, float)>("givenCount + 1", {"giveCount", "historyLength"});
        FAIL() << "an unknown name compiled";
    } catch (const FormulaException& error) {
        const std::string message = error.what();
        const std::string head =
            "\nExpression:<b>\"givenCount + 1\"</b>\nVariables:[giveCount, historyLength]"
            "\nOriginalMessage:";
        EXPECT_EQ(message.substr(0, head.size()), head);
        // The search starts after the head because the quoted expression there already contains
        // the name; a hit must come from the interpreter's own message.
        EXPECT_NE(message.find("givenCount", head.size()), std::string::npos) << message;
    }
    try {
        // No list of names is passed at all, which the message reports as null.
        Engine().ParseAsDelegate<std::int32_t()>("(1 +");
        FAIL() << "a broken text compiled";
    } catch (const FormulaException& error) {
        EXPECT_EQ(std::string(error.what())
                      .rfind("\nExpression:<b>\"(1 +\"</b>\nVariables:null\nOriginalMessage:", 0),
                  0u)
            << error.what();
    }
    // A result that needs a narrowing conversion is a type error of the text.
    EXPECT_THROW(Engine().ParseAsDelegate<std::int32_t()>("1.5", {}), FormulaException);
}

TEST_F(FormulaEngineTest, EvalRunsOnceAndWrapsCompileAndRunErrors) {
    EXPECT_EQ(Engine().Eval<std::int32_t>("2 + 3 * 4"), 14);
    EXPECT_FLOAT_EQ(Engine().Eval<float>("10 / (1 + 1.0)"), 5.0f);

    // Eval takes no parameter names, so its message goes from the expression straight to the
    // original error, without a Variables line.
    const std::string compileHead = "\nExpression:<b>\"nothing.Here\"</b>\nOriginalMessage:";
    try {
        Engine().Eval<std::int32_t>("nothing.Here");
        FAIL();
    } catch (const FormulaException& error) {
        EXPECT_EQ(std::string(error.what()).rfind(compileHead, 0), 0u) << error.what();
    }
    // "shaft" has no object until the shaft work service registers itself.
    EXPECT_THROW(Engine().Eval<std::int32_t>("shaft.AllShaftsCount"), FormulaException);
}

TEST_F(FormulaEngineTest, ErrorsOfACompiledFunctionReachItsCallerUnwrapped) {
    // The text compiles although shaft has no object yet; the object is needed first when the
    // function is called.
    const auto shafts = Engine().ParseAsDelegate<std::int32_t()>("shaft.ActivatedShaftsCount", {});
    EXPECT_THROW(shafts(), platform::expr::EvaluationError);
    const auto division = Engine().ParseAsDelegate<std::int32_t(std::int32_t)>("10 / value", {"value"});
    EXPECT_THROW(division(0), platform::expr::EvaluationError);
}

TEST_F(FormulaEngineTest, AFormulaKeepsTheVariablesRegisteredWhenItWasCompiled) {
    // Compiled before any object is registered under shaft. Registering one later does not reach
    // this function, which still throws at the end of the block.
    const auto before = Engine().ParseAsDelegate<std::int32_t()>("shaft.ActivatedShaftsCount", {});
    FakeShafts shafts;
    // The engine gets the address of a local, so shafts must stay alive for as long as a formula
    // that reads it may be called.
    Engine().SetVariable<IShaftWorkFacts>("shaft", &shafts);
    const auto after =
        Engine().ParseAsDelegate<std::int32_t()>("shaft.ActivatedShaftsCount + shaft.AllShaftsCount", {});
    EXPECT_EQ(after(), 7);
    shafts.activated = 10;
    EXPECT_EQ(after(), 14);  // a live object is read at every call
    EXPECT_THROW(before(), platform::expr::EvaluationError);

    // A plain value is frozen into what was compiled while it was registered.
    Engine().SetVariable("counter", 3);
    const auto doubled = Engine().ParseAsDelegate<std::int32_t()>("counter * 2", {});
    Engine().SetVariable("counter", 5);
    // The function keeps the 3 it was compiled with and gives 6, while Eval compiles anew, sees 5
    // and gives 10.
    EXPECT_EQ(doubled(), 6);
    EXPECT_EQ(Engine().Eval<std::int32_t>("counter * 2"), 10);
}

TEST_F(FormulaEngineTest, VariablesReadTheLiveObjectsOfTheScene) {
    SetLevel(4);
    zones_.index = 2;
    zones_.shaftBonus = 0.25f;
    configs_.BuyWorker.LevelPurchaseCount = 2;
    SetBoughtWorkers(8);
    GlobalUserData().Statistics().ReadWrite().IsNonpayingUser = 1;
    state::GlobalConfigSet configs;
    configs.MagicLevelsConfig =
        std::make_shared<config::MagicLevelsConfig>(std::vector<config::MagicLevelConfig>{
            {0, 0, 0.1f, 0.2f}, {1, 100, 0.5f, 0.75f}, {2, 200, 1.0f, 1.5f}});
    globalConfigs_.ReplaceConfigs(std::move(configs));
    // Level 1 selects the middle row. Its bonuses, 0.5f and 0.75f, keep their exact value when
    // widened to double, which the double comparison below needs; 0.1f would not equal 0.1.
    GlobalUserData().GlobalResources().ReadWrite().MagicLevel.Level = 1;

    struct Case {
        const char* text;
        double expected;
    };
    // The functions return double, so truth values are turned into 1 or 0 by a conditional. With
    // no override active, entity.ZoneIndex gives the index of the zones service.
    const Case cases[] = {
        {"user.Persistent.Level", 4},
        {"user.HasConesPremium ? 1 : 0", 0},
        {"zone.Index", 2},
        {"zone.ShaftBonus", 0.25},
        {"(double) zone.BuyWorkerDiscount", 1},
        {"event.IsMainMode ? 1 : 0", 1},
        {"configs != null ? 1 : 0", 1},
        {"workerInfo.LevelOfPaidWorker + workerInfo.WorkerCount", 5},
        {"globalData.Statistics.IsNonpayingUser", 1},
        {"globalConfigs.MagicChestBonus", 0.5},
        {"globalConfigs.MagicEventBonus", 0.75},
        {"globalConfigs.Magic != null ? 1 : 0", 1},
        {"entity.ZoneIndex", 2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_DOUBLE_EQ(Engine().ParseAsDelegate<double()>(row.text, {})(), row.expected);
    }
    EXPECT_EQ(Engine().Level(), 4);
}

TEST_F(FormulaEngineTest, ACompiledFormulaFollowsTheRecordsAcrossALoad) {
    const auto level = Engine().ParseAsDelegate<std::int32_t()>("user.Persistent.Level + 1", {});
    EXPECT_EQ(level(), 1);
    SetLevel(6);
    EXPECT_EQ(level(), 7);
    userdata::PersistentData loaded;
    loaded.Level = 11;
    // The whole record is replaced, not edited in place. The function compiled at the top must
    // find the new record, 11 + 1 = 12, and not hold on to the one it read before.
    UserData().Persistent().SetReadWrite(std::move(loaded));
    EXPECT_EQ(level(), 12);

    UserData().ConesData().ReadWrite().CurrentLine.Line = "line_1";
    UserData().ConesData().ReadWrite().CurrentLine.Premium = "premium_1";
    EXPECT_TRUE(Engine().ParseAsDelegate<bool()>("user.HasConesPremium", {})());
}

// An override lasts until its handle is disposed or destroyed, and the newest one left decides the
// index. The function compiled first follows each change without being compiled again.
TEST_F(FormulaEngineTest, ZoneOverridesNestAndFallBackToTheZonesService) {
    zones_.index = 3;
    const auto zone = Engine().ParseAsDelegate<std::int32_t()>("entity.ZoneIndex", {});
    EXPECT_EQ(zone(), 3);
    {
        const auto outer = Engine().OverrideZoneIndex(1);
        EXPECT_EQ(zone(), 1);
        auto inner = Engine().OverrideZoneIndex(7);
        EXPECT_EQ(zone(), 7);
        EXPECT_EQ(Engine().EntityZoneIndex(), 7);
        inner->Dispose();
        EXPECT_EQ(zone(), 1);
        inner->Dispose();  // once only: the outer override stays
        EXPECT_EQ(zone(), 1);
        // Destroying a handle that was already disposed must not remove a second entry, or the
        // outer override would be lost and the index would be 3.
        inner.reset();
        EXPECT_EQ(zone(), 1);
    }
    EXPECT_EQ(zone(), 3);
    zones_.index = 4;
    EXPECT_EQ(Engine().EntityZoneIndex(), 4);
    // Overrides closed from the inside out log no error, unlike those closed out of turn in the
    // next test.
    EXPECT_FALSE(log_.Contains("FormulaEngine>", platform::log::LogLevel::Error));
}

// Leaving a disposed override on the stack would leave it pointing at a destroyed object.
TEST_F(FormulaEngineTest, AnOverrideDisposedOutOfTurnLeavesTheStackAndIsLogged) {
    auto outer = Engine().OverrideZoneIndex(1);
    auto inner = Engine().OverrideZoneIndex(2);
    // The older handle goes first while the newer one is on top. Its entry is taken out from
    // below, so the index stays 2, and closing the newer one leads back to the service instead of
    // to 1.
    outer.reset();
    EXPECT_TRUE(
        log_.Contains("FormulaEngine> zone override 1 disposed before", platform::log::LogLevel::Error));
    EXPECT_EQ(Engine().EntityZoneIndex(), 2);
    inner.reset();
    EXPECT_EQ(Engine().EntityZoneIndex(), zones_.index);
}

TEST_F(FormulaEngineTest, TheFixedShaftFormulasGiveTheFillRateAndTheLevelPrice) {
    const ShaftFormulaInfo shafts(Engine());
    const auto fill = shafts.ParseShaftFillPerSecondFormula();
    EXPECT_FLOAT_EQ(fill(10.0, 0.0f, 0.0f), 0.1f);
    // The numbers agree with 1/20 * (1 + 0.5) * (1 + 0.25) = 0.05 * 1.875 = 0.09375.
    EXPECT_FLOAT_EQ(fill(20.0, 0.5f, 0.25f), 0.09375f);

    const auto price = shafts.ParseUpgradePriceForLevelFormula();
    // Level 1 leaves the base price unchanged, so the growth factor is raised to the level minus
    // one. Level 11 with a factor of 2 accordingly multiplies by 2^10 = 1024.
    EXPECT_EQ(price(BigInteger(100), 1.15f, 1), BigInteger(100));
    // 1.15f squared is 1.32249994..., cut to 1.3224 before it multiplies.
    EXPECT_EQ(price(BigInteger(1000000), 1.15f, 3), BigInteger(1322400));
    EXPECT_EQ(price(BigInteger::Parse("100000000000000000000"), 2.0f, 11),
              BigInteger::Parse("102400000000000000000000"));
}

TEST_F(FormulaEngineTest, BigIntExtensionsAreStaticFunctionsAndMethodsOfAmounts) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // MultiplyBy cuts 333.33 down to 333 where MultiplyBonus goes up to 334. Fractions are taken
    // over 10000, so 0.12345 becomes 1234. Lerp goes a quarter of the way from 1000 to 2000, and
    // InverseLerp finds 1000 at 0.25 between 0 and 4000. In the last row both ends of the range
    // are equal, and the result is 0 instead of a division by zero.
    const Case cases[] = {
        {"amount.MultiplyBy(1.5)", "1500"},
        {"amount.MultiplyBy(0.33333)", "333"},
        {"amount.MultiplyBonus(0.33333)", "334"},
        {"BigIntExtensions.MultiplyBy(amount, 2)", "2000"},
        {"amount.Lerp(bi(2000), 0.25f)", "1250"},
        {"BigIntExtensions.AsFractionNumerator(0.12345)", "1234"},
        {"BigIntExtensions.AsFractionDenominator(0.5)", "10000"},
        {"bi(bi(0).InverseLerp(bi(4000), amount) * 100)", "25"},
        {"bi(BigIntExtensions.InverseLerp(amount, amount, bi(5)))", "0"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(
            Engine().ParseAsDelegate<BigInteger(const BigInteger&)>(row.text, {"amount"})(BigInteger(1000)),
            BigInteger::Parse(row.expected));
    }
    // Kept out of the table because this function returns a string, not an amount.
    EXPECT_EQ(Engine().ParseAsDelegate<std::string(const BigInteger&)>("amount.ToReadable()",
                                                                       {"amount"})(BigInteger(1234)),
              "1234");
}

}  // namespace
}  // namespace tobrins::balance
