#pragma once

namespace tobrins::analytics {

// The social SDK (app events and app links) as the SDK provider starts it.
class IFacebookSdk {
public:
    virtual ~IFacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
};

}  // namespace tobrins::analytics
