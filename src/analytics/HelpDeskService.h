#pragma once

#include <functional>
#include <string>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::config {
class FirebaseRemoteConfigContainer;
}
namespace tobrins::userdata {
class IGdprDataProvider;
}

namespace tobrins::analytics {

class IHelpDesk;

// The game's gate to the external support desk. Remote configuration switches the desk on; until
// it has been initialised once, every entry point of the game falls back to the game's own
// feedback form. Once on, it stays on for the run, whatever later configurations say.
class HelpDeskService {
public:
    static constexpr const char* FeedbackInitialMessage = "General feedback";

    // The player's server id as decimal text ("0" when there is none), read at each screen opened,
    // so a sign-in made later applies to the next one.
    HelpDeskService(IHelpDesk& helpDesk, config::FirebaseRemoteConfigContainer& remoteConfig,
                    userdata::IGdprDataProvider& gdprDataProvider, std::function<std::string()> userId);
    HelpDeskService(const HelpDeskService&) = delete;
    HelpDeskService& operator=(const HelpDeskService&) = delete;
    ~HelpDeskService();

    // Fires once, when the desk becomes enabled.
    platform::reactive::Observable<platform::reactive::Unit> EnabledStream() const {
        return enabled_.AsObservable();
    }
    bool IsEnabled() const { return isEnabled_; }
    // For the callers' tests: the state without the desk's initialisation.
    void SetIsEnabled(bool value) { isEnabled_ = value; }
    // Full privacy until the player has accepted the consent popup.
    bool IsFullPrivacyEnabled() const;
    std::string UserId() const;

    // Reads the device id, then tries the desk now and at every remote-configuration update.
    void Initialize();
    void Dispose();

    // Each opens the desk's screen; nothing while the desk is not enabled.
    void ShowFAQ();
    void ShowTechIssuesFAQ();
    void ShowFeedbackConversation();

private:
    void TryToInitialize();

    IHelpDesk& helpDesk_;
    config::FirebaseRemoteConfigContainer& remoteConfig_;
    userdata::IGdprDataProvider& gdprDataProvider_;
    std::function<std::string()> userId_;
    std::string deviceId_;
    bool isEnabled_ = false;
    platform::reactive::Subject<platform::reactive::Unit> enabled_;
    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace tobrins::analytics
