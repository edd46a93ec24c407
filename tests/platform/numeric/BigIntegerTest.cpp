/*
 * Pins the arithmetic, text, conversion and hashing rules of the arbitrary-size integer. Expected
 * results are mostly decimal strings, since values beyond 64 bits have no literal. The cases
 * gather at the edges where an implementation is likely to slip: the limits of 32 and 64 bits,
 * powers of two and ten, ties in rounding to double, and signs in division. Throwing operations
 * are checked for the exception type, and for division also for leaving the operands untouched.
 */
#include "platform/numeric/BigInteger.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tobrins::platform::numeric {
namespace {

// Shortens the tables below. Text that is not a decimal integer throws std::invalid_argument, so a
// mistyped case fails loudly.
BigInteger B(const char* text) {
    return BigInteger::Parse(text);
}

BigInteger PowerOfTwo(int exponent) {
    return BigInteger::Pow(2, exponent);
}

// The quotient is cut toward zero and the remainder takes the sign of the dividend, so that
// quotient * divisor + remainder gives the dividend back. For -7 / 2 that is -3 and -1, as -3 * 2
// - 1 = -7; flooring would give -4 and 1.
TEST(BigIntegerTest, DivisionAndRemainderTruncateTowardZero) {
    struct Case {
        const char* dividend;
        const char* divisor;
        const char* quotient;
        const char* remainder;
    };
    const std::vector<Case> cases = {
        {"7", "2", "3", "1"},
        {"-7", "2", "-3", "-1"},
        {"7", "-2", "-3", "1"},
        {"-7", "-2", "3", "-1"},
        {"6", "-3", "-2", "0"},
        {"-6", "-3", "2", "0"},
        {"1", "2", "0", "1"},
        {"-1", "2", "0", "-1"},
        {"0", "-5", "0", "0"},
        // Beyond 64 bits, where a floor-based library default would differ.
        {"-100000000000000000000000000001", "10", "-10000000000000000000000000000", "-1"},
        {"100000000000000000000000000001", "-10", "-10000000000000000000000000000", "1"},
        {"-340282366920938463463374607431768211457", "-18446744073709551616", "18446744073709551616", "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string{c.dividend} + " / " + c.divisor);
        const BigInteger dividend = B(c.dividend);
        const BigInteger divisor = B(c.divisor);
        EXPECT_EQ((dividend / divisor).ToString(), c.quotient);
        EXPECT_EQ((dividend % divisor).ToString(), c.remainder);

        // DivRem and the compound operators are held to the same table as / and %, so no form can
        // round differently from the others.
        BigInteger remainder;
        EXPECT_EQ(BigInteger::DivRem(dividend, divisor, remainder).ToString(), c.quotient);
        EXPECT_EQ(remainder.ToString(), c.remainder);

        BigInteger inPlace = dividend;
        inPlace /= divisor;
        EXPECT_EQ(inPlace.ToString(), c.quotient);
        inPlace = dividend;
        inPlace %= divisor;
        EXPECT_EQ(inPlace.ToString(), c.remainder);
    }
}

TEST(BigIntegerTest, DivRemAllowsTheRemainderToAliasAnOperand) {
    BigInteger value = -7;
    // The same variable is dividend and remainder output. The dividend must be fully used before
    // the remainder is stored: -7 gives the quotient -3 and leaves -1 in value.
    const BigInteger quotient = BigInteger::DivRem(value, 2, value);
    EXPECT_EQ(quotient, -3);
    EXPECT_EQ(value, -1);
}

TEST(BigIntegerTest, DivisionByZeroThrowsAndLeavesTheValue) {
    BigInteger value = 42;
    BigInteger remainder = 9;
    const BigInteger zero;
    EXPECT_THROW((void)(value / zero), std::domain_error);
    EXPECT_THROW((void)(value % 0), std::domain_error);
    EXPECT_THROW(value /= zero, std::domain_error);
    EXPECT_THROW(value %= zero, std::domain_error);
    // The divisor has to be checked before anything is written, because remainder must still hold
    // 9 afterwards.
    EXPECT_THROW((void)BigInteger::DivRem(value, zero, remainder), std::domain_error);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(remainder, 9);
}

TEST(BigIntegerTest, ParseAcceptsSignedDecimalWithSurroundingWhitespace) {
    struct Case {
        const char* text;
        const char* canonical;
    };
    // Zero has a single form, so "-0" and "-000" both come out as "0". The last entry is 2^63, one
    // above the signed 64-bit maximum.
    const std::vector<Case> cases = {
        {"0", "0"},     {"-0", "0"},      {"+42", "42"},
        {"-42", "-42"}, {"  17\n", "17"}, {"\t-3 ", "-3"},
        {"007", "7"},   {"-000", "0"},    {"9223372036854775808", "9223372036854775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = BigInteger::TryParse(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->ToString(), c.canonical);
        EXPECT_EQ(BigInteger::Parse(c.text), *parsed);
    }
}

// Whitespace is accepted around a number but not inside it or after its sign. The NUL case at the
// end splits its literal because \03 would be read as one octal escape, and it passes the length 4
// explicitly, since a length measured from the pointer would stop at the NUL.
TEST(BigIntegerTest, ParseRejectsAnythingButDecimalDigits) {
    for (const char* text : {"", "   ", "-", "+", "+-1", "--1", "1 2", "12a", "0x10", "1e5", "1.0", "1,000",
                             "- 1", "\xd9\xa1", "١٢"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(BigInteger::TryParse(text).has_value());
        // Parse and TryParse must reject the same texts, one by throwing and the other by
        // returning an empty optional.
        EXPECT_THROW((void)BigInteger::Parse(text), std::invalid_argument);
    }
    // An embedded NUL must not end the text early.
    EXPECT_FALSE(BigInteger::TryParse(std::string_view{"12\0"
                                                       "3",
                                                       4})
                     .has_value());
}

TEST(BigIntegerTest, VeryLongNumbersSurviveTextAndArithmetic) {
    std::string digits;
    for (int i = 0; i < 450; ++i) {
        // Yields digits from 1 to 9 and never 0, starting 1, 8, 6, 4, so there is no leading zero
        // that ToString would drop.
        digits += static_cast<char>('1' + (i * 7) % 9);
    }
    for (const std::string& text : {digits, "-" + digits}) {
        const BigInteger value = BigInteger::Parse(text);
        EXPECT_EQ(value.ToString(), text);
        // The sign is not a digit: the negative text is one character longer but has the same
        // count.
        EXPECT_EQ(value.DigitCount(), digits.size());
        EXPECT_EQ(BigInteger::Parse(value.ToString()), value);
    }

    const BigInteger tenTo300 = BigInteger::Pow(10, 300);
    EXPECT_EQ(tenTo300.ToString(), "1" + std::string(300, '0'));
    // (n + 1)(n - 1) is n^2 - 1, and with n = 10^300 that is 10^600 - 1, written as 600 nines. One
    // lost carry anywhere would break the run.
    EXPECT_EQ(((tenTo300 + 1) * (tenTo300 - 1)).ToString(), std::string(600, '9'));
    // Division and remainder must fit together for a large negative dividend as well.
    EXPECT_EQ((-tenTo300 / 7 * 7 + (-tenTo300 % 7)), -tenTo300);
}

// The text appended onto a string is ToString's, across the edges of a machine word, of two
// words and of the 19-digit groups the digits are taken in, where a lost leading zero of a group
// or a wrong sign would show.
TEST(BigIntegerTest, AppendToWritesTheSameTextAsToString) {
    const BigInteger tenTo19 = BigInteger::Pow(10, 19);
    const BigInteger tenTo38 = BigInteger::Pow(10, 38);
    // tenTo19 * tenTo19 + 7 is the hard case for padding: below the leading 1 lies a group made up
    // entirely of zeros, then one that is zeros up to a final 7. All of those zeros have to be
    // written out.
    const std::vector<BigInteger> values{0,
                                         1,
                                         -1,
                                         std::numeric_limits<std::int64_t>::max(),
                                         std::numeric_limits<std::int64_t>::min(),
                                         BigInteger(std::numeric_limits<std::int64_t>::min()) - 1,
                                         PowerOfTwo(63),
                                         PowerOfTwo(64) - 1,
                                         PowerOfTwo(64),
                                         tenTo19 - 1,
                                         tenTo19,
                                         tenTo19 + 1,
                                         tenTo19 * tenTo19 + 7,
                                         tenTo38 - 1,
                                         tenTo38,
                                         PowerOfTwo(127),
                                         PowerOfTwo(128) - 1,
                                         PowerOfTwo(128),
                                         B("123456789012345678901234567890"),
                                         B("-98765432109876543210000000000000000001"),
                                         BigInteger::Pow(10, 300) + 3};
    for (const BigInteger& value : values) {
        // Negating here covers both signs without listing them twice. The trailing underscore is
        // needed because signed is a keyword.
        for (const BigInteger& signed_ : {value, -value}) {
            // Starting from non-empty text shows that AppendTo adds to the string and does not
            // replace it.
            std::string text = "x:";
            signed_.AppendTo(text);
            EXPECT_EQ(text, "x:" + signed_.ToString());
        }
    }
}

TEST(BigIntegerTest, Int32ConversionLimits) {
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(BigInteger(max).ToInt32(), max);
    EXPECT_EQ(BigInteger(min).ToInt32(), min);
    EXPECT_EQ(BigInteger(-1).ToInt32(), -1);
    // One step outside the range must throw; wrapping around would turn the maximum plus one into
    // the minimum.
    EXPECT_THROW((void)(BigInteger(max) + 1).ToInt32(), std::overflow_error);
    EXPECT_THROW((void)(BigInteger(min) - 1).ToInt32(), std::overflow_error);
    EXPECT_FALSE((BigInteger(max) + 1).FitsInt32());
    EXPECT_TRUE(BigInteger(min).FitsInt32());
}

TEST(BigIntegerTest, Int64ConversionLimits) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(BigInteger(max).ToInt64(), max);
    EXPECT_EQ(BigInteger(min).ToInt64(), min);
    EXPECT_EQ(B("9223372036854775807").ToInt64(), max);
    EXPECT_THROW((void)(BigInteger(max) + 1).ToInt64(), std::overflow_error);
    EXPECT_THROW((void)(BigInteger(min) - 1).ToInt64(), std::overflow_error);
    // In 64 bits this value has the same bit pattern as -1, so a conversion that merely copied the
    // low word would return -1.
    EXPECT_THROW((void)BigInteger(std::numeric_limits<std::uint64_t>::max()).ToInt64(), std::overflow_error);
    EXPECT_EQ(BigInteger(std::numeric_limits<std::uint64_t>::max()).ToString(), "18446744073709551615");
}

TEST(BigIntegerTest, FromDoubleCutsTheFraction) {
    struct Case {
        double value;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.999, "0"},
        {-0.999, "0"},
        {2.9, "2"},
        {-2.9, "-2"},
        {-2.0, "-2"},
        {1e20, "100000000000000000000"},
        {-123456789.75, "-123456789"},
        {9007199254740993.0, "9007199254740992"},  // the double itself is 2^53
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BigInteger::FromDouble(c.value).ToString(), c.expected);
    }
    // DBL_MAX is about 1.797 * 10^308, which takes 309 digits before the decimal point.
    EXPECT_EQ(BigInteger::FromDouble(DBL_MAX).DigitCount(), 309U);
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        // NaN and the infinities have no integer value to cut down to, so they are refused.
        EXPECT_THROW((void)BigInteger::FromDouble(bad), std::invalid_argument);
    }
}

TEST(BigIntegerTest, ToDoubleRoundsToNearestAndSaturatesToInfinity) {
    // Above 2^53 neighbouring doubles are 2 apart, so 2^53 + 1 lies exactly between two of them
    // and shows how ties are settled.
    const BigInteger twoTo53 = PowerOfTwo(53);
    const double twoTo53d = 9007199254740992.0;
    struct Case {
        BigInteger value;
        double expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Halfway between DBL_MAX and 2^1024: ties go to the even neighbour, which is infinity.
    const BigInteger halfwayToInfinity = PowerOfTwo(1024) - PowerOfTwo(970);
    // The largest finite double is 2^1024 - 2^971, and the gap above it would be 2^971 wide. Half
    // of that gap ends at 2^1024 - 2^970, so the integer just below it still rounds to DBL_MAX,
    // while the value itself already becomes infinity. Negative values mirror this: -(2^55 + 13)
    // is nearer to -(2^55 + 16) than to -(2^55 + 8).
    const std::vector<Case> cases = {
        {0, 0.0},
        {-5, -5.0},
        {twoTo53 + 1, twoTo53d},        // tie, down to even
        {twoTo53 + 3, twoTo53d + 4.0},  // tie, up to even
        // From 2^55 on, neighbouring doubles are 8 apart.
        {twoTo53 * 4 + 3, twoTo53d * 4},          // below half: down
        {twoTo53 * 4 + 4, twoTo53d * 4},          // tie, down to even
        {twoTo53 * 4 + 5, twoTo53d * 4 + 8.0},    // above half: up
        {twoTo53 * 4 + 12, twoTo53d * 4 + 16.0},  // tie, up to even
        {-(twoTo53 * 4 + 13), -(twoTo53d * 4 + 16.0)},
        {BigInteger::FromDouble(DBL_MAX), DBL_MAX},
        {halfwayToInfinity - 1, DBL_MAX},
        {halfwayToInfinity, inf},
        {-halfwayToInfinity, -inf},
        {BigInteger::Pow(10, 400), inf},
        {-BigInteger::Pow(10, 400), -inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.ToString());
        EXPECT_EQ(c.value.ToDouble(), c.expected);
        EXPECT_EQ(static_cast<double>(c.value), c.expected);
    }
}

TEST(BigIntegerTest, EqualValuesHashEqual) {
    const BigInteger tenTo40 = BigInteger::Pow(10, 40);
    // Each pair reaches one value by two routes, such as parsing and arithmetic. Hash containers
    // need equal keys to hash alike, so the hash must not depend on how a value was made: "-0" and
    // 5 - 5 are the same key.
    const std::vector<std::pair<BigInteger, BigInteger>> equalPairs = {
        {B("-0"), BigInteger(5) - 5},
        {B("000123"), BigInteger(123u)},
        {B("10000000000000000000000000000000000000000"), tenTo40},
        {-tenTo40, B("-10000000000000000000000000000000000000000")},
        {BigInteger(std::numeric_limits<std::uint64_t>::max()) + 1, BigInteger::Pow(2, 64)},
    };
    const std::hash<BigInteger> hash;
    for (const auto& [left, right] : equalPairs) {
        SCOPED_TRACE(left.ToString());
        // An ASSERT, because comparing hashes tells nothing if the pair is not equal to begin
        // with.
        ASSERT_EQ(left, right);
        EXPECT_EQ(hash(left), hash(right));
    }
    std::unordered_set<BigInteger> set;
    for (const auto& [left, right] : equalPairs) {
        set.insert(left);
        set.insert(right);
    }
    // Ten insertions of five distinct values must leave five elements.
    EXPECT_EQ(set.size(), equalPairs.size());
    EXPECT_TRUE(set.contains(B("123")));
    // A value and its negation are different keys.
    EXPECT_FALSE(set.contains(B("-123")));
}

TEST(BigIntegerTest, MixesWithBuiltinIntegersByValueNotByBitPattern) {
    // Holds 2^64 - 1, whose bits would read as -1 if taken for a signed number. The comparisons
    // further down would then come out the wrong way round.
    const BigInteger u64max = std::numeric_limits<std::uint64_t>::max();
    const std::int64_t i64min = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ((BigInteger(10) + 5).ToString(), "15");
    EXPECT_EQ((5 - BigInteger(10)).ToString(), "-5");
    EXPECT_EQ((u64max * 2u).ToString(), "36893488147419103230");
    EXPECT_EQ((BigInteger(i64min) - 1).ToString(), "-9223372036854775809");
    // 2^63 has no signed 64-bit form, so negating the minimum must widen the value instead of
    // returning it unchanged.
    EXPECT_EQ((-BigInteger(i64min)).ToString(), "9223372036854775808");

    // Unlike built-in mixed comparisons, -1 is below every unsigned value.
    EXPECT_TRUE(BigInteger(-1) < 0u);
    EXPECT_TRUE(u64max > std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(u64max == std::numeric_limits<std::uint64_t>::max());
    EXPECT_TRUE(BigInteger(i64min) == i64min);
    EXPECT_TRUE(BigInteger(i64min) - 1 < i64min);
    EXPECT_TRUE(3 < BigInteger(4));
    EXPECT_TRUE(BigInteger(4) != 3);
    EXPECT_EQ(BigInteger(7) <=> 7, std::strong_ordering::equal);
    // The numbers differ by one but have 21 and 20 digits. Among negative values the longer one is
    // the smaller.
    EXPECT_EQ(B("-100000000000000000000") <=> B("-99999999999999999999"), std::strong_ordering::less);
}

TEST(BigIntegerTest, IncrementDecrementAndSign) {
    BigInteger value = -1;
    // Postfix forms return the old value and prefix forms the new one. The variable goes -1, 0, 1,
    // 0, -1, crossing zero in both directions.
    EXPECT_EQ(value++, -1);
    EXPECT_TRUE(value.IsZero());
    EXPECT_EQ(value.Sign(), 0);
    EXPECT_EQ(++value, 1);
    EXPECT_TRUE(value.IsOne());
    EXPECT_EQ(value--, 1);
    EXPECT_EQ(--value, -1);
    EXPECT_EQ(value.Sign(), -1);
    EXPECT_FALSE(value.IsOne());
    EXPECT_EQ(BigInteger::Pow(10, 30).Sign(), 1);
    EXPECT_TRUE(BigInteger(-4).IsEven());
    EXPECT_FALSE(BigInteger(7).IsEven());

    BigInteger carry = std::numeric_limits<std::uint64_t>::max();
    // Carries past 2^64 - 1 into a second word; the decrement has to borrow back to a value equal
    // to the one-word original.
    ++carry;
    EXPECT_EQ(carry.ToString(), "18446744073709551616");
    --carry;
    EXPECT_EQ(carry, std::numeric_limits<std::uint64_t>::max());
}

TEST(BigIntegerTest, PowAbsMinMaxCompare) {
    // An exponent of 0 gives 1 even for the base 0.
    EXPECT_EQ(BigInteger::Pow(0, 0), 1);
    EXPECT_EQ(BigInteger::Pow(-2, 3), -8);
    EXPECT_EQ(BigInteger::Pow(-2, 4), 16);
    EXPECT_EQ(BigInteger::Pow(7, 1), 7);
    EXPECT_THROW((void)BigInteger::Pow(2, -1), std::out_of_range);
    // Powers too large to compute quickly are refused before any work; those that cannot grow are not.
    EXPECT_THROW((void)BigInteger::Pow(3, 1'000'000'000), std::length_error);
    EXPECT_THROW((void)BigInteger::Pow(B("123456789012345678901234567890"), 100'000), std::length_error);
    // The largest allowed exponent itself must work. The check multiplies two powers of half the
    // exponent, which add up to the whole only while MaxPowBits is even.
    EXPECT_EQ(BigInteger::Pow(2, static_cast<int>(BigInteger::MaxPowBits)),
              BigInteger::Pow(2, static_cast<int>(BigInteger::MaxPowBits) / 2) *
                  BigInteger::Pow(2, static_cast<int>(BigInteger::MaxPowBits) / 2));
    EXPECT_EQ(BigInteger::Pow(1, 2'000'000'000), 1);
    // The exponent is odd, so the sign must remain. Results for the bases 0, 1 and -1 never grow,
    // which is why such exponents are accepted.
    EXPECT_EQ(BigInteger::Pow(-1, 2'000'000'001), -1);
    EXPECT_EQ(BigInteger::Pow(0, 2'000'000'000), 0);

    EXPECT_EQ(BigInteger::Abs(B("-123456789012345678901234567890")).ToString(),
              "123456789012345678901234567890");
    EXPECT_EQ(BigInteger::Abs(5), 5);
    EXPECT_EQ(BigInteger::Min(-3, 2), -3);
    EXPECT_EQ(BigInteger::Max(-3, 2), 2);
    // The second operand has the larger magnitude but is the smaller number, so comparing
    // magnitudes alone would pick the wrong one.
    EXPECT_EQ(BigInteger::Max(B("-1"), B("-100000000000000000000")), -1);
    EXPECT_EQ(BigInteger::Compare(2, 3), -1);
    EXPECT_EQ(BigInteger::Compare(B("100000000000000000000"), 3), 1);
    EXPECT_EQ(BigInteger::Compare(-3, -3), 0);
}

TEST(BigIntegerTest, DigitCountAtPowersOfTen) {
    EXPECT_EQ(BigInteger(0).DigitCount(), 1U);
    EXPECT_EQ(BigInteger(-7).DigitCount(), 1U);
    // The digit count changes exactly at a power of ten: 10^19 - 1 has 19 digits and 10^19 has 20.
    // A count estimated from the bit length would be off by one here first.
    for (int exponent : {1, 2, 5, 18, 19, 20, 63, 64, 100, 299, 300}) {
        SCOPED_TRACE(exponent);
        const BigInteger power = BigInteger::Pow(10, exponent);
        const auto digits = static_cast<std::size_t>(exponent);
        EXPECT_EQ((power - 1).DigitCount(), digits);
        EXPECT_EQ(power.DigitCount(), digits + 1);
        EXPECT_EQ((-power).DigitCount(), digits + 1);
        // 1 - power is the negative of power - 1, so it has the same count as the first check.
        EXPECT_EQ((1 - power).DigitCount(), digits);
    }
}

TEST(BigIntegerTest, FormatsForStreamsAndFmt) {
    const BigInteger value = B("-12345678901234567890");
    std::ostringstream out;
    out << value;
    EXPECT_EQ(out.str(), "-12345678901234567890");
    EXPECT_EQ(fmt::format("amount {}", value), "amount -12345678901234567890");
    // The width and alignment apply to the whole number: 42 is padded on the left to five
    // characters.
    EXPECT_EQ(fmt::format("[{:>5}]", BigInteger(42)), "[   42]");
}

TEST(BigIntegerTest, CopiesAreIndependentAndMovedFromIsZero) {
    BigInteger original = BigInteger::Pow(3, 100);
    const std::string text = original.ToString();
    BigInteger copy = original;
    // Changing the copy must not show through in the original, so the two may not share modifiable
    // digits.
    copy += 1;
    EXPECT_EQ(original.ToString(), text);

    BigInteger moved = std::move(original);
    EXPECT_EQ(moved.ToString(), text);
    // This type promises zero after a move, which is more than the usual valid but unspecified
    // state, and the object can be assigned again.
    EXPECT_TRUE(original.IsZero());  // NOLINT(bugprone-use-after-move): documented state
    original = 5;
    EXPECT_EQ(original, 5);

    BigInteger target = 9;
    target = std::move(moved);
    EXPECT_EQ(target.ToString(), text);
    EXPECT_TRUE(moved.IsZero());  // NOLINT(bugprone-use-after-move)

    BigInteger& alias = target;
    // Assigning through the reference is self-assignment: the digits must not be released before
    // they are copied.
    target = alias;
    EXPECT_EQ(target.ToString(), text);
}

}  // namespace
}  // namespace tobrins::platform::numeric
