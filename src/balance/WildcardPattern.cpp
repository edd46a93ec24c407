/*
 * Matches a whole text against a wildcard pattern by carrying a row of reachable text lengths from
 * one pattern symbol to the next, without backtracking.
 */
#include "balance/WildcardPattern.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tobrins::balance {

bool WildcardPattern::IsMatch(std::string_view text, std::string_view pattern) {
    // matched[i]: the pattern read so far can match the first i characters of the text.
    std::vector<char> matched(text.size() + 1, 0);
    std::vector<char> next(text.size() + 1, 0);
    matched[0] = 1;
    for (const char symbol : pattern) {
        std::fill(next.begin(), next.end(), 0);
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (symbol == '*') {
                // Reading the row being filled lets the star grow by one character at a time.
                next[i] = static_cast<char>(matched[i] || (i > 0 && next[i - 1]));
            } else if (symbol == '?') {
                // Reading the previous row limits it to one character: "a?" matches "a" and "ab",
                // not "abc".
                next[i] = static_cast<char>(matched[i] || (i > 0 && matched[i - 1]));
            } else {
                next[i] = static_cast<char>(i > 0 && matched[i - 1] && text[i - 1] == symbol);
            }
        }
        matched.swap(next);
    }
    return matched[text.size()] != 0;
}

}  // namespace tobrins::balance
