#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "promotions/BonusRewardMetaData.h"
#include "promotions/MegaPromotionOpenEvent.h"
#include "promotions/MegaPromotionOpenSource.h"
#include "promotions/PromotionsData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::promotions {

class MegaPromotionsController;
class MegaPromotionsInfoProvider;
class PromotionModeConfigs;

// Decides when a mega promotion's popup opens (at its start, from the HUD, on a level load once the
// pause since it was last closed has passed), announces each opening, remembers when each popup
// was last closed, and answers where its bonus strip stands. The popup itself is the UI's: it is
// opened through `Sources::OpenPopup`.
//
// A default-constructed service is inert: it opens nothing.
class MegaPromotionsViewService {
public:
    struct Sources {
        // The level manager's level loads.
        platform::reactive::Observable<platform::reactive::Unit> LevelLoaded;
        // The mega promotion of every mega popup about to hide, however it closes.
        platform::reactive::Observable<std::string> MegaPopupHiding;
        // Completes once no popup is open.
        std::function<platform::task::Task<>()> AwaitAllPopupsClose;
        // Requests the popup of the mega promotion and shows it, without waiting.
        std::function<void(const std::string& megaPromotionId)> OpenPopup;
    };

    MegaPromotionsViewService() = default;
    MegaPromotionsViewService(MegaPromotionsController& controller, const PromotionModeConfigs& configs,
                              userdata::IUserDataProxy<PromotionsData>& promotions,
                              const MegaPromotionsInfoProvider& info, Sources sources);
    MegaPromotionsViewService(const MegaPromotionsViewService&) = delete;
    MegaPromotionsViewService& operator=(const MegaPromotionsViewService&) = delete;
    virtual ~MegaPromotionsViewService();

    void Initialize();
    void Dispose();

    // Just before a popup is requested.
    platform::reactive::Observable<MegaPromotionOpenEvent> BeforeShow() const { return beforeShow_; }

    // Announces the opening, then opens the popup without waiting for it.
    virtual void ShowMegaPromotionPopup(const std::string& promotionId, MegaPromotionOpenSource source);

    // From the saved slots of the mega promotion; without them, no timer and the first page.
    BonusRewardMetaData GetBonusRewardMetaData(const std::string& megaPromotionId) const;
    std::int32_t GetStartViewBonusRewardElementIndex(const std::string& megaPromotionId) const;
    // The first Opening reward, or -1.
    std::int32_t GetFirstElementWithActiveTimer(const std::string& megaPromotionId) const;

    // On a level load: the first active mega promotion whose popup was closed longer ago than its
    // config's pause opens again once no popup is open. At most one per load.
    void TryShowPromotionByTime();

    // The saved bonus slots of the mega promotion; none before its first check.
    const MegaPromotionsRewardsData* SavedSlots(const std::string& megaPromotionId) const;

private:
    platform::task::Task<> ShowWhenPopupsClosed(std::string megaPromotionId);
    void OnPopupHiding(const std::string& megaPromotionId);

    MegaPromotionsController* controller_ = nullptr;
    const PromotionModeConfigs* configs_ = nullptr;
    userdata::IUserDataProxy<PromotionsData>* promotions_ = nullptr;
    const MegaPromotionsInfoProvider* info_ = nullptr;
    Sources sources_;
    platform::reactive::CompositeDisposable disposables_;
    platform::reactive::Subject<MegaPromotionOpenEvent> beforeShow_;
    // The re-shows waiting for the popups; destroying one withdraws it.
    std::vector<platform::task::Task<>> pending_;
};

}  // namespace tobrins::promotions
