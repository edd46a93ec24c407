/*
 * Runs WildcardPattern::IsMatch over pairs of text and pattern. A pattern must cover the whole
 * text, with star and question mark as its only special characters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "balance/WildcardPattern.h"

namespace tobrins::balance {
namespace {

TEST(WildcardPatternTest, OnlyStarAndQuestionMarkAreWildcards) {
    struct Case {
        const char* text;
        const char* pattern;
        bool matches;
    };
    // A question mark takes one character or none, so "a?c" fits "ac" and "abc" but not "abbc",
    // and "?" fits an empty text. A star also takes nothing, as "promo_" shows. An empty pattern
    // fits only an empty text.
    const std::vector<Case> cases = {
        {"promo_abc", "promo_*", true},
        {"promo_", "promo_*", true},
        {"xpromo_abc", "promo_*", false},
        {"promo_abc", "*abc", true},
        {"promo_abc", "*b*", true},
        {"promo_abc", "promo_abc", true},
        {"promo_abc", "promo_ab", false},
        {"ac", "a?c", true},
        {"abc", "a?c", true},
        {"abbc", "a?c", false},
        {"", "", true},
        {"", "*", true},
        {"", "?", true},
        {"a", "", false},
        {"ab", "??", true},
        {"abc", "??", false},
        // Characters that would mean something to a regular expression stand for themselves.
        {"a.c", "a.c", true},
        {"abc", "a.c", false},
        {"a+", "a+", true},
        {"aa", "a+", false},
        {"(x", "(x", true},
        {"[ab]", "[ab]", true},
        {"a", "[ab]", false},
        {"x|y", "x|y", true},
        {"x", "x|y", false},
        {"^$\\", "^$\\", true},
        {"promo.abc", "promo.*", true},
        {"promoXabc", "promo.*", false},
        {"campaign", "c*a*m*p*a*i*g*n*", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WildcardPattern::IsMatch(c.text, c.pattern), c.matches) << c.text << " ~ " << c.pattern;
    }
}

// A pattern that makes a backtracking matcher run for ages (or a regex throw) answers at once.
TEST(WildcardPatternTest, PatternsThatBreakRegularExpressionsAreMatchedPlainly) {
    const std::string text(2000, 'a');
    std::string pattern;
    for (int i = 0; i < 200; ++i) {
        pattern += "*a";
    }
    EXPECT_TRUE(WildcardPattern::IsMatch(text, pattern));
    // The text has no b, so this must fail. A matcher that retried every way to share 2000 letters
    // among 200 stars would not finish in reasonable time.
    EXPECT_FALSE(WildcardPattern::IsMatch(text, pattern + "b"));
    EXPECT_FALSE(WildcardPattern::IsMatch("abc", "(((*"));
    EXPECT_TRUE(WildcardPattern::IsMatch("(((abc", "(((*"));
}

}  // namespace
}  // namespace tobrins::balance
