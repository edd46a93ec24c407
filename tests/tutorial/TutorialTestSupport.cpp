/*
 * Builds tutorial sequences for tests, from fixture text or from records made in code. Text is
 * read into records with the types in TestRecordTypes, MakeNode turns each record into one node,
 * and TutorialSequence::Assemble receives the records and the nodes together. The journal,
 * progress and activations of one TestSequences are passed to the nodes that need them, so all its
 * sequences share them. StartPoint reads the same progress to choose where Start activates a
 * sequence.
 */
#include "tutorial/TutorialTestSupport.h"

#include <fstream>
#include <sstream>
#include <typeinfo>
#include <utility>

#include "tutorial/graph/TutorialBeginData.h"
#include "tutorial/graph/TutorialBranchData.h"
#include "tutorial/graph/TutorialCheckPointData.h"
#include "tutorial/graph/TutorialEndData.h"
#include "tutorial/graph/TutorialRestartData.h"
#include "tutorial/graph/TutorialStepData.h"
#include "tutorial/nodes/checkers/DelayedChecker.h"
#include "tutorial/nodes/checkers/DelayedHintChecker.h"
#include "tutorial/nodes/checkers/NotChecker.h"
#include "tutorial/nodes/checkers/SleepChecker.h"
#include "tutorial/nodes/checkers/TimerChecker.h"
#include "tutorial/nodes/checkers/TutorialCheckerAll.h"
#include "tutorial/nodes/checkers/TutorialCheckerAny.h"
#include "tutorial/runtime/TutorialBegin.h"
#include "tutorial/runtime/TutorialBranch.h"
#include "tutorial/runtime/TutorialEnd.h"
#include "tutorial/runtime/TutorialRestart.h"
#include "tutorial/runtime/TutorialStep.h"

namespace tobrins::tutorial::testing {
namespace {

// The record as its exact class (the factory's lookup does not search bases), or null.
template <typename R>
std::shared_ptr<const R> Exactly(const std::shared_ptr<const TutorialObjectData>& record) {
    // typeid looks at the object behind the reference, so a record held by its base pointer still
    // shows its real class. The dereference needs a non-null record.
    const TutorialObjectData& data = *record;
    // The static cast is enough because the classes were just found equal. The result shares
    // ownership with the record.
    return typeid(data) == typeid(R) ? std::static_pointer_cast<const R>(record) : nullptr;
}

// Tries one pairing of record class and node class. On a mismatch it returns false and leaves node
// untouched, so calls can be chained with ||. The services travel as lvalue references, which lets
// a node bind to the caller's own object.
template <typename Node, typename R, typename... Services>
bool Make(const std::shared_ptr<const TutorialObjectData>& record, std::unique_ptr<TutorialObject>& node,
          Services&... services) {
    if (auto typed = Exactly<R>(record)) {
        node = std::make_unique<Node>(std::move(typed), services...);
        return true;
    }
    return false;
}

}  // namespace

const TutorialRecordTypes& TestRecordTypes() {
    // Built on the first call and then reused. A record class added here also needs its line in
    // MakeNode, or its text is read and then ends in the logic_error there.
    static const TutorialRecordTypes types =
        TutorialRecordTypes::Of<TutorialStepData, TutorialBeginData, TutorialCheckPointData, TutorialEndData,
                                TutorialBranchData, TutorialRestartData, TutorialCheckerAllData,
                                TutorialCheckerAnyData, NotCheckerData, DelayedCheckerData,
                                DelayedHintCheckerData, SleepCheckerData, TimerCheckerData, ProbeActivityData,
                                ProbeCheckerData>();
    return types;
}

std::string TestSequences::FixtureText(const std::string& file) {
    std::ifstream in(std::string(TOBRINS_SOURCE_DIR) + "/tests/tutorial/fixtures/" + file);
    if (!in) {
        throw std::runtime_error("no fixture " + file);
    }
    std::ostringstream text;
    // An empty file makes this insertion set the fail bit of text, yet str() still returns an
    // empty string.
    text << in.rdbuf();
    return text.str();
}

std::unique_ptr<TutorialSequence> TestSequences::FromFixture(const std::string& file, std::string name) {
    if (name.empty()) {
        // Cuts at the last dot: "intro.v2.json" becomes "intro.v2". Without a dot rfind gives npos
        // and the whole file name is kept.
        name = file.substr(0, file.rfind('.'));
    }
    return FromText(name, FixtureText(file));
}

std::unique_ptr<TutorialSequence> TestSequences::FromText(const std::string& name, std::string_view text) {
    const TutorialSequenceData asset = TutorialSequenceData::Read(name, text, TestRecordTypes());
    std::vector<std::unique_ptr<TutorialObject>> nodes;
    // One node per record, in the order of the records.
    for (const auto& record : asset.ObjectData) {
        nodes.push_back(MakeNode(record));
    }
    return TutorialSequence::Assemble(asset, std::move(nodes));
}

std::unique_ptr<TutorialSequence> TestSequences::FromRecords(
    std::vector<std::shared_ptr<const TutorialObjectData>> records) {
    TutorialSequenceData asset;
    // These records never pass through the reader, so the sequence gets a fixed name and
    // TestRecordTypes plays no part.
    asset.Name = "records";
    asset.ObjectData = std::move(records);
    std::vector<std::unique_ptr<TutorialObject>> nodes;
    for (const auto& record : asset.ObjectData) {
        nodes.push_back(MakeNode(record));
    }
    return TutorialSequence::Assemble(asset, std::move(nodes));
}

std::unique_ptr<TutorialObject> TestSequences::MakeNode(
    const std::shared_ptr<const TutorialObjectData>& record) {
    std::unique_ptr<TutorialObject> node;
    // The chain stops at the first match. Its order does not affect the result, since Exactly
    // accepts a record for one class only. The probes keep a reference to journal, so this
    // TestSequences must outlive the sequences it builds.
    const bool made = Make<TutorialStep, TutorialStepData>(record, node) ||
                      Make<TutorialBegin, TutorialBeginData>(record, node) ||
                      Make<TutorialCheckPoint, TutorialCheckPointData>(record, node, progress, activations) ||
                      Make<TutorialEnd, TutorialEndData>(record, node) ||
                      Make<TutorialBranch, TutorialBranchData>(record, node) ||
                      Make<TutorialRestart, TutorialRestartData>(record, node) ||
                      Make<TutorialCheckerAll, TutorialCheckerAllData>(record, node) ||
                      Make<TutorialCheckerAny, TutorialCheckerAnyData>(record, node) ||
                      Make<NotChecker, NotCheckerData>(record, node) ||
                      Make<DelayedChecker, DelayedCheckerData>(record, node) ||
                      Make<DelayedHintChecker, DelayedHintCheckerData>(record, node) ||
                      Make<SleepChecker, SleepCheckerData>(record, node) ||
                      Make<TimerChecker, TimerCheckerData>(record, node) ||
                      Make<ProbeActivity, ProbeActivityData>(record, node, journal) ||
                      Make<ProbeChecker, ProbeCheckerData>(record, node, journal);
    if (!made) {
        const TutorialObjectData& data = *record;
        throw std::logic_error("the test factory builds no " + std::string(typeid(data).name()));
    }
    return node;
}

ITutorialCheckPoint* TestSequences::StartPoint(const TutorialSequence& sequence) const {
    // A begin node is only remembered while the loop goes on, so a matching checkpoint wins even
    // when it stands later in the list. With neither, the result is null.
    ITutorialCheckPoint* begin = nullptr;
    for (const auto& node : sequence.TutorialObjects()) {
        if (auto* checkPoint = dynamic_cast<TutorialCheckPoint*>(node.get())) {
            if (progress.ReadOnly().LoadCheckPoint(checkPoint->Group()) == checkPoint->CheckPointMarker()) {
                return checkPoint;
            }
        } else if (auto* first = dynamic_cast<TutorialBegin*>(node.get());
                   first != nullptr && begin == nullptr) {
            begin = first;
        }
    }
    return begin;
}

void TestSequences::Start(TutorialSequence& sequence) const {
    // The start point is worked out from progress at this moment, so a test that resumes from a
    // checkpoint must save its marker before calling Start.
    sequence.Activate(StartPoint(sequence));
    sequence.Tick();
}

}  // namespace tobrins::tutorial::testing
