#pragma once

#include <memory>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "tutorial/graph/TutorialChecker.h"
#include "tutorial/nodes/checkers/BarrelClickCheckerData.h"

namespace tobrins::field {
class Entity;
}

namespace tobrins::tutorial {

// Passes once for the taps on barrels (not mystery barrels) since the last check, heard while
// the step is current. The flag is not cleared at activation.
class BarrelClickChecker final : public TutorialChecker<BarrelClickCheckerData> {
public:
    // The field's taps: each tapped entity.
    BarrelClickChecker(std::shared_ptr<const BarrelClickCheckerData> data,
                       platform::reactive::Observable<std::shared_ptr<field::Entity>> entityClicks);
    ~BarrelClickChecker() override;

    bool Check() override;
    void Initialize() override;
    void Dispose() override;

private:
    void OnBarrelClick() { clickRegistered_ = true; }

    platform::reactive::Observable<std::shared_ptr<field::Entity>> entityClicks_;
    platform::reactive::CompositeDisposable disposables_;
    bool clickRegistered_ = false;
};

}  // namespace tobrins::tutorial
