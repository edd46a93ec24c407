/*
 * Covers how formulas call registered functions: the choice of overload, calls through a type name
 * or as a method, and when the calls take place. Tests add functions to the fixture's environment
 * and then use Run, which compiles and calls in one step, or Compile when a function must be kept
 * and called again. Compilation settles which function a name means, while the function itself
 * runs anew at each evaluation that reaches it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/expr/Compile.h"
#include "platform/expr/CompileError.h"
#include "platform/expr/EvaluationError.h"
#include "platform/expr/ExprFixtures.h"

namespace tobrins::platform::expr {
namespace {

using fixtures::Player;
using numeric::BigInteger;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class FunctionsTest : public ::testing::Test {
protected:
    FunctionsTest() {
        fixtures::AddGameFunctions(environment_);
        environment_.SetReference("player", &player_);
    }

    // Compiles afresh at each call, so functions a test has added to environment_ by then are
    // visible. flag is false here.
    template <typename R>
    R Run(const std::string& text) {
        return Compile<R(std::int32_t, BigInteger, bool)>(text, {"i", "big", "flag"}, environment_)(
            7, BigInteger(1000), false);
    }

    // Must outlive environment_, which receives its address; the order of declaration ensures
    // that.
    Player player_;
    Environment environment_;
};

TEST_F(FunctionsTest, OverloadIsChosenByArgumentType) {
    environment_.AddFunction("which", [](std::int32_t) { return 1; });
    environment_.AddFunction("which", [](std::int64_t) { return 2; });
    environment_.AddFunction("which", [](double) { return 3; });
    environment_.AddFunction("which", [](const BigInteger&) { return 4; });
    environment_.AddFunction("which", [](const std::string&) { return 5; });
    struct Row {
        const char* text;
        std::int32_t overload;
    };
    // An exact match wins over widening, so which(1) takes the int overload although long and
    // double would accept it too. There is no float overload, so 1.5f widens to double and gives
    // 3.
    const Row rows[] = {
        {"which(1)", 1},      {"which(i)", 1},       {"which(1L)", 2},    {"which(1.5)", 3},
        {"which(1.5f)", 3},   {"which(big)", 4},     {"which(bi(1))", 4}, {"which(\"x\")", 5},
        {"which(i + 1L)", 2}, {"which(i * 0.5)", 3},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Run<std::int32_t>(row.text), row.overload) << row.text;
    }
    // A bool widens to none of the parameter types, so no candidate is left.
    EXPECT_THAT([&] { Run<std::int32_t>("which(flag)"); },
                ThrowsMessage<CompileError>(HasSubstr("no overload of 'which' takes (bool)")));
}

TEST_F(FunctionsTest, AmbiguousOverloadsAreRefused) {
    environment_.AddFunction("pair", [](std::int64_t, std::int32_t) { return 1; });
    environment_.AddFunction("pair", [](std::int32_t, std::int64_t) { return 2; });
    EXPECT_EQ(Run<std::int32_t>("pair(1L, 1)"), 1);
    EXPECT_EQ(Run<std::int32_t>("pair(1, 1L)"), 2);
    // Each overload matches one argument exactly and widens the other, so neither is better. The
    // calls above are clear because a long does not narrow to int, which leaves one candidate.
    EXPECT_THAT([&] { Run<std::int32_t>("pair(1, 1)"); },
                ThrowsMessage<CompileError>("at 0: the call of 'pair' with (int, int) is ambiguous between "
                                            "pair(long, int), pair(int, long)"));
}

TEST_F(FunctionsTest, GameFunctionsQuantiseAndTruncate) {
    EXPECT_EQ(Run<BigInteger>("FracBigPow(1.5, 2, 100)"), BigInteger(2));
    EXPECT_EQ(Run<BigInteger>("FracBigPow(1.005, 3, 100)"), BigInteger(1));
    EXPECT_EQ(Run<BigInteger>("bi(2.9)"), BigInteger(2));
    EXPECT_EQ(Run<BigInteger>("bi(-2.9)"), BigInteger(-2));
    // 0.5 * 7 is 3.5, which bi cuts to 3, and 7 + 3 is 10.
    EXPECT_EQ(Run<BigInteger>("bi(i) + bi(0.5 * i)"), BigInteger(10));
}

// Functions of a referenced type are called by type name, and as methods on a value of their
// first parameter's type.
TEST_F(FunctionsTest, ReferencedTypeFunctionsAreStaticCallsAndMethods) {
    EXPECT_EQ(Run<BigInteger>("BigIntExtensions.MultiplyBy(big, 0.5)"), BigInteger(500));
    // The factor is cut to 1234 steps of 1/10000, then 1000 * 1234 / 10000 is 123.4, cut to 123.
    EXPECT_EQ(Run<BigInteger>("big.MultiplyBy(0.12345)"), BigInteger(123));
    EXPECT_EQ(Run<BigInteger>("(big * 7).MultiplyBy(0.5).MultiplyBy(2)"), BigInteger(7000));
    EXPECT_EQ(Run<std::string>("big.ToReadable()"), "1000 coins");
    EXPECT_EQ(Run<std::string>("BigIntExtensions.ToReadable(bi(i))"), "7 coins");

    ReferencedType players("PlayerExtensions");
    players.Function(
        "Power", [](const Player& player, std::int32_t factor) { return player.progress.level * factor; });
    environment_.AddType(std::move(players));
    // The type is spelled out because nullptr gives nothing to deduce it from, and the compiler of
    // formulas needs it to find Power.
    environment_.SetReference<Player>("nobody", nullptr);
    EXPECT_EQ(Run<std::int32_t>("player.Power(10)"), 30);
    EXPECT_EQ(Run<std::int32_t>("PlayerExtensions.Power(player, 2)"), 6);
    // Power takes a reference, which cannot stand for null, so the call is refused at run time
    // before the function is entered.
    EXPECT_THAT([&] { Run<std::int32_t>("nobody.Power(1)"); },
                ThrowsMessage<EvaluationError>("null passed to 'Power'"));
    EXPECT_THAT([&] { Run<std::int32_t>("player.Progress.Power(1)"); },
                ThrowsMessage<CompileError>(HasSubstr("unknown method 'Power' of Progress")));
}

// The two formulas the shaft code keeps compiled, in their exact form.
TEST_F(FunctionsTest, ShaftFormulas) {
    const auto fillRate =
        Compile<float(double, float, float)>("1.0/fillTime * (1 + cardBonus) * (1 + zoneBonus)",
                                             {"fillTime", "cardBonus", "zoneBonus"}, environment_);
    // 1 / 20 * 1.5 * 1.25 is 0.09375, computed as double and then converted to the float result.
    EXPECT_FLOAT_EQ(fillRate(20.0, 0.5f, 0.25f), 0.09375f);
    EXPECT_FLOAT_EQ(fillRate(4.0, 0.0f, 0.0f), 0.25f);

    const auto price = Compile<BigInteger(BigInteger, float, std::int32_t)>(
        "upgradePrice.MultiplyBy(Math.Pow(priceIncrease, level - 1))",
        {"upgradePrice", "priceIncrease", "level"}, environment_);
    // 1.5 squared is 2.25, or 22500 steps, and 100 * 22500 / 10000 is 225. At level 1 the exponent
    // is 0, so the price stays as it is.
    EXPECT_EQ(price(BigInteger(100), 1.5f, 3), BigInteger(225));
    EXPECT_EQ(price(BigInteger(100), 1.5f, 1), BigInteger(100));
    // 1.1f is slightly more than 1.1, but cutting the factor to 11000 steps drops that excess, so
    // even a price of this size comes out exact.
    EXPECT_EQ(price(BigInteger::Parse("1000000000000000000000"), 1.1f, 2),
              BigInteger::Parse("1100000000000000000000"));
}

// Registered functions may read live state, so they run at every call, and only when the
// operators reach them.
TEST_F(FunctionsTest, RegisteredFunctionsRunAtEveryCallAndOnlyWhenReached) {
    int calls = 0;
    // Holds a reference to the local counter, so formulas that use tick must run within this test
    // body.
    environment_.AddFunction("tick", [&calls](std::int32_t step) {
        calls += step;
        return calls;
    });
    const auto function = Compile<std::int32_t(bool)>(
        "flag && tick(1) > 0 || !flag && tick(10) > 0 ? tick(100) : -1", {"flag"}, environment_);
    // tick(1) makes the left side true, so tick(10) is skipped and tick(100) brings the counter to
    // 101. With false, tick(1) is skipped instead: 101 + 10 + 100 is 211.
    EXPECT_EQ(function(true), 101);
    EXPECT_EQ(calls, 101);
    EXPECT_EQ(function(false), 211);
    EXPECT_EQ(calls, 211);
    // The same text with a constant argument still gives a new result each time, so such calls
    // must not be computed during compilation.
    EXPECT_EQ(Run<std::int32_t>("tick(1)"), 212);
    EXPECT_EQ(Run<std::int32_t>("tick(1)"), 213);

    // Operands run left to right.
    calls = 0;
    EXPECT_EQ(Run<std::int32_t>("tick(1) - tick(10)"), 1 - 11);
    // The counter stands at 11, so the calls give 111, 112 and 1112 in that order; any other order
    // would change the difference.
    EXPECT_EQ(Run<std::int32_t>("Math.Min(tick(100), tick(1)) - tick(1000)"), 111 - 1112);
}

TEST_F(FunctionsTest, CompiledFunctionsKeepTheFunctionsTheyWereCompiledWith) {
    environment_.AddFunction("rate", [](std::int32_t x) { return x * 2; });
    const auto before = Compile<std::int32_t()>("rate(5)", {}, environment_);
    // The same name and parameter types replace the earlier function for later compilations, while
    // before keeps the one it was compiled with.
    environment_.AddFunction("rate", [](std::int32_t x) { return x * 3; });
    const auto after = Compile<std::int32_t()>("rate(5)", {}, environment_);
    EXPECT_EQ(before(), 10);
    EXPECT_EQ(after(), 15);
}

TEST_F(FunctionsTest, FunctionObjectsAreCheapCopiesOrEmpty) {
    Function<std::int32_t(std::int32_t)> empty;
    EXPECT_FALSE(empty);
    EXPECT_THROW(empty(1), std::bad_function_call);
    EXPECT_EQ(empty.Text(), "");

    auto square = Compile<std::int32_t(std::int32_t)>("x * x", {"x"}, environment_);
    const auto copy = square;
    // Emptying the original must leave the copy able to run.
    square = empty;
    EXPECT_TRUE(copy);
    EXPECT_EQ(copy(9), 81);
    EXPECT_EQ(copy.Text(), "x * x");
    EXPECT_EQ(copy.FormulaType().kind, ValueKind::Int);
}

}  // namespace
}  // namespace tobrins::platform::expr
