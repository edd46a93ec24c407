#pragma once

#include <cstdint>
#include <string>

namespace tobrins::ads {

class ITapJoyPlacement;

// The Tapjoy SDK's callbacks, on the main thread: the connection, the placements' requests and
// content, and earned currency.
class ITapJoyListener {
public:
    virtual ~ITapJoyListener() = default;

    virtual void OnConnectSuccess() = 0;
    virtual void OnConnectWarning(int code, const std::string& message) = 0;
    virtual void OnConnectFailure(int code, const std::string& message) = 0;
    virtual void OnRequestSuccess(const ITapJoyPlacement& placement) = 0;
    virtual void OnRequestFailure(const ITapJoyPlacement& placement, const std::string& error) = 0;
    virtual void OnContentReady(const ITapJoyPlacement& placement) = 0;
    virtual void OnContentShow(const ITapJoyPlacement& placement) = 0;
    virtual void OnContentDismiss(const ITapJoyPlacement& placement) = 0;
    // The amount is as the callback gives it: nothing has confirmed it yet.
    virtual void OnEarnedCurrency(const std::string& currencyName, std::int32_t amount) = 0;
};

}  // namespace tobrins::ads
