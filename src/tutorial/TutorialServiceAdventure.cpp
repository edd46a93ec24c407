/*
 * Runs the adventure's sequence on the base service's machinery, with its own frame subscription
 * in place of an outside caller of Tick. Initialize builds, subscribes and switches on; Dispose
 * undoes this from the subscription inwards.
 */
#include "tutorial/TutorialServiceAdventure.h"

#include <utility>

#include "tutorial/factory/TutorialNodeServices.h"
#include "tutorial/factory/TutorialSequenceFactoryAdventure.h"
#include "tutorial/graph/TutorialSequenceData.h"
#include "tutorial/runtime/EveryUpdate.h"
#include "tutorial/view/TutorialInputRelease.h"

namespace tobrins::tutorial {

TutorialServiceAdventure::TutorialServiceAdventure(const ITutorialLoader& loader,
                                                   userdata::IUserDataProxy<TutorialData>& userData,
                                                   std::function<bool()> isInApproveMode,
                                                   const TutorialAdventureNodeServices& adventureContext)
    : TutorialService(loader, userData, std::move(isInApproveMode), adventureContext),
      adventureContext_(adventureContext) {}

// The frame handler calls Tick on this object, so it is cut before the base part is destroyed.
TutorialServiceAdventure::~TutorialServiceAdventure() {
    disposable_.Dispose();
}

void TutorialServiceAdventure::Initialize() {
    // Stopping here leaves the service switched off and without a frame subscription.
    if (!CreateSequences()) {
        return;
    }
    disposable_.Add(EveryUpdate().Subscribe([this] { Tick(); }));
    SetIsEnabled(true);
}

void TutorialServiceAdventure::Dispose() {
    disposable_.Clear();
    // The base calls ReleaseInput and ForgetSceneFinds virtually, so the overrides of this class
    // take part in the teardown.
    TutorialService::Dispose();
}

std::unique_ptr<ITutorialSequenceFactory> TutorialServiceAdventure::MakeFactory() {
    return std::make_unique<TutorialSequenceFactoryAdventure>(adventureContext_, CheckPointSubject(),
                                                              Sequences(), TutorialEventSubject());
}

void TutorialServiceAdventure::ReleaseInput() {
    // Passes the adventure's own context, since the base holds the same object only as
    // TutorialNodeServices.
    ReleaseTutorialInput(adventureContext_);
}

bool TutorialServiceAdventure::Keeps(const std::string& sequenceName) const {
    return sequenceName == TutorialSequenceData::AdventureSequenceName;
}

}  // namespace tobrins::tutorial
