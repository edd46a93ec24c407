#pragma once

#include <map>
#include <memory>
#include <string>

#include "ads/ITapJoyNativeSdk.h"
#include "common/AbsentSdkNotice.h"

namespace tobrins::ads {

// The Tapjoy SDK where it does not exist: it never connects and never calls back, so the bridge
// over it stays unconnected, its content never ready and no reward ever arrives.
class DesktopTapJoySdk final : public ITapJoyNativeSdk {
public:
    void AddListener(ITapJoyListener&) override {}
    void RemoveListener(ITapJoyListener&) override {}
    void Connect(const std::string& sdkKey, const std::map<std::string, std::string>& flags) override;
    std::shared_ptr<ITapJoyPlacement> CreatePlacement(const std::string& name) override;
    void GetCurrencyBalance() override { notice_.Report("GetCurrencyBalance"); }
    void SetMaxLevel(int) override {}
    void SetUserSegment(TapJoyUserSegment) override {}

private:
    common::AbsentSdkNotice notice_{"TapJoy bridge"};
};

}  // namespace tobrins::ads
