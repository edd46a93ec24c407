#pragma once

#include <string_view>

namespace tobrins::platform::device {

// Asks whether another application is installed and opens this application's page in the system
// settings. Neither is supported on this platform: the answers are "not installed" and nothing
// opened, each with a warning.
class GetAppInfo {
public:
    GetAppInfo();

    void Initialize();
    // False whatever Check answers.
    bool CheckInstalledApp(std::string_view applicationId);
    bool Check(std::string_view applicationId);
    void OpenSetting();
};

}  // namespace tobrins::platform::device
