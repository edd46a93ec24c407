#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/ShaftType.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "promotions/PromotionTriggerPair.h"
#include "promotions/PromotionsData.h"
#include "userdata/FirstEnterData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/NoAdsData.h"
#include "userdata/PersistentData.h"
#include "userdata/VIPSubscriptionData.h"

namespace tobrins::field {
class Shaft;
}

namespace tobrins::promotions {

class IShaftAutomateInabilitySource;
class MegaPromotionTimeWithLevelTrigger;
class PromotionByRegistrationAndLevelsTrigger;
class PromotionShaftAutomateInabilityTrigger;

// Turns the game's moments into the promotions' trigger pairs: level shows, zone unlocks, the
// first work on a level, shaft activations and automations, a look at a shaft that cannot be
// automated yet, ended gift timers and, once a second, the time, registration and no-ads states.
// The standard pairs, the registration pairs and the mega pairs go out on three streams that are
// not replayed: a listener that subscribes later misses earlier pairs.
//
// The counts of activations and automations and the levels worked on are kept in the promotion
// record, so they last across scenes.
class PromotionsStartEventHandler {
public:
    struct Records {
        userdata::IUserDataProxy<PromotionsData>& Promotions;
        // The player's level.
        const userdata::IUserDataProxy<userdata::PersistentData>& Persistent;
        // The registration date.
        const userdata::IUserDataProxy<userdata::FirstEnterData>& FirstEnter;
        // The permanent no-ads flag.
        const userdata::IUserDataProxy<userdata::NoAdsData>& NoAds;
        const userdata::IUserDataProxy<userdata::VIPSubscriptionData>& VipSubscription;
    };

    struct Streams {
        // The level manager's first entry into the mode; only 0, sent once on the very first entry,
        // counts.
        platform::reactive::Observable<std::int32_t> FirstEnter;
        // The level index shown after the portal's cut-scene.
        platform::reactive::Observable<std::int32_t> NewLevelShowed;
        // The number of each zone unlocked.
        platform::reactive::Observable<std::int32_t> ZoneUnlocked;
        // A tobrin starts work.
        platform::reactive::Observable<platform::reactive::Unit> WorkerAssigned;
        // The shaft kind of each shaft automation popup about to hide.
        platform::reactive::Observable<common::ShaftType> ShaftAutomatePopupHiding;
        // The permanent no-ads flag: its value at subscription, then each change.
        platform::reactive::Observable<bool> AdsDisabledPermanent;
        // The id of each gift whose timer ran out.
        platform::reactive::Observable<std::string> GiftTimerEnded;
        platform::reactive::Observable<platform::reactive::Unit> SecondPassed;
    };

    // A missing function answers as if the level were not loaded, only unclosable windows were
    // open, no tutorial ran and the game were in its main mode; a missing ShaftTypeOf reads every
    // shaft as the first.
    struct Sources {
        std::function<bool()> IsLevelLoaded;
        std::function<bool()> IsOnlyNotClosableWindowsOpened;
        std::function<bool()> IsTutorialActive;
        // False in a live event's mode.
        std::function<bool()> IsMainMode;
        std::function<common::ShaftType(const field::Shaft&)> ShaftTypeOf;
    };

    PromotionsStartEventHandler(Records records, const IShaftAutomateInabilitySource& shaftInability,
                                Streams streams, Sources sources);
    virtual ~PromotionsStartEventHandler();
    PromotionsStartEventHandler(const PromotionsStartEventHandler&) = delete;
    PromotionsStartEventHandler& operator=(const PromotionsStartEventHandler&) = delete;

    platform::reactive::Observable<PromotionTriggerPair> PromotionTriggersStream() const { return triggers_; }
    platform::reactive::Observable<RegistrationTriggerPair> RegistrationAndLevelTriggerStream() const {
        return registrationTriggers_;
    }
    platform::reactive::Observable<MegaPromotionTriggerPair> MegaPromotionTriggersStream() const {
        return megaTriggers_;
    }

    // After a shaft's activation was announced, before its chest is shown.
    virtual void ShaftActivated(const field::Shaft& shaft);
    // After the player automated a shaft.
    virtual void ShaftAutomated(const field::Shaft& shaft);
    // The trigger of the player's inability to automate the field's shaft of that type; false when
    // that shaft is automated already or its required card is unknown. Emits nothing.
    bool TryGetShaftAutomateInabilityTrigger(
        common::ShaftType type, std::shared_ptr<const PromotionShaftAutomateInabilityTrigger>& trigger) const;

    void Initialize();
    void Dispose();

private:
    static bool Ask(const std::function<bool()>& source, bool fallback);
    std::int32_t LevelIndex() const;
    void OnFirstEnter();
    void OnNewLevelShowed(std::int32_t levelIndex);
    void OnZoneUnlocked(std::int32_t zone);
    void OnWorkerAssigned();
    void OnShaftAutomatePopupHiding(common::ShaftType type);
    void EmitLevelPassPairs(std::int32_t levelNumber);
    void RebuildNoAdsPairs();
    void TimeStep();
    void Emit(common::PromotionTriggerType type, std::shared_ptr<const IPromotionTrigger> trigger);

    Records records_;
    const IShaftAutomateInabilitySource& shaftInability_;
    Streams streams_;
    Sources sources_;
    platform::reactive::CompositeDisposable disposables_;
    platform::reactive::Subject<PromotionTriggerPair> triggers_;
    platform::reactive::Subject<RegistrationTriggerPair> registrationTriggers_;
    platform::reactive::Subject<MegaPromotionTriggerPair> megaTriggers_;
    // The long-lived triggers, the same object on every emission with its level brought up to date.
    std::shared_ptr<MegaPromotionTimeWithLevelTrigger> megaTimeTrigger_;
    std::shared_ptr<PromotionByRegistrationAndLevelsTrigger> registrationTrigger_;
    // Sent unchanged every second; built anew when the level or the ads state changes.
    std::shared_ptr<const IPromotionTrigger> permanentNoAdsTrigger_;
    std::shared_ptr<const IPromotionTrigger> allNoAdsTrigger_;
};

}  // namespace tobrins::promotions
