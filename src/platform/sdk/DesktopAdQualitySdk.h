#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/IAdQualitySdk.h"

namespace tobrins::platform::sdk {

// The ad-quality SDK of the desktop build, where there is nothing to monitor: every start fails
// with NotAvailable on a later turn of the main loop.
class DesktopAdQualitySdk final : public IAdQualitySdk {
public:
    DesktopAdQualitySdk();
    ~DesktopAdQualitySdk() override;
    DesktopAdQualitySdk(const DesktopAdQualitySdk&) = delete;
    DesktopAdQualitySdk& operator=(const DesktopAdQualitySdk&) = delete;

    void Initialize(const std::string& appKey, AdQualityConfiguration configuration) override;

private:
    std::shared_ptr<bool> alive_;
};

}  // namespace tobrins::platform::sdk
