/*
 * Checks which no-ads banner a popup's slot shows, what it says, and what happens on clicks, ticks
 * and changes of the promotions. The real popup controller and banner controller run against small
 * in-memory fakes for the ad state, the stored record, the promotions, their view data and the VIP
 * status. A test writes the fakes first and then opens a popup, since the slot is filled while the
 * popup opens, and it reads the result from the slot's children. Time stands still unless a test
 * moves it: the clock is a plain number in the fixture, while running frames drives the ticker
 * that makes a shown banner look at the clock again.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/INoAdsService.h"
#include "balance/UniversalRewardTypeExtensions.h"
#include "common/ISpriteProvider.h"
#include "common/SecondTickerService.h"
#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "promotions/IActivePromotions.h"
#include "promotions/IPromotionsViewService.h"
#include "shop/VIPSubscriptionService.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/banners/BannerController.h"
#include "ui/banners/BannerSlot.h"
#include "ui/banners/BannerViewTemplates.h"
#include "ui/banners/IBannerProvider.h"
#include "ui/banners/IDisableAdBannerButtonProvider.h"
#include "ui/banners/PermanentNoAdsBanner.h"
#include "ui/banners/TemporaryNoAdsBanner.h"
#include "ui/banners/TemporaryNoAdsBanner_Active.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/ads/AdsDoubledIncomePopupProvider.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "userdata/INoAdsDataProvider.h"

namespace tobrins::ui::banners {
namespace {

using config::UniversalRewardType;
using platform::engine::GameObject;
using tobrins::promotions::PromotionRewardViewData;
using tobrins::promotions::PromotionViewData;

// The fixed start of the clock, in seconds. End times are written as offsets from it, so kNow + 60
// is a period with one minute left.
constexpr std::int64_t kNow = 1'800'000'000;

// A popup with a banner slot, on the layer under the resources.
class BannerSlotPopup : public popup::BasePopupProvider, public IBannerProvider {
public:
    static constexpr std::string_view ViewType = "BasicPopupProvider";
    static constexpr std::string_view TemplateKey = "BannerSlotPopup";
    // The holder has to be a child of the frame's content and keep this exact name, because
    // BannerHolder finds it by the path "Content/BannerHolder" and not through a stored pointer.
    static void Build(GameObject& root) {
        GameObject& content = BuildFrame(root, 0.3f);
        content.CreateChild("BannerHolder");
        root.AddComponent<BannerSlotPopup>();
    }
    GameObject* BannerHolder() const override { return Owner().FindChild("Content/BannerHolder"); }
};

// The game's doubled-income popup, with the slot it keeps under its panel.
using popup::ads::AdsDoubledIncomePopupProvider;

// The flag alone says whether a period runs. It is not derived from the end time in FakeNoAdsData,
// so a test that needs both a running period and a countdown sets the two of them and keeps them
// in step.
class FakeNoAdsService final : public ads::INoAdsService {
public:
    bool AreAdsDisabledTemporary() const override { return temporary; }
    bool temporary = false;
};

// Plays both the provider and the proxy it hands out, so there is one record and a write by a test
// is what the next read returns. Saving does nothing. Inside the class the plain name NoAdsData
// means the method, which is why the record type is written with its namespace.
class FakeNoAdsData final : public userdata::INoAdsDataProvider,
                            public userdata::IUserDataProxy<userdata::NoAdsData> {
public:
    IUserDataProxy<userdata::NoAdsData>& NoAdsData() override { return *this; }
    userdata::NoAdsData& ReadWrite() override { return record; }
    void SetReadWrite(userdata::NoAdsData data) override { record = std::move(data); }
    const userdata::NoAdsData& ReadOnly() const override { return record; }
    void RequestSave() override {}
    void ForceSave() override {}
    void ForceIsDirty() override {}
    userdata::NoAdsData record;
};

// Setting or clearing an offer tells nobody. A test changes the fields first and then calls
// Change, so that subscribers already see the new offers when they are notified.
class FakePromotions final : public tobrins::promotions::IActivePromotions {
public:
    platform::reactive::Observable<platform::reactive::Unit> DataChanged() const override { return changed_; }
    bool TryGetActiveTemporaryNoAdsForBannersView(std::string& promotionId) const override {
        return Answer(temporaryOffer, promotionId);
    }
    bool TryGetActivePermanentNoAdsForBannersView(std::string& promotionId) const override {
        return Answer(permanentOffer, promotionId);
    }
    bool IsActiveSpecialOrStandardPromotion(const std::string&) const override { return false; }
    void Change() { changed_.OnNext(); }

    std::optional<std::string> temporaryOffer;
    std::optional<std::string> permanentOffer;

private:
    platform::reactive::Subject<platform::reactive::Unit> changed_;

    // Without an offer the caller's string is left as it was and only the return value says so.
    // With "temp" set, promotionId becomes "temp" and the answer is true.
    static bool Answer(const std::optional<std::string>& offer, std::string& promotionId) {
        if (!offer.has_value()) {
            return false;
        }
        promotionId = *offer;
        return true;
    }
};

class FakePromotionViews final : public tobrins::promotions::IPromotionsViewService {
public:
    // Hands out a copy of the prepared model under the id that was asked for, so one model serves
    // any offer. The call count lets a test tell a refilled banner from one that was left in
    // place.
    PromotionViewData GetPromotionViewModel(const std::string& promotionId) const override {
        ++modelsAsked;
        PromotionViewData data = model;
        data.PromotionId = promotionId;
        return data;
    }
    // Keeps the id and the caller's name as one text, for example "temp by
    // SetTemporaryNoAdsPromotion", so a test sees both which offer was opened and which handler
    // opened it. The third argument is dropped.
    void ShowPromotionPopup(const std::string& promotionId, std::string_view callerName,
                            std::string_view) override {
        opened.emplace_back(promotionId + " by " + std::string(callerName));
    }
    PromotionViewData model;
    // Mutable because the counter goes up inside a const method.
    mutable int modelsAsked = 0;
    std::vector<std::string> opened;
};

class FakeVip final : public shop::VIPSubscriptionService {
public:
    bool IsSubscriptionActive() const override { return active; }
    bool active = false;
};

// Every icon asked for, named as asked.
class NamedSprites final : public tobrins::common::ISpriteProvider {
public:
    bool HasSprite(std::string_view) const override { return true; }
    std::optional<platform::assets::Sprite> GetSpriteByKey(std::string_view name) const override {
        platform::assets::Sprite sprite;
        sprite.key = std::string(name);
        return sprite;
    }
};

class BannersTest : public testsupport::UiFrameworkTest {
protected:
    // The texts, the clock and the templates are set up before the ticker and the controller
    // start, so whatever these look up from then on is already there.
    BannersTest() {
        // The titles have no space before {0} because the time text brings its own: " 3d" put into
        // "Skip ads for{0}" gives "Skip ads for 3d".
        InitTable(
            "key;en\nSimpleText;{0}\nSimpleDays;d\nSimpleHours;h\nSimpleMinutes;m\nSimpleSeconds;s\n"
            "NoAdsBanner_ActiveTitle;No ads for{0}\nNoAdsBanner_TemporaryTitle;Skip ads "
            "for{0}\nNoAdsBanner_Gems;+{0}\n",
            "en");
        // The source reads now_ at each call, so a test moves the clock by assigning to now_. It
        // holds a pointer to this fixture, so the destructor has to take it out again before the
        // next fixture is built.
        tobrins::common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        templates_.Register(std::string(BannerSlotPopup::TemplateKey), &BannerSlotPopup::Build);
        Table<BannerSlotPopup>();
        templates_.Register(std::string(AdsDoubledIncomePopupProvider::TemplateKey),
                            &AdsDoubledIncomePopupProvider::Build);
        Table<AdsDoubledIncomePopupProvider>();
        BannerViewTemplates::Register(templates_);
        ticker_.Initialize();
        controller_.Initialize();
    }
    ~BannersTest() override {
        // The controller is disposed first, while the popups and the ticker it was given are still
        // running.
        controller_.Dispose();
        popups_.Dispose();
        ticker_.Dispose();
        tobrins::common::ServerTime::SetCurrentUtcSource(nullptr);
    }

    // Opens the popup and returns the slot of that very view. The popup has to be complete without
    // a frame being run, because its result is read at once. Offers and periods must be set before
    // this call to count for the first fill.
    template <typename View>
    GameObject& ShowSlot() {
        auto shown = popups_.ShowPopupOfType<View>();
        EXPECT_TRUE(shown.IsCompleted());
        View* view = shown.GetResult();
        EXPECT_NE(view, nullptr);
        return *view->BannerHolder();
    }
    // The banner now in the slot: its one child that is not on its way out.
    template <typename Banner>
    static Banner* BannerIn(GameObject& slot) {
        // A replaced banner stays among the children until a later frame removes it, so right
        // after a refill the old and the new one can both be here. The search ends at the first
        // live child, even if that child is a banner of another type.
        for (GameObject* child : slot.Children()) {
            if (!child->IsDestroyed()) {
                return child->GetComponent<Banner>();
            }
        }
        return nullptr;
    }
    static std::string TextOf(tobrins::common::UILocale* locale) {
        // A missing label turns into a text that matches no expected value, so the check fails
        // with a readable message instead of reading through null.
        return locale != nullptr ? locale->LocalizedValue() : std::string("<none>");
    }

    // Members are built in this order and destroyed in reverse. The fakes, the ticker and the
    // popups come before controller_ because its constructor takes them, and they also outlive it.
    std::int64_t now_ = kNow;
    FakeNoAdsService noAds_;
    FakeNoAdsData noAdsData_;
    FakePromotions promotions_;
    FakePromotionViews promotionViews_;
    FakeVip vip_;
    NamedSprites sprites_;
    tobrins::common::SecondTickerService ticker_;
    popup::PopupControllerFactory popupFactory_;
    popup::PopupController popups_{roots_, blocker_,
                                   [this](std::string_view type) { return TemplateOf(type); }, popupFactory_};
    window::WindowControllerFactory windowFactory_;
    // Any window type gets an empty template, as the tests here only open popups.
    window::WindowController windows_{
        roots_, blocker_, [](std::string_view) { return platform::engine::ViewTemplate(); }, windowFactory_};
    // The lambda for templates searches when it is called, so the templates registered later, in
    // the constructor's body, are found as well.
    BannerController controller_{popups_,
                                 windows_,
                                 promotionViews_,
                                 promotions_,
                                 ticker_,
                                 noAds_,
                                 noAdsData_,
                                 [this](std::string_view view) { return templates_.Find(view); },
                                 [this]() -> std::shared_ptr<const tobrins::common::ISpriteProvider> {
                                     // The deleter does nothing because sprites_ is a member of
                                     // the fixture. The default one would delete an object that
                                     // was never allocated on its own.
                                     return std::shared_ptr<const tobrins::common::ISpriteProvider>(
                                         &sprites_, [](auto*) {});
                                 },
                                 vip_};
};

TEST_F(BannersTest, WithNoPeriodAndNoOfferTheSlotStaysHidden) {
    GameObject& slot = ShowSlot<BannerSlotPopup>();
    EXPECT_FALSE(slot.ActiveSelf());
    EXPECT_TRUE(slot.Children().empty());
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 0U);
}

// In the ordinary popup the order is running period, temporary offer, permanent offer. The
// doubled-income popup leaves the period out: with a period and both offers, the first case shows
// the active banner and the fourth shows the temporary offer.
TEST_F(BannersTest, EachSlotShowsTheRunningPeriodFirstThenATemporaryOfferThenAPermanentOne) {
    struct Case {
        const char* name;
        bool periodRuns;
        std::optional<std::string> temporary;
        std::optional<std::string> permanent;
        bool doubledIncome;
        // The name of the banner's object, or null when the slot must be hidden and empty.
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"period", true, "temp", "perm", false, "TemporaryNoAdsBanner_Active"},
        {"temporary offer", false, "temp", "perm", false, "TemporaryNoAdsBanner"},
        {"permanent offer", false, std::nullopt, "perm", false, "PermanentNoAdsBanner"},
        {"doubled income during a period: the temporary offer", true, "temp", "perm", true,
         "TemporaryNoAdsBanner"},
        {"doubled income during a period: the permanent offer", true, std::nullopt, "perm", true,
         "PermanentNoAdsBanner"},
        {"doubled income during a period: nothing", true, std::nullopt, std::nullopt, true, nullptr},
        {"doubled income: the permanent offer", false, std::nullopt, "perm", true, "PermanentNoAdsBanner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fakes live through the whole loop, so each case sets all three inputs and nothing is
        // carried over from the case before. The end time stays unset, as the choice of banner
        // follows the flag.
        noAds_.temporary = c.periodRuns;
        promotions_.temporaryOffer = c.temporary;
        promotions_.permanentOffer = c.permanent;
        GameObject& slot =
            c.doubledIncome ? ShowSlot<AdsDoubledIncomePopupProvider>() : ShowSlot<BannerSlotPopup>();
        if (c.shown == nullptr) {
            EXPECT_FALSE(slot.ActiveSelf());
            EXPECT_TRUE(slot.Children().empty());
        } else {
            EXPECT_TRUE(slot.ActiveSelf());
            ASSERT_EQ(slot.Children().size(), 1U);
            EXPECT_EQ(slot.Children().front()->Name(), c.shown);
        }
        // The popup is closed and its animation finished before the next case, which then opens a
        // new popup with a newly filled slot.
        popups_.CloseAllPopups();
        FinishAnimations();
    }
}

// The doubled-income popup's slot is its own, under its panel, hidden until an offer fills it, and
// the banner in it takes the player's click to the offer.
TEST_F(BannersTest, TheDoubledIncomePopupShowsItsBannerUnderItsPanel) {
    GameObject& empty = ShowSlot<AdsDoubledIncomePopupProvider>();
    EXPECT_FALSE(empty.ActiveSelf()) << "nothing on offer";
    EXPECT_EQ(empty.Parent()->Name(), "Content");
    EXPECT_EQ(empty.Name(), BannerSlot::Name);
    popups_.CloseAllPopups();
    FinishAnimations();

    // The first popup was opened with no offer. Only the popup opened after this line sees the
    // permanent one.
    promotions_.permanentOffer = "perm";
    GameObject& slot = ShowSlot<AdsDoubledIncomePopupProvider>();
    EXPECT_TRUE(slot.ActiveInHierarchy());
    auto* banner = BannerIn<PermanentNoAdsBanner>(slot);
    ASSERT_NE(banner, nullptr);
    const platform::ui::Rect panel = platform::ui::RectTransform::Of(*slot.Parent()).ScreenRect();
    const platform::ui::Rect strip = platform::ui::RectTransform::Of(slot).ScreenRect();
    // With y growing upwards, the top edge of the strip may touch the bottom edge of the panel but
    // not rise above it.
    EXPECT_LE(strip.YMax(), panel.YMin()) << "under the panel";
    EXPECT_FLOAT_EQ(strip.width, panel.width);
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 0U);
}

// The subscription wins over both ways to fill a slot, so an offer and a running period are tried
// in turn.
TEST_F(BannersTest, AVipSubscriberNeverSeesASlot) {
    vip_.active = true;
    promotions_.temporaryOffer = "temp";
    GameObject& offered = ShowSlot<BannerSlotPopup>();
    EXPECT_FALSE(offered.ActiveSelf());
    noAds_.temporary = true;
    noAdsData_.record.TemporaryAdsDisableEndTime = kNow + 60;
    GameObject& running = ShowSlot<BannerSlotPopup>();
    EXPECT_FALSE(running.ActiveSelf());
    // Sixty-one frames are enough for a tick. The clock does not move with them, so the period
    // still has 60 seconds left and the slot is hidden because of the subscription, not because
    // time ran out.
    RunFrames(61);
    EXPECT_FALSE(running.ActiveSelf());
}

TEST_F(BannersTest, TheRunningPeriodCountsDownAndItsSlotHidesAtTheFirstTickAfterItEnds) {
    noAds_.temporary = true;
    // 7205 seconds are left, which is two hours and five seconds. The title shows only the largest
    // unit, "2h".
    noAdsData_.record.TemporaryAdsDisableEndTime = kNow + 2 * 3600 + 5;
    GameObject& slot = ShowSlot<BannerSlotPopup>();
    auto* banner = BannerIn<TemporaryNoAdsBanner_Active>(slot);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(TextOf(banner->Title()), "No ads for 2h");

    // The clock jumps to 30 seconds before the end, but the title changes only with the tick that
    // the following frames bring.
    now_ = noAdsData_.record.TemporaryAdsDisableEndTime - 30;
    RunFrames(61);
    EXPECT_EQ(TextOf(banner->Title()), "No ads for 30s");
    EXPECT_TRUE(slot.ActiveSelf());

    // The period is over: the next tick hides the slot, and the time left shows no less than 0.
    noAds_.temporary = false;
    // From 30 seconds before the end the clock goes to 10 seconds past it, so the plain difference
    // would be -10. The service's flag has to be cleared by hand because it does not follow the
    // clock.
    now_ += 40;
    RunFrames(61);
    EXPECT_FALSE(slot.ActiveSelf());
    // The slot is hidden but not emptied, so the banner can still be asked.
    EXPECT_EQ(banner->SecondsLeft(), 0);
}

TEST_F(BannersTest, ATemporaryOfferShowsItsBreakAndItsGems) {
    promotions_.temporaryOffer = "temp";
    struct Case {
        const char* name;
        std::vector<PromotionRewardViewData> rewards;
        std::string title;
        std::string time;
        std::string gems;
        bool gemsShown;
    };
    // The break length is in seconds: 3 * 86400 gives " 3d" and 7200 gives " 2h". Without a gem
    // reward the gem label is hidden. Without a break no label gets a value, so "+{0}" is left as
    // "+" although the offer holds 50 gems, and the gem label stays visible.
    const std::vector<Case> cases = {
        {"break and gems",
         {{UniversalRewardType::TemporaryNoAds, 3 * 86400, {}, {}, {}, {}, {}},
          {UniversalRewardType::Gem, 50, {}, {}, {}, {}, {}}},
         "Skip ads for 3d",
         " 3d",
         "+50",
         true},
        {"no gems",
         {{UniversalRewardType::TemporaryNoAds, 7200, {}, {}, {}, {}, {}}},
         "Skip ads for 2h",
         " 2h",
         "+",
         false},
        {"no break leaves the texts without their placeholders",
         {{UniversalRewardType::Gem, 50, {}, {}, {}, {}, {}}},
         "Skip ads for",
         "",
         "+",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the popup opens, because the banner asks for the model while the slot is
        // being filled.
        promotionViews_.model.Rewards = c.rewards;
        GameObject& slot = ShowSlot<BannerSlotPopup>();
        auto* banner = BannerIn<TemporaryNoAdsBanner>(slot);
        ASSERT_NE(banner, nullptr);
        RunFrames(1);
        EXPECT_EQ(TextOf(banner->TitleLocale()), c.title);
        GameObject& root = banner->Owner();
        EXPECT_TRUE(root.FindChild("TextGroup")->ActiveSelf());
        EXPECT_FALSE(root.FindChild("WithDailyRewardsGroup")->ActiveSelf());
        EXPECT_EQ(TextOf(root.FindChild("TextGroup/Time")->GetComponent<tobrins::common::UILocale>()),
                  c.time);
        GameObject& gems = *root.FindChild("TextGroup/Gems");
        EXPECT_EQ(gems.ActiveSelf(), c.gemsShown);
        // A hidden label's text does not matter, so it is compared only where the label shows.
        if (c.gemsShown) {
            EXPECT_EQ(TextOf(gems.GetComponent<tobrins::common::UILocale>()), c.gems);
        }
        popups_.CloseAllPopups();
        FinishAnimations();
    }
}

TEST_F(BannersTest, AnOfferWithDailyRewardsShowsAtMostTheBannersIconsWithoutChestsOrNoAds) {
    promotions_.temporaryOffer = "temp";
    // Of the seven daily rewards the chest and the two no-ads kinds are passed over. That leaves
    // gem, elixir, coin and crystal in this order; the first three are expected in Daily0 to
    // Daily2, and crystal comes too late for a place.
    PromotionRewardViewData daily{UniversalRewardType::DailyRewards, 0, {}, {}, {}, {}, {}};
    daily.DailyRewards = std::vector<PromotionRewardViewData>{
        {UniversalRewardType::Gem, 5, {}, {}, {}, {}, {}},
        {UniversalRewardType::Chest, 1, {}, {}, {}, {}, {}},
        {UniversalRewardType::NoAds, 1, {}, {}, {}, {}, {}},
        {UniversalRewardType::TemporaryNoAds, 60, {}, {}, {}, {}, {}},
        {UniversalRewardType::Elixir, 7, {}, {}, {}, {}, {}},
        {UniversalRewardType::Coin, 100, {}, {}, {}, {}, {}},
        {UniversalRewardType::Crystal, 3, {}, {}, {}, {}, {}},
    };
    // The length of the break comes from this outer reward: 86400 seconds give "1d". The 60
    // seconds of the daily no-ads reward must not show up in the title.
    promotionViews_.model.Rewards = {{UniversalRewardType::TemporaryNoAds, 86400, {}, {}, {}, {}, {}}, daily};
    GameObject& slot = ShowSlot<BannerSlotPopup>();
    auto* banner = BannerIn<TemporaryNoAdsBanner>(slot);
    ASSERT_NE(banner, nullptr);
    RunFrames(1);
    GameObject& root = banner->Owner();
    EXPECT_FALSE(root.FindChild("TextGroup")->ActiveSelf());
    EXPECT_TRUE(root.FindChild("WithDailyRewardsGroup")->ActiveSelf());
    EXPECT_EQ(TextOf(banner->TitleLocale()), "Skip ads for 1d");
    EXPECT_EQ(TextOf(root.FindChild("WithDailyRewardsGroup/Time")->GetComponent<tobrins::common::UILocale>()),
              " 1d");
    // The amount text and the icon key for each place, in the order of the rewards.
    const std::vector<std::pair<std::string, std::optional<std::string>>> expected = {
        {"x5", "daily_gem_reward"},
        {"x7", "daily_elixir_reward"},
        {"x100", balance::UniversalRewardTypeExtensions::ToDailyRewardIconName(UniversalRewardType::Coin)},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        GameObject& daily = *root.FindChild("WithDailyRewardsGroup/Daily" + std::to_string(i));
        EXPECT_EQ(TextOf(daily.FindChild("Amount")->GetComponent<tobrins::common::UILocale>()),
                  expected[i].first);
        const auto& sprite = daily.FindChild("Icon")->GetComponent<platform::ui::Image>()->GetSprite();
        ASSERT_TRUE(sprite.has_value());
        // NamedSprites returns the asked name as the key, so this compares the icon name the
        // banner asked for.
        EXPECT_EQ(std::optional<std::string>(sprite->key), expected[i].second);
    }
}

TEST_F(BannersTest, ABuyClickOpensTheOffersPopup) {
    platform::ui::PointerEventData click;
    promotions_.temporaryOffer = "temp";
    GameObject& temporarySlot = ShowSlot<BannerSlotPopup>();
    BannerIn<TemporaryNoAdsBanner>(temporarySlot)
        ->Owner()
        .FindChild("BuyButton")
        ->GetComponent<platform::ui::Button>()
        ->OnPointerClick(click);
    // The temporary offer has to go, as it would be chosen before the permanent one and the second
    // popup would show the wrong banner.
    promotions_.temporaryOffer.reset();
    promotions_.permanentOffer = "perm";
    GameObject& permanentSlot = ShowSlot<BannerSlotPopup>();
    BannerIn<PermanentNoAdsBanner>(permanentSlot)
        ->Owner()
        .FindChild("BuyButton")
        ->GetComponent<platform::ui::Button>()
        ->OnPointerClick(click);
    // The order of the entries is the order of the clicks, and the caller's name shows that each
    // kind of banner has its own handler.
    EXPECT_EQ(promotionViews_.opened, (std::vector<std::string>{"temp by SetTemporaryNoAdsPromotion",
                                                                "perm by SetPermanentNoAdsPromotion"}));
}

TEST_F(BannersTest, AChangeOfThePromotionsRefillsATemporaryOfferOnceAndOnlyHidesAPermanentOne) {
    promotions_.temporaryOffer = "temp";
    GameObject& slot = ShowSlot<BannerSlotPopup>();
    EXPECT_EQ(promotionViews_.modelsAsked, 1);
    promotions_.Change();
    promotions_.Change();
    // One model for opening the popup and one for each of the two changes make three.
    EXPECT_EQ(promotionViews_.modelsAsked, 3);
    // The frame lets the replaced banners leave the slot, so that only the newest is counted.
    RunFrames(1);
    EXPECT_EQ(slot.Children().size(), 1U);

    // The temporary offer ended: the refill puts the permanent one in.
    promotions_.temporaryOffer.reset();
    promotions_.permanentOffer = "perm";
    promotions_.Change();
    // The fourth request is for the permanent offer that takes the place of the ended one.
    EXPECT_EQ(promotionViews_.modelsAsked, 4);
    ASSERT_NE(BannerIn<PermanentNoAdsBanner>(slot), nullptr);
    RunFrames(1);
    // Once a permanent banner is in the slot, a change no longer asks for a model: the count stays
    // at 4 while the offer lasts, and also when its end hides the slot.
    promotions_.Change();
    EXPECT_EQ(promotionViews_.modelsAsked, 4);
    EXPECT_TRUE(slot.ActiveSelf());
    promotions_.permanentOffer.reset();
    promotions_.Change();
    EXPECT_FALSE(slot.ActiveSelf());
    EXPECT_EQ(promotionViews_.modelsAsked, 4);
}

TEST_F(BannersTest, APermanentOfferThatIsNotAvailableShowsFadedWithItsButtonOff) {
    promotions_.permanentOffer = "perm";
    GameObject& slot = ShowSlot<BannerSlotPopup>();
    auto* banner = BannerIn<PermanentNoAdsBanner>(slot);
    ASSERT_NE(banner, nullptr);
    GameObject& root = banner->Owner();
    auto& button = *root.FindChild("BuyButton")->GetComponent<platform::ui::Button>();
    // Off comes first and on second, so the loop also proves that everything switched off is put
    // back: alpha returns from 0.1 to 1, the button reacts again and both disabled pictures
    // vanish.
    for (const bool available : {false, true}) {
        SCOPED_TRACE(available);
        banner->SetState(available);
        EXPECT_EQ(root.GetComponent<platform::ui::CanvasGroup>()->Alpha(), available ? 1.0f : 0.1f);
        EXPECT_EQ(button.IsInteractable(), available);
        EXPECT_EQ(root.FindChild("DisabledBackground")->ActiveSelf(), !available);
        EXPECT_EQ(root.FindChild("DisabledIcon")->ActiveSelf(), !available);
    }
}

// A view with a no-ads button.
class NoAdsButtonView final : public platform::engine::Behaviour, public IDisableAdBannerButtonProvider {
public:
    // Keeps a reference to the test's subject, which therefore has to outlive the view.
    explicit NoAdsButtonView(platform::reactive::Subject<PromotionViewData>& clicks) : clicks_(clicks) {}
    platform::reactive::Observable<PromotionViewData> BuyButtonClicked() const override { return clicks_; }
    GameObject* NoAdsButtonProvider() const override { return &Owner(); }

private:
    platform::reactive::Subject<PromotionViewData>& clicks_;
};

TEST_F(BannersTest, ANoAdsButtonOpensTheClickedOfferForAsLongAsItsViewLives) {
    GameObject& object = scenes_->PersistentScene().CreateGameObject("Shop");
    platform::reactive::Subject<PromotionViewData> clicks;
    auto& view = object.AddComponent<NoAdsButtonView>(clicks);
    controller_.OnNewBannerButton(view);
    PromotionViewData offer;
    offer.PromotionId = "perm";
    clicks.OnNext(offer);
    EXPECT_EQ(promotionViews_.opened, (std::vector<std::string>{"perm by OnNewBannerButton"}));
    // Destruction is given a frame to take effect. The subject itself lives on, so a subscription
    // left behind would still hear the second click and add another entry to the opened popups.
    platform::engine::Destroy(object);
    RunFrames(1);
    clicks.OnNext(offer);
    EXPECT_EQ(promotionViews_.opened.size(), 1U);
}

}  // namespace
}  // namespace tobrins::ui::banners
