/*
 * Latches barrel taps from the field's tap stream between Initialize and Dispose, and hands them
 * out through Check, which consumes the flag.
 */
#include "tutorial/nodes/checkers/BarrelClickChecker.h"

#include <utility>

#include "field/Barrel.h"

namespace tobrins::tutorial {

BarrelClickChecker::BarrelClickChecker(
    std::shared_ptr<const BarrelClickCheckerData> data,
    platform::reactive::Observable<std::shared_ptr<field::Entity>> entityClicks)
    : TutorialChecker(std::move(data)), entityClicks_(std::move(entityClicks)) {}

BarrelClickChecker::~BarrelClickChecker() {
    disposables_.Dispose();
}

bool BarrelClickChecker::Check() {
    const bool registered = clickRegistered_;
    // Reading clears the flag, so three taps between two checks give one pass, and the next check
    // fails unless another tap came.
    clickRegistered_ = false;
    return registered;
}

void BarrelClickChecker::Initialize() {
    disposables_.Add(entityClicks_.Subscribe([this](const std::shared_ptr<field::Entity>& entity) {
        if (dynamic_cast<const field::Barrel*>(entity.get()) != nullptr) {
            OnBarrelClick();
        }
    }));
}

void BarrelClickChecker::Dispose() {
    disposables_.Clear();
}

}  // namespace tobrins::tutorial
