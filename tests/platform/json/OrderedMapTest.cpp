/*
 * Checks a map that iterates in insertion order yet finds entries by key. Order is compared
 * through a list of the keys, and lookups are repeated after erasing, copying and moving, since
 * each of these could leave positions and keys out of step.
 */
#include "platform/json/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tobrins::platform::json {
namespace {

using Map = OrderedMap<std::string, int>;

std::vector<std::string> KeysOf(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

TEST(OrderedMapTest, IteratesInInsertionOrder) {
    Map map;
    map.insert_or_assign("zeta", 1);
    map.insert_or_assign("alpha", 2);
    map["mid"] = 3;
    map.insert_or_assign("zeta", 10);  // replacing keeps the place
    EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(map.at("zeta"), 10);
    EXPECT_EQ(map.size(), 3u);

    // erase returns how many entries went, so a second erase of the same key gives 0 and does not
    // throw.
    EXPECT_EQ(map.erase("alpha"), 1u);
    EXPECT_EQ(map.erase("alpha"), 0u);
    map["alpha"] = 4;  // comes back at the end
    EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"zeta", "mid", "alpha"}));
    EXPECT_EQ(map.find("nope"), map.end());
    EXPECT_THROW(map.at("nope"), std::out_of_range);
}

TEST(OrderedMapTest, CopiesAndMovesKeepAWorkingIndex) {
    Map original{{"b", 1}, {"a", 2}};
    Map copy = original;
    // Changing the copy must leave the original's order and entries alone, which fails if the two
    // share any storage.
    copy["c"] = 3;
    copy.erase("b");
    EXPECT_EQ(KeysOf(original), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(KeysOf(copy), (std::vector<std::string>{"a", "c"}));

    Map moved = std::move(copy);
    ASSERT_NE(moved.find("c"), moved.end());
    EXPECT_EQ(moved.find("c")->second, 3);
    // Erasing by iterator after the move takes out the first entry, so "c" moves up to the front.
    moved.erase(moved.find("a"));
    EXPECT_EQ(KeysOf(moved), (std::vector<std::string>{"c"}));

    copy = original;  // reuse after the move
    EXPECT_EQ(copy.at("a"), 2);
    EXPECT_TRUE(copy == original);
    // The same pairs in another order make an unequal map, unlike with std::map, which sorts
    // before it compares.
    EXPECT_FALSE((Map{{"a", 2}, {"b", 1}}) == original);  // order matters
}

}  // namespace
}  // namespace tobrins::platform::json
