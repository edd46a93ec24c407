#pragma once

namespace tobrins::field::view {

// A world view that marks the moment its entity is ready to be activated (a gate, the portal, a
// shaft) with a short effect.
class IFilledEntityEffectProvider {
public:
    virtual ~IFilledEntityEffectProvider() = default;
    // Plays the ready effect, when the view has one.
    virtual void ShowSmokeEffect() = 0;
};

}  // namespace tobrins::field::view
