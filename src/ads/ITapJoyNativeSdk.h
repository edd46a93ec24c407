#pragma once

#include <map>
#include <memory>
#include <string>

#include "ads/TapJoyUserSegment.h"

namespace tobrins::ads {

class ITapJoyListener;
class ITapJoyPlacement;

// The Tapjoy SDK itself, as far as TapJoySdkBridge calls it. Its answers come to the listeners.
class ITapJoyNativeSdk {
public:
    virtual ~ITapJoyNativeSdk() = default;

    // A listener is called once for each time it was added and not yet removed.
    virtual void AddListener(ITapJoyListener& listener) = 0;
    virtual void RemoveListener(ITapJoyListener& listener) = 0;
    virtual void Connect(const std::string& sdkKey, const std::map<std::string, std::string>& flags) = 0;
    // The SDK keeps what it needs of the placement for its callbacks; the caller may drop it.
    virtual std::shared_ptr<ITapJoyPlacement> CreatePlacement(const std::string& name) = 0;
    // The answer is not read: earned currency comes through OnEarnedCurrency.
    virtual void GetCurrencyBalance() = 0;
    virtual void SetMaxLevel(int level) = 0;
    virtual void SetUserSegment(TapJoyUserSegment segment) = 0;
};

}  // namespace tobrins::ads
