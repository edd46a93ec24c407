#pragma once

namespace tobrins::field::view {

// The wizard's boost area on its world view, shown while the player holds the wizard.
class IBoosterAreaView {
public:
    virtual ~IBoosterAreaView() = default;

    virtual void SetBoosterAreaActive(bool active) = 0;

protected:
    IBoosterAreaView() = default;
    IBoosterAreaView(const IBoosterAreaView&) = default;
    IBoosterAreaView& operator=(const IBoosterAreaView&) = default;
};

}  // namespace tobrins::field::view
