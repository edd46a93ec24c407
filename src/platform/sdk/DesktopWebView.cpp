#include "platform/sdk/DesktopWebView.h"

#include <string>

#include "platform/log/Logger.h"

namespace tobrins::platform::sdk {

namespace {

// The address as a log line may show it: control characters masked, long ones cut.
std::string DesktopWebViewShown(const std::string& url) {
    std::string shown = url.substr(0, 160);
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') {
            c = '?';
        }
    }
    return shown;
}

}  // namespace

std::string DesktopWebView::AssetAddress(std::string_view file) const {
    return "app-asset:///" + std::string(file);
}

void DesktopWebView::Load(const std::string& url) {
    log::Logger::Log("WebView> not available on this platform: {} is not shown", DesktopWebViewShown(url));
}

void DesktopWebView::Show(bool, WebViewEdge, float) {}

}  // namespace tobrins::platform::sdk
