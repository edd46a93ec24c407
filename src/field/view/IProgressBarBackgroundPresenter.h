#pragma once

namespace tobrins::field::view {

// A progress bar whose background changes while its entity is mined or a dragged dynamite hovers
// over it.
class IProgressBarBackgroundPresenter {
public:
    virtual ~IProgressBarBackgroundPresenter() = default;
    virtual void SetIsInMineState(bool isInMineState) = 0;
    virtual void SetIsDynamiteOver(bool isDynamiteOver) = 0;
};

}  // namespace tobrins::field::view
