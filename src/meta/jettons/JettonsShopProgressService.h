#pragma once

#include <functional>
#include <string>

#include "common/Subscriber.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::meta::jettons {

class JettonsShopService;

// Sends the player's profile once when the jettons shop popup closes after something was bought,
// claimed or taken in it; not when nothing happened.
class JettonsShopProgressService : public common::Subscriber {
public:
    struct Dependencies {
        JettonsShopService* shop = nullptr;
        // Free or rewarded-ad jettons taken inside the shop.
        platform::reactive::Observable<platform::reactive::Unit> shopDailyJettons;
        // The view types of the popups that closed.
        platform::reactive::Observable<std::string> popupHides;
        // The view type of the jettons shop popup.
        std::string shopPopupViewType;
        // The server save point.
        std::function<void()> savePoint;
    };

    explicit JettonsShopProgressService(Dependencies dependencies);

    // Something changed since the shop last closed.
    bool IsServerSaveRequired() const { return saveRequired_; }

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    Dependencies deps_;
    bool saveRequired_ = false;
};

}  // namespace tobrins::meta::jettons
