/*
 * Compiles short formulas that read members of C++ objects registered by name in an Environment,
 * then calls the compiled functions and checks what they give. A bad member name fails while the
 * formula is compiled, whereas a null object fails only when the formula is called. A variable set
 * by reference is followed to the live object on each call, and one set by value keeps what it
 * held at compile time. The expected numbers rest on the starting state of the fixture's player,
 * which some tests change in place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/expr/Compile.h"
#include "platform/expr/CompileError.h"
#include "platform/expr/EvaluationError.h"
#include "platform/expr/ExprFixtures.h"

namespace tobrins::platform::expr {
namespace {

using fixtures::Player;
using fixtures::Progress;
using fixtures::Square;
using numeric::BigInteger;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class MemberAccessTest : public ::testing::Test {
protected:
    // The environment gets the player's address, not a copy, so a test can change player_ after
    // compiling and see the change through the formula.
    MemberAccessTest() { environment_.SetReference("player", &player_); }

    template <typename R>
    Function<R()> Formula(const std::string& text) {
        // The empty braces are the parameter names. A CompileError leaves from here, before there
        // is a function to call.
        return Compile<R()>(text, {}, environment_);
    }

    Player player_;
    Environment environment_;
};

TEST_F(MemberAccessTest, ReadsMembersOfEveryPlainKind) {
    // These results fix the starting player: level 3, 1000 coins, 7 wins and a bonus of 0.25.
    EXPECT_EQ(Formula<std::int32_t>("player.Progress.Level")(), 3);
    EXPECT_EQ(Formula<BigInteger>("player.Progress.Coins * 2")(), BigInteger(2000));
    EXPECT_EQ(Formula<std::int64_t>("player.Wins + 1")(), 8);
    // The expected value is 2^64, one more than an unsigned 64-bit integer can hold, so the
    // addition has to run in BigInteger; in 64 bits it would wrap to 0.
    EXPECT_EQ(Formula<BigInteger>("player.Total + 1")(), BigInteger::Parse("18446744073709551616"));
    EXPECT_EQ(Formula<float>("player.Bonus * 2")(), 0.5f);
    EXPECT_EQ(Formula<std::int32_t>("(int)player.Tier")(), 1);
    EXPECT_TRUE(Formula<bool>("player.Tier == player.Tier")());
    EXPECT_TRUE(Formula<bool>("player.Name == \"ann\"")());
    EXPECT_FALSE(Formula<bool>("player.HasPremium")());
}

// Reference variables are read through their members at every call.
TEST_F(MemberAccessTest, ReadsTheLiveObjectAtEveryCall) {
    const auto level = Formula<std::int32_t>("player.Progress.Level * 2");
    const auto premium = Formula<bool>("player.HasPremium");
    EXPECT_EQ(level(), 6);
    // Neither formula is compiled again after this change: the same function gives 3 * 2 = 6
    // before it and 10 * 2 = 20 after.
    player_.progress.level = 10;
    player_.premium = true;
    EXPECT_EQ(level(), 20);
    EXPECT_TRUE(premium());
}

TEST_F(MemberAccessTest, EmptyOptionalsAndPointersReadAsNull) {
    const auto hasSaved = Formula<bool>("player.Saved != null");
    const auto savedLevel = Formula<std::int32_t>("player.Saved.Level");
    const auto slot = Formula<std::int32_t>("player.Slot");
    // Only the chosen branch may be evaluated; with no shape, reading Sides would throw instead of
    // giving -1.
    const auto sides = Formula<std::int32_t>("player.Shape == null ? -1 : player.Shape.Sides");

    EXPECT_FALSE(hasSaved());
    // Given a plain string, ThrowsMessage compares the whole text, so the wording and the quoted
    // path are part of the check.
    EXPECT_THAT([&] { savedLevel(); }, ThrowsMessage<EvaluationError>(
                                           "'player.Saved' is null, so its member 'Level' cannot be read"));
    // Here the empty optional is itself the result and no member is read from it, hence the
    // different message.
    EXPECT_THAT([&] { slot(); }, ThrowsMessage<EvaluationError>("'player.Slot' has no value"));
    EXPECT_EQ(sides(), -1);

    player_.saved = Progress{8, 5};
    player_.slot = 2;
    player_.shape = std::make_unique<Square>();
    EXPECT_TRUE(hasSaved());
    EXPECT_EQ(savedLevel(), 8);
    EXPECT_EQ(slot(), 2);
    // The Square is handed out as itself; the formula reads it as the declared Shape.
    EXPECT_EQ(sides(), 4);
}

// A getter's result lives as long as the formula reads inside it.
TEST_F(MemberAccessTest, ReadsInsideObjectsAGetterMade) {
    EXPECT_EQ(Formula<std::int32_t>("player.Ranking.Top.Level")(), 4);
    // Top holds 2000 coins at level 4: with the player's 1000 coins that makes 3000, and Score
    // below gives 2000 * 4 = 8000.
    EXPECT_EQ(Formula<BigInteger>("player.Ranking.Top.Coins + player.Progress.Coins")(), BigInteger(3000));

    ReferencedType extensions("ProgressExtensions");
    // The function takes the object as its parameter, and the formula calls it in member form, as
    // Top.Score().
    extensions.Function("Score", [](const Progress& progress) { return progress.coins * progress.level; });
    environment_.AddType(std::move(extensions));
    EXPECT_EQ(Formula<BigInteger>("player.Ranking.Top.Score()")(), BigInteger(8000));
}

// Marks carry over from a base to its derived types; members of an unmarked base stay hidden.
TEST_F(MemberAccessTest, BaseMarksApplyThroughDerivedTypes) {
    Square square;
    square.sides = 5;
    environment_.SetReference("square", &square);
    // Sides was set to 5 above, which leaves 2 for Side in the sum of 7.
    EXPECT_EQ(Formula<double>("square.Sides + square.Side")(), 7.0);
    // Compiling alone throws, so nothing is called. The position counts from 0: "square." fills 0
    // to 6 and Stamp starts at 7.
    EXPECT_THAT([&] { Formula<std::int64_t>("square.Stamp"); },
                ThrowsMessage<CompileError>("at 7: member 'Stamp' of Square is not readable by formulas"));
    EXPECT_THAT([&] { Formula<std::int64_t>("player.Stamp"); },
                ThrowsMessage<CompileError>("at 7: member 'Stamp' of Player is not readable by formulas"));
}

TEST_F(MemberAccessTest, VariableWithoutObjectFailsOnlyWhenRead) {
    // nullptr gives no type to deduce, so Player is named; with the type known, shaft.Wins
    // compiles although there is no object.
    environment_.SetReference<Player>("shaft", nullptr);
    const auto count = Formula<std::int64_t>("shaft.Wins");
    const auto guarded = Formula<std::int64_t>("shaft == null ? 0 : shaft.Wins");
    EXPECT_THAT([&] { count(); },
                ThrowsMessage<EvaluationError>("'shaft' is null, so its member 'Wins' cannot be read"));
    EXPECT_EQ(guarded(), 0);

    // Registering the object later reaches formulas compiled afterwards; earlier ones keep
    // what they were compiled with.
    environment_.SetReference("shaft", &player_);
    EXPECT_EQ(Formula<std::int64_t>("shaft.Wins")(), 7);
    EXPECT_THROW(count(), EvaluationError);
}

// Plain values are frozen into the formulas compiled while they were registered.
TEST_F(MemberAccessTest, PlainValuesAreFrozenAtCompileTime) {
    environment_.SetValue("counter", 5);
    const auto first = Formula<std::int32_t>("counter + 1");
    environment_.SetValue("counter", 9);
    const auto second = Formula<std::int32_t>("counter + 1");
    EXPECT_EQ(first(), 6);
    EXPECT_EQ(second(), 10);

    Progress progress{4, 40};
    environment_.SetValue("snapshot", progress);
    environment_.SetValue("label", "chest_a");
    const auto snapshot = Formula<std::int32_t>("snapshot.Level");
    // The original changes after compiling, yet the formula still gives 4; a variable set by
    // reference would give 99.
    progress.level = 99;
    EXPECT_EQ(snapshot(), 4);
    EXPECT_EQ(Formula<std::string>("label + \"_big\"")(), "chest_a_big");
}

TEST_F(MemberAccessTest, ParametersHideVariablesOfTheSameName) {
    environment_.SetValue("level", 100);
    const auto function = Compile<std::int32_t(std::int32_t)>("level + 1", {"level"}, environment_);
    // The argument wins: 1 + 1 = 2, where the variable would give 101.
    EXPECT_EQ(function(1), 2);
}

}  // namespace
}  // namespace tobrins::platform::expr
