#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field/ITutorialState.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "tutorial/runtime/ITutorialGate.h"
#include "tutorial/runtime/ITutorialSequenceFactory.h"
#include "tutorial/runtime/TutorialCheckPoint.h"
#include "tutorial/runtime/TutorialSequence.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::tutorial {

class ITutorialCheckPoint;
class ITutorialLoader;
class TutorialData;
struct TutorialEvent;
struct TutorialNodeServices;

// The tutorial sequences of the game scene (main game and live events). Initialize builds them
// from the loaded assets, highest priority first and equal priorities in load order; the gate's
// switch starts every one at its saved checkpoint or its begin node, or disposes them; Tick runs
// them in that order. A reported step's progress is saved before anyone hears of the step.
//
// One sequence's fault never stops the others: a sequence whose graph cannot be built is logged
// with its name and left out, and one whose node fails while it is started, ticked or disposed is
// logged, disposed and not run again in this scene (TutorialSequence::IsStopped).
//
// A limit an activity puts on the input lasts across the steps of a running sequence; whenever
// the service disposes its sequences, or one of them stops on an error, the input is given back.
class TutorialService : public field::ITutorialState, public ITutorialGate {
public:
    using StepChange = TutorialSequence::StepChange;

    // What a disabled tutorial answers for any sequence's progress: every step done.
    static constexpr std::int32_t AllStepsDone = 2147483647;

    // The loader, the progress record, the question and the services outlive the service.
    TutorialService(const ITutorialLoader& loader, userdata::IUserDataProxy<TutorialData>& userData,
                    std::function<bool()> isInApproveMode, const TutorialNodeServices& gameContext);
    ~TutorialService() override;
    TutorialService(const TutorialService&) = delete;
    TutorialService& operator=(const TutorialService&) = delete;

    // Builds the sequences, idle; none in the store-review mode or with the tutorial disabled.
    void Initialize();
    // While enabled, one frame of every sequence in list order.
    void Tick();
    // Disposes and drops every sequence, the last first, then releases the input.
    void Dispose();

    bool IsEnabled() const override { return isEnabled_; }
    void SetIsEnabled(bool isEnabled) override;

    const TutorialSequenceList& Sequences() const { return sequences_; }
    bool IsActive() const override;
    bool IsNonHintActive() const override;
    // The saved progress of the sequence of that name; 0 without any, AllStepsDone when the tutorial
    // is disabled.
    std::int32_t GetTutorialGroupCurrentStepCount(const std::string& fullGroupName) const;

    platform::reactive::Observable<StepChange> StepActivated() const { return stepActivated_; }
    platform::reactive::Observable<StepChange> StepDeactivated() const { return stepDeactivated_; }
    // Whether the scene holds any sequence: once a frame, at the first sample and at every change.
    platform::reactive::Observable<bool> TutorialEndedStream() const { return tutorialEnded_; }
    platform::reactive::Observable<std::shared_ptr<const TutorialCheckPointData>> CheckPointActivation()
        const {
        return checkPointActivation_;
    }
    platform::reactive::Observable<struct TutorialEvent> TutorialEvent() const { return tutorialEvent_; }

protected:
    // The scene's node factory, made with the service's three bound values.
    virtual std::unique_ptr<ITutorialSequenceFactory> MakeFactory();
    // Whether this scene runs the loaded sequence of that name.
    virtual bool Keeps(const std::string& sequenceName) const;
    // False when Initialize returned at its guards (store-review mode, tutorial disabled).
    bool CreateSequences();

    // Lifts whatever input lock a disposed step may have left: the gate switched off, the scene
    // ends or a sequence stopped on an error.
    virtual void ReleaseInput();
    // What the scene's nodes share beyond their sequences is forgotten with the scene's end.
    virtual void ForgetSceneFinds();

    TutorialCheckPoint::Activations& CheckPointSubject() { return checkPointActivation_; }
    platform::reactive::Subject<struct TutorialEvent>& TutorialEventSubject() { return tutorialEvent_; }

private:
    ITutorialCheckPoint* ChooseStartPoint(const TutorialSequence& sequence) const;
    void Start(TutorialSequence& sequence);
    void SampleSequenceCount();
    void LogState() const;
    // Releases the input when a sequence has stopped on an error since the last look.
    void ReleaseAfterStops();

    const ITutorialLoader& loader_;
    userdata::IUserDataProxy<TutorialData>& userData_;
    std::function<bool()> isInApproveMode_;
    const TutorialNodeServices& gameContext_;
    TutorialCheckPoint::Activations checkPointActivation_;
    platform::reactive::Subject<struct TutorialEvent> tutorialEvent_;
    TutorialSequenceList sequences_;
    // The service's handlers on each sequence's step events, in list order.
    std::vector<std::pair<platform::reactive::Disposable, platform::reactive::Disposable>> handlers_;
    platform::reactive::Subject<StepChange> stepActivated_;
    platform::reactive::Subject<StepChange> stepDeactivated_;
    platform::reactive::Subject<bool> tutorialEnded_;
    platform::reactive::CompositeDisposable frame_;
    bool isEnabled_ = false;
    std::int64_t lastCount_ = -1;
    std::size_t stoppedCount_ = 0;
};

}  // namespace tobrins::tutorial
