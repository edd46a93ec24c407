/*
 * Runs formulas on one fixed set of inputs and checks the value with its exact type, or the
 * failure raised while running. The expected value is held in a variant, and visiting it turns the
 * alternative into the return type for CompileRow; RunRow then supplies the inputs. Rows that must
 * fail take the same path but use only the type of their variant. Inputs, rather than constants,
 * bring about the run-time failures, because constant parts are already computed during
 * compilation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/expr/Compile.h"
#include "platform/expr/EvaluationError.h"
#include "platform/expr/ExprFixtures.h"

namespace tobrins::platform::expr {
namespace {

using numeric::BigInteger;

// One value of each result type; the alternative held is also the type the formula must have.
using Value = std::variant<std::int32_t, std::int64_t, float, double, bool, BigInteger, std::string>;

struct Case {
    const char* text;
    // The C++ literal picks the alternative and with it the demanded type: 0 asks for int, 0.5f
    // for float, 0.5 for double. A long needs std::int64_t{...}, and text is wrapped in
    // std::string because a bare char pointer could also convert to bool.
    Value expected;
};

std::ostream& operator<<(std::ostream& out, const Case& row) {
    return out << '"' << row.text << '"';
}

template <typename T>
ValueKind KindOf() {
    return detail::ExprTypeOf<T>().kind;
}

// Every formula of the tables runs with these inputs.
const std::vector<std::string> kNames{"i", "l", "f", "d", "big", "flag"};

// The environment is destroyed on return and the function is called afterwards, so the tables also
// depend on a compiled function not needing its environment any more.
template <typename R>
Function<R(std::int32_t, std::int64_t, float, double, BigInteger, bool)> CompileRow(const std::string& text) {
    Environment environment;
    fixtures::AddGameFunctions(environment);
    return Compile<R(std::int32_t, std::int64_t, float, double, BigInteger, bool)>(text, kNames, environment);
}

// The order must follow kNames, since names are bound to arguments by position. i = 7 is what
// makes i - 7 a run-time zero and i - 8 a run-time -1 in the rows.
template <typename F>
auto RunRow(const F& function) {
    return function(7, 10'000'000'000, 0.5f, 2.5, BigInteger(1000), true);
}

class ValueTable : public ::testing::TestWithParam<Case> {};

TEST_P(ValueTable, GivesValueOfExpectedType) {
    const Case& row = GetParam();
    std::visit(
        [&](const auto& expected) {
            using R = std::decay_t<decltype(expected)>;
            const auto function = CompileRow<R>(row.text);
            // Compile widens a result silently, so the value alone would not show a wrong type:
            // "1/2" compiled to double gives 0.0, but its formula type is still int.
            EXPECT_EQ(function.FormulaType().kind, KindOf<R>())
                << "formula type " << function.FormulaType().Name();
            const R actual = RunRow(function);
            if constexpr (std::is_floating_point_v<R>) {
                // Infinity minus infinity is NaN, which lies within no tolerance, so infinities
                // are compared directly.
                if (std::isinf(expected)) {
                    EXPECT_EQ(actual, expected);
                } else {
                    // The tolerance scales with the expected value: 1000.0 allows 1e-9, and an
                    // expected 0.0 allows nothing. For float rows it is finer than float
                    // precision, so they must match exactly.
                    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12);
                }
            } else {
                EXPECT_EQ(actual, expected);
            }
        },
        row.expected);
}

// A real division by zero gives this instead of an error; integer and BigInteger division by zero
// fail.
constexpr double kInf = std::numeric_limits<double>::infinity();

// i = 7, l = 10000000000, f = 0.5f, d = 2.5, big = 1000, flag = true.
INSTANTIATE_TEST_SUITE_P(Arithmetic, ValueTable,
                         ::testing::Values(
                             // Integer by integer stays integral; division and remainder cut toward zero.
                             Case{"1/2", 0}, Case{"1.0/2", 0.5}, Case{"1/2.0", 0.5}, Case{"i / 2", 3},
                             Case{"-i / 2", -3}, Case{"-i % 2", -1}, Case{"i % -2", 1}, Case{"7.5 % 2", 1.5},
                             Case{"-7.5 % 2", -1.5}, Case{"d / 0", kInf},
                             // Precedence and left-to-right grouping.
                             Case{"1 + 2 * 3", 7}, Case{"(1 + 2) * 3", 9}, Case{"10 - 3 - 2", 5},
                             Case{"100 / 10 / 5", 2}, Case{"2 * 3 % 4", 2}, Case{"1 + 2 * 3 - 4 / 2", 5},
                             Case{"-i * 2", -14}, Case{"- -i", 7}, Case{"+i", 7}, Case{"2 - -3", 5},
                             // Mixed number types widen to the wider operand.
                             Case{"i + l", std::int64_t{10'000'000'007}}, Case{"i + f", 7.5f},
                             Case{"f * 2", 1.0f}, Case{"f + d", 3.0}, Case{"l / 4.0", 2'500'000'000.0},
                             Case{"2147483647L + 1", std::int64_t{2147483648}},
                             Case{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                             Case{"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
                             Case{"3000000000", std::int64_t{3'000'000'000}},
                             // Literals.
                             Case{"1e3", 1000.0}, Case{".5 + 0.25", 0.75}, Case{"2.5f * 2", 5.0f},
                             Case{"3d / 2", 1.5}, Case{"5L / 2", std::int64_t{2}}));

// BigInteger division cuts toward zero and the remainder takes the sign of the dividend: 1000 is
// 142 * 7 + 6, so -big % 7 is -6. Together with a float or a double the result is a double, so big
// * f is 500.0 and not 500.0f. FracBigPow(1.5, 2, 100) is 150 squared over 100 squared, 22500 /
// 10000, cut to 2.
INSTANTIATE_TEST_SUITE_P(
    BigIntegers, ValueTable,
    ::testing::Values(Case{"big + i", BigInteger(1007)}, Case{"i - big", BigInteger(-993)},
                      Case{"big * l", BigInteger::Parse("10000000000000")}, Case{"big / 3", BigInteger(333)},
                      Case{"-big / 3", BigInteger(-333)}, Case{"-big % 7", BigInteger(-6)},
                      Case{"big * big * big * big", BigInteger::Parse("1000000000000")},
                      // With a real number the arithmetic is real.
                      Case{"big * 1.5", 1500.0}, Case{"big / 3.0 * 3", 1000.0}, Case{"big * f", 500.0},
                      Case{"big > 999.5", true}, Case{"big == 1000", true}, Case{"big < i", false},
                      Case{"big != l", true}, Case{"i > 5 ? big : 0", BigInteger(1000)},
                      Case{"bi(2.9)", BigInteger(2)}, Case{"bi(-2.9)", BigInteger(-2)},
                      Case{"bi(i) * 3", BigInteger(21)}, Case{"FracBigPow(1.5, 2, 100)", BigInteger(2)},
                      Case{"FracBigPow(1.005, 3, 100)", BigInteger(1)}, Case{"(long)big", std::int64_t{1000}},
                      Case{"(int)(big / 7)", 142}, Case{"(double)big / 8", 125.0}));

// i / (i - 7) would fail if it ran, so the rows that contain it pass only when the unneeded
// operand or branch is skipped. The branches of '?:' share one type, which is why "flag ? 1 : 2.5"
// gives 1.0 although the int branch is taken.
INSTANTIATE_TEST_SUITE_P(
    LogicAndConditional, ValueTable,
    ::testing::Values(Case{"i > 5 && d < 3", true}, Case{"i > 5 && d > 3", false}, Case{"!flag", false},
                      Case{"!!flag", true}, Case{"i < 5 || flag", true}, Case{"1 < 2 == true", true},
                      Case{"1 + 2 < 4", true}, Case{"i >= 7 && i <= 7 && i != 8", true},
                      Case{"f == 0.5", true}, Case{"flag == !false", true},
                      // The right operand runs only when the left one leaves the answer open.
                      Case{"i > 5 || i / (i - 7) > 0", true}, Case{"i < 5 && i / (i - 7) > 0", false},
                      Case{"flag ? 1 : 2", 1}, Case{"flag ? 1 : 2.5", 1.0},
                      Case{"!flag ? 1 : i > 5 ? 2 : 3", 2}, Case{"flag ? 1 : i / (i - 7)", 1},
                      Case{"(flag ? i : 0) * 2", 14}, Case{"true ? 10 : i", 10},
                      Case{"\"a\" + \"b\" == \"ab\"", true},
                      Case{"flag ? \"yes\" : \"no\"", std::string("yes")},
                      Case{"\"say \\\"hi\\\"\"", std::string("say \"hi\"")}));

// Math.Round sends halves to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 1.125 to two places
// gives 1.12. A cast binds tighter than a binary operator, so "(long)i * 1000000000" multiplies as
// long and reaches 7000000000, where the same product in int overflows.
INSTANTIATE_TEST_SUITE_P(
    MathAndCasts, ValueTable,
    ::testing::Values(
        Case{"Math.Pow(2, 10)", 1024.0}, Case{"Math.Pow(f, 2)", 0.25}, Case{"Math.Floor(-2.5)", -3.0},
        Case{"Math.Ceiling(2.1)", 3.0}, Case{"Math.Truncate(-2.7)", -2.0}, Case{"Math.Round(2.5)", 2.0},
        Case{"Math.Round(3.5)", 4.0}, Case{"Math.Round(-2.5)", -2.0}, Case{"Math.Round(2.6)", 3.0},
        Case{"Math.Round(1.125, 2)", 1.12}, Case{"Math.Round(d, 0)", 2.0}, Case{"Math.Max(i, 3)", 7},
        Case{"Math.Max(i, 2.5)", 7.0}, Case{"Math.Max(l, i)", std::int64_t{10'000'000'000}},
        Case{"Math.Min(f, 1)", 0.5f}, Case{"Math.Min(big, 5)", BigInteger(5)},
        Case{"Math.Max(bi(-3), -4)", BigInteger(-3)}, Case{"Math.Abs(-3)", 3}, Case{"Math.Abs(-2.5)", 2.5},
        Case{"Math.Abs(-big)", BigInteger(1000)}, Case{"Math.Sqrt(16)", 4.0},
        Case{"Math.Log(Math.Exp(2))", 2.0}, Case{"Math.Log(8, 2)", 3.0}, Case{"Math.Log10(1000)", 3.0},
        Case{"Math.Sign(-d)", -1}, Case{"Math.Sign(0)", 0}, Case{"Math.Clamp(i, 0, 5)", 5},
        Case{"Math.Clamp(f, 0, 1)", 0.5f}, Case{"(int)d", 2}, Case{"(int)-d", -2}, Case{"(int)(f * 10)", 5},
        Case{"(float)d", 2.5f}, Case{"(long)i * 1000000000", std::int64_t{7'000'000'000}},
        Case{"(int)Math.Floor(d) + 1", 3}, Case{"(double)i / 2", 3.5}));

// Failures while the function runs: integer overflow is checked, never wrapped.
struct TableErrorCase {
    const char* text;
    // Only the alternative held matters, as the return type to compile for; the value is ignored.
    Value resultType;
};

std::ostream& operator<<(std::ostream& out, const TableErrorCase& row) {
    return out << '"' << row.text << '"';
}

class RunErrorTable : public ::testing::TestWithParam<TableErrorCase> {};

TEST_P(RunErrorTable, FailsWhenItRuns) {
    const TableErrorCase& row = GetParam();
    std::visit(
        [&](const auto& type) {
            using R = std::decay_t<decltype(type)>;
            // Compiled outside EXPECT_THROW, so a formula refused at compile time fails the row
            // instead of counting as the expected failure.
            const auto function = CompileRow<R>(row.text);
            EXPECT_THROW(RunRow(function), EvaluationError);
        },
        row.resultType);
}

// Several rows pass the limit by exactly one: 7 + 2147483641 is 2147483648, and -7 - 2147483642 is
// -2147483649. The expression i - 7 - 2147483647 - 1 builds the smallest int at run time, whose
// negation, absolute value and quotient by -1 do not fit. In the row with 2.5 / 0 * 0, infinity
// times zero is NaN, which has no int value.
INSTANTIATE_TEST_SUITE_P(
    Overflow, RunErrorTable,
    ::testing::Values(TableErrorCase{"i * 1000000000", 0}, TableErrorCase{"i + 2147483641", 0},
                      TableErrorCase{"-i - 2147483642", 0}, TableErrorCase{"(i - 8) * -2147483648", 0},
                      TableErrorCase{"(i - 7 - 2147483647 - 1) / -1", 0},
                      TableErrorCase{"-(i - 7 - 2147483647 - 1)", 0},
                      TableErrorCase{"l * l", std::int64_t{0}}, TableErrorCase{"(int)l", 0},
                      TableErrorCase{"(int)(d * 1e10)", 0}, TableErrorCase{"(long)(d / 0)", std::int64_t{0}},
                      TableErrorCase{"(int)(d - 2.5 / 0 * 0)", 0},
                      TableErrorCase{"(int)(big * big * big * big)", 0},
                      TableErrorCase{"Math.Abs(i - 7 - 2147483647 - 1)", 0}));

// The real-number rows fail for reasons of domain: d / 0 * 0 is NaN and has no sign, Clamp gets a
// lower bound of 5 above its upper bound of 1, and Round is asked for 27 digits.
INSTANTIATE_TEST_SUITE_P(DivisionByZeroAndDomain, RunErrorTable,
                         ::testing::Values(TableErrorCase{"i / (i - 7)", 0}, TableErrorCase{"i % (i - 7)", 0},
                                           TableErrorCase{"l / (i - 7)", std::int64_t{0}},
                                           TableErrorCase{"big / (i - 7)", BigInteger(0)},
                                           TableErrorCase{"big % (big - 1000)", BigInteger(0)},
                                           TableErrorCase{"Math.Sign(d / 0 * 0)", 0},
                                           TableErrorCase{"Math.Clamp(i, 5, 1)", 0},
                                           TableErrorCase{"Math.Round(d, i + 20)", 0.0}));

// The quotient of these operands overflows, but the remainder is mathematically 0. In C++ the
// plain % is undefined for them, so the interpreter has to treat a divisor of -1 apart.
TEST(ExpressionTableTest, IntegerMinimumRemainderByMinusOneIsZero) {
    const auto function = CompileRow<std::int32_t>("(i - 7 - 2147483647 - 1) % (i - 8)");
    EXPECT_EQ(RunRow(function), 0);
}

TEST(ExpressionTableTest, RegisteredFunctionErrorsPassThroughUnchanged) {
    // bi of an infinity: the registered function's own error, not one of the interpreter's.
    const auto function = CompileRow<BigInteger>("bi(d / 0)");
    // Code that runs formulas must therefore expect the exceptions of its registered functions as
    // well as EvaluationError.
    EXPECT_THROW(RunRow(function), std::invalid_argument);
}

}  // namespace
}  // namespace tobrins::platform::expr
