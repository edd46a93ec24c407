/*
 * Checks percent-escaping in both directions: Escape must produce upper-case hex for each byte
 * outside the unreserved set, and Unescape must restore it while tolerating malformed input.
 */
#include "platform/codec/UriEscape.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tobrins::platform::codec {
namespace {

TEST(UriEscapeTest, EscapesAllButUnreservedAndRoundTrips) {
    struct Case {
        std::string plain;
        std::string escaped;
    };
    // Escaping works on bytes, so one UTF-8 character can become several escapes.
    const std::vector<Case> cases = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a+b=c&d", "a%2Bb%3Dc%26d"},
        {"/?#[]@!$'()*,;:", "%2F%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3B%3A"},
        {"100%", "100%25"},
        {"\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D"},
        {"\xc3\xa9", "%C3%A9"},         // e-acute
        {"\xe2\x82\xac", "%E2%82%AC"},  // euro sign
        {std::string("\x00\x7f\xff", 3), "%00%7F%FF"},
        {"{\"id\":1}", "%7B%22id%22%3A1%7D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.escaped);
        EXPECT_EQ(UriEscape::Escape(c.plain), c.escaped);
        EXPECT_EQ(UriEscape::Unescape(c.escaped), c.plain);
    }
}

TEST(UriEscapeTest, UnescapeKeepsWhatIsNotAnEscape) {
    struct Case {
        const char* escaped;
        const char* plain;
    };
    // A percent sign without two hex digits after it is kept, and reading resumes at the next
    // character. In "%%41" the first sign stays and "%41" becomes "A". A plus sign is not turned
    // into a space.
    const std::vector<Case> cases = {
        {"%c3%a9", "\xc3\xa9"},  // lower-case digits
        {"%", "%"},
        {"%4", "%4"},
        {"abc%2", "abc%2"},
        {"%zz%41", "%zzA"},
        {"%%41", "%A"},
        {"a+b", "a+b"},
        {"%2541", "%41"},  // decoded once only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.escaped);
        EXPECT_EQ(UriEscape::Unescape(c.escaped), c.plain);
    }
}

}  // namespace
}  // namespace tobrins::platform::codec
