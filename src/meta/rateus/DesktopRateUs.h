#pragma once

#include <functional>
#include <string>

#include "meta/rateus/IRateUs.h"
#include "platform/reactive/Subject.h"

namespace tobrins::common {
class IInternetReachability;
}
namespace tobrins::platform::sdk {
class IWebPageOpener;
}

namespace tobrins::meta::rateus {

// The desktop has no review flow inside the game: a yes opens the game's store page, when the
// application config names one, through the web page opener (which takes an https address only,
// handed to the system's opener as one argument). No connection, no store page, or a page that
// could not be opened: nothing ran, so Complete does not fire and the player may be asked again.
class DesktopRateUs final : public IRateUs {
public:
    // `storePage` is read at each yes: the content's application config may arrive later in the run.
    DesktopRateUs(std::function<std::string()> storePage, platform::sdk::IWebPageOpener& webPages,
                  const common::IInternetReachability& connection);

    // Nothing to get in advance.
    void Initialize() override {}
    void ShowRateUs() override;
    platform::reactive::Observable<platform::reactive::Unit> Complete() const override {
        return complete_.AsObservable();
    }

private:
    std::function<std::string()> storePage_;
    platform::sdk::IWebPageOpener& webPages_;
    const common::IInternetReachability& connection_;
    platform::reactive::Subject<platform::reactive::Unit> complete_;
};

}  // namespace tobrins::meta::rateus
