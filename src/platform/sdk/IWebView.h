#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tobrins::platform::sdk {

// A rectangle of the screen in pixels, origin at the top left.
struct WebViewFrame {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    friend bool operator==(const WebViewFrame&, const WebViewFrame&) = default;
};

// A message a page sends the game: an address of the web view's message scheme,
// "<scheme>://<path>?<key>=<value>&...".
struct WebViewMessage {
    std::string Path;
    std::map<std::string, std::string> Args;

    // The message of an address of the scheme; none for any other address.
    static std::optional<WebViewMessage> Parse(std::string_view scheme, std::string_view url);
};

// Edge from which a web view slides in.
enum class WebViewEdge { None, Top, Left, Bottom, Right };

// An in-app web view laid over the game. Every call is made on the main thread; the handlers are
// called there too.
class IWebView {
public:
    // The scheme of the addresses a page sends its messages with.
    static constexpr std::string_view MessageScheme = "tobrins";

    using MessageHandler = std::function<void(IWebView& view, const WebViewMessage& message)>;
    using PageFinishedHandler = std::function<void(IWebView& view, int statusCode, const std::string& url)>;
    // Asked before the view loads any address; false refuses it.
    using NavigationFilter = std::function<bool(const std::string& url)>;

    virtual ~IWebView() = default;

    // False where the platform has no web view: nothing is ever shown and no message comes.
    virtual bool IsAvailable() const = 0;
    // The address of a file among the application's own asset files.
    virtual std::string AssetAddress(std::string_view file) const = 0;
    virtual void SetFrame(const WebViewFrame& frame) = 0;
    // Empty handlers unregister.
    virtual void SetMessageHandler(MessageHandler handler) = 0;
    virtual void SetPageFinishedHandler(PageFinishedHandler handler) = 0;
    virtual void SetNavigationFilter(NavigationFilter filter) = 0;
    virtual void Load(const std::string& url) = 0;
    virtual void Show(bool fade, WebViewEdge edge, float durationSeconds) = 0;
};

// Makes the web views of this platform.
class IWebViewFactory {
public:
    virtual ~IWebViewFactory() = default;
    virtual std::unique_ptr<IWebView> Create() = 0;
};

}  // namespace tobrins::platform::sdk
