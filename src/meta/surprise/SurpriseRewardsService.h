#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdsData.h"
#include "common/RareItemType.h"
#include "common/RarityType.h"
#include "meta/SurpriseConfig.h"
#include "meta/surprise/SurpriseInfo.h"
#include "meta/surprise/SurpriseOpenContext.h"
#include "meta/surprise/SurpriseOpenResult.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"

namespace tobrins::ads {
class IRewardedAdService;
}
namespace tobrins::meta::chests {
class ChestService;
}
namespace tobrins::meta::rewards {
class ResourceGiver;
}
namespace tobrins::userdata {
class CardContainer;
class ICrystalResourceProvider;
class IHardResourceProvider;
class IMagicLevelResourceProvider;
class IMysteryPageResourceProvider;
}  // namespace tobrins::userdata

namespace tobrins::meta::surprise {

class ISurpriseHistory;

// Opening the boxes of a surprise: the price of a box, the payout of the boxes a tap opens, the
// progress of the running surprise and its close. Every opening is paid and saved before the popup
// shows it; a surprise left open is closed at the next level load with the boxes opened so far.
class SurpriseRewardsService {
public:
    using BigInteger = platform::numeric::BigInteger;
    using ScrollSplit = std::vector<std::pair<::tobrins::common::RareItemType, BigInteger>>;

    struct Services {
        // The mode's config, filled anew in place on a reload.
        const SurpriseConfig* Config = nullptr;
        ISurpriseHistory* History = nullptr;
        ads::IRewardedAdService* RewardedAds = nullptr;
        userdata::IHardResourceProvider* Gems = nullptr;
        rewards::ResourceGiver* Giver = nullptr;
        chests::ChestService* Chests = nullptr;
        userdata::IMysteryPageResourceProvider* MysteryPages = nullptr;
        userdata::ICrystalResourceProvider* Crystals = nullptr;
        userdata::IMagicLevelResourceProvider* MagicLevel = nullptr;
        // Stores count time potions of the shop slot id.
        std::function<void(const std::string&, std::int32_t)> StoreTimePotions;
        // A card of the rarity among those the player can get; none when the rarity has none.
        std::function<std::optional<std::string>(::tobrins::common::RarityType)> DrawRandomCard;
        // The cards of the current mode, asked at each payment.
        std::function<userdata::CardContainer*()> Cards;
        // A number of random scrolls split among the scroll kinds, in the order to pay them.
        std::function<ScrollSplit(const BigInteger&)> SplitScrolls;
        // The level index each time a level has loaded.
        platform::reactive::Observable<std::int32_t> LevelLoaded;
    };

    static constexpr const char* Source = "surprise";

    explicit SurpriseRewardsService(Services services);
    ~SurpriseRewardsService();
    SurpriseRewardsService(const SurpriseRewardsService&) = delete;
    SurpriseRewardsService& operator=(const SurpriseRewardsService&) = delete;

    void Initialize();
    void Dispose();

    // Takes the price of a box and answers whether it was paid: free always; an ad when the ad
    // service answers true; gems when the player has them all (a short balance takes nothing).
    platform::task::Task<bool> MakeOpeningPayment(SurpriseOpeningData openingData);
    // Pays the boxes the tap opens and saves them. Never throws: a failure is reported and counts as
    // one box opened with nothing paid, so the popup moves on.
    SurpriseOpenResult OpenSurprise(const SurpriseInfo& info);
    // Closes the running surprise, if any: its opening count joins the history, it is saved, then
    // announced on SurpriseCompleteStream.
    void FinishIfRequired();

    platform::reactive::Observable<SurpriseOpenContext> SurpriseOpenedStream() const { return opened_; }
    platform::reactive::Observable<SurpriseCompleteData> SurpriseCompleteStream() const { return completed_; }

private:
    SurpriseOpenContext CreateOpenSurpriseContext(const SurpriseInfo& info) const;
    std::optional<SurpriseRewardView> GiveReward(const config::SurpriseRewardData& reward);
    bool PayWithGems(const BigInteger& price);

    Services services_;
    ads::AdsData adsData_;
    platform::reactive::Subject<SurpriseOpenContext> opened_;
    platform::reactive::Subject<SurpriseCompleteData> completed_;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::meta::surprise
