/*
 * Checks a bounded list of recent values, its counting view and its JSON form. Add appends the new
 * value and keeps the newest ones up to a maximum that comes with each call and is not part of the
 * saved JSON.
 */
#include "userdata/HistoryData.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/json/Json.h"

namespace tobrins::userdata {
namespace {

TEST(HistoryDataTest, AddKeepsTheNewestValuesUpToTheGivenMaximum) {
    const struct {
        const char* name;
        std::vector<int> before;
        int value;
        int maximum;
        std::vector<int> after;
    } cases[] = {
        {"fills up to the maximum", {1, 2}, 3, 3, {1, 2, 3}},
        {"drops the oldest beyond it", {1, 2, 3}, 4, 3, {2, 3, 4}},
        {"a smaller maximum trims from the front", {1, 2, 3, 4, 5}, 6, 2, {5, 6}},
        {"a maximum of 0 keeps nothing", {1}, 2, 0, {}},
        {"a negative maximum keeps nothing", {1, 2}, 3, -4, {}},
    };
    for (const auto& entry : cases) {
        HistoryData<int> history;
        // Set directly, not through Add, so a case can start above its maximum: {1, 2, 3, 4, 5}
        // plus 6 makes six values, of which a maximum of 2 leaves {5, 6}.
        history.Values = entry.before;
        history.Add(entry.value, entry.maximum);
        EXPECT_EQ(history.Values, entry.after) << entry.name;
        EXPECT_EQ(history.Length(), static_cast<int>(entry.after.size())) << entry.name;
    }
}

TEST(HistoryDataTest, CountsEqualValuesAlsoThroughItsView) {
    HistoryData<std::string> history;
    history.Add("a", 10);
    history.Add("b", 10);
    history.Add("a", 10);
    const HistoryData<std::string>::ReadOnly view(history);

    EXPECT_EQ(view.Count("a"), 2);
    EXPECT_EQ(view.Count("b"), 1);
    // A value that was not added counts as 0.
    EXPECT_EQ(view.Count("c"), 0);
    EXPECT_EQ(view.Length(), 3);
}

TEST(HistoryDataTest, IsSavedAsItsValuesOnly) {
    HistoryData<int> history;
    history.Add(4, 5);
    history.Add(2, 5);
    EXPECT_EQ(platform::json::ToJson(history), R"({"values":[4,2]})");

    const auto loaded = platform::json::FromJson<HistoryData<int>>(R"({"values":[9,8,7]})");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Values, (std::vector<int>{9, 8, 7}));
    // An object without "values" still loads, as an empty history.
    EXPECT_EQ(platform::json::FromJson<HistoryData<int>>("{}")->Length(), 0);
}

}  // namespace
}  // namespace tobrins::userdata
