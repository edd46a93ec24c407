#pragma once

#include <cstdint>
#include <string>

#include "analytics/AnalyticsEventBase.h"
#include "analytics/MiniGameCoinSource.h"
#include "common/RareItemType.h"
#include "config/UniversalRewardType.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "userdata/ConesGiverData.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::analytics {
class MiniGameEvents;
}

namespace tobrins::userdata {
class ModeRecords;
class IHardResourceProvider;
class IJettonsResourceProvider;
class IMysteryPageResourceProvider;
class ICrystalResourceProvider;
class IRareItemsResourceProvider;
class IConeResourceProvider;
class ICompassResourceProvider;
class IHammerResourceProvider;
}  // namespace tobrins::userdata

namespace tobrins::meta::rewards {

// The one place where currencies are added to the player's data: each with its receive sound or
// not, its per-source books and the analytics event of that currency.
class ResourceGiver : public analytics::AnalyticsEventBase {
public:
    using BigInteger = platform::numeric::BigInteger;

    // mode: the current mode's records (coins, elixir and the player's level); the providers: the
    // records of the two user-data containers.
    ResourceGiver(analytics::IAnalytics& analytics, userdata::ModeRecords& mode,
                  userdata::IHardResourceProvider& hard, userdata::IJettonsResourceProvider& jettons,
                  userdata::IMysteryPageResourceProvider& mysteryPages,
                  userdata::ICrystalResourceProvider& crystals,
                  userdata::IRareItemsResourceProvider& rareItems, userdata::IConeResourceProvider& cones,
                  userdata::ICompassResourceProvider& compasses, userdata::IHammerResourceProvider& hammers,
                  analytics::MiniGameEvents& miniGameEvents);
    ~ResourceGiver() override = default;

    // Gems, with "hard_get".
    virtual void GiveHard(const userdata::ResourceGiverData& data);
    // The mode's elixir, and the cumulative elixir in its total and in the bucket of its source.
    virtual void GiveElixir(const userdata::ResourceGiverData& data);
    // The mode's coins.
    virtual void GiveSoft(const userdata::ResourceGiverData& data);
    // The mode's jettons, with "get_minigame_coins" under the source the data's texts decide.
    virtual void GiveJetton(const userdata::ResourceGiverData& data,
                            analytics::MiniGameCoinSource source = analytics::MiniGameCoinSource::Undefined);
    // GiveScrollsWithoutAnalytics, then SendScrollsAnalytics.
    virtual void GiveScrolls(const userdata::ResourceGiverData& data, common::RareItemType itemType);
    // The item's scrolls, always with sound.
    virtual void GiveScrollsWithoutAnalytics(const userdata::ResourceGiverData& data,
                                             common::RareItemType itemType);
    // "scrolls_get" of what the item holds now; writes nothing.
    virtual void SendScrollsAnalytics(const userdata::ResourceGiverData& data, common::RareItemType itemType);
    // Mystery pages, with "pages_get".
    virtual void GiveMysteryPage(const userdata::ResourceGiverData& data);
    // By kind: gems, elixir, coins, mystery pages, or scrolls of scrollType; false (nothing paid) for
    // the other kinds.
    bool GiveCurrency(config::UniversalRewardType kind, const userdata::ResourceGiverData& data,
                      common::RareItemType scrollType);
    // Sets the cones aside while the data asks for it (replacing what was set aside), else adds them
    // and announces them; the record is saved either way.
    virtual void GiveCones(const userdata::ConesGiverData& data);
    // Compasses, saved, with "adventure_compass_get".
    virtual void GiveCompass(const userdata::ResourceGiverData& data);
    // Hammers, saved.
    virtual void GiveHammer(const userdata::ResourceGiverData& data);

    // Each amount of cones added (not those set aside), and of jettons.
    platform::reactive::Observable<BigInteger> ConesGivenStream() const { return conesGiven_; }
    platform::reactive::Observable<BigInteger> JettonsGiveSubject() const { return jettonsGiven_; }

    // Holds back the redraw of the elixir, gem and jetton counters while a reward flies; Unlock
    // redraws them.
    void Lock();
    void Unlock();

    // The "type" of "hard_get": the chest source's number, else 12 for daily tasks, 13 for the
    // jettons shop, 0 for the rest.
    static std::int32_t GetHardRewardAnalyticsType(const userdata::ResourceGiverData& data);
    // The source "get_minigame_coins" reports for a gain of jettons.
    static analytics::MiniGameCoinSource JettonSource(const userdata::ResourceGiverData& data,
                                                      analytics::MiniGameCoinSource source);

protected:
    // For test doubles that override the payouts they watch; every other payout then does nothing.
    ResourceGiver();

private:
    std::int32_t Level() const;

    analytics::NullAnalytics nullAnalytics_;
    userdata::ModeRecords* mode_ = nullptr;
    userdata::IHardResourceProvider* hard_ = nullptr;
    userdata::IJettonsResourceProvider* jettons_ = nullptr;
    userdata::IMysteryPageResourceProvider* mysteryPages_ = nullptr;
    userdata::ICrystalResourceProvider* crystals_ = nullptr;
    userdata::IRareItemsResourceProvider* rareItems_ = nullptr;
    userdata::IConeResourceProvider* cones_ = nullptr;
    userdata::ICompassResourceProvider* compasses_ = nullptr;
    userdata::IHammerResourceProvider* hammers_ = nullptr;
    analytics::MiniGameEvents* miniGameEvents_ = nullptr;
    platform::reactive::Subject<BigInteger> conesGiven_;
    platform::reactive::Subject<BigInteger> jettonsGiven_;
};

}  // namespace tobrins::meta::rewards
