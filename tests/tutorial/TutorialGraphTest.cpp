/*
 * Checks a tutorial sequence at two stages: the JSON document is read into typed records, then
 * nodes are built from the records and linked by their ids. The helpers write the JSON text, so a
 * case states just the records that matter to it. Malformed documents are expected to fail while
 * being read, and bad links or missing settings while the nodes are built, with a message that
 * names the culprit. Both stages rest on the id type, whose comparing, parsing and handling of
 * empty text have tests of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/JsonError.h"
#include "platform/json/UnreadMemberWarnings.h"
#include "platform/log/ScopedLogCapture.h"
#include "tutorial/TutorialTestSupport.h"
#include "tutorial/graph/TutorialError.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/graph/TutorialStepData.h"
#include "tutorial/runtime/TutorialBegin.h"

namespace tobrins::tutorial::testing {
// Named rather than anonymous: the test sources of this directory are compiled together.
namespace graph_cases {

// Pads the number to the twelve digits of the last group, so NodeId(42) ends in 000000000042. An
// int has at most ten digits, so the subtraction cannot wrap. Pass no negative number: the minus
// sign would land inside the id.
std::string NodeId(int number) {
    std::string digits = std::to_string(number);
    return "00000000-0000-0000-0000-" + std::string(12 - digits.size(), '0') + digits;
}

// A document of the given records, each a JSON object text.
std::string Document(const std::vector<std::string>& records) {
    // The comma goes in front of each record but the first, as JSON allows none after the last. No
    // records give an empty list.
    std::string text = R"({"ObjectData": [)";
    for (std::size_t index = 0; index < records.size(); ++index) {
        text += (index == 0 ? "" : ",") + records[index];
    }
    return text + "]}";
}

std::string Begin(int id, int stepOut) {
    return R"({"$type": "TutorialBeginData", "Guid": ")" + NodeId(id) + R"(", "StepOut": ")" +
           NodeId(stepOut) + R"("})";
}

// The ports are raw JSON members without a leading comma, pasted in unescaped after the id. Left
// empty, the record holds just its class and id, so the step leads nowhere.
std::string Step(int id, const std::string& ports = {}) {
    return R"({"$type": "TutorialStepData", "Guid": ")" + NodeId(id) + "\"" +
           (ports.empty() ? "" : ", " + ports) + "}";
}

// Becomes a node that is an ITutorialChecker but no ITutorialStep, which the wrong-kind cases
// below rely on.
std::string Probe(int id) {
    return R"({"$type": "ProbeCheckerData", "Guid": ")" + NodeId(id) + R"(", "Name": "probe"})";
}

TEST(SerializableGuidTest, EqualityAndHashLookOnlyAtTheValue) {
    // The two texts differ only in the case of their letters. Equal ids must also hash alike, or a
    // hashed lookup would miss one of them; the text form comes out in lower case even for the
    // upper-case input.
    const SerializableGuid lower = SerializableGuid::Parse("0a1b2c3d-0000-4000-8000-00000000abcd");
    const SerializableGuid upper = SerializableGuid::Parse("0A1B2C3D-0000-4000-8000-00000000ABCD");
    EXPECT_EQ(lower, upper);
    EXPECT_EQ(lower.Hash(), upper.Hash());
    EXPECT_EQ(upper.ToString(), "0a1b2c3d-0000-4000-8000-00000000abcd");
    EXPECT_FALSE(lower == SerializableGuid::Empty());
    EXPECT_THROW(SerializableGuid::Parse("not an id"), std::invalid_argument);
}

TEST(SerializableGuidTest, UnparsableStoredTextBecomesEmptyWithAWarning) {
    platform::log::ScopedLogCapture log;
    // Parse throws on bad text, while FromStored logs a warning and carries on with the empty id.
    EXPECT_TRUE(SerializableGuid::FromStored("1234-zz").IsEmpty());
    EXPECT_TRUE(
        log.Contains("Attempted to parse invalid GUID string '1234-zz'. GUID will set to System.Guid.Empty",
                     platform::log::LogLevel::Warning));
    // Without this the warning from above would still be counted, and the size check could not
    // show that empty text is silent.
    log.Clear();
    // An unconnected port is no fault.
    EXPECT_TRUE(SerializableGuid::FromStored("").IsEmpty());
    EXPECT_EQ(log.Messages().size(), 0u);
}

TEST(TutorialSequenceDataTest, ReadsRecordsAsTheirClassesInOrderWithTheirFields) {
    const TutorialSequenceData asset =
        TutorialSequenceData::Read("chain", TestSequences::FixtureText("chain.json"), TestRecordTypes());
    EXPECT_EQ(asset.Name, "chain");
    EXPECT_EQ(asset.Properties.Priority, 20);
    EXPECT_FALSE(asset.Properties.IsHint);
    // Stops the test on a list of another length, since indexes 2 and 6 are used below.
    ASSERT_EQ(asset.ObjectData.size(), 7u);
    EXPECT_EQ(asset.Edges.size(), 1u);
    // The list holds base pointers, so the cast succeeds only if the record's "$type" picked the
    // right class.
    const auto* step = dynamic_cast<const TutorialStepData*>(asset.ObjectData[2].get());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->Guid.ToString(), NodeId(3));
    EXPECT_EQ(step->Step, "2");
    EXPECT_EQ(step->Description, "Tap the barrel");
    EXPECT_TRUE(step->IsVisible);
    EXPECT_EQ(step->Checker.ToString(), NodeId(20));
    ASSERT_EQ(step->Activities.size(), 1u);
    EXPECT_EQ(step->Activities[0].ToString(), NodeId(11));
    // Left out, the port is unconnected.
    EXPECT_TRUE(step->CheckPointOut.IsEmpty());
    EXPECT_NE(dynamic_cast<const ProbeCheckerData*>(asset.ObjectData[6].get()), nullptr);
}

TEST(TutorialSequenceDataTest, EditorDataInARecordIsNoUnreadMember) {
    platform::json::UnreadMemberWarnings unread;
    platform::log::ScopedLogCapture log;
    // Typo is the counterpart to Position: without its warning, a log silent about Position could
    // also mean that unread members are not reported at all.
    const std::string text = Document({R"({"$type": "TutorialEndData", "Guid": ")" + NodeId(4) +
                                       R"(", "Position": {"x": 120.5, "y": -40}, "Typo": 1})"});
    TutorialSequenceData::Read("end", text, TestRecordTypes());
    EXPECT_FALSE(log.Contains("Position"));
    EXPECT_TRUE(log.Contains("Typo", platform::log::LogLevel::Warning));
}

TEST(TutorialSequenceDataTest, DocumentsThatAreNoSequenceAreRefused) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Messages count records from zero: in the first case the begin record at 0 is fine and the
    // bubble record at 1 is refused. The last two cases have the wrong JSON kind, first for the
    // list and then for the whole document.
    const std::vector<Case> cases = {
        {Document({Begin(1, 2), R"({"$type": "ShowBubbleActivityData", "Guid": ")" + NodeId(2) + "\"}"}),
         "Tutorial error. ObjectData[1] is of the unknown record class 'ShowBubbleActivityData'"},
        {Document({R"({"Guid": ")" + NodeId(2) + "\"}"}),
         "Tutorial error. ObjectData[0] names no record class"},
        {R"({"ObjectData": {"$type": "TutorialEndData"}})",
         "Tutorial error. ObjectData is an object, not a list"},
        {"[1, 2]", "Tutorial error. The sequence asset is a list, not an object"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        try {
            TutorialSequenceData::Read("broken", testCase.text, TestRecordTypes());
            // Reached only if the read returns normally. It marks the failure and lets the loop go
            // on to the next case, whereas an exception of another type would end the whole test.
            ADD_FAILURE() << "read";
        } catch (const TutorialError& error) {
            EXPECT_EQ(std::string(error.what()), testCase.message);
        }
    }
    // Text cut off inside the list is not JSON at all, so the parser's own error comes through
    // instead of a TutorialError.
    EXPECT_THROW(TutorialSequenceData::Read("broken", R"({"ObjectData": [)", TestRecordTypes()),
                 platform::json::JsonError);
}

TEST(TutorialNodesContainerTest, AuthoringErrorsFailTheSequenceBuildWithTheirMessage) {
    struct Case {
        std::string what;
        std::vector<std::string> records;
        std::string message;
    };
    // Each document is kept to one fault, so that no other error can come up first. The checkpoint
    // without marker has a group and the other way round, and child 0 of the all-checker exists,
    // so the error must name Checkers[1]. Records without a Guid share the empty id, which is why
    // two of them count as duplicates.
    const std::vector<Case> cases = {
        {"a port to no node",
         {Begin(1, 2), Step(2, R"("NextStep": ")" + NodeId(99) + "\"")},
         "Tutorial error. Object not found id: " + NodeId(99)},
        {"a checker behind a step port",
         {Begin(1, 2), Step(2, R"("NextStep": ")" + NodeId(3) + "\""), Probe(3)},
         "Tutorial error. Cast is invalid\nFrom: tobrins::tutorial::testing::ProbeChecker\n"
         "To: tobrins::tutorial::ITutorialStep"},
        {"two nodes with one id",
         {Begin(1, 2), Step(2), Step(2)},
         "Tutorial error. Two nodes have the id " + NodeId(2)},
        {"two nodes without id",
         {Begin(1, 2), Step(2), R"({"$type": "TutorialEndData"})", R"({"$type": "TutorialEndData"})"},
         "Tutorial error. Two nodes have the id 00000000-0000-0000-0000-000000000000"},
        {"a checkpoint without marker",
         {Begin(1, 2), Step(2),
          R"({"$type": "TutorialCheckPointData", "Guid": ")" + NodeId(3) +
              R"(", "Group": "Chapter", "CheckPointMarker": ""})"},
         "Tutorial error. Check point with null marker found"},
        {"a checkpoint without group",
         {Begin(1, 2), Step(2),
          R"({"$type": "TutorialCheckPointData", "Guid": ")" + NodeId(3) +
              R"(", "CheckPointMarker": "Reached"})"},
         "Tutorial error. Check point Reached has no group"},
        {"a restart without begin",
         {Step(2, R"("NextStep": ")" + NodeId(3) + "\""),
          R"({"$type": "TutorialRestartData", "Guid": ")" + NodeId(3) + "\"}"},
         "Tutorial error. Restart " + NodeId(3) + " in a sequence without a begin node"},
        {"an unset child of an all-checker",
         {Begin(1, 2), Step(2, R"("Checker": ")" + NodeId(3) + "\""),
          R"({"$type": "TutorialCheckerAllData", "Guid": ")" + NodeId(3) + R"(", "Checkers": [")" +
              NodeId(4) + R"(", ""]})",
          Probe(4)},
         "Tutorial error. Checkers[1] of tobrins::tutorial::TutorialCheckerAll " + NodeId(3) +
             " is not connected"},
        {"a not-checker without child",
         {Begin(1, 2), Step(2, R"("Checker": ")" + NodeId(3) + "\""),
          R"({"$type": "NotCheckerData", "Guid": ")" + NodeId(3) + "\"}"},
         "Tutorial error. The Checker of tobrins::tutorial::NotChecker " + NodeId(3) + " is not connected"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        // Made anew for each case, so nothing from a failed build carries over to the next.
        TestSequences sequences;
        try {
            sequences.FromText("broken", Document(testCase.records));
            ADD_FAILURE() << "built";
        } catch (const TutorialError& error) {
            // Only the start is compared, so a message may go on after the expected text. A
            // shorter one is left whole by substr and fails the comparison.
            EXPECT_EQ(std::string(error.what()).substr(0, testCase.message.size()), testCase.message);
        }
    }
}

TEST(TutorialNodesContainerTest, LooksUpByIdWithOrWithoutTheKindAndListsNodesInRecordOrder) {
    TestSequences sequences;
    auto sequence = sequences.FromText("lookups", Document({Step(5), Begin(1, 5), Begin(2, 5), Probe(3)}));
    // The container hands out plain pointers to nodes that the sequence owns, so the sequence must
    // stay alive as long as they are used.
    const TutorialNodesContainer container(sequence->TutorialObjects());

    // The empty id stands for an unconnected port and gives null, not an error.
    EXPECT_EQ(container.GetTutorialObject<ITutorialStep>(SerializableGuid::Empty()), nullptr);
    EXPECT_NE(container.GetTutorialObject<ITutorialChecker>(SerializableGuid::Parse(NodeId(3))), nullptr);
    // Id 3 exists but is a checker, so asking for a step gives null. Id 42 belongs to no node and
    // throws even from this variant.
    EXPECT_EQ(container.GetTutorialObjectOrDefault<ITutorialStep>(SerializableGuid::Parse(NodeId(3))),
              nullptr);
    EXPECT_THROW(container.GetTutorialObjectOrDefault<ITutorialStep>(SerializableGuid::Parse(NodeId(42))),
                 TutorialError);

    const std::vector<TutorialBegin*> begins = container.GetTutorialObjectOfType<TutorialBegin>();
    ASSERT_EQ(begins.size(), 2u);
    EXPECT_EQ(begins[0]->Guid().ToString(), NodeId(1));
    EXPECT_EQ(begins[1]->Guid().ToString(), NodeId(2));
}

}  // namespace graph_cases
}  // namespace tobrins::tutorial::testing
