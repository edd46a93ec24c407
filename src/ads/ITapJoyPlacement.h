#pragma once

#include <string>

namespace tobrins::ads {

// One offerwall placement of the Tapjoy SDK: asked for its content, then shown once that is ready.
// What the SDK says about it arrives through ITapJoyListener.
class ITapJoyPlacement {
public:
    virtual ~ITapJoyPlacement() = default;

    virtual const std::string& Name() const = 0;
    virtual bool IsContentReady() const = 0;
    virtual void RequestContent() = 0;
    virtual void ShowContent() = 0;
};

}  // namespace tobrins::ads
