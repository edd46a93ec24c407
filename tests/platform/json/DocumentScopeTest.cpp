/*
 * Checks that a JSON problem is reported with the place it came from. LocateInText turns a path
 * into a line and column, and a DocumentScope adds file, position, path and source to the warnings
 * and errors raised while it is alive. The fixture types include a list whose converter starts
 * nested reads, to show that the path carries on through them. The same faulty inputs are also
 * read without a scope, where messages keep their shorter form.
 */
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "JsonFixtures.h"
#include "platform/json/DocumentScope.h"
#include "platform/json/Json.h"
#include "platform/json/JsonPath.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::json {
namespace {

using log::LogLevel;
using log::ScopedLogCapture;
using testing::Reward;

// A list that reads its elements through readers of its own, as the config entry lists do.
struct OwnReadList {
    std::vector<Reward> rewards;
};
void Describe(reflect::TypeBuilder<OwnReadList>& type) {
    // The writer returns an empty array whatever the list holds, so this type is good for reading
    // tests but not for a round trip.
    type.Name("OwnReadList")
        .TypeAttribute(MakeConverter<OwnReadList>([](const OwnReadList&) { return Value::MakeArray(); },
                                                  [](const Value& json, OwnReadList& list) {
                                                      std::size_t index = 0;
                                                      for (const Value& item : json.Items()) {
                                                          // Adds the element's index to the current path for
                                                          // one pass of the loop. Without it the warning for
                                                          // the second reward could not name $.list[1].amount.
                                                          const DocumentScope::ElementScope element(index++);
                                                          Reward reward;
                                                          PopulateObject(item, reward);
                                                          list.rewards.push_back(reward);
                                                      }
                                                  }));
}

struct Holder {
    OwnReadList list;
    Reward reward;
};
void Describe(reflect::TypeBuilder<Holder>& type) {
    // The third argument is the JSON key, and that is what paths show: $.reward, not $.Reward.
    type.Name("Holder").Field("List", &Holder::list, "list").Field("Reward", &Holder::reward, "reward");
}

// A segment with an empty key is an index; otherwise the key counts and the number is ignored. So
// {"list", 0}, {"", 2} becomes $.list[2].
JsonPath PathOf(const std::vector<std::pair<std::string, std::size_t>>& segments) {
    JsonPath path;
    for (const auto& [key, index] : segments) {
        if (key.empty()) {
            path.PushIndex(index);
        } else {
            path.PushKey(key);
        }
    }
    return path;
}

TEST(DocumentScopeTest, ValuesAreFoundByTheirPathPastStringsEscapesAndNesting) {
    const std::string text =
        "\xEF\xBB\xBF{\n"
        "  \"skip\": {\"a\": [1, {\"b\": \"]}\\\"\"}], \"c\": null},\n"
        "  \"list\": [ 10,\n"
        "    {\"x\": true},\n"
        "      \"third\" ],\n"
        "  \"with \\\"quote\\\"\": -2.5e3\n"
        "}";
    struct Case {
        std::vector<std::pair<std::string, std::size_t>> path;
        std::optional<std::pair<std::size_t, std::size_t>> expected;
    };
    // Expected pairs are line and column, both from 1, of the value's first character. The byte
    // order mark takes no column, so the root is at 1:1. For "list", element 0 is the 10 at 3:13,
    // after two spaces, the key, the colon and the bracket. The quoted key is matched in its
    // unescaped form.
    const std::vector<Case> cases = {
        {{}, std::make_pair(1, 1)},
        {{{"skip", 0}}, std::make_pair(2, 11)},
        {{{"skip", 0}, {"c", 0}}, std::make_pair(2, 42)},
        {{{"list", 0}, {"", 0}}, std::make_pair(3, 13)},
        {{{"list", 0}, {"", 1}, {"x", 0}}, std::make_pair(4, 11)},
        {{{"list", 0}, {"", 2}}, std::make_pair(5, 7)},
        {{{"with \"quote\"", 0}}, std::make_pair(6, 21)},
        {{{"list", 0}, {"", 3}}, std::nullopt},   // past the end of the list
        {{{"absent", 0}}, std::nullopt},          // no such member
        {{{"list", 0}, {"x", 0}}, std::nullopt},  // a list has no members
    };
    for (const Case& c : cases) {
        const JsonPath path = PathOf(c.path);
        EXPECT_EQ(LocateInText(text, path), c.expected) << path.ToString();
    }
    // Text that breaks off before the wanted element gives no location rather than an error.
    EXPECT_EQ(LocateInText("{\"a\": [1, ", PathOf({{"a", 0}, {"", 3}})), std::nullopt);
}

TEST(DocumentScopeTest, MessagesOfAReadInsideADocumentNameItsFileLineColumnPathAndSource) {
    const std::string text =
        "{\n  \"reward\": {\"amount\": \"lots\"},\n  \"list\": [{\"id\": \"a\"}, {\"amount\": []}]\n}";
    ScopedLogCapture log;
    {
        // The scope gets the same text that is read below, so the positions in the messages match
        // it.
        const DocumentScope scope("configs/Holder.json", text, "Holder.asset");
        Holder holder;
        PopulateObject(text, holder);
        // A wrong amount costs a warning, not the element: both rewards are still in the list.
        ASSERT_EQ(holder.list.rewards.size(), 2u);
    }
    ASSERT_EQ(log.Count(LogLevel::Warning), 2u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Warnings follow the order of the text: reward comes first there, though Holder registers
    // List first.
    EXPECT_EQ(log.Messages()[0].text.rfind(
                  "Json> configs/Holder.json:2:24 $.reward.amount (Holder.asset): expected ", 0),
              0u)
        << log.Messages()[0].text;
    // The converter's own reads go on from where the outer read is.
    EXPECT_EQ(
        log.Messages()[1].text.rfind("Json> configs/Holder.json:3:36 $.list[1].amount (Holder.asset): ", 0),
        0u)
        << log.Messages()[1].text;
    EXPECT_EQ(log.Messages()[1].text.find("[]"), std::string::npos) << "the document's text is never quoted";
}

TEST(DocumentScopeTest, ErrorsInsideADocumentLeadWithTheLocationAndOutsideStayAsTheyWere) {
    // The parser fails at column 25, the brace after the trailing comma. No new member has begun,
    // so the path is still $.reward.
    const std::string text = "{\"reward\": {\"amount\": 1,}}";
    try {
        const DocumentScope scope("configs/Cut.json", text, "Cut.asset");
        (void)Parse(text);
        FAIL() << "a broken text parsed";
    } catch (const JsonError& error) {
        EXPECT_EQ(std::string(error.what())
                      .rfind("configs/Cut.json:1:25 $.reward (Cut.asset): malformed JSON: ", 0),
                  0u)
            << error.what();
    }
    // The exception has already ended the scope above, so the same text now fails with line and
    // column but no file or path in front.
    try {
        (void)Parse(text);
        FAIL() << "a broken text parsed";
    } catch (const JsonError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("malformed JSON at line 1, column 25: ", 0), 0u)
            << error.what();
        EXPECT_TRUE(error.Location().empty());
    }
    ScopedLogCapture log;
    Holder holder;
    PopulateObject(std::string_view(R"({"reward": {"amount": "lots"}})"), holder);
    // With no document around it, a warning still names the path but has no file, line or column.
    EXPECT_TRUE(log.Contains("Json> $.reward.amount: expected ", LogLevel::Warning));
    EXPECT_EQ(DocumentScope::CurrentDocument(), "");
}

}  // namespace
}  // namespace tobrins::platform::json
