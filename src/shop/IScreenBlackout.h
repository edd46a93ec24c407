#pragma once

namespace tobrins::shop {

// The screen's blackout as the purchases use it: one Register per holder, the waiting image on top.
// The scene root adapts the interface's blackout service to it.
class IScreenBlackout {
public:
    virtual ~IScreenBlackout() = default;

    virtual void Register() = 0;
    virtual void Unregister() = 0;
    virtual void ShowWaitingImage() = 0;
    virtual void HideWaitingImage() = 0;
};

}  // namespace tobrins::shop
