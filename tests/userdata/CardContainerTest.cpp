/*
 * Checks how a card container reconciles itself with the configured cards and how it passes
 * through JSON. Containers are built in memory or filled by PopulateObject, then compared by
 * level, by id list or by exact text. The JSON is a list of key and value pairs, so the order of
 * the cards is part of what is checked.
 */
#include "userdata/CardContainer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/CardsConfig.h"
#include "platform/json/Json.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::userdata {
namespace {

CardContainer Saved(std::initializer_list<std::pair<const char*, int>> cards) {
    // try_emplace yields the entry whether or not it is new, so an id given twice would end with
    // the later level.
    CardContainer container;
    for (const auto& [id, level] : cards) {
        container.Cards().try_emplace(id).first->second.Level = level;
    }
    return container;
}

TEST(CardContainerTest, IntegrityAddsConfiguredCardsAndDropsUnknownOnesRememberingFoundOnes) {
    const config::CardsConfig config{{{"A"}, {"B"}}};
    // C is not configured, so it is dropped in each row. Its id is remembered only at level 2, not
    // at 0 or -1, and an id already listed is not added twice.
    const struct {
        const char* name;
        int levelOfC;
        std::vector<std::string> removedBefore;
        std::vector<std::string> removedAfter;
    } cases[] = {
        {"found", 2, {}, {"C"}},
        {"never found", 0, {}, {}},
        {"locked", -1, {}, {}},
        {"already listed", 2, {"C"}, {"C"}},
    };
    for (const auto& testCase : cases) {
        CardContainer container = Saved({{"B", 3}, {"C", testCase.levelOfC}});
        std::vector<std::string> removed = testCase.removedBefore;

        container.CheckCardsIntegrity(config, removed);

        EXPECT_EQ(removed, testCase.removedAfter) << testCase.name;
        // A was not saved and arrives locked at -1, B keeps 3, which makes two cards.
        ASSERT_EQ(container.Cards().size(), 2u) << testCase.name;
        EXPECT_EQ(container.Cards().at("A").Level, -1) << testCase.name;
        EXPECT_EQ(container.Cards().at("B").Level, 3) << testCase.name;
        EXPECT_FALSE(container.ContainsKey("C")) << testCase.name;
    }
}

TEST(CardContainerTest, IsSavedAsAListOfKeyAndValueInTheOrderCardsWereAdded) {
    CardContainer container = Saved({{"Z", 2}, {"A", -1}});
    // SetValue changes "value" to 4 and leaves "prevValue" at 0.
    container.Cards().at("Z").SetValue(4);

    const std::string text = platform::json::ToJson(container);
    EXPECT_EQ(
        text,
        R"([{"Key":"Z","Value":{"CumulativeValue":0,"Level":2,"isCardInfoShowed":false,"value":4,"prevValue":0}},)"
        R"({"Key":"A","Value":{"CumulativeValue":0,"Level":-1,"isCardInfoShowed":false,"value":0,"prevValue":0}}])");

    CardContainer read;
    platform::json::PopulateObject(text, read);
    EXPECT_EQ(platform::json::ToJson(read), text);
}

TEST(CardContainerTest, BrokenSavedEntriesAreSkippedWithAWarning) {
    // Of two entries with one key the first stays, an entry without a key is skipped, one without
    // a value is kept, and an object in place of the list gives no cards.
    const struct {
        const char* text;
        std::vector<std::string> ids;
    } cases[] = {
        {R"([{"Key":"A","Value":{"Level":1}},{"Key":"A","Value":{"Level":5}}])", {"A"}},
        {R"([{"Value":{"Level":1}},{"Key":"B"}])", {"B"}},
        {R"({"A":{"Level":1}})", {}},
    };
    for (const auto& testCase : cases) {
        platform::log::ScopedLogCapture log;
        CardContainer read;
        platform::json::PopulateObject(testCase.text, read);

        std::vector<std::string> ids;
        for (const auto& [id, card] : read.Cards()) {
            ids.push_back(id);
        }
        EXPECT_EQ(ids, testCase.ids) << testCase.text;
        EXPECT_GE(log.Count(platform::log::LogLevel::Warning), 1u) << testCase.text;
    }
    platform::log::ScopedLogCapture log;
    CardContainer twice;
    platform::json::PopulateObject(cases[0].text, twice);
    EXPECT_EQ(twice.Cards().at("A").Level, 1);
}

}  // namespace
}  // namespace tobrins::userdata
