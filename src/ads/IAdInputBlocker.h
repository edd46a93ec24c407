#pragma once

namespace tobrins::ads {

// The counted full-screen input blocker, as the rewarded unit holds it while it waits for a late
// reward. Each Register is matched by one Unregister.
class IAdInputBlocker {
public:
    virtual ~IAdInputBlocker() = default;

    virtual void Register() = 0;
    virtual void Unregister() = 0;

protected:
    IAdInputBlocker() = default;
    IAdInputBlocker(const IAdInputBlocker&) = default;
    IAdInputBlocker& operator=(const IAdInputBlocker&) = default;
};

}  // namespace tobrins::ads
