/*
 * Turns loaded sequence assets into TutorialSequence objects and drives them for one scene.
 * CreateSequences filters, sorts and builds them and hooks their step events, so that a step flows
 * from the sequence into the progress record and then to the service's own subscribers. sequences_
 * and handlers_ are filled and emptied together and must keep matching positions. Every effective
 * switch of the gate and every enabled tick passes through ReleaseAfterStops, which notices newly
 * stopped sequences by comparing counts. A derived service changes the factory, the choice of
 * names and the cleanup through virtual methods.
 */
#include "tutorial/TutorialService.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "platform/log/ExceptionMessage.h"
#include "tutorial/TutorialData.h"
#include "tutorial/factory/TutorialSequenceFactory.h"
#include "tutorial/graph/TutorialLog.h"
#include "tutorial/graph/TutorialSequenceData.h"
#include "tutorial/nodes/finders/ElixirFromRockFinder.h"
#include "tutorial/runtime/EveryUpdate.h"
#include "tutorial/runtime/ITutorialLoader.h"
#include "tutorial/runtime/TutorialBegin.h"
#include "tutorial/runtime/TutorialEvent.h"
#include "tutorial/view/TutorialInputRelease.h"

namespace tobrins::tutorial {

TutorialService::TutorialService(const ITutorialLoader& loader,
                                 userdata::IUserDataProxy<TutorialData>& userData,
                                 std::function<bool()> isInApproveMode,
                                 const TutorialNodeServices& gameContext)
    : loader_(loader),
      userData_(userData),
      isInApproveMode_(std::move(isInApproveMode)),
      gameContext_(gameContext) {
    // The count is sampled from the frame stream and not where the list changes, so subscribers
    // hear of a change at the next update.
    frame_.Add(EveryUpdate().Subscribe([this] { SampleSequenceCount(); }));
}

TutorialService::~TutorialService() {
    // These subscriptions capture `this` and must be cut before the members go. The sequences' own
    // Dispose and the input release are not run here; the owner gets those by calling Dispose.
    frame_.Dispose();
    for (auto& [activated, deactivated] : handlers_) {
        activated.Dispose();
        deactivated.Dispose();
    }
}

void TutorialService::Initialize() {
    CreateSequences();
}

std::unique_ptr<ITutorialSequenceFactory> TutorialService::MakeFactory() {
    return std::make_unique<TutorialSequenceFactory>(gameContext_, checkPointActivation_, sequences_,
                                                     tutorialEvent_);
}

bool TutorialService::Keeps(const std::string& sequenceName) const {
    // The adventure's sequence is left to TutorialServiceAdventure, whose override keeps that name
    // and no other, so one loaded list serves both services.
    return sequenceName != TutorialSequenceData::AdventureSequenceName;
}

bool TutorialService::CreateSequences() {
    // An empty function counts as "not in approve mode"; calling it unchecked would throw
    // std::bad_function_call.
    if (isInApproveMode_ && isInApproveMode_()) {
        return false;
    }
    const TutorialData& progress = userData_.ReadOnly();
    if (progress.IsTutorialDisabled) {
        TutorialLog::Log("Tutorial is disabled");
        return false;
    }
    const std::unique_ptr<ITutorialSequenceFactory> factory = MakeFactory();
    std::vector<const TutorialSequenceData*> kept;
    for (const std::shared_ptr<const TutorialSequenceData>& asset : loader_.Sequences()) {
        if (asset == nullptr || !Keeps(asset->Name)) {
            continue;
        }
        const auto& disabled = progress.DisabledSequences;
        if (std::find(disabled.begin(), disabled.end(), asset->Name) != disabled.end()) {
            continue;
        }
        kept.push_back(asset.get());
    }
    // The sort has to be stable to keep load order among equals: priorities 1, 5, 5 in load order
    // come out as the second, the third, then the first.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const TutorialSequenceData* left, const TutorialSequenceData* right) {
                         return left->Properties.Priority > right->Properties.Priority;
                     });
    for (const TutorialSequenceData* asset : kept) {
        std::unique_ptr<TutorialSequence> sequence;
        try {
            sequence = factory->CreateSequence(*asset);
        } catch (...) {
            TutorialLog::SequenceError(
                asset->Name, platform::log::ExceptionMessage(std::current_exception()) + " It is left out.");
            continue;
        }
        // The reference stays good after the move below, because moving a unique_ptr, or growing
        // the vector, does not move the sequence it points to.
        TutorialSequence& added = *sequence;
        sequences_.push_back(std::move(sequence));
        handlers_.emplace_back(added.StepActivated().Subscribe([this](const StepChange& change) {
            userData_.ReadWrite().SaveSequenceProgress(change.SequenceName, change.StepId);
            stepActivated_.OnNext(change);
        }),
                               added.StepDeactivated().Subscribe(
                                   [this](const StepChange& change) { stepDeactivated_.OnNext(change); }));
    }
    return true;
}

void TutorialService::SetIsEnabled(bool isEnabled) {
    // Repeating the current state must not start running sequences a second time.
    if (isEnabled == isEnabled_) {
        return;
    }
    // Set before the loop, so whatever asks IsEnabled while a sequence starts or is disposed sees
    // the new state.
    isEnabled_ = isEnabled;
    for (const std::unique_ptr<TutorialSequence>& sequence : sequences_) {
        if (isEnabled) {
            Start(*sequence);
        } else {
            sequence->Dispose();
        }
    }
    if (!isEnabled) {
        ReleaseInput();
    }
    // Catches a sequence that failed during its start, even before the first tick.
    ReleaseAfterStops();
    // Gives the started sequences their first frame at once; after switching off it returns at its
    // guard.
    Tick();
    LogState();
}

// An error while choosing the start point is contained here, so the loop in SetIsEnabled goes on
// to the next sequence.
void TutorialService::Start(TutorialSequence& sequence) {
    ITutorialCheckPoint* start = nullptr;
    try {
        start = ChooseStartPoint(sequence);
    } catch (...) {
        // The sequence cannot say where it starts; it stays idle for this scene.
        TutorialLog::SequenceError(
            sequence.Name(),
            platform::log::ExceptionMessage(std::current_exception()) + " It is not started.");
        return;
    }
    sequence.Activate(start);
}

// Makes two passes over the nodes. The first returns the first checkpoint whose marker is the
// latest one saved in its group: with "a" then "b" saved, the node marked "b" matches and the node
// marked "a" does not. The second falls back to the first begin node, and a graph with neither
// gives nullptr.
ITutorialCheckPoint* TutorialService::ChooseStartPoint(const TutorialSequence& sequence) const {
    const TutorialData& progress = userData_.ReadOnly();
    for (const std::unique_ptr<TutorialObject>& node : sequence.TutorialObjects()) {
        auto* checkPoint = dynamic_cast<TutorialCheckPoint*>(node.get());
        if (checkPoint == nullptr) {
            continue;
        }
        const std::optional<std::string> saved = progress.LoadCheckPoint(checkPoint->Group());
        if (saved.has_value() && *saved == checkPoint->CheckPointMarker()) {
            return checkPoint;
        }
    }
    for (const std::unique_ptr<TutorialObject>& node : sequence.TutorialObjects()) {
        if (auto* begin = dynamic_cast<TutorialBegin*>(node.get())) {
            return begin;
        }
    }
    return nullptr;
}

void TutorialService::Tick() {
    if (!isEnabled_) {
        return;
    }
    // A sequence's tick may reach the list through a node; its length is read again each time.
    for (std::size_t index = 0; index < sequences_.size(); ++index) {
        sequences_[index]->Tick();
    }
    ReleaseAfterStops();
}

void TutorialService::ReleaseInput() {
    ReleaseTutorialInput(gameContext_);
}

void TutorialService::ForgetSceneFinds() {
    ElixirFromRockFinder::ClearSharedResult();
}

void TutorialService::ReleaseAfterStops() {
    const auto stopped = static_cast<std::size_t>(std::count_if(
        sequences_.begin(), sequences_.end(),
        [](const std::unique_ptr<TutorialSequence>& sequence) { return sequence->IsStopped(); }));
    // Only a rise triggers a release: going from 1 stopped to 2 releases the input once, and
    // staying at 2 on later ticks leaves the locks of the running sequences alone.
    if (stopped > stoppedCount_) {
        ReleaseInput();
    }
    stoppedCount_ = stopped;
}

void TutorialService::Dispose() {
    while (!sequences_.empty()) {
        // The sequence leaves the list before it is disposed, so code reached from its Dispose no
        // longer finds it there.
        std::unique_ptr<TutorialSequence> sequence = std::move(sequences_.back());
        sequences_.pop_back();
        if (!handlers_.empty()) {
            auto [activated, deactivated] = std::move(handlers_.back());
            handlers_.pop_back();
            // Cut before the sequence is disposed, so a step that ends during teardown is neither
            // saved nor passed on.
            activated.Dispose();
            deactivated.Dispose();
        }
        sequence->Dispose();
    }
    // Sequences built later start from a fresh count; an old higher value would hide their first
    // stops.
    stoppedCount_ = 0;
    ReleaseInput();
    ForgetSceneFinds();
}

bool TutorialService::IsActive() const {
    return std::any_of(
        sequences_.begin(), sequences_.end(),
        [](const std::unique_ptr<TutorialSequence>& sequence) { return sequence->IsActive(); });
}

bool TutorialService::IsNonHintActive() const {
    return std::any_of(sequences_.begin(), sequences_.end(),
                       [](const std::unique_ptr<TutorialSequence>& sequence) {
                           return !sequence->IsHint() && sequence->IsActive();
                       });
}

std::int32_t TutorialService::GetTutorialGroupCurrentStepCount(const std::string& fullGroupName) const {
    const TutorialData& progress = userData_.ReadOnly();
    if (progress.IsTutorialDisabled) {
        return AllStepsDone;
    }
    const auto found = progress.TutorialProgress.find(fullGroupName);
    return found != progress.TutorialProgress.end() ? found->second : 0;
}

void TutorialService::SampleSequenceCount() {
    const auto count = static_cast<std::int64_t>(sequences_.size());
    // lastCount_ starts at -1, so the first sample is published even for an empty list, as false.
    // Going from 3 sequences to 2 publishes true again.
    if (count == lastCount_) {
        return;
    }
    lastCount_ = count;
    tutorialEnded_.OnNext(count > 0);
}

void TutorialService::LogState() const {
    const bool anyActive = IsActive();
    if (!anyActive) {
        TutorialLog::Log("There is no active tutorials");
        return;
    }
    std::string names;
    for (const std::unique_ptr<TutorialSequence>& sequence : sequences_) {
        if (!names.empty()) {
            names += ", ";
        }
        names += sequence->Name();
    }
    TutorialLog::Log("Active tutorials: " + names);
}

}  // namespace tobrins::tutorial
