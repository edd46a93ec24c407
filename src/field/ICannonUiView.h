#pragma once

#include <cstdint>
#include <string>

#include "common/VisualState.h"

namespace tobrins::field {

// The cannon's overlay as the countdown to the next free tobrin drives it. The game's overlay view
// of the cannon implements it.
class ICannonUiView {
public:
    virtual ~ICannonUiView() = default;

    virtual void ShowState(common::VisualState state) = 0;
    // The parameter of the remaining-time text of state Active.
    virtual void SetRemainingTime(const std::string& text) = 0;
    // The progress bar of state Active, 0 to 1.
    virtual void SetProgress(float progress) = 0;
    virtual void SetLevel(std::int32_t level) = 0;
    // The view's scene object is gone.
    virtual bool IsDestroyed() const = 0;

protected:
    ICannonUiView() = default;
    ICannonUiView(const ICannonUiView&) = default;
    ICannonUiView& operator=(const ICannonUiView&) = default;
};

}  // namespace tobrins::field
