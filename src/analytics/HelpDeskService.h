#pragma once

#include <functional>
#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::userdata {
class IGdprDataProvider;
}

namespace tobrins::analytics {

class IHelpDesk;

// Whether support goes through the help desk, and the help desk's sections for the player. The
// help desk is not available on this platform, so it never reports itself enabled; the sections
// still pass to the bridge, which says that it is not there.
class HelpDeskService {
public:
    // The player's id, read when a section opens.
    HelpDeskService(IHelpDesk& helpDesk, userdata::IGdprDataProvider& gdprDataProvider,
                    std::function<std::string()> userId);
    HelpDeskService(const HelpDeskService&) = delete;
    HelpDeskService& operator=(const HelpDeskService&) = delete;

    // Fires when the help desk becomes available.
    platform::reactive::Observable<platform::reactive::Unit> EnabledStream() const {
        return enabled_.AsObservable();
    }
    bool IsEnabled() const { return isEnabled_; }
    // Full privacy until the player has accepted the consent popup.
    bool IsFullPrivacyEnabled() const;

    // The section about technical issues.
    void ShowTechIssuesFAQ();

private:
    IHelpDesk& helpDesk_;
    userdata::IGdprDataProvider& gdprDataProvider_;
    std::function<std::string()> userId_;
    bool isEnabled_ = false;
    platform::reactive::Subject<platform::reactive::Unit> enabled_;
};

}  // namespace tobrins::analytics
