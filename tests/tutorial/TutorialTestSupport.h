#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/TutorialData.h"
#include "tutorial/graph/TutorialActivity.h"
#include "tutorial/graph/TutorialActivityData.h"
#include "tutorial/graph/TutorialChecker.h"
#include "tutorial/graph/TutorialCheckerData.h"
#include "tutorial/graph/TutorialRecordTypes.h"
#include "tutorial/graph/TutorialSequenceData.h"
#include "tutorial/runtime/TutorialCheckPoint.h"
#include "tutorial/runtime/TutorialSequence.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::tutorial::testing {

// What the probes were asked, in order: "name.Initialize", "name.Check", ...
class Journal {
public:
    void Add(const std::string& name, std::string_view call) {
        calls_.push_back(name + "." + std::string(call));
    }
    const std::vector<std::string>& Calls() const { return calls_; }
    std::vector<std::string> Take() { return std::exchange(calls_, {}); }

    // Which probes pass their check, and which call of which probe throws ("name.Check").
    std::set<std::string> passing;
    // Pass on their next check only.
    std::set<std::string> passingOnce;
    std::string throwsOn;

    void Note(const std::string& name, std::string_view call) {
        Add(name, call);
        if (throwsOn == name + "." + std::string(call)) {
            throw std::runtime_error("probe " + throwsOn + " failed");
        }
    }

private:
    std::vector<std::string> calls_;
};

// An activity and a checker that only tell the journal what they were asked.
struct ProbeActivityData : TutorialActivityData {
    std::string Name;
    static void Describe(platform::reflect::TypeBuilder<ProbeActivityData>& type) {
        type.Name("ProbeActivityData").Base<TutorialActivityData>().Field("Name", &ProbeActivityData::Name);
    }
};
struct ProbeCheckerData : TutorialCheckerData {
    std::string Name;
    static void Describe(platform::reflect::TypeBuilder<ProbeCheckerData>& type) {
        type.Name("ProbeCheckerData").Base<TutorialCheckerData>().Field("Name", &ProbeCheckerData::Name);
    }
};

class ProbeActivity final : public TutorialActivity<ProbeActivityData> {
public:
    ProbeActivity(std::shared_ptr<const ProbeActivityData> data, Journal& journal)
        : TutorialActivity(std::move(data)), journal_(journal) {}
    void Initialize() override { journal_.Note(Data().Name, "Initialize"); }
    void Tick() override { journal_.Note(Data().Name, "Tick"); }
    void Dispose() override { journal_.Note(Data().Name, "Dispose"); }

private:
    Journal& journal_;
};

class ProbeChecker final : public TutorialChecker<ProbeCheckerData> {
public:
    ProbeChecker(std::shared_ptr<const ProbeCheckerData> data, Journal& journal)
        : TutorialChecker(std::move(data)), journal_(journal) {}
    bool Check() override {
        journal_.Note(Data().Name, "Check");
        return journal_.passingOnce.erase(Data().Name) > 0 || journal_.passing.contains(Data().Name);
    }
    void Initialize() override { journal_.Note(Data().Name, "Initialize"); }
    void Dispose() override { journal_.Note(Data().Name, "Dispose"); }

private:
    Journal& journal_;
};

// The graph's records, the composite and timing checkers' records and the probes'.
const TutorialRecordTypes& TestRecordTypes();

// Builds sequences from fixture documents the way the node factory does, with the probes wired to
// one journal and the checkpoints to one progress record.
class TestSequences {
public:
    Journal journal;
    userdata::DetachedUserDataProxy<TutorialData> progress;
    TutorialCheckPoint::Activations activations;

    // tests/tutorial/fixtures/<file>, named `name` (the file name without ".json" when empty).
    std::unique_ptr<TutorialSequence> FromFixture(const std::string& file, std::string name = {});
    std::unique_ptr<TutorialSequence> FromText(const std::string& name, std::string_view text);
    // Only the nodes, linked (for checker tests that ask one node directly).
    std::unique_ptr<TutorialSequence> FromRecords(
        std::vector<std::shared_ptr<const TutorialObjectData>> records);

    // Where the service would start the sequence: the checkpoint whose marker is the last one saved
    // in its group, else the first begin node.
    ITutorialCheckPoint* StartPoint(const TutorialSequence& sequence) const;
    // Activate at the start point and run the first tick.
    void Start(TutorialSequence& sequence) const;

    static std::string FixtureText(const std::string& file);

private:
    std::unique_ptr<TutorialObject> MakeNode(const std::shared_ptr<const TutorialObjectData>& record);
};

// The first node of the sequence with that id, as a T.
template <typename T>
T& NodeOf(const TutorialSequence& sequence, std::string_view guid) {
    const SerializableGuid id = SerializableGuid::Parse(guid);
    for (const auto& node : sequence.TutorialObjects()) {
        if (node->Guid() == id) {
            if (T* typed = dynamic_cast<T*>(node.get())) {
                return *typed;
            }
        }
    }
    throw std::logic_error("no such node in the test sequence");
}

}  // namespace tobrins::tutorial::testing
