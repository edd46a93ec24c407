/*
 * Drives the jettons section of the mini-games: it shows the balance, the next reward and the
 * timers, and turns taps into rewards. Initialize binds the view and subscribes to the services,
 * whose signals lead back to UpdateSection, UpdateTimers or the counter. Free taps, ad taps and ad
 * taps with ads disabled all end in GiveReward, which pays first and animates afterwards. The view
 * may vanish while a task is waiting, so it is fetched again through view_ and checked after each
 * wait.
 */
#include "ui/window/minigames/JettonsViewBasics.h"

#include <utility>
#include <vector>

#include "ads/IImpressions.h"
#include "ads/INoAdsService.h"
#include "ads/IRewardedAdService.h"
#include "balance/DailyJettonsInfoService.h"
#include "common/BigIntExtensions.h"
#include "common/SecondTickerService.h"
#include "events/EventsHistoryUtil.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/OperationCanceledException.h"
#include "ui/common/SimpleOrigin.h"
#include "ui/common/SimpleTarget.h"
#include "ui/window/minigames/JettonEmittersExtension.h"
#include "ui/window/minigames/MiniGameJettonsSection.h"
#include "userdata/IJettonsResourceProvider.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/ResourceGiverData.h"
#include "userdata/StatisticsData.h"

namespace tobrins::ui::window::minigames {
namespace {

// Caps the amount before the cast, because converting a double beyond the int range is undefined:
// 3000000000 becomes 2147483647.
std::int32_t JettonsViewSmallCount(const platform::numeric::BigInteger& amount) {
    return amount > platform::numeric::BigInteger(INT32_MAX) ? INT32_MAX
                                                             : static_cast<std::int32_t>(amount.ToDouble());
}

}  // namespace

JettonsViewBasics::JettonsViewBasics(Services services) : services_(std::move(services)) {}

JettonsViewBasics::~JettonsViewBasics() = default;

MiniGameJettonsSection* JettonsViewBasics::View() const {
    return view_.Get();
}

ads::AdsData JettonsViewBasics::AdsData() const {
    ads::AdsData data;
    data.Amount = services_.DailyJettons.NextJettonReward().ToString();
    data.Reward = "jettons";
    data.AdSource = AdSource();
    return data;
}

// The view is stored before the first updates, which read it through view_. The subscriptions are
// tied to the view but capture this object, so it has to live as long as they do.
void JettonsViewBasics::Initialize(MiniGameJettonsSection& view) {
    view_ = platform::ui::ComponentRef<MiniGameJettonsSection>(&view);
    UpdateSection();
    UpdateTimers();
    view.AdsJettonRewardClickStream()
        .Subscribe([this](const platform::reactive::Unit&) { OnAdsJettonsClicked(); })
        .AddTo(view);
    view.FreeJettonRewardClickStream()
        .Subscribe([this](const platform::reactive::Unit&) { OnFreeJettonsClicked(); })
        .AddTo(view);
    services_.RewardedAds.IsRewardedAdLoadedStream()
        .Subscribe([this](bool loaded) {
            // Stored first, since UpdateSection reads the field for both the view and the
            // impressions.
            isAdLoaded_ = loaded;
            UpdateSection();
        })
        .AddTo(view);
    services_.SecondTicker.SecondPassedStream()
        .Subscribe([this](const platform::reactive::Unit&) { UpdateTimers(); })
        .AddTo(view);
    // A change of balance redraws the counter alone; the reward buttons depend on the daily data,
    // which has its own stream below.
    services_.Jettons.JettonReadOnly()
        .RedrawStream()
        .Subscribe([this](const platform::reactive::Unit&) {
            if (auto* shown = view_.Get()) {
                UpdateJettonsCounter(*shown);
            }
        })
        .AddTo(view);
    services_.DailyJettons.MiniGameDataUpdatedStream()
        .Subscribe([this](const platform::reactive::Unit&) { UpdateSection(); })
        .AddTo(view);
}

void JettonsViewBasics::UpdateJettonsCounter(MiniGameJettonsSection& view) {
    view.SetJettonsCount(
        tobrins::common::BigIntExtensions::ToReadable(services_.Jettons.JettonReadOnly().Value()));
}

// Rebuilds the whole section from the services' current state, so it can be called after any
// change. Without a view it returns early and registers no impression either.
void JettonsViewBasics::UpdateSection() {
    MiniGameJettonsSection* view = view_.Get();
    if (view == nullptr) {
        return;
    }
    UpdateJettonsCounter(*view);
    const balance::DailyJettonsInfoService& daily = services_.DailyJettons;
    MiniGameJettonsSection::ViewData data;
    data.HasFree = daily.HasFreeReward();
    data.HasAds = daily.HasAdsReward();
    data.RemainingAdsRewardCount = daily.AdsCount();
    data.JettonsReward = JettonsViewSmallCount(daily.NextJettonReward());
    data.MaxAdsRewardCount = daily.MaxAdsCount();
    data.IsAdLoaded = isAdLoaded_;
    data.HasNoAds = services_.NoAds.AreAdsDisabled();
    view->SetValue(data);
    // A free reward takes precedence: while one is available no ad impression is started, even if
    // ad rewards remain.
    if (data.HasFree) {
        services_.Impressions.RegisterFreeImpression();
    } else if (data.IsAdButtonVisible()) {
        services_.Impressions.TryStart(AdsData());
    }
    services_.Impressions.TrySetIsAdLoaded(isAdLoaded_);
}

void JettonsViewBasics::UpdateTimers() {
    MiniGameJettonsSection* view = view_.Get();
    if (view == nullptr) {
        return;
    }
    view->SetTimeUntilNextFreeJettons(services_.DailyJettons.TimeUntilFreeJettons());
    view->SetTimeUntilNextAdReward(services_.DailyJettons.RefillTime());
}

// Closes the ad impression that UpdateSection may have started.
void JettonsViewBasics::OnSectionHide() {
    services_.Impressions.TryFinish(AdsData());
}

void JettonsViewBasics::OnFreeJettonsClicked() {
    GiveReward(analytics::MiniGameCoinSource::Free).Forget();
}

void JettonsViewBasics::OnAdsJettonsClicked() {
    // With ads disabled the tap still counts as a watched ad in the statistics and, when the
    // history exists, in the events; the reward then follows without a video.
    if (services_.NoAds.AreAdsDisabled()) {
        userdata::StatisticsData& statistics = services_.Statistics.ReadWrite();
        statistics.AdRewardHistory.Register();
        services_.Statistics.RequestSave();
        if (services_.EventsHistory != nullptr) {
            services_.EventsHistory->IncrementAdCountIfKeyAndCrownsEvent();
        }
        GiveReward(analytics::MiniGameCoinSource::NoAds).Forget();
        return;
    }
    ShowAd().Forget();
}

platform::task::Task<> JettonsViewBasics::ShowAd() {
    platform::task::Task<bool> showing = services_.RewardedAds.ShowRewardedVideo(AdsData());
    const bool watched = co_await showing;
    // An ad not watched to its reward leaves the daily ad count untouched, because only GiveReward
    // consumes it.
    if (!watched) {
        co_return;
    }
    platform::task::Task<> granting = GiveReward(analytics::MiniGameCoinSource::Ads);
    co_await granting;
}

platform::task::Task<> JettonsViewBasics::GiveReward(analytics::MiniGameCoinSource source) {
    // Taken, paid and saved at once, before anything is awaited.
    platform::numeric::BigInteger reward;
    // NoAds and Ads both draw on the ad allowance; only Free uses the free one.
    const bool taken = source == analytics::MiniGameCoinSource::Free
                           ? services_.DailyJettons.ConsumeFreeJettons(reward, DailyJettonsFeature())
                           : services_.DailyJettons.ConsumeAdsJettons(reward, DailyJettonsFeature());
    // Nothing was left to take, for instance on a second tap. The section is redrawn to show that,
    // and the jettons have not been locked yet.
    if (!taken) {
        UpdateSection();
        co_return;
    }
    if (source != analytics::MiniGameCoinSource::Free) {
        services_.Impressions.SendAdsRewardEvent(AdsData());
    }
    // Read before the payment, as the counter animation starts from the old balance: with 100
    // before and a reward of 20 it is given 100 and 20.
    const platform::numeric::BigInteger before = services_.Jettons.JettonReadOnly().Value();
    const userdata::JettonResource& jettons = services_.Jettons.JettonReadOnly();
    // Held from before the payment until the end, so that the redraw of the new balance waits for
    // the flying icons.
    jettons.Lock();
    userdata::ResourceGiverData data;
    data.Amount = reward;
    data.Source = "mini_game";
    data.IsWithSound = true;
    services_.Giver.GiveJetton(data, AdjustSource(source));
    // Requested before the animation, so closing the window in mid-flight does not cost the player
    // the reward.
    if (services_.RequestSaveAll) {
        services_.RequestSaveAll("MiniGameJettonsSectionController GiveReward");
    }
    OnBeforeJettonsAnimation();

    const platform::task::CancellationToken token = GetCancellationToken();
    bool cancelled = token.IsCancellationRequested();
    if (MiniGameJettonsSection* view = view_.Get(); view != nullptr && !cancelled) {
        try {
            platform::task::Task<> flight =
                SendJettonEmitters(services_.Emitters, view->JettonRewardEmitterOrigin(),
                                   view->JettonCounterEmitterTarget(), token);
            co_await flight;
            // The flight may have outlasted the view, so it is looked up again before the counter
            // is animated.
            if (MiniGameJettonsSection* still = view_.Get();
                still != nullptr && !token.IsCancellationRequested()) {
                platform::task::Task<> count = still->AnimateJettonCounter(before, reward, token);
                co_await count;
            }
        } catch (const platform::task::OperationCanceledException&) {
            // Cancellation ends only the animation; the reward stays paid, and control goes on to
            // the unlock below.
            cancelled = true;
        }
    }
    // A view that is gone counts as cancelled too. In both cases OnAfterJettonsAnimation is
    // skipped, so work begun in OnBeforeJettonsAnimation cannot rely on it to finish.
    cancelled = cancelled || token.IsCancellationRequested() || view_.Get() == nullptr;
    if (!cancelled) {
        UpdateSection();
        if (MiniGameJettonsSection* view = view_.Get()) {
            UpdateJettonsCounter(*view);
        }
        OnAfterJettonsAnimation();
    }
    // The last lock redraws every listener of the jettons.
    services_.Jettons.JettonReadOnly().Unlock();
}

}  // namespace tobrins::ui::window::minigames
