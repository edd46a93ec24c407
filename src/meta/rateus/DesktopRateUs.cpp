/*
 * A yes to rating passes three gates in turn, connection, page address and opener, and Complete
 * fires only past the last, so an opened page counts as a review although nothing reports whether
 * the player rated.
 */
#include "meta/rateus/DesktopRateUs.h"

#include <utility>

#include "common/IInternetReachability.h"
#include "platform/log/Logger.h"
#include "platform/sdk/IWebPageOpener.h"

namespace tobrins::meta::rateus {

DesktopRateUs::DesktopRateUs(std::function<std::string()> storePage, platform::sdk::IWebPageOpener& webPages,
                             const common::IInternetReachability& connection)
    : storePage_(std::move(storePage)), webPages_(webPages), connection_(connection) {}

void DesktopRateUs::ShowRateUs() {
    if (!connection_.IsInternetReachable()) {
        platform::log::Logger::Log("RateUs> No connection: the store page is not opened");
        return;
    }
    // Calling an empty std::function would throw, so a missing one yields an empty page and takes
    // the same exit as a missing address.
    const std::string page = storePage_ ? storePage_() : std::string();
    if (page.empty()) {
        platform::log::Logger::Log(
            "RateUs> No rating flow is available: the application config names no store page");
        return;
    }
    if (!webPages_.OpenWebPage(page)) {
        platform::log::Logger::Warning("RateUs> The store page could not be opened");
        return;
    }
    complete_.OnNext(platform::reactive::Unit{});
}

}  // namespace tobrins::meta::rateus
