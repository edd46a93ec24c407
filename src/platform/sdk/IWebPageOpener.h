#pragma once

#include <string>

namespace tobrins::platform::sdk {

// Opens a web page (a privacy policy, a store's subscription page) outside the game.
class IWebPageOpener {
public:
    virtual ~IWebPageOpener() = default;

    // False when the address was refused or nothing could open it.
    virtual bool OpenWebPage(const std::string& url) = 0;
};

}  // namespace tobrins::platform::sdk
