/*
 * Feeds malformed or ill-typed formulas to Compile and checks the CompileError it throws: the
 * offset it points at, the reason, and the combined what() text. Table rows, grouped as syntax,
 * name and type errors, go through one parameterised body that compiles against an environment
 * holding the fixture functions and a player. The separate tests build their own empty
 * environment, because they are about the call to Compile itself: result conversion, parameter
 * names and nesting depth. Several of them also run a formula that must be accepted, so a rule
 * cannot be tightened unnoticed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/expr/Compile.h"
#include "platform/expr/CompileError.h"
#include "platform/expr/ExprFixtures.h"

namespace tobrins::platform::expr {
namespace {

using numeric::BigInteger;
using ::testing::HasSubstr;

struct CompileErrorCase {
    std::string text;
    // Zero-based offset into text of the token at fault: 4 in "1 + * 2" is the star. When the
    // input ends too early it is the length of the text, 3 for "1 +", while a blank formula
    // reports 0 even when it holds three spaces.
    std::size_t position;
    // Matched as a substring, so a row can leave out the tail of a long message.
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup when it prints a row; without it the row
// would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const CompileErrorCase& row) {
    return out << '"' << row.text << '"';
}

class CompileErrorTable : public ::testing::TestWithParam<CompileErrorCase> {
protected:
    CompileErrorTable() {
        fixtures::AddGameFunctions(environment_);
        environment_.SetReference("player", &player_);
    }

    // Declared before environment_, which is given its address, so it is constructed first and
    // destroyed last.
    fixtures::Player player_;
    Environment environment_;
};

// Formulas over (int i, double d, bool flag); the result type is int unless the text says.
TEST_P(CompileErrorTable, ReportsPositionAndReason) {
    const CompileErrorCase& row = GetParam();
    try {
        // The result type is int for each row. A formula that would naturally give something else
        // is wrapped in a cast or a conditional, as in "!i" against "-flag ? 1 : 0", so that the
        // error under test is met before the result type matters.
        Compile<std::int32_t(std::int32_t, double, bool)>(row.text, {"i", "d", "flag"}, environment_);
        // Reached only when nothing was thrown. An exception of another type is not caught below
        // and fails the test through GoogleTest.
        ADD_FAILURE() << "compiled";
    } catch (const CompileError& error) {
        EXPECT_EQ(error.Position(), row.position) << error.what();
        EXPECT_THAT(error.Reason(), HasSubstr(row.reason));
        // Compared whole, unlike the reason: position 2 with "integer division by zero" must read
        // "at 2: integer division by zero".
        EXPECT_EQ(std::string(error.what()), "at " + std::to_string(row.position) + ": " + error.Reason());
    }
}

// A bad literal is reported at its first character, not where it goes wrong: "12abc" gives 0.
// 9223372036854775808 is one more than the largest 64-bit integer, so it is refused here, although
// the same digits after a minus sign are a valid long.
INSTANTIATE_TEST_SUITE_P(
    Syntax, CompileErrorTable,
    ::testing::Values(
        CompileErrorCase{"", 0, "empty expression"}, CompileErrorCase{"   ", 0, "empty expression"},
        CompileErrorCase{"1 +", 3, "unexpected end of the expression"},
        CompileErrorCase{"(1 + 2", 6, "expected ')' but found the end of the expression"},
        CompileErrorCase{"1 + * 2", 4, "unexpected '*'"}, CompileErrorCase{"1 2", 2, "unexpected '2'"},
        CompileErrorCase{"i = 1", 2, "cannot assign"},
        CompileErrorCase{"i # 1", 2, "unexpected character '#'"},
        CompileErrorCase{"i & 1", 2, "unexpected character '&'"},
        CompileErrorCase{"Math.Max(1, )", 12, "unexpected ')'"},
        CompileErrorCase{"Math.", 5, "expected a member name"},
        CompileErrorCase{"flag ? 1", 8, "expected ':'"},
        CompileErrorCase{"\"abc", 0, "unterminated text literal"},
        CompileErrorCase{"99999999999999999999", 0, "integer literal too large"},
        CompileErrorCase{"9223372036854775808", 0, "integer literal too large"},
        CompileErrorCase{"12abc", 0, "malformed number"}, CompileErrorCase{"1.5L", 0, "cannot be long"},
        CompileErrorCase{"1e999", 0, "out of range"},
        CompileErrorCase{"(int)", 5, "unexpected end of the expression"}));

// A wrong member is reported at the name after the dot, so "player.Progress.Levl" gives 7 + 9 =
// 16. Members are looked up on the declared type: Side belongs to Square, but player.Shape is
// declared as a Shape. History is marked readable and still fails, because its list type has no
// place in formulas.
INSTANTIATE_TEST_SUITE_P(
    Names, CompileErrorTable,
    ::testing::Values(CompileErrorCase{"foo + 1", 0, "unknown name 'foo'"},
                      CompileErrorCase{"1 + I", 4, "unknown name 'I'"},
                      CompileErrorCase{"int + 1", 0, "'int' is a type, not a value"},
                      CompileErrorCase{"Math", 0, "'Math' is a type, not a value"},
                      CompileErrorCase{"bi", 0, "'bi' is a function"},
                      CompileErrorCase{"i(2)", 0, "'i' is not a function"},
                      CompileErrorCase{"nope(2)", 0, "unknown function 'nope'"},
                      CompileErrorCase{"Math.Nope(1)", 5, "unknown function 'Nope' of Math"},
                      CompileErrorCase{"Math.Pow", 5, "'Math.Pow' is a function"},
                      CompileErrorCase{"player.Progress.Levl", 16, "unknown member 'Levl' of Progress"},
                      CompileErrorCase{"player.Secret == \"\" ? 1 : 0", 7,
                                       "member 'Secret' of Player is not readable"},
                      CompileErrorCase{"(int)player.Stamp", 12, "member 'Stamp' of Player is not readable"},
                      CompileErrorCase{"player.Shape.Side", 13, "unknown member 'Side' of Shape"},
                      CompileErrorCase{"player.History", 7, "is a List<int>, which formulas cannot use"},
                      CompileErrorCase{"player.Progress.Level()", 16, "'Level' of Progress is not a method"},
                      CompileErrorCase{"i.Level", 2, "unknown member 'Level' of int"},
                      CompileErrorCase{"i.MultiplyBy(2.0)", 2, "unknown method 'MultiplyBy' of int"},
                      CompileErrorCase{"null.Level", 5, "unknown member 'Level' of null"}));

// Binary operators are reported at the operator, casts at the type name inside the parentheses,
// and a '?:' with unlike branches at the question mark. For a method call the receiver counts as
// the first argument, hence (BigInteger, bool) for bi(1).MultiplyBy(flag).
INSTANTIATE_TEST_SUITE_P(
    Types, CompileErrorTable,
    ::testing::Values(
        CompileErrorCase{"flag + 1", 5, "operator '+' cannot be applied to bool and int"},
        CompileErrorCase{"-flag ? 1 : 0", 0, "operator '-' cannot be applied to bool"},
        CompileErrorCase{"!i", 0, "operator '!' cannot be applied to int"},
        CompileErrorCase{"i && flag ? 1 : 0", 2, "operator '&&' cannot be applied to int and bool"},
        CompileErrorCase{"\"a\" < \"b\" ? 1 : 0", 4, "operator '<' cannot be applied to string and string"},
        CompileErrorCase{"\"a\" == 1 ? 1 : 0", 4, "operator '==' cannot be applied to string and int"},
        CompileErrorCase{"player.Tier + 1", 12, "operator '+' cannot be applied to Tier and int"},
        CompileErrorCase{"i ? 1 : 2", 0, "the condition of '?:' must be bool, not int"},
        CompileErrorCase{"flag ? 1 : \"a\"", 5, "the branches of '?:' are int and string"},
        CompileErrorCase{"(string)i", 1, "cannot convert int to string"},
        CompileErrorCase{"(bool)i ? 1 : 0", 1, "cannot convert int to bool"},
        CompileErrorCase{"Math.Pow(1)", 5,
                         "no overload of 'Math.Pow' takes (int); there is Math.Pow(double, double)"},
        CompileErrorCase{"Math.Max(flag, 1)", 5, "no overload of 'Math.Max' takes (bool, int)"},
        CompileErrorCase{"(int)bi(\"1\")", 5,
                         "no overload of 'bi' takes (string); there is bi(int), bi(double)"},
        CompileErrorCase{"FracBigPow(1.5, 2.0, 100)", 0,
                         "no overload of 'FracBigPow' takes (double, double, int)"},
        CompileErrorCase{"(int)bi(1).MultiplyBy(flag)", 11,
                         "no overload of 'BigInteger.MultiplyBy' takes (BigInteger, bool)"},
        // Constant parts are computed while compiling, so their failures show here.
        CompileErrorCase{"1 / 0", 2, "integer division by zero"},
        CompileErrorCase{"2147483647 + 1", 11, "integer overflow in '+' of int"},
        CompileErrorCase{"(int)1e10", 1, "out of the range of int"},
        CompileErrorCase{"Math.Abs(-2147483648)", 5, "integer overflow in Math.Abs"},
        CompileErrorCase{"1e39f > 1 ? 1 : 0", 0, "out of the range of float"}));

// The formula's value converts to the result widening, or from double to float; anything else
// needs a cast in the formula.
TEST(CompileErrorTest, ResultNarrowingNeedsACast) {
    Environment environment;
    const std::vector<std::string> names{"d", "l", "big"};
    using Narrow = std::int32_t(double, std::int64_t, BigInteger);
    // The check goes by type and not by value: "2L" would fit an int and is refused all the same.
    for (const char* text : {"d", "l", "big", "1.5", "2L"}) {
        try {
            Compile<Narrow>(text, names, environment);
            ADD_FAILURE() << text << " compiled to int";
        } catch (const CompileError& error) {
            EXPECT_EQ(error.Position(), 0u);
            EXPECT_THAT(error.Reason(), HasSubstr("which does not convert to int without a cast")) << text;
        }
    }
    EXPECT_THAT([&] { Compile<std::int32_t()>("\"text\"", {}, environment); },
                ::testing::ThrowsMessage<CompileError>(
                    HasSubstr("the formula gives string, which does not convert to int")));
    // BigInteger and double convert to each other in neither direction, and an int does not stand
    // in for a bool.
    EXPECT_THROW((Compile<double(BigInteger)>("big", {"big"}, environment)), CompileError);
    EXPECT_THROW((Compile<BigInteger(double)>("d", {"d"}, environment)), CompileError);
    EXPECT_THROW((Compile<bool(std::int32_t)>("i", {"i"}, environment)), CompileError);

    EXPECT_EQ((Compile<float(double)>("d * 2", {"d"}, environment)(1.25)), 2.5f);
    // The conversion comes after the arithmetic: 7 / 2 is cut to 3 as an int and then widened, so
    // the result is 3.0 and not 3.5.
    EXPECT_EQ((Compile<double(std::int32_t)>("i / 2", {"i"}, environment)(7)), 3.0);
    // The product 8000000000 is computed as a long, beyond the range of int, before it becomes a
    // BigInteger.
    EXPECT_EQ((Compile<BigInteger(std::int64_t)>("l * 2", {"l"}, environment)(4'000'000'000)),
              BigInteger::Parse("8000000000"));
}

TEST(CompileErrorTest, ParameterListMustMatchTheSignature) {
    Environment environment;
    EXPECT_THAT(
        [&] {
            Compile<std::int32_t(std::int32_t)>("a", {"a", "b"}, environment);
        },
        ::testing::ThrowsMessage<CompileError>(HasSubstr("2 parameter names for 1 inputs")));
    EXPECT_THAT(
        [&] {
            Compile<std::int32_t(std::int32_t, std::int32_t)>("a", {"a", "a"}, environment);
        },
        ::testing::ThrowsMessage<CompileError>(HasSubstr("the parameter name 'a' is given twice")));
    // The formula does not use the parameter, so this shows that the name list is checked for
    // itself. The message counts parameters from 1.
    EXPECT_THAT([&] { Compile<std::int32_t(std::int32_t)>("1", {""}, environment); },
                ::testing::ThrowsMessage<CompileError>(HasSubstr("parameter 1 has no name")));
}

// A formula may only use the names its caller passes, spelled exactly.
TEST(CompileErrorTest, NamesMatchExactly) {
    Environment environment;
    const std::vector<std::string> names{"giveCount", "historyLength"};
    using Chance = float(float, float);
    EXPECT_EQ((Compile<Chance>("giveCount / historyLength", names, environment)(1.0f, 4.0f)), 0.25f);
    // StrEq compares the complete message, so wording and position are both fixed here.
    EXPECT_THAT([&] { Compile<Chance>("givenCount / historyLength", names, environment); },
                ::testing::ThrowsMessage<CompileError>(::testing::StrEq("at 0: unknown name 'givenCount'")));
    // Differs from a passed name only in the case of its first letter.
    EXPECT_THROW(Compile<Chance>("GiveCount", names, environment), CompileError);
}

TEST(CompileErrorTest, LongChainsAreRefusedBeforeTheyExhaustTheStack) {
    Environment environment;
    std::string chain = "1";
    // Each "+1" adds one more operator to a left-grouped chain, with no parenthesis in the text,
    // so a limit on bracket depth alone would not catch it.
    for (int i = 0; i < 5000; ++i) {
        chain += "+1";
    }
    EXPECT_THAT([&] { Compile<std::int32_t()>(chain, {}, environment); },
                ::testing::ThrowsMessage<CompileError>(HasSubstr("nested too deeply")));
    std::string negations(5000, '-');
    // Prefix operators and parentheses nest in other ways than the chain above, so each needs its
    // own check against the limit.
    EXPECT_THROW(Compile<std::int32_t()>(negations + "1", {}, environment), CompileError);
    EXPECT_THROW(
        Compile<std::int32_t()>(std::string(5000, '(') + "1" + std::string(5000, ')'), {}, environment),
        CompileError);

    // The limit must leave room for ordinary long sums: 1 plus 150 ones is 151. Lowering it far
    // enough to refuse this chain breaks the test.
    std::string fine = "1";
    for (int i = 0; i < 150; ++i) {
        fine += "+1";
    }
    EXPECT_EQ(Compile<std::int32_t()>(fine, {}, environment)(), 151);
}

}  // namespace
}  // namespace tobrins::platform::expr
