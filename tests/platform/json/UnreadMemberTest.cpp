/*
 * Checks the warnings about document members that no field reads, including the exact line, column
 * and path in each. Warnings appear only while an UnreadMemberWarnings object is alive, and a
 * DocumentScope supplies the file name and the text position. The types declared here differ in
 * what they let pass: chosen keys, any key, or whatever a converter takes care of. They are
 * gathered as members of one Document, so that a table of texts can exercise them all through the
 * same helper.
 */
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JsonFixtures.h"
#include "platform/json/DocumentScope.h"
#include "platform/json/Json.h"
#include "platform/json/KeptMembers.h"
#include "platform/json/UnreadMemberWarnings.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::json {
namespace {

using log::LogLevel;
using log::ScopedLogCapture;
using testing::Level;
using testing::Record;
using testing::Reward;

// A document type with an author's note that nothing reads.
struct Annotated {
    std::int32_t value = 0;
};
void Describe(reflect::TypeBuilder<Annotated>& type) {
    // The key is listed so that "comment" raises no warning, although no field takes its value.
    type.Name("Annotated").Field("Value", &Annotated::value).TypeAttribute(KeptMembers::Keys({"comment"}));
}

// Derived documents carry the base's notes too.
struct AnnotatedMore : Annotated {
    std::int32_t more = 0;
};
void Describe(reflect::TypeBuilder<AnnotatedMore>& type) {
    // Registers no kept keys of its own; they come from the base through Base<Annotated>.
    type.Name("AnnotatedMore").Base<Annotated>().Field("More", &AnnotatedMore::more);
}

// A type whose documents may hold any extras.
struct OpenEnded {
    std::int32_t value = 0;
};
void Describe(reflect::TypeBuilder<OpenEnded>& type) {
    type.Name("OpenEnded").Field("Value", &OpenEnded::value).TypeAttribute(KeptMembers::AnyKey());
}

// A converter that reads some keys itself and the rest through a nested read.
struct SplitReward {
    std::string kind;
    Reward reward;
};
void Describe(reflect::TypeBuilder<SplitReward>& type) {
    // Writing gives an empty object, since only reading matters here. The converter receives the
    // whole value, so a key it does not look at is not reported either.
    type.Name("SplitReward")
        .TypeAttribute(MakeConverter<SplitReward>([](const SplitReward&) { return Value::MakeObject(); },
                                                  [](const Value& json, SplitReward& split) {
                                                      if (const Value* kind = json.Find("kind")) {
                                                          split.kind = kind->AsString();
                                                      }
                                                      if (const Value* inner = json.Find("reward")) {
                                                          // The nested read knows nothing of the key it was
                                                          // reached by. This scope adds "reward" to the path,
                                                          // so a warning inside reads $.Split.reward.idx.
                                                          const DocumentScope::ElementScope element("reward");
                                                          // Reading through PopulateObject brings the usual
                                                          // checks back: inside reward, unknown members are
                                                          // reported again.
                                                          PopulateObject(*inner, split.reward);
                                                      }
                                                  }));
}

struct Document {
    Annotated annotated;
    AnnotatedMore annotatedMore;
    OpenEnded openEnded;
    SplitReward split;
    Record record;
};
void Describe(reflect::TypeBuilder<Document>& type) {
    type.Name("Document")
        .Field("Annotated", &Document::annotated)
        .Field("AnnotatedMore", &Document::annotatedMore)
        .Field("OpenEnded", &Document::openEnded)
        .Field("Split", &Document::split)
        .Field("Record", &Document::record);
}

// The unread-member warnings of reading the text into a T, inside a document scope.
template <typename T>
std::vector<std::string> UnreadWarnings(const std::string& text, const JsonSettings& settings = {}) {
    // Created before the inner block so that it outlives both scopes and still holds the messages
    // when they are collected below.
    ScopedLogCapture log;
    {
        // Gets the same text that is read below, so the lines and columns in the warnings fit the
        // document.
        const DocumentScope scope("configs/Doc.json", text, "Doc.asset");
        const UnreadMemberWarnings unread;
        T target{};
        PopulateObject(text, target, settings);
    }
    std::vector<std::string> warnings;
    // Keeps only warnings, in the order they were logged, so the result can be compared with an
    // expected list, order included.
    for (const log::LogMessage& message : log.Messages()) {
        if (message.level == LogLevel::Warning) {
            warnings.push_back(message.text);
        }
    }
    return warnings;
}

// Builds the full message from a place such as "2:12 $.Recrod", meaning line, column and path, and
// the registered name of the type that did not know the member.
std::string Unread(const std::string& place, const std::string& type) {
    return "Json> configs/Doc.json:" + place + " (Doc.asset): no member of " + type +
           " reads this; the value is ignored";
}

TEST(UnreadMemberTest, EachMemberNoFieldReadsIsOneWarningWithItsPlace) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> expected;
    };
    // Lines and columns count from 1, and the column is where the value starts, not the key: on
    // the second line of the first text, the key's quote is at column 2 and the value's brace at
    // 12. An unread object gives one warning for itself and none for the members inside it.
    const std::vector<Case> cases = {
        {"top level",
         "{\"Record\": {},\n \"Recrod\": {\"Level\": 2},\n \"Notes\": null}",
         {Unread("2:12 $.Recrod", "Document"), Unread("3:11 $.Notes", "Document")}},
        {"nested object",
         "{\"Record\": {\"Reward\": {\"id\": \"x\", \"idd\": 1}}}",
         {Unread("1:42 $.Record.Reward.idd", "Reward")}},
        {"list element",
         "{\"Record\": {\"History\": [{\"id\": \"a\"},\n {\"id\": \"b\", \"amont\": 2}]}}",
         {Unread("2:23 $.Record.History[1].amont", "Reward")}},
        {"map value",
         "{\"Record\": {\"RewardsByLevel\": {\"3\": {\"ammount\": 1}}}}",
         {Unread("1:49 $.Record.RewardsByLevel['3'].ammount", "Reward")}},
        {"a kept member, in any letter case, and in a derived type",
         "{\"Annotated\": {\"Value\": 1, \"Comment\": \"why\"},\n"
         " \"AnnotatedMore\": {\"comment\": \"why\", \"More\": 2, \"Other\": 3}}",
         {Unread("2:58 $.AnnotatedMore.Other", "AnnotatedMore")}},
        {"a type that keeps any member",
         "{\"OpenEnded\": {\"Value\": 1, \"anything\": 2, \"else\": [3]}}",
         {}},
        {"keys a converter reads, and a nested read inside it",
         "{\"Split\": {\"kind\": \"gem\", \"reward\": {\"id\": \"a\", \"idx\": 1}, \"own\": 2},\n"
         " \"Record\": {\"Position\": {\"x\": 1, \"y\": 2, \"z\": 3}}}",
         {Unread("1:56 $.Split.reward.idx", "Reward")}},
        {"members registered but never read", "{\"Record\": {\"Transient\": 9, \"Doubled\": 4}}", {}},
    };
    // Each text is read into a new Document with its own log capture, so one row cannot add to the
    // warnings of another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnreadWarnings<Document>(c.text), c.expected);
    }
}

TEST(UnreadMemberTest, TypeTagsAreNeverUnread) {
    JsonSettings tagged;
    tagged.typeTags = true;
    const std::string text =
        "{\"$type\": \"Runtime.Level.Level, Runtime\", \"Entities\": {\"$type\": \"list\", \"$values\": [\n"
        " {\"$type\": \"Runtime.Entities.Worker, Runtime\", \"id\": 1, \"Level\": 2, \"Speed\": 3}]}}";
    // The tags on the root, the list and the entity stay quiet, and only Speed is reported. The
    // warning names the class the tag chose, Worker, not the class the list declares.
    EXPECT_EQ(UnreadWarnings<Level>(text, tagged),
              std::vector<std::string>{Unread("2:78 $.Entities[0].Speed", "Worker")});
    // A tag in a document read without tags is no member either.
    EXPECT_TRUE(UnreadWarnings<Reward>("{\"$type\": \"Reward\", \"id\": \"a\"}").empty());
}

TEST(UnreadMemberTest, ReadsOutsideTheScopeStayQuietAndTheValuesReadAreTheSame) {
    // The misspelled "amuont" stands beside the correct key, so the read has one member to report
    // and one to store.
    const std::string text = R"({"id": "a", "amuont": 3, "amount": 2})";
    ScopedLogCapture log;
    Reward quiet;
    PopulateObject(text, quiet);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    Reward warned;
    {
        // The inner object is destroyed at once, before the read, so the check below would fail if
        // its end switched the warnings off for the outer one as well.
        const UnreadMemberWarnings outer;
        { const UnreadMemberWarnings inner; }
        EXPECT_TRUE(UnreadMemberWarnings::Active()) << "an inner scope leaves the outer one on";
        PopulateObject(text, warned);
    }
    EXPECT_FALSE(UnreadMemberWarnings::Active());
    // Warnings only report: both reads of the same text must leave equal rewards.
    EXPECT_EQ(warned, quiet);
    // Both reads were logged to the same capture, so a count of 1 means that only the read inside
    // the scope warned. Stopping here on a mismatch also keeps the access to the first message
    // below from running on an empty list.
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    // Outside a document the place is the path alone.
    EXPECT_EQ(log.Messages()[0].text, "Json> $.amuont: no member of Reward reads this; the value is ignored");
}

}  // namespace
}  // namespace tobrins::platform::json
