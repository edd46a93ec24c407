#pragma once

#include <string>

namespace tobrins::analytics {

// The third-party SDKs the SDK provider starts.
enum class SDK { AppsFlyer = 0, Facebook = 1, TapJoy = 2, BitLabs = 3 };

// The start data of one SDK.
struct SDKInitializeInfo {
    std::string Id;
    bool IsDebug = false;

    bool operator==(const SDKInitializeInfo&) const = default;
};

}  // namespace tobrins::analytics
