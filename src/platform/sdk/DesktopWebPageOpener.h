#pragma once

#include <string>

#include "platform/sdk/IWebPageOpener.h"

namespace tobrins::platform::sdk {

// The desktop's web page opener: only an https address is opened, handed to the system browser
// as one argument; anything else (an empty setting, a plain http or a local address) is logged and
// refused.
class DesktopWebPageOpener final : public IWebPageOpener {
public:
    bool OpenWebPage(const std::string& url) override;

    static bool IsSecureWebAddress(const std::string& url);
};

}  // namespace tobrins::platform::sdk
