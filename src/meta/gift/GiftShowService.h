#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "meta/gift/OpeningSourceType.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "userdata/GiftUserData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::meta::gift {

// What the gift show service reads of the interface and the ads; the roots hand it in.
struct GiftShowServiceSources {
    std::function<bool()> isMainMode;
    // No popup is open, only the HUD's windows that cannot be closed are, and the scheduler has no
    // queued work.
    std::function<bool()> isQuiet;
    // Resumes on the next frame.
    std::function<platform::task::Task<>()> nextFrame;
    // Opens the gift popup, not awaited.
    std::function<void(const std::string& giftId, OpeningSourceType source)> openPopup;
    // The seconds a gift must have run before a declined ad offers it.
    std::function<std::int64_t()> autoTriggerDelaySec;
    // A rewarded-ad offer closed without an ad being watched.
    platform::reactive::Observable<platform::reactive::Unit> adSkipped;
};

// When the gift popup opens by itself: at the game's entry, and after a declined ad once the gift
// has run long enough; in the main game only, one pending show at a time.
class GiftShowService {
public:
    GiftShowService(GiftShowServiceSources sources, userdata::IUserDataProxy<userdata::GiftUserData>& gifts);
    GiftShowService(const GiftShowService&) = delete;
    GiftShowService& operator=(const GiftShowService&) = delete;
    ~GiftShowService();

    // Offers the entry popup once and listens to the declined ads.
    void Initialize();
    void Dispose();

    // Waits for a quiet moment, then opens the popup; a request while one waits is dropped.
    platform::task::Task<> ShowGiftPopup(std::string giftId, OpeningSourceType source);
    bool IsShowPending() const { return pending_; }

private:
    // The first stored gift, in the record's order, that runs or waits to be taken.
    std::optional<std::string> FirstShownGift() const;
    void OnAdSkipped();

    GiftShowServiceSources sources_;
    userdata::IUserDataProxy<userdata::GiftUserData>& gifts_;
    platform::reactive::CompositeDisposable disposable_;
    bool pending_ = false;
    // Cleared when the service goes: a show still waiting for its moment then ends unopened.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tobrins::meta::gift
