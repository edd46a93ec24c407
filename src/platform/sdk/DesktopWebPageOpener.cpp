#include "platform/sdk/DesktopWebPageOpener.h"

#include <string_view>

#include "platform/device/SystemBrowser.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::sdk {

bool DesktopWebPageOpener::IsSecureWebAddress(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size() || std::string_view(url).substr(0, scheme.size()) != scheme) {
        return false;
    }
    // One argument for the opener: no blank or control character may split or end it.
    for (const char c : url) {
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f') {
            return false;
        }
    }
    return true;
}

bool DesktopWebPageOpener::OpenWebPage(const std::string& url) {
    if (!IsSecureWebAddress(url)) {
        // Shown with its control characters masked, so a bad setting cannot forge log lines.
        std::string shown = url.substr(0, 120);
        for (char& c : shown) {
            if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') {
                c = '?';
            }
        }
        log::Logger::Warning("WebPage> Not an https address, not opened: \"{}\"", shown);
        return false;
    }
    return device::SystemBrowser::OpenUrl(url);
}

}  // namespace tobrins::platform::sdk
