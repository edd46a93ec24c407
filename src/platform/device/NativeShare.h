#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tobrins::platform::device {

// A text handed to another application: through the system's share sheet, to one application
// named by its package, or as an address that the system's handler opens (an "sms:" composer).
// A desktop has none of these: the request is logged and goes nowhere, as on a phone where the
// target application is missing. Nothing here ever reaches a shell.
class NativeShare {
public:
    struct Request {
        std::string text;
        // Empty: the system lets the player choose.
        std::string targetPackage;
    };
    using ShareSink = std::function<void(const Request& request)>;
    using AddressSink = std::function<void(const std::string& address)>;

    static void Share(const Request& request);
    // Opens a non-web address (such as "sms:?body=...") with the system's handler.
    static void OpenAddress(std::string_view address);

    // Test hooks: where requests and addresses go; empty ones restore the desktop's behaviour.
    static void SetShareSinkForTests(ShareSink sink);
    static void SetAddressSinkForTests(AddressSink sink);
};

}  // namespace tobrins::platform::device
