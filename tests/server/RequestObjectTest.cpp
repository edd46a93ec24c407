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

}  // namespace
}  // namespace tobrins::server
