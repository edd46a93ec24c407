#include "server/RequestObject.h"

#include <gtest/gtest.h>

namespace tobrins::server {
namespace {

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
    form.Set("note", "a\r\nb\\n");
    form.Set("uid", "0");
    EXPECT_EQ(form.Stringify(), "name: Eve\\nuid: 1\nnote: a\\r\\nb\\\\n\nuid: 0\n");
}

}  // namespace
}  // namespace tobrins::server
