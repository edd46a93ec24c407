/*
 * Exercises the tutorial's saved record directly, with no tutorial running: the numeric progress
 * of each sequence and the named checkpoints of each group. The tests start from fresh
 * TutorialData objects, so nothing carries over between them. Step text that is not a usable
 * number leaves the record as it was, while a missing group or checkpoint raises a TutorialError.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tutorial/TutorialData.h"
#include "tutorial/graph/TutorialError.h"

namespace tobrins::tutorial {
// Named rather than anonymous: the test sources of this directory are compiled together.
namespace data_cases {

TEST(TutorialDataTest, StepProgressKeepsTheLastNumericStepPerSequence) {
    struct Case {
        std::string step;
        // Empty when the text is not a whole number that fits 32 bits; the earlier 9 is then
        // expected to survive.
        std::optional<std::int32_t> stored;
    };
    const std::vector<Case> cases = {
        {"3", 3},
        {" 12 ", 12},
        {"+7", 7},
        {"-4", -4},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"5a", std::nullopt},
        {"step", std::nullopt},
        {"+-1", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE("'" + testCase.step + "'");
        TutorialData record;
        record.TutorialProgress["other"] = 1;
        // The valid 9 goes in first so that a rejected text shows as 9 kept: "2147483648" is one
        // above the largest int32 and leaves 9, while " 12 " replaces it with 12.
        record.SaveSequenceProgress("Tutorial 1", "9");
        record.SaveSequenceProgress("Tutorial 1", testCase.step);
        EXPECT_EQ(record.TutorialProgress.at("Tutorial 1"), testCase.stored.value_or(9));
        EXPECT_EQ(record.TutorialProgress.at("other"), 1);
        EXPECT_EQ(record.TutorialProgress.size(), 2u);
    }
}

TEST(TutorialDataTest, CheckpointsAreKeptPerGroupAndTheLastOneIsLoaded) {
    TutorialData record;
    EXPECT_EQ(record.LoadCheckPoint({"Chapter 1"}), std::nullopt);

    record.SaveCheckPoint({"Chapter 1"}, {"First"});
    record.SaveCheckPoint({"Chapter 1"}, {"Second"});
    // Saving the same checkpoint again appends it again; the list is not de-duplicated.
    record.SaveCheckPoint({"Chapter 1"}, {"Second"});
    record.SaveCheckPoint({"Chapter 2"}, {"Other"});
    EXPECT_EQ(record.Checkpoints.at("Chapter 1"), (std::vector<std::string>{"First", "Second", "Second"}));
    EXPECT_EQ(record.LoadCheckPoint({"Chapter 1"}), "Second");

    record.ClearCheckPointGroup({"Chapter 1"});
    EXPECT_EQ(record.LoadCheckPoint({"Chapter 1"}), std::nullopt);
    EXPECT_EQ(record.LoadCheckPoint({"Chapter 2"}), "Other");

    // A group that exists with an empty list must load as no checkpoint, just like an absent one.
    record.Checkpoints["Chapter 3"] = {};
    EXPECT_EQ(record.LoadCheckPoint({"Chapter 3"}), std::nullopt);
}

TEST(TutorialDataTest, CheckpointOperationsWithoutGroupOrMarkerAreAuthoringErrors) {
    TutorialData record;
    // Returns the error's text, or "no error" when nothing is thrown, so one comparison checks
    // both that the call fails and why.
    const auto message = [](auto operation) {
        try {
            operation();
        } catch (const TutorialError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { record.SaveCheckPoint({}, {"First"}); }),
              "Tutorial error. Save check point error. Check point group is null");
    EXPECT_EQ(message([&] { record.SaveCheckPoint({"Chapter 1"}, {}); }),
              "Tutorial error. Save check point error. Check point is null");
    EXPECT_EQ(message([&] { record.LoadCheckPoint({}); }), "Tutorial error. Check point group is null");
    EXPECT_EQ(message([&] { record.ClearCheckPointGroup({}); }), "Tutorial error. Check point group is null");
    // The failed saves must leave no half-made group behind.
    EXPECT_TRUE(record.Checkpoints.empty());
}

}  // namespace data_cases
}  // namespace tobrins::tutorial
