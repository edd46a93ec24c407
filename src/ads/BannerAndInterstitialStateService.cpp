/*
 * Decides whether the banner and the interstitials may appear and publishes the answer in two
 * process-wide flags. An input signal leads to UpdateLockingState, which gathers a fresh Context,
 * judges it in GetBannerAndInterstitialUnlocked, then writes both flags and logs the inputs. While
 * the banner flag is locked, signals other than the end of loading and the cheats stop before that
 * evaluation. The flags outlive the service, so a later instance continues from the state it
 * finds.
 */
#include "ads/BannerAndInterstitialStateService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "ads/BannerConfig.h"
#include "ads/CampaignsService.h"
#include "ads/IBannerLockInputs.h"
#include "ads/INoAdsService.h"
#include "common/ExceptionExtensions.h"
#include "config/BannerRemoteConfig.h"
#include "config/ParametersConfig.h"
#include "platform/log/Logger.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/StatisticsData.h"

namespace tobrins::ads {

namespace {

// Days for which a purchase keeps the ads away. The names PurchasesLast30Days and
// MinLevelWithoutPurchasesFor30Days repeat the number, so they have to change with it.
constexpr int PurchaseLockDays = 30;

const char* CheatName(BannerCheats::CheatState cheat) {
    switch (cheat) {
        case BannerCheats::CheatState::NoCheat:
            return "NoCheat";
        case BannerCheats::CheatState::Always:
            return "Always";
        case BannerCheats::CheatState::Never:
            return "Never";
    }
    return "Unknown";
}

const char* VisibilityName(config::BannerVisibilityType visibility) {
    switch (visibility) {
        case config::BannerVisibilityType::None:
            return "None";
        case config::BannerVisibilityType::Everyone:
            return "Everyone";
        case config::BannerVisibilityType::SpecificDevices:
            return "SpecificDevices";
    }
    return "Unknown";
}

}  // namespace

// An exact match; an empty list contains no device, so SpecificDevices then locks everyone whom no
// cheat lets through.
bool BannerAndInterstitialStateService::Context::IsDeviceListed() const {
    return std::find(DeviceIds.begin(), DeviceIds.end(), DeviceId) != DeviceIds.end();
}

common::ReadableData::Value BannerAndInterstitialStateService::Context::ToLogValue() const {
    common::ReadableData::Value campaigns = common::ReadableData::Value::object();
    for (const auto& [name, level] : Campaigns) {
        campaigns[name] = level;
    }
    return common::ReadableData::Value{
        {"Campaigns", std::move(campaigns)},
        {"IsSourceCampaignKnown", !SourceCampaign.empty()},
        {"NoAds", NoAds},
        {"Vip", Vip},
        {"PurchasesLast30Days", PurchasesLast30Days},
        {"Level", Level},
        {"IsLoadingInProgress", IsLoadingInProgress},
        {"Cheat", CheatName(Cheat)},
        {"MinLevelWithoutPurchasesFor30Days", MinLevelWithoutPurchasesFor30Days},
        {"IsDeviceListed", IsDeviceListed()},
        {"RemoteConfig", {{"Visibility", VisibilityName(Visibility)}, {"DeviceIdsCount", DeviceIds.size()}}},
    };
}

// Keeps references to everything but the loading property, so those objects must outlive this one.
BannerAndInterstitialStateService::BannerAndInterstitialStateService(
    IBannerLockInputs& inputs, userdata::IStatisticsDataProvider& statistics, INoAdsService& noAds,
    const config::ParametersConfig& parameters, CampaignsService& campaigns,
    platform::reactive::ReadOnlyReactiveProperty<bool> isFirstLoad)
    : inputs_(inputs),
      statistics_(statistics),
      noAds_(noAds),
      parameters_(parameters),
      campaigns_(campaigns),
      isFirstLoad_(std::move(isFirstLoad)) {}

BannerAndInterstitialStateService::~BannerAndInterstitialStateService() = default;

// Created locked at the first call, so a reader that asks before the service has subscribed gets
// the locked state.
platform::reactive::ReactiveProperty<bool>& BannerAndInterstitialStateService::BannerLockedFlag() {
    static platform::reactive::ReactiveProperty<bool> locked{true};
    return locked;
}

platform::reactive::ReactiveProperty<bool>& BannerAndInterstitialStateService::InterstitialLockedFlag() {
    static platform::reactive::ReactiveProperty<bool> locked{true};
    return locked;
}

const platform::reactive::ReadOnlyReactiveProperty<bool>&
BannerAndInterstitialStateService::IsBannerLocked() {
    return BannerLockedFlag();
}

const platform::reactive::ReadOnlyReactiveProperty<bool>&
BannerAndInterstitialStateService::IsInterstitialLocked() {
    return InterstitialLockedFlag();
}

void BannerAndInterstitialStateService::ResetLocksForTests() {
    BannerLockedFlag().SetValue(true);
    InterstitialLockedFlag().SetValue(true);
}

void BannerAndInterstitialStateService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    const auto other = [this](const auto&) { UpdateLockingState(BannerUpdateSource::Other); };
    disposable.Add(noAds_.AreAdsDisabledStream().DistinctUntilChanged().Subscribe(other));
    disposable.Add(inputs_.VipSubscriptionChanged().Subscribe(other));
    disposable.Add(inputs_.BeforePurchase().Subscribe(other));
    disposable.Add(inputs_.LevelLoaded().Subscribe(other));
    disposable.Add(cheats_.StateChanged().Subscribe(
        [this](const auto&) { UpdateLockingState(BannerUpdateSource::Cheats); }));
    disposable.Add(inputs_.RemoteConfigsUpdated().Subscribe(other));
    // Skip drops the value answered at subscription, so that only a real change counts as the end
    // of loading. Should the property turn true instead, the context still reads as loading and
    // the lock stays shut.
    disposable.Add(isFirstLoad_.Skip(1).Subscribe(
        [this](bool) { UpdateLockingState(BannerUpdateSource::LoadingComplete); }));
    cheats_.Initialize();
    // Changes nothing while the banner flag is locked, as at the start of a run. It matters when
    // an earlier instance left the flag open: that lock is then judged again by the present
    // inputs.
    UpdateLockingState(BannerUpdateSource::Other);
}

// Pairs with the cheats' Initialize call in Subscribe.
void BannerAndInterstitialStateService::Unsubscribe() {
    cheats_.Dispose();
}

// Fills the caller's context field by field instead of returning a new one, so that if a read
// throws, the fields already filled remain for the error dump.
void BannerAndInterstitialStateService::FillContext(Context& context) const {
    context.Campaigns = inputs_.BannerConfig().Campaigns;
    const userdata::StatisticsData& statistics = statistics_.Statistics().ReadOnly();
    context.SourceCampaign = statistics.SourceCampaign;
    context.NoAds = noAds_.AreAdsDisabled();
    context.Vip = inputs_.IsVipSubscriptionActive();
    context.PurchasesLast30Days = statistics.PurchasesHistory.CountInLastDays(PurchaseLockDays) > 0;
    context.Level = inputs_.MainLevelNumber();
    context.IsLoadingInProgress = isFirstLoad_.Value();
    context.Cheat = cheats_.State();
    context.MinLevelWithoutPurchasesFor30Days = parameters_.MinLevelWithoutPurchasesFor30Days;
    context.DeviceId = inputs_.DeviceId();
    const config::BannerRemoteConfig& remote = inputs_.BannerRemoteConfig();
    context.Visibility = remote.Visibility;
    context.DeviceIds = remote.DeviceIds;
}

void BannerAndInterstitialStateService::UpdateLockingState(BannerUpdateSource source) {
    // For example, a level load while locked returns here without evaluation or log, even if the
    // level now reaches the minimum. With the banner open, the same signal evaluates again and may
    // lock it.
    if (source != BannerUpdateSource::LoadingComplete && source != BannerUpdateSource::Cheats &&
        BannerLockedFlag().Value()) {
        return;
    }
    Context context;
    try {
        FillContext(context);
        const bool bannerLocked = !GetBannerAndInterstitialUnlocked(context);
        // Interstitials can be locked while the banner is open, but not the other way round.
        const bool interstitialLocked = parameters_.ShowInterstitial ? bannerLocked : true;
        // The evaluation and the dump come before the flags are written, so a throw in either
        // leaves both flags as they were.
        common::ReadableData dump(common::JsonFormatting::Indented, {{"context", context.ToLogValue()}});
        BannerLockedFlag().SetValue(bannerLocked);
        InterstitialLockedFlag().SetValue(interstitialLocked);
        platform::log::Logger::Log("PRUVO2-5515 IsBannerAndInterstitialActive> {}\n{}", !bannerLocked,
                                   dump.ToString());
    } catch (...) {
        const common::ReadableData dump(common::JsonFormatting::Indented,
                                        {{"context", context.ToLogValue()}});
        common::ExceptionExtensions::LogTobrinsException(
            common::ExceptionExtensions::AddData(std::current_exception(), "context", dump.ToString()),
            "Banner state update error.");
    }
}

// The order of the tests is the order of precedence. Loading beats the cheat, and the cheat beats
// every rule after it: Always would open the lock even for a VIP player or with the remote
// visibility at None.
bool BannerAndInterstitialStateService::GetBannerAndInterstitialUnlocked(const Context& context) {
    if (context.IsLoadingInProgress) {
        return false;
    }
    switch (context.Cheat) {
        case BannerCheats::CheatState::NoCheat:
            break;
        case BannerCheats::CheatState::Always:
            return true;
        case BannerCheats::CheatState::Never:
            return false;
        default:
            // Caught in UpdateLockingState, which logs it with the context and keeps the flags.
            throw std::out_of_range("Cheat");
    }
    if (context.Visibility == config::BannerVisibilityType::None) {
        return false;
    }
    if (context.Visibility == config::BannerVisibilityType::SpecificDevices && !context.IsDeviceListed()) {
        return false;
    }
    if (context.NoAds || context.Vip || context.PurchasesLast30Days) {
        return false;
    }
    std::vector<std::string> keys;
    keys.reserve(context.Campaigns.size());
    for (const auto& entry : context.Campaigns) {
        keys.push_back(entry.first);
    }
    std::string match;
    if (campaigns_.IsActive(keys, match)) {
        // The matching campaign's minimum replaces the general one, even when it is higher: with a
        // campaign minimum of 10 and a general one of 5, level 7 stays locked. A match that is
        // missing from the map locks too.
        const auto found = context.Campaigns.find(match);
        return found != context.Campaigns.end() && context.Level >= found->second;
    }
    // The minimum is inclusive: with 5, level 4 is locked and level 5 is open.
    return context.Level >= context.MinLevelWithoutPurchasesFor30Days;
}

}  // namespace tobrins::ads
