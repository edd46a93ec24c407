#pragma once

#include "platform/sdk/IWebView.h"

namespace tobrins::platform::sdk {

// The desktop has no in-app web view: it reports itself not available, logs each page it is asked
// to show and never sends a message.
class DesktopWebView final : public IWebView {
public:
    bool IsAvailable() const override { return false; }
    std::string AssetAddress(std::string_view file) const override;
    void SetFrame(const WebViewFrame& frame) override { frame_ = frame; }
    void SetMessageHandler(MessageHandler) override {}
    void SetPageFinishedHandler(PageFinishedHandler) override {}
    void SetNavigationFilter(NavigationFilter) override {}
    void Load(const std::string& url) override;
    void Show(bool fade, WebViewEdge edge, float durationSeconds) override;

    const WebViewFrame& Frame() const { return frame_; }

private:
    WebViewFrame frame_;
};

class DesktopWebViewFactory final : public IWebViewFactory {
public:
    std::unique_ptr<IWebView> Create() override { return std::make_unique<DesktopWebView>(); }
};

}  // namespace tobrins::platform::sdk
