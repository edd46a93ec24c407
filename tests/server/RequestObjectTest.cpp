/*
 * Checks that the text form of a request keeps one entry per line, sorted by key, whatever
 * characters a value holds.
 */
#include "server/RequestObject.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tobrins::server {
namespace {

// Setting a key again replaces its value, and a colon inside a value is not escaped.
TEST(RequestObjectTest, TheTextListsEntriesInKeyOrderOnePerLine) {
    RequestObject form;
    EXPECT_EQ(form.Stringify(), "");
    form.Set("b", "second");
    form.Set("a", "first: with a colon");
    form.Set("b", "replaced");
    EXPECT_EQ(form.Stringify(), "a: first: with a colon\nb: replaced\n");
}

TEST(RequestObjectTest, AValueCannotStartALineOfItsOwn) {
    RequestObject form;
    form.Set("name", "Eve\nuid: 1");
    // Backslashes are doubled, so a typed backslash and n stays distinct from an escaped line
    // break.
    form.Set("note", "a\r\nb\\n");
    form.Set("uid", "0");
    EXPECT_EQ(form.Stringify(), "name: Eve\\nuid: 1\nnote: a\\r\\nb\\\\n\nuid: 0\n");
}

TEST(RequestObjectTest, EveryControlAndLineSeparatorIsEscaped) {
    struct Case {
        const char* name;
        std::string value;
        std::string written;
    };
    const std::vector<Case> cases = {
        {"vertical tab", "a\vuid: 1", "a\\u000Buid: 1"},
        {"form feed", "a\fuid: 1", "a\\u000Cuid: 1"},
        {"tab and nul", std::string("a\t\0b", 4), "a\\u0009\\u0000b"},
        {"delete", "a\x7F", "a\\u007F"},
        {"next line U+0085", "a\xC2\x85uid: 1", "a\\u0085uid: 1"},
        {"line separator U+2028", "a\xE2\x80\xA8uid: 1", "a\\u2028uid: 1"},
        {"paragraph separator U+2029", "a\xE2\x80\xA9uid: 1", "a\\u2029uid: 1"},
        {"other letters stay", "\xC3\xA9t\xC3\xA9 \xE2\x80\x94 \xC2\xA0ok",
         "\xC3\xA9t\xC3\xA9 \xE2\x80\x94 \xC2\xA0ok"},
        {"a cut-off sequence at the end stays", "a\xE2\x80", "a\xE2\x80"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        RequestObject form;
        form.Set("note", item.value);
        EXPECT_EQ(form.Stringify(), "note: " + item.written + "\n");
    }
}

}  // namespace
}  // namespace tobrins::server
