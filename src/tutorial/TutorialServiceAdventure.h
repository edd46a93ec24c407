#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/reactive/CompositeDisposable.h"
#include "tutorial/TutorialService.h"

namespace tobrins::tutorial {

struct TutorialAdventureNodeServices;

// The adventure mode's tutorial: the one sequence "Tutorial Adventure", built with the adventure's
// node factory, switched on at Initialize and ticked every frame by itself until Dispose; no gate.
// Its checkpoints are written into the mode's progress and reach the disk with the next save.
class TutorialServiceAdventure : public TutorialService {
public:
    TutorialServiceAdventure(const ITutorialLoader& loader, userdata::IUserDataProxy<TutorialData>& userData,
                             std::function<bool()> isInApproveMode,
                             const TutorialAdventureNodeServices& adventureContext);
    ~TutorialServiceAdventure() override;

    // Builds the sequence, then ticks every frame and switches on (which starts it at once);
    // nothing in the store-review mode or with the tutorial disabled.
    void Initialize();
    // Stops the ticks first, then disposes the sequences.
    void Dispose();

protected:
    std::unique_ptr<ITutorialSequenceFactory> MakeFactory() override;
    bool Keeps(const std::string& sequenceName) const override;
    // The game scene's switches and the adventure's taps.
    void ReleaseInput() override;
    // The adventure's visit ends within the game scene, whose finds stay.
    void ForgetSceneFinds() override {}

private:
    const TutorialAdventureNodeServices& adventureContext_;
    platform::reactive::CompositeDisposable disposable_;
};

}  // namespace tobrins::tutorial
