#pragma once

#include <string>

namespace tobrins::analytics {

// The attribution SDK as the SDK provider starts it.
class IAppsFlyerSdk {
public:
    virtual ~IAppsFlyerSdk() = default;

    virtual void Initialize() = 0;
    // With the install's customer user id and the SDK's debug mode.
    virtual void Initialize(const std::string& id, bool isDebug) = 0;
};

}  // namespace tobrins::analytics
