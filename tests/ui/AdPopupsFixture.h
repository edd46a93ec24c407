/*
 * Gives the ad popup tests hand-driven ad, no-ads and promotion services, plus a fixture that
 * joins them to the popup framework. Tests steer the fakes through their setters and public fields
 * and afterwards read what was recorded, such as requests, impression calls and promotion popups.
 * A rewarded request stays pending until the test answers it, so the state during an ad can be
 * checked as well. The fixture owns the fakes and closes the popups before they are destroyed.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UiFrameworkFixture.h"
#include "ads/AdSkipSignal.h"
#include "ads/IAdsDoubleIncomeService.h"
#include "ads/IImpressions.h"
#include "ads/INoAdsService.h"
#include "ads/IRewardedAdService.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/Text.h"
#include "promotions/IActivePromotions.h"
#include "promotions/IPromotionsViewService.h"
#include "promotions/PromotionMultyContentViewData.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/watchad/VipBannerBlock.h"

namespace tobrins::ui::testsupport {

// A rewarded unit whose answers the test gives: each request waits until Answer.
class FakeRewardedAds final : public ads::IRewardedAdService {
public:
    void Initialize() override {}
    void Dispose() override {}
    platform::reactive::Observable<bool> IsRewardedAdLoadedStream() const override { return Loaded; }
    platform::reactive::Observable<ads::AdsState> AdState() const override { return state_; }
    std::string AdInfo() const override { return {}; }
    // Derived from the unanswered requests: with two pending, it stays true after the first Answer
    // and turns false after the second.
    bool IsAdRunning() const override { return !pending_.empty(); }
    platform::reactive::Observable<platform::reactive::Unit> BeforeAdShowed() const override {
        return before_;
    }
    // Requests keeps the data of every call for later checks, while pending_ holds just the
    // unanswered ones.
    platform::task::Task<bool> ShowRewardedVideo(ads::AdsData data) override {
        Requests.push_back(data);
        pending_.emplace_back();
        return pending_.back().Task();
    }
    // Ends the oldest request with the answer.
    void Answer(bool watched) {
        // Needs a pending request, because front() on an empty vector is undefined. The source is
        // taken off the list before it completes, so code resumed from TrySetResult no longer
        // finds this request running and may start another one.
        platform::task::TaskCompletionSource<bool> source = pending_.front();
        pending_.erase(pending_.begin());
        source.TrySetResult(watched);
    }

    platform::reactive::ReactiveProperty<bool> Loaded{true};
    std::vector<ads::AdsData> Requests;

private:
    std::vector<platform::task::TaskCompletionSource<bool>> pending_;
    // Nothing in the class sends on this subject or the next, so their subscribers get no events.
    platform::reactive::Subject<ads::AdsState> state_;
    platform::reactive::Subject<platform::reactive::Unit> before_;
};

// No-ads switched on and off by the test; the stream follows Set.
class FakeNoAds final : public ads::INoAdsService {
public:
    bool AreAdsDisabled() const override { return disabled_.Value(); }
    bool AreAdsDisabledTemporary() const override { return disabled_.Value() && temporary_; }
    bool AreAdsDisabledPermanent() const override { return disabled_.Value() && !temporary_; }
    platform::reactive::Observable<bool> AreAdsDisabledStream() const override { return disabled_; }
    void Set(bool disabled, bool temporary = false) {
        // Set before disabled_, whose change notifies subscribers: one that asks for temporary or
        // permanent at that point must get the new kind. Set(true, true) reads as temporary,
        // Set(true) as permanent, and Set(false) as neither.
        temporary_ = temporary;
        disabled_.SetValue(disabled);
    }

private:
    platform::reactive::ReactiveProperty<bool> disabled_{false};
    bool temporary_ = false;
};

// Every report, in order, as "start", "loaded:0|1", "reward", "finish".
class RecordingImpressions final : public ads::IImpressions {
public:
    // Goes into the same list as "free", so its order against the other reports can be checked.
    void RegisterFreeImpression() override { Calls.push_back("free"); }
    void TryStart(const ads::AdsData& data) override {
        Calls.push_back("start");
        Started.push_back(data);
    }
    void TrySetIsAdLoaded(bool isLoaded) override { Calls.push_back(isLoaded ? "loaded:1" : "loaded:0"); }
    void SendAdsRewardEvent(const ads::AdsData& data) override {
        Calls.push_back("reward");
        Rewarded.push_back(data);
    }
    void TryFinish(const ads::AdsData&) override { Calls.push_back("finish"); }
    // Compares whole entries, so "loaded:1" and "loaded:0" are counted apart and plain "loaded"
    // finds nothing.
    int Count(const std::string& call) const {
        int count = 0;
        for (const std::string& each : Calls) {
            count += each == call ? 1 : 0;
        }
        return count;
    }

    std::vector<std::string> Calls;
    std::vector<ads::AdsData> Started;
    std::vector<ads::AdsData> Rewarded;
};

// The offers the test runs: a subscription promotion and a temporary no-ads one, each by id.
class FakeActivePromotions final : public tobrins::promotions::IActivePromotions {
public:
    platform::reactive::Observable<platform::reactive::Unit> DataChanged() const override { return changed_; }
    // An empty id means that no such offer is running. The output is overwritten in either case,
    // so callers have to go by the result.
    bool TryGetActiveTemporaryNoAdsForBannersView(std::string& promotionId) const override {
        promotionId = TemporaryNoAds;
        return !TemporaryNoAds.empty();
    }
    bool TryGetActivePermanentNoAdsForBannersView(std::string&) const override { return false; }
    bool TryGetActiveSubscriptionForBannersView(std::string& promotionId) const override {
        promotionId = Subscription;
        return !Subscription.empty();
    }
    bool IsActiveSpecialOrStandardPromotion(const std::string&) const override { return false; }

    std::string Subscription;
    std::string TemporaryNoAds;

private:
    platform::reactive::Subject<platform::reactive::Unit> changed_;
};

// Remembers the popups asked for, by promotion id and caller name; a VIP offer has one variant of a
// month unless WithVariants is cleared.
class RecordingPromotionsView final : public tobrins::promotions::IPromotionsViewService {
public:
    tobrins::promotions::PromotionMultyContentViewData GetMultyContentPromotionViewModel(
        const std::string& promotionId) const override {
        tobrins::promotions::PromotionMultyContentViewData offer;
        offer.PromotionId = promotionId;
        if (WithVariants) {
            tobrins::promotions::PromotionViewData month;
            month.ContentId = "month";
            // The duration is in seconds: 30 * 86400 = 2592000, or 30 days.
            month.Rewards = {{config::UniversalRewardType::TemporaryNoAds, 30 * 86400, {}, {}, {}, {}}};
            offer.contentListsCollection.push_back(month);
        }
        return offer;
    }
    void ShowPromotionPopup(const std::string& promotionId, std::string_view callerName,
                            std::string_view) override {
        // Joined as id, "@" and caller, so "offer" asked for by "Menu" is kept as "offer@Menu".
        // The third argument is not recorded.
        Shown.push_back(promotionId + "@" + std::string(callerName));
    }
    std::vector<std::string> Shown;
    bool WithVariants = true;
};

// The ad services and the VIP sources every ad popup takes, over the popup framework.
class AdPopupsTest : public UiFrameworkTest {
protected:
    // Runs before any member is destroyed. The fakes are declared after popups and would go first,
    // so open popups have to be closed while the services they use still exist.
    ~AdPopupsTest() override { popups.Dispose(); }

    template <typename View>
    View* Open() const {
        // The cast yields null for a null lookup or a view of another class, so check the result
        // before using it.
        return dynamic_cast<View*>(popups.FirstOpenOfViewType(View::ViewType));
    }
    static bool Shown(const platform::engine::GameObject* part) {
        return part != nullptr && part->ActiveSelf();
    }
    // Reads the Text component on the object that owns the locale. A null locale, a missing
    // component and an empty text all give an empty string.
    static std::string TextOf(tobrins::common::UILocale* locale) {
        auto* text = locale != nullptr ? locale->Owner().GetComponent<platform::ui::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string();
    }
    // The names of the parts shown, in the order given, joined by commas.
    static std::string ShownNames(
        std::initializer_list<std::pair<const platform::engine::GameObject*, const char*>> parts) {
        std::string shown;
        for (const auto& [part, name] : parts) {
            if (Shown(part)) {
                shown += shown.empty() ? name : std::string(",") + name;
            }
        }
        return shown;
    }
    ui::popup::watchad::VipBannerBlock::Sources Vip() {
        // The function reads the present value, and Skip(1) drops the first value of the stream,
        // which a reactive property sends on subscribing, leaving the later changes. The sources
        // point into the fixture and must not outlive it.
        return {[this] { return vipActive.Value(); }, vipActive.AsReadOnly().Skip(1), &activePromotions,
                &promotionsView};
    }

    // Starts empty; a test registers the controllers it needs before asking for their popups.
    popup::PopupControllerFactory factory;
    popup::PopupController popups{roots_, blocker_,
                                  [this](std::string_view type) { return TemplateOf(type); }, factory};
    FakeRewardedAds rewardedAds;
    FakeNoAds noAds;
    RecordingImpressions impressions;
    ads::AdSkipSignal adSkip;
    int skips = 0;
    // Declared after adSkip and skips because its initializer subscribes to the one and counts
    // into the other.
    platform::reactive::Disposable skipCount =
        adSkip.Skipped().Subscribe([this](const platform::reactive::Unit&) { ++skips; });
    platform::reactive::ReactiveProperty<bool> vipActive{false};
    FakeActivePromotions activePromotions;
    RecordingPromotionsView promotionsView;
};

}  // namespace tobrins::ui::testsupport
