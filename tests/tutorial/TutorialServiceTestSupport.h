/*
 * Lets the service tests run sequences parsed from text, with checkers they control by name. The
 * record helpers write JSON, Sequence joins it into a document for TutorialSequenceData::Read, and
 * the probe services build nodes from a regular node table plus one row for ServiceProbe. When a
 * probe is checked or disposed, it looks up its switches in CurrentProbes() and adds to the
 * journal there. That state carries over from test to test, so each fixture must reset it first.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/reflect/Registry.h"
#include "platform/task/FrameLoopFixture.h"
#include "tutorial/TutorialData.h"
#include "tutorial/TutorialService.h"
#include "tutorial/TutorialServiceAdventure.h"
#include "tutorial/factory/TutorialNodeFactory.h"
#include "tutorial/factory/TutorialNodeServices.h"
#include "tutorial/factory/TutorialNodeTable.h"
#include "tutorial/graph/TutorialChecker.h"
#include "tutorial/graph/TutorialCheckerData.h"
#include "tutorial/graph/TutorialSequenceData.h"
#include "tutorial/runtime/ITutorialLoader.h"
#include "tutorial/runtime/TutorialSequence.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::tutorial::test_support {

// A checker the test drives by name: it passes, waits or throws as its probe says, and notes every
// call in the shared journal ("Check b", "Dispose b").
struct ServiceProbeData : TutorialCheckerData {
    std::string Probe;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ServiceProbeData>& type) {
        // Both names have to match what ServiceProbeCheck writes: the type name is the "$type"
        // value and "Probe" is the JSON key.
        type.Name("ServiceProbeData").Base<TutorialCheckerData>().Field("Probe", &ServiceProbeData::Probe);
    }
};

// A record class a sequence may name that no factory builds.
struct OrphanData : TutorialObjectData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<OrphanData>& type) {
        // FixtureRecordTypes() lists this type, so a document naming it can be read, but
        // ProbeTable() adds no row for it. The failure thus comes when the sequence is built, not
        // while parsing.
        type.Name("OrphanData").Base<TutorialObjectData>();
    }
};

// The defaults describe a checker that waits: its step stays current until a test sets passes.
struct Probe {
    bool passes = false;
    bool throwsOnCheck = false;
    bool throwsOnDispose = false;
};

struct Probes {
    std::map<std::string, Probe> byName;
    std::vector<std::string> journal;
};

inline Probes& CurrentProbes() {
    // One object for the whole program: the function is inline, so its static is shared between
    // source files, and it outlives each test.
    static Probes probes;
    return probes;
}

class ServiceProbe final : public TutorialChecker<ServiceProbeData> {
public:
    explicit ServiceProbe(std::shared_ptr<const ServiceProbeData> data) : TutorialChecker(std::move(data)) {}

    bool Check() override {
        Probes& probes = CurrentProbes();
        // Noted before the possible throw, so a failing check still appears in the journal.
        probes.journal.push_back("Check " + Data().Probe);
        // operator[] adds a default entry for a name the test never set, so such a probe waits.
        // throwsOnCheck is looked at first and wins over passes.
        const Probe& probe = probes.byName[Data().Probe];
        if (probe.throwsOnCheck) {
            throw std::runtime_error("the probe " + Data().Probe + " broke");
        }
        return probe.passes;
    }
    void Dispose() override {
        Probes& probes = CurrentProbes();
        probes.journal.push_back("Dispose " + Data().Probe);
        if (probes.byName[Data().Probe].throwsOnDispose) {
            throw std::runtime_error("the probe " + Data().Probe + " broke on dispose");
        }
    }
};

// The game scene's table with the probe's row after it.
inline const std::vector<TutorialNodeTable::Row>& ProbeTable(
    const std::vector<TutorialNodeTable::Row>& base) {
    // Holds one extended copy per base table, keyed by the base's address, so a base must stay at
    // one address for the whole run. The copies are static and std::map does not move its entries,
    // so a returned reference stays valid after another table is added.
    static std::map<const void*, std::vector<TutorialNodeTable::Row>> tables;
    auto [found, added] = tables.try_emplace(&base, base);
    // The row is appended on first use; without this test, each new factory would add another row
    // for the same type.
    if (added) {
        found->second.push_back(TutorialNodeTable::Row{
            std::type_index(typeid(ServiceProbeData)), "ServiceProbeData",
            [](const TutorialNodeTable::Context&,
               const std::shared_ptr<const TutorialObjectData>& record) -> std::unique_ptr<TutorialObject> {
                // static_pointer_cast checks nothing at run time; it relies on this row being used
                // for ServiceProbeData records, the type named above.
                return std::make_unique<ServiceProbe>(
                    std::static_pointer_cast<const ServiceProbeData>(record));
            }});
    }
    return found->second;
}

class ProbeFactory final : public TutorialNodeFactory {
public:
    ProbeFactory(const std::vector<TutorialNodeTable::Row>& base, TutorialNodeTable::Context context)
        : TutorialNodeFactory(ProbeTable(base), "ProbeFactory", context) {}
};

// The services, each with the probe's row after its own node table.
class ProbeTutorialService final : public TutorialService {
public:
    ProbeTutorialService(const ITutorialLoader& loader, userdata::IUserDataProxy<TutorialData>& userData,
                         std::function<bool()> isInApproveMode, const TutorialNodeServices& services)
        : TutorialService(loader, userData, std::move(isInApproveMode), services), services_(services) {}

protected:
    // The one behaviour this class changes: nodes come from the main table plus the probe's row.
    // The second context entry is null here, where the adventure's factory passes its own
    // services.
    std::unique_ptr<ITutorialSequenceFactory> MakeFactory() override {
        return std::make_unique<ProbeFactory>(
            TutorialNodeTable::Main(), TutorialNodeTable::Context{services_, nullptr, CheckPointSubject(),
                                                                  Sequences(), TutorialEventSubject()});
    }

private:
    // Refers to the caller's object, which has to outlive the service because MakeFactory reads it
    // after construction.
    const TutorialNodeServices& services_;
};

class ProbeTutorialServiceAdventure final : public TutorialServiceAdventure {
public:
    ProbeTutorialServiceAdventure(const ITutorialLoader& loader,
                                  userdata::IUserDataProxy<TutorialData>& userData,
                                  std::function<bool()> isInApproveMode,
                                  const TutorialAdventureNodeServices& services)
        : TutorialServiceAdventure(loader, userData, std::move(isInApproveMode), services),
          services_(services) {}

protected:
    std::unique_ptr<ITutorialSequenceFactory> MakeFactory() override {
        // The same services object is used twice: as the general services and, by address, as the
        // adventure's own.
        return std::make_unique<ProbeFactory>(
            TutorialNodeTable::Adventure(),
            TutorialNodeTable::Context{services_, &services_, CheckPointSubject(), Sequences(),
                                       TutorialEventSubject()});
    }

private:
    const TutorialAdventureNodeServices& services_;
};

// The mode's tutorial progress in memory.
class MemoryTutorialData final : public userdata::IUserDataProxy<TutorialData> {
public:
    // This and ReadWrite return the same record, so a change the service makes is visible to a
    // test at once, without a save.
    const TutorialData& ReadOnly() const override { return data; }
    TutorialData& ReadWrite() override { return data; }
    void SetReadWrite(TutorialData record) override { data = std::move(record); }
    // Both kinds of save add to one counter, so a count of 0 shows that neither was asked for.
    void RequestSave() override { ++saveRequests; }
    void ForceSave() override { ++saveRequests; }
    void ForceIsDirty() override {}

    TutorialData data;
    int saveRequests = 0;
};

class ListLoader final : public ITutorialLoader {
public:
    const SequenceList& Sequences() const override { return sequences; }
    SequenceList sequences;
};

// Record types a fixture may name: every factory's and the test's own.
inline const TutorialRecordTypes& FixtureRecordTypes() {
    static const TutorialRecordTypes types = [] {
        TutorialRecordTypes all = TutorialNodeTable::RecordTypes();
        all.Add<ServiceProbeData>().Add<OrphanData>();
        return all;
    }();
    return types;
}

// "00000000-0000-0000-0000-00000000000N": the id of node N of a fixture.
inline std::string Id(int node) {
    // The quotes are part of the result, so it goes straight into JSON. Node 12 gives ten zeros
    // and "12" in the last group. An int prints as at most 11 characters, so the subtraction from
    // 12 cannot wrap around.
    std::string digits = std::to_string(node);
    return "\"00000000-0000-0000-0000-" + std::string(12 - digits.size(), '0') + digits + "\"";
}

// A sequence document: its records (JSON objects) and its properties.
inline std::shared_ptr<const TutorialSequenceData> Sequence(std::string name, std::int32_t priority,
                                                            const std::vector<std::string>& records,
                                                            bool isHint = false) {
    // Two records a and b with priority 5 give {"ObjectData": [a, b], "Properties": {"Priority":
    // 5, "IsHint": false}}. The name is not in the text; Read takes it separately. The record
    // helpers paste their strings in unescaped, so those must not contain quotes or backslashes.
    std::string text = "{\"ObjectData\": [";
    for (std::size_t index = 0; index < records.size(); ++index) {
        // The comma goes before every record but the first, so there is no trailing one and an
        // empty list gives [].
        text += (index > 0 ? ", " : "") + records[index];
    }
    text += "], \"Properties\": {\"Priority\": " + std::to_string(priority) +
            ", \"IsHint\": " + (isHint ? "true" : "false") + "}}";
    return std::make_shared<const TutorialSequenceData>(
        TutorialSequenceData::Read(std::move(name), text, FixtureRecordTypes()));
}

inline std::string Begin(int id, int stepOut) {
    return "{\"$type\": \"TutorialBeginData\", \"Guid\": " + Id(id) + ", \"StepOut\": " + Id(stepOut) + "}";
}
// A visible reported step (its id is its description too) waiting on checker `checker` (0: none).
inline std::string Step(int id, const std::string& stepId, int checker, int next, int checkPointOut = 0) {
    std::string text = "{\"$type\": \"TutorialStepData\", \"Guid\": " + Id(id) + ", \"Step\": \"" + stepId +
                       "\", \"Description\": \"step " + stepId + "\", \"IsVisible\": true";
    // A link of 0 leaves its key out altogether, so 0 cannot serve as a node number.
    if (checker != 0) {
        text += ", \"Checker\": " + Id(checker);
    }
    if (next != 0) {
        text += ", \"NextStep\": " + Id(next);
    }
    if (checkPointOut != 0) {
        text += ", \"CheckPointOut\": " + Id(checkPointOut);
    }
    return text + "}";
}
inline std::string ServiceProbeCheck(int id, const std::string& probe) {
    return "{\"$type\": \"ServiceProbeData\", \"Guid\": " + Id(id) + ", \"Probe\": \"" + probe + "\"}";
}
// The marker is written as a plain string, but in the parsed record it is found in
// CheckPointMarker.Name.
inline std::string CheckPoint(int id, const std::string& group, const std::string& marker, int stepOut) {
    return "{\"$type\": \"TutorialCheckPointData\", \"Guid\": " + Id(id) + ", \"Group\": \"" + group +
           "\", \"CheckPointMarker\": \"" + marker + "\", \"StepOut\": " + Id(stepOut) + "}";
}
inline std::string End(int id) {
    return "{\"$type\": \"TutorialEndData\", \"Guid\": " + Id(id) + "}";
}
inline std::string Restart(int id) {
    return "{\"$type\": \"TutorialRestartData\", \"Guid\": " + Id(id) + "}";
}
inline std::string Orphan(int id) {
    return "{\"$type\": \"OrphanData\", \"Guid\": " + Id(id) + "}";
}

// A sequence of one waiting step "1" on the probe `probe`, then its end.
inline std::shared_ptr<const TutorialSequenceData> Waiting(std::string name, std::int32_t priority,
                                                           const std::string& probe, bool isHint = false) {
    // Node 2 waits on probe node 3 and leads to end node 4, so the sequence stays on step "1"
    // until the probe is set to pass.
    return Sequence(std::move(name), priority,
                    {Begin(1, 2), Step(2, "1", 3, 4), ServiceProbeCheck(3, probe), End(4)}, isHint);
}

}  // namespace tobrins::tutorial::test_support
