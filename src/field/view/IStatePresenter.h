#pragma once

#include "common/VisualState.h"

namespace tobrins::field::view {

// The part of an entity's view that shows its visual state.
class IStatePresenter {
public:
    virtual ~IStatePresenter() = default;
    virtual void ShowState(common::VisualState state) = 0;

protected:
    IStatePresenter() = default;
    IStatePresenter(const IStatePresenter&) = default;
    IStatePresenter& operator=(const IStatePresenter&) = default;
};

}  // namespace tobrins::field::view
