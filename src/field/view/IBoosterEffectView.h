#pragma once

namespace tobrins::field::view {

// The boost effect on a tobrin's world view, shown while the wizard boosts it.
class IBoosterEffectView {
public:
    virtual ~IBoosterEffectView() = default;

    virtual void SetBoosterEffectActive(bool active) = 0;

protected:
    IBoosterEffectView() = default;
    IBoosterEffectView(const IBoosterEffectView&) = default;
    IBoosterEffectView& operator=(const IBoosterEffectView&) = default;
};

}  // namespace tobrins::field::view
