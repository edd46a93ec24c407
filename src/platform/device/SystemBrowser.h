#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tobrins::platform::device {

// Opens a web address in the system's browser. Only http and https addresses are opened; they go
// to the desktop's opener as one argument, never through a shell.
class SystemBrowser {
public:
    using Opener = std::function<void(const std::string& url)>;

    // False when the address was refused or the opener could not be started.
    static bool OpenUrl(std::string_view url);

    // Test hook: where addresses go instead of the desktop's opener; an empty one restores it.
    static void SetOpenerForTests(Opener opener);

    static bool IsWebAddress(std::string_view url);
};

}  // namespace tobrins::platform::device
