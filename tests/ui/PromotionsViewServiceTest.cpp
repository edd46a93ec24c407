/*
 * Runs the promotions popup service over real standard and special promotion controllers, a popup
 * controller and user data held in memory. Tests lay down configs and active entries first; the
 * first Service() call then builds and starts the whole graph. Triggers flow from a subject
 * through the controllers to the service, which opens a popup and fills an offer view. Prices,
 * rewards and the gem balance come from lambdas. Time and animations are moved by hand, so a
 * closed popup is gone once its animations have been finished.
 */
#include "ui/popup/promotions/PromotionsViewService.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "balance/PromotionRewards.h"
#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogLevel.h"
#include "platform/reactive/Subject.h"
#include "platform/sdk/IWebPageOpener.h"
#include "platform/ui/Button.h"
#include "promotions/PromotionControllerTestSupport.h"
#include "promotions/PromotionModeConfigs.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/PromotionViewsProvider.h"
#include "promotions/PromotionsController.h"
#include "promotions/PromotionsRuntimeMigrateService.h"
#include "promotions/SpecialPromotionsController.h"
#include "shop/VIPSubscriptionService.h"
#include "startup/roots/PopupViewTemplates.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/VIPPopupParts.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/commonpopups/ConfirmButton.h"
#include "ui/popup/commonpopups/ConfirmationPopupProvider.h"
#include "ui/popup/promotions/PromotionPopupProvider.h"
#include "ui/popup/promotions/PromotionRewardModelService.h"
#include "ui/promotions/PromotionViewTemplates.h"
#include "ui/promotions/SingleContentPromotionView.h"
#include "ui/promotions/VIPSubscriptionPromotionPopup.h"
#include "userdata/DetachedUserDataProxy.h"
#include "userdata/IStatisticsDataProvider.h"
#include "userdata/VIPSubscriptionData.h"

namespace tobrins::ui::popup::promotions {
namespace {

using config::UniversalRewardType;
using platform::engine::GameObject;
using platform::log::LogLevel;
using tobrins::promotions::PriceType;
using tobrins::promotions::PromotionType;
using tobrins::promotions::PromotionViewData;
using tobrins::promotions::PromotionViewPlace;
using tobrins::promotions::PromotionViewType;
using ui::promotions::SingleContentPromotionView;
using ui::promotions::VIPSubscriptionPromotionPopup;

// Start of the test clock in seconds. Entries are placed relative to it, for example Now - 1 for
// an offer that has just run out.
constexpr std::int64_t Now = 1'700'000'000;
// Seconds in a day. Subscription lengths use it as well, as reward amounts are in seconds: 30 days
// are 2,592,000.
constexpr std::int64_t Day = 86'400;

// Lends the special promotions controller a statistics record that lives in the fixture, with no
// storage behind it.
class MemoryStatistics final : public userdata::IStatisticsDataProvider {
public:
    userdata::IUserDataProxy<userdata::StatisticsData>& Statistics() override { return statistics; }
    userdata::DetachedUserDataProxy<userdata::StatisticsData> statistics;
};

class RecordingWebPages final : public platform::sdk::IWebPageOpener {
public:
    bool OpenWebPage(const std::string& url) override {
        opened.push_back(url);
        // Reports success without opening anything, so the caller carries on as it would after a
        // real page.
        return true;
    }
    std::vector<std::string> opened;
};

// An offer view with one buy button that counts its timer calls.
class CountingOfferView final : public SingleContentPromotionView {
public:
    // Keeps the concrete type when the component is copied. The test that casts the popup's view
    // to this class depends on it.
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<CountingOfferView>(*this);
    }
    // Keeps the time it was given and draws nothing, so a test can read which timestamp the popup
    // passed on.
    void UpdateTimer(std::int64_t currentTimestamp) override { lastTimer = currentTimestamp; }
    std::int64_t lastTimer = 0;
};

void BuildOffer(GameObject& root) {
    auto& button = root.CreateChild("Buy").AddComponent<platform::ui::Button>();
    // The buy button is handed over as the single button, the second part, so this view needs no
    // buttons group.
    root.AddComponent<CountingOfferView>().SetPromotionParts({nullptr, &button, nullptr});
}

void BuildVipOffer(GameObject& root) {
    ui::testsupport::BuildVipPopup(root);
}

// Gives false both for a missing child and for a refused press, so a caller asserts the result and
// needs no null check of its own.
bool Press(GameObject& root, const char* path) {
    GameObject* child = root.FindChild(path);
    return child != nullptr && child->GetComponent<platform::ui::Button>()->Press();
}

// Reads the value from the locale component, so the text has its token applied. The path must
// exist, as the child is used without a check.
std::string Shown(GameObject& root, const char* path) {
    return root.FindChild(path)->GetComponent<tobrins::common::UILocale>()->LocalizedValue();
}

// The popup service over real promotion controllers on an in-memory record and a fixed clock, with
// the offer popup, the confirmation and two offer views: "starter" style offers of view kind
// Configurable and the VIP offer.
class PromotionsViewServiceTest : public testsupport::UiFrameworkTest {
protected:
    PromotionsViewServiceTest() {
        // The lambda reads now_ on each call, so a test moves time by changing that field. It also
        // captures the fixture, which is why the destructor has to replace the source.
        tobrins::common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        // Only starter has a closing question of its own; the key without a suffix serves the
        // other offers.
        InitTable(
            "key;en\n"
            "SimpleText;{0}\n"
            "VipPopup_Days;{0} days\n"
            "PromotionPopup_LaterButton;Later\n"
            "AuthorizationPopup_OkButton;OK\n"
            "AuthorizationPopup_NoButton;No\n"
            "AuthorizationPopup_Confirmation;Confirm\n"
            "AreYouSureYouWantToCloseThisOffer;Close the offer?\n"
            "AreYouSureYouWantToCloseThisOffer_starter;Leave the starter pack?\n",
            "en");
        startup::PopupViewTemplates::Register(templates_);
        templates_.Register(std::string(PromotionPopupProvider::TemplateKey), &PromotionPopupProvider::Build);
        templates_.Register("TestOffer", &BuildOffer);
        templates_.Register("TestVipOffer", &BuildVipOffer);
        Table<PromotionPopupProvider>();
        Table<commonpopups::ConfirmationPopupProvider>();

        // Just the Configurable and Vip kinds get a popup view. An offer of another kind finds no
        // template, and one test relies on that gap.
        views_->promotionsMapping[PromotionViewType::Configurable][PromotionViewPlace::Popup] = "TestOffer";
        views_->promotionsSettingsMapping[PromotionViewType::Configurable][PromotionViewPlace::Popup]
            .Scale = {0.5f, 0.5f, 1.0f};
        views_->promotionsMapping[PromotionViewType::Vip][PromotionViewPlace::Popup] = "TestVipOffer";
        views_->promotionsSettingsMapping[PromotionViewType::Vip][PromotionViewPlace::Popup] = {};
    }
    // The service goes first because it works with the popups and controllers that are shut down
    // after it. The pointers are checked since a test may end without having called Service().
    ~PromotionsViewServiceTest() override {
        if (service_) {
            service_->Dispose();
        }
        popups_.Dispose();
        if (specials_) {
            specials_->Dispose();
        }
        if (controller_) {
            controller_->Dispose();
        }
        tobrins::common::ServerTime::SetCurrentUtcSource({});
    }

    // Returns the config by reference, so a test can go on setting fields, such as the
    // confirmation flag, before the configs are applied.
    tobrins::promotions::PromotionParametersConfig& AddStandard(const std::string& id,
                                                                PriceType price = PriceType::Real) {
        return builder_.Add(id, price);
    }
    tobrins::promotions::PromotionParametersConfig& AddSpecial(const std::string& id) {
        auto& config = builder_.Add(id);
        // The type is what separates this from a standard offer: it hands the promotion to the
        // special controller, which keeps its active entries in a map of their own.
        config.Type = PromotionType::Special;
        return config;
    }
    // A promotion of two contents, the way the VIP subscription is sold.
    void AddVip() {
        auto& config = builder_.Add("vip");
        config.Type = PromotionType::Subscription;
        // The builder gave vip a single content under its own id. That entry has to go, as vip is
        // sold through the two contents added below. Erasing through find relies on Add having put
        // the entry in place.
        configs_.PromotionContent.erase(configs_.PromotionContent.find("vip"));
        for (const char* content : {"vip_year", "vip_month"}) {
            tobrins::promotions::PromotionContentConfigList list;
            list.ContentId = content;
            // The store id is built from the content id, so a price text such as $ vip_year_store
            // shows which variant it belongs to.
            list.OfferId = std::string(content) + "_store";
            list.ViewType2 = PromotionViewType::Vip;
            configs_.PromotionContent.insert_or_assign(content, list);
        }
        // The year is listed before the month. Tests that expect 30 days in the first slot thereby
        // show that the view does the sorting and does not just follow this order.
        configs_.PromotionsMultyContent.insert_or_assign("vip",
                                                         std::vector<std::string>{"vip_year", "vip_month"});
    }
    // Writes the active entry straight into the user data, past the controller, so no activation
    // event is raised and no popup opens by itself. By default the offer began a day ago and ends
    // a day from now.
    void Activate(const std::string& id, std::int64_t end = Now + Day) {
        tobrins::promotions::ActivePromotionData entry;
        entry.Id = id;
        entry.StartPromotionTimestamp = Now - Day;
        entry.EndPromotionTimestamp = end;
        promotions_.ReadWrite().AllActiveStandardPromotions.insert_or_assign(id, entry);
    }
    // Same as for a standard offer but in the special map, and the end has to be named, since the
    // tests for special offers hinge on it.
    void ActivateSpecial(const std::string& id, std::int64_t end) {
        tobrins::promotions::ActiveSpecialPromotionData entry;
        entry.Id = id;
        entry.StartPromotionTimestamp = Now - Day;
        entry.EndPromotionTimestamp = end;
        promotions_.ReadWrite().ActiveSpecialPromotions.insert_or_assign(id, entry);
    }

    // Builds the graph on the first call and returns the same service afterwards. Whatever the
    // controllers should find at startup must be set before that call, and configs added later
    // need another Apply.
    PromotionsViewService& Service() {
        if (!service_) {
            builder_.Apply();
            // The predicate says yes to any list it is given, so it does not hold a promotion back
            // in these tests.
            controller_ = std::make_unique<tobrins::promotions::PromotionsController>(
                [](const std::vector<std::string>&) { return true; }, configs_, promotions_, segmentation_,
                tobrins::promotions::PromotionsController::Sources{
                    triggers_.AsObservable(), controllerSeconds_.AsObservable(),
                    balanceReloaded_.AsObservable(), [] {}, [] { return 3; }, [] { return 0; },
                    [] { return std::string("2.40.0"); }, [] { return 5; }, [](std::int32_t) { return 0; }});
            specials_ = std::make_unique<tobrins::promotions::SpecialPromotionsController>(
                configs_, promotions_, segmentation_, statistics_,
                tobrins::promotions::SpecialPromotionsController::Sources{
                    triggers_.AsObservable(), controllerSeconds_.AsObservable(), newLevel_.AsObservable(),
                    managerReady_.AsObservable(), balanceReloaded_.AsObservable(),
                    [] { return platform::task::Task<>::FromResult(); },
                    [] { return std::string("2.40.0"); }});
            // Both controllers are started before the service exists, so an activation made during
            // their startup cannot reach it.
            controller_->Initialize();
            specials_->Initialize();
            PromotionsViewService::Sources sources;
            sources.SecondPassed = seconds_.AsObservable();
            sources.Gems = [] { return platform::numeric::BigInteger(40); };
            // Reads rewards_ when called, so a test may set the rewards after the service has been
            // built.
            sources.CalculatedContent = [this](const std::string&) { return rewards_; };
            sources.CalculatedContentOf = [](const std::string&,
                                             const tobrins::promotions::PromotionContentConfigList& content) {
                // The content id decides the length: 365 days for vip_year and 30 for anything
                // else. The amount is then turned into seconds, as the views expect for a
                // temporary reward.
                const std::int64_t days = content.ContentId == "vip_year" ? 365 : 30;
                auto noAds = std::make_shared<balance::TemporaryNoAdsPromotionReward>();
                noAds->Type = UniversalRewardType::TemporaryNoAds;
                noAds->Amount = days * Day;
                return std::vector<std::shared_ptr<balance::BasePromotionReward>>{noAds};
            };
            // A store knows every product here but the one called missing, which lets a test reach
            // the lookup error with a single id.
            sources.HasProduct = [](const std::string& offerId) { return offerId != "missing"; };
            // The price text repeats the offer id, so an assertion on the price also proves which
            // offer was asked for.
            sources.PriceOf = [](const std::string& offerId) { return "$ " + offerId; };
            sources.Views = [this] { return views_; };
            sources.Templates = &templates_;
            sources.WebPages = &webPages_;
            sources.PrivacyPolicyUrl = [] { return std::string("https://example.com/privacy"); };
            // Most arguments are references into the fixture, so the service must not outlive it.
            // The controllers are dereferenced, which is valid because they were created above.
            service_ = std::make_unique<PromotionsViewService>(configs_, promotions_, *controller_,
                                                               *specials_, segmentation_, migration_, popups_,
                                                               rewardModels_, &vip_, std::move(sources));
            service_->Initialize();
        }
        return *service_;
    }

    // Returns null when no offer popup exists. A popup that is still playing its closing animation
    // is returned too.
    PromotionPopupProvider* OpenPopup() {
        PromotionPopupProvider* popup = nullptr;
        popups_.TryGetPopupOfType(popup);
        return popup;
    }
    // A closing popup counts as closed, so a test can check the effect of a click or event without
    // finishing the animations first.
    bool IsOfferOpen() {
        PromotionPopupProvider* popup = OpenPopup();
        return popup != nullptr && !popup->IsClosing();
    }

    // The current time of the test clock; adding to it moves time, but nothing reacts until a
    // subject ticks.
    std::int64_t now_ = Now;
    tobrins::promotions::PromotionModeConfigs configs_;
    tobrins::promotions::test_support::ConfigBuilder builder_{configs_};
    userdata::DetachedUserDataProxy<tobrins::promotions::PromotionsData> promotions_;
    userdata::DetachedUserDataProxy<tobrins::promotions::PromotionSegmentationData> segmentationData_;
    // The criteria check passes for any input, so segmentation does not filter an offer out.
    tobrins::promotions::PromotionSegmentationController segmentation_{
        segmentationData_, configs_, [](const tobrins::promotions::CriteriaArray&) { return true; }};
    MemoryStatistics statistics_;
    tobrins::promotions::PromotionsRuntimeMigrateService migration_{
        promotions_, configs_, segmentation_, [](const std::vector<std::string>&) { return true; },
        tobrins::promotions::PromotionsRuntimeMigrateService::Sources{
            [] { return std::string("2.40.0"); }, [](const std::string&) { return false; }}};
    // Shared by both controllers, so one trigger reaches standard and special promotions alike.
    platform::reactive::Subject<tobrins::promotions::PromotionTriggerPair> triggers_;
    // Separate from seconds_, which drives the service. A test can tick the popup's timer without
    // making the controllers look at their own deadlines.
    platform::reactive::Subject<platform::reactive::Unit> controllerSeconds_;
    platform::reactive::Subject<platform::reactive::Unit> seconds_;
    platform::reactive::Subject<platform::reactive::Unit> balanceReloaded_;
    platform::reactive::Subject<platform::reactive::Unit> newLevel_;
    platform::reactive::Subject<platform::reactive::Unit> managerReady_;
    std::unique_ptr<tobrins::promotions::PromotionsController> controller_;
    std::unique_ptr<tobrins::promotions::SpecialPromotionsController> specials_;

    PopupControllerFactory factory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
    PromotionRewardModelService rewardModels_{popups_, PromotionRewardModelService::Sources{}};
    userdata::DetachedUserDataProxy<userdata::VIPSubscriptionData> vipRecord_;
    // The lambda runs at once and yields the services struct. It uses the address of vipRecord_,
    // so that member has to be declared before this one.
    tobrins::shop::VIPSubscriptionService vip_{[this] {
        tobrins::shop::VIPSubscriptionService::Services services;
        services.Record = &vipRecord_;
        return services;
    }()};
    RecordingWebPages webPages_;
    std::shared_ptr<tobrins::promotions::PromotionViewsProvider> views_ =
        std::make_shared<tobrins::promotions::PromotionViewsProvider>();
    std::vector<std::shared_ptr<balance::BasePromotionReward>> rewards_;
    // Declared last and therefore destroyed first, while the objects it refers to still exist.
    std::unique_ptr<PromotionsViewService> service_;
};

TEST_F(PromotionsViewServiceTest, AnActivationPopsUpUnlessThePromotionAskedNotTo) {
    struct Case {
        const char* name;
        // The request not to show applies to an offer with a single content; one with several
        // contents pops up in spite of it, as the third case shows.
        bool multiContent;
        bool requestNotShowing;
        bool popsUp;
    };
    const Case cases[] = {
        {"a plain offer", false, false, true},
        {"an offer activated on the way to its variant", false, true, false},
        {"an offer of several contents, even when asked not to", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = c.multiContent ? "vip" : "starter";
        // The configs are added in the first round only. Later rounds reuse the running service,
        // where the offers are already known.
        if (!service_) {
            AddStandard("starter");
            AddVip();
        }
        Service();
        // Drops the request left by an earlier round, so a case sees just its own flag.
        promotions_.ReadWrite().RequestNotShowingOnActivate.clear();
        if (c.requestNotShowing) {
            promotions_.ReadWrite().RequestNotShowingOnActivate.insert(id);
        }
        Service().ShowPromotionPopupOnActivate(id, id + "_content");
        EXPECT_EQ(IsOfferOpen(), c.popsUp);
        // Closing plays an animation. Finishing it here keeps the old popup from being taken for
        // the next round's.
        popups_.CloseAllPopups();
        FinishAnimations();
    }
    // The HUD's button opens it all the same.
    promotions_.ReadWrite().RequestNotShowingOnActivate.insert("starter");
    // The flag turns down the automatic popup, but a direct ShowPromotionPopup does not consult
    // it, as the open offer after the next call shows.
    EXPECT_FALSE(Service().IsNeedShowing("starter"));
    Service().ShowPromotionPopup("starter", "HudButton", "hud.cpp");
    EXPECT_TRUE(IsOfferOpen());
    EXPECT_FALSE(Service().IsNeedShowing("unknown")) << "an id the configs lack is never shown";
}

TEST_F(PromotionsViewServiceTest, TheControllersActivationsOpenThePopupUntilTheServiceIsDisposed) {
    AddStandard("starter");
    Service();
    triggers_.OnNext(tobrins::promotions::test_support::Pair(tobrins::common::PromotionTriggerType::Level));
    // Stops the test early if the trigger activated nothing, so a missing popup below is surely
    // the service's doing.
    ASSERT_TRUE(promotions_.ReadOnly().AllActiveStandardPromotions().contains("starter"));
    PromotionPopupProvider* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->View()->Id(), "starter");
    popups_.CloseAllPopups();
    FinishAnimations();

    // The fixture's destructor disposes the service again, so Dispose has to bear a second call.
    Service().Dispose();
    // Disposal cuts the subscriptions and leaves the methods usable. Calling the handler directly
    // shows that the silence further down comes from the lost subscription.
    Service().ShowPromotionPopupOnActivate("starter", "starter_content");
    EXPECT_TRUE(IsOfferOpen()) << "the handler itself still opens it";
    popups_.CloseAllPopups();
    FinishAnimations();
    controller_->SetPromotionBought("starter");
    builder_.Add("second");
    builder_.Apply();
    triggers_.OnNext(tobrins::promotions::test_support::Pair(tobrins::common::PromotionTriggerType::Level));
    // The second offer did become active, so the absence of a popup means that the event was not
    // heard, not that there was none.
    ASSERT_TRUE(promotions_.ReadOnly().AllActiveStandardPromotions().contains("second"));
    EXPECT_FALSE(popups_.IsAnyPopupOpen()) << "a disposed service hears no activation";
}

TEST_F(PromotionsViewServiceTest, ASpecialOfferPopsUpOnItsActivation) {
    AddSpecial("flash");
    Service();
    // The same trigger that starts standard offers; the special controller picks flash up because
    // of its type, and the entry lands in the special map.
    triggers_.OnNext(tobrins::promotions::test_support::Pair(tobrins::common::PromotionTriggerType::Level));
    ASSERT_TRUE(promotions_.ReadOnly().ActiveSpecialPromotions().contains("flash"));
    PromotionPopupProvider* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->View()->Id(), "flash");
}

TEST_F(PromotionsViewServiceTest, TheOpenedOfferIsFilledScaledMarkedViewedAndTicked) {
    AddStandard("starter");
    // Ends in an hour, and the same timestamp has to arrive unchanged in the view's data.
    Activate("starter", Now + 3600);
    Service().ShowPromotionPopup("starter", "HudButton", "hud.cpp");
    PromotionPopupProvider* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // The cast succeeds only if the popup made its view from the test template and kept the
    // concrete type.
    auto* view = dynamic_cast<CountingOfferView*>(popup->View());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Id(), "starter");
    EXPECT_EQ(view->Data().EndTimestamp, Now + 3600);
    // The half scale comes from the settings mapping in the fixture's constructor and is applied
    // to the view's root.
    EXPECT_EQ(view->Owner().GetTransform().localScale, (platform::engine::Vector3{0.5f, 0.5f, 1.0f}));
    // Opening the popup is enough to mark the offer as viewed; nothing has been pressed yet.
    EXPECT_TRUE(promotions_.ReadOnly().PromotionsViwedByPlayer().contains("starter"));

    // Time moves before the tick because the tick itself carries no value. The service reads the
    // clock when it arrives, so the other order would pass Now to the view.
    now_ += 5;
    seconds_.OnNext(platform::reactive::Unit{});
    EXPECT_EQ(view->lastTimer, Now + 5);
}

TEST_F(PromotionsViewServiceTest, AnOfferWithoutAViewForItsKindClosesItsEmptyPopupAtOnce) {
    AddStandard("starter");
    // The fixture maps no popup view for this kind, so the service opens a popup that it cannot
    // fill.
    configs_.PromotionContent["starter"].ViewType2 = PromotionViewType::NoAds;
    Service().ShowPromotionPopup("starter", "HudButton", "hud.cpp");
    EXPECT_FALSE(IsOfferOpen());
    EXPECT_TRUE(log_.Contains("Has No content for promotion with ID:starter", LogLevel::Error));
    // An offer that was not really shown must not count as viewed.
    EXPECT_FALSE(promotions_.ReadOnly().PromotionsViwedByPlayer().contains("starter"));
    // The popup is closing at once, but it stays among the popups until its animation is over.
    FinishAnimations();
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
}

TEST_F(PromotionsViewServiceTest, ASpecialOfferWhoseTimeRanOutIsClosedInsteadOfShown) {
    AddSpecial("flash");
    // The end lies one second in the past, yet the entry is still in the active map, so it is up
    // to the service to notice.
    ActivateSpecial("flash", Now - 1);
    std::vector<std::string> closed;
    // Builds the graph early, because specials_ is null until then and the next statement
    // subscribes to it.
    Service();
    specials_->SpecialPromotionClosed().Subscribe([&closed](const std::string& id) { closed.push_back(id); });
    Service().ShowSpecialPromotionPopupOnActivate("flash");
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
    // The expired offer is reported closed exactly once, and no popup flashes up on the way.
    EXPECT_EQ(closed, std::vector<std::string>{"flash"});

    AddSpecial("later");
    ActivateSpecial("later", Now + Day);
    // Service() applied the configs on its first call and does not do so again, so the offer added
    // now needs its own Apply.
    builder_.Apply();
    Service().ShowSpecialPromotionPopupOnActivate("later");
    EXPECT_TRUE(IsOfferOpen());
}

TEST_F(PromotionsViewServiceTest, TheLaterButtonAsksFirstOnlyWhenTheOfferWantsIt) {
    struct Case {
        const char* name;
        const char* id;
        bool asks;
        bool confirm;
        const char* question;
    };
    // Refusing and confirming use the same offer and question, so the pressed button alone decides
    // between staying open and closing. The last case has no text for its id and falls back to the
    // general question.
    const Case cases[] = {
        {"no confirmation", "plain", false, false, ""},
        {"refused", "starter", true, false, "Leave the starter pack?"},
        {"confirmed", "starter", true, true, "Leave the starter pack?"},
        {"the plain key for an offer without its own text", "other", true, true, "Close the offer?"},
    };
    AddStandard("plain");
    AddStandard("starter").ShowConfirmationPopup = true;
    AddStandard("other").ShowConfirmationPopup = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Service().ShowPromotionPopup(c.id, "HudButton", "hud.cpp");
        PromotionPopupProvider* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        // The opening animation is finished before the button is pressed, so the press meets a
        // popup that is ready for input.
        FinishAnimations();
        ASSERT_TRUE(popup->LaterButton()->Press());
        // The second press may be refused if the popup is already on its way out. What matters is
        // the count below: two presses leave at most one question.
        ASSERT_TRUE(popup->LaterButton()->Press() || popup->IsClosing());
        const auto opened = popups_.OpenedPopups();
        EXPECT_EQ(std::count(opened.begin(), opened.end(),
                             std::type_index(typeid(commonpopups::ConfirmationPopupProvider))),
                  c.asks ? 1 : 0)
            << "a second press asks no second question";
        commonpopups::ConfirmationPopupProvider* question = nullptr;
        ASSERT_EQ(popups_.TryGetPopupOfType(question), c.asks);
        if (c.asks) {
            EXPECT_EQ(Shown(question->Owner(), "Content/Description"), c.question);
            // Asking does not close the offer; it stays behind the question until there is an
            // answer.
            EXPECT_FALSE(popup->IsClosing());
            FinishAnimations();
            // The confirm button is on the left.
            ASSERT_TRUE((c.confirm ? question->Left() : question->Right())->Button()->Press());
            // Gives the answer a frame to travel from the question back to the offer popup.
            RunFrames(1);
        }
        // The popup closes when nothing is asked or when the answer is yes. For the refused case
        // this gives false, and the offer stays open.
        EXPECT_EQ(popup->IsClosing(), !c.asks || c.confirm);
        popups_.CloseAllPopups();
        FinishAnimations();
    }
}

TEST_F(PromotionsViewServiceTest, ThePopupClosesWithItsOwnPromotionOnly) {
    AddStandard("starter");
    AddStandard("other");
    AddSpecial("flash");
    Activate("starter");
    Activate("other");
    ActivateSpecial("flash", Now + Day);
    Service().ShowPromotionPopup("starter", "HudButton", "hud.cpp");
    // Events of other promotions arrive while starter is shown, one from each controller. The
    // service has to compare ids, or either of them would close the wrong offer.
    controller_->SetPromotionBought("other");
    specials_->ClosePromotion("flash", tobrins::promotions::CloseReasonType::TimerEnded);
    EXPECT_TRUE(IsOfferOpen());
    controller_->SetPromotionBought("starter");
    EXPECT_FALSE(IsOfferOpen());

    popups_.CloseAllPopups();
    FinishAnimations();
    // The special offer was closed above, so it needs a new entry before it can be shown again.
    ActivateSpecial("flash", Now + Day);
    // The general call accepts the id of a special promotion too, so the popup must listen to the
    // special controller as well.
    Service().ShowPromotionPopup("flash", "HudButton", "hud.cpp");
    ASSERT_TRUE(IsOfferOpen());
    specials_->ClosePromotion("flash", tobrins::promotions::CloseReasonType::TimerEnded);
    EXPECT_FALSE(IsOfferOpen());

    // An offer whose config went away in a config update.
    popups_.CloseAllPopups();
    FinishAnimations();
    Activate("other");
    Service().ShowPromotionPopup("other", "HudButton", "hud.cpp");
    ASSERT_TRUE(IsOfferOpen());
    // The config is removed and applied first, so the sync runs against configs that no longer
    // hold the offer shown in the popup.
    builder_.Remove("other");
    builder_.Apply();
    migration_.SyncConfigs();
    EXPECT_FALSE(IsOfferOpen());
}

TEST_F(PromotionsViewServiceTest, TheViewModelCarriesThePricesOfItsPriceType) {
    struct Case {
        PriceType price;
        const char* offerId;
        const char* realPrice;
        bool productMissingLogged;
    };
    // A real price is filled in for Real and Both and left empty for Gems and Free. An unknown
    // product still yields its price text, and the error in the log is the sole difference.
    const Case cases[] = {
        {PriceType::Real, "starter_store", "$ starter_store", false},
        {PriceType::Both, "starter_store", "$ starter_store", false},
        {PriceType::Gems, "starter_store", "", false},
        {PriceType::Free, "starter_store", "", false},
        {PriceType::Real, "missing", "$ missing", true},
    };
    AddStandard("starter").BackgroundImageName = "";
    configs_.PromotionContent["starter"].PriceInGems = 120;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.price));
        // The config is changed in place between calls, so the model has to be built anew each
        // time and not kept from an earlier round.
        configs_.PromotionContent["starter"].PriceType = c.price;
        configs_.PromotionContent["starter"].OfferId = c.offerId;
        // Without this, the error of one case would still be found when the next is checked.
        log_.Clear();
        const PromotionViewData data = Service().GetPromotionViewModel("starter");
        EXPECT_EQ(data.PromotionId, "starter");
        EXPECT_EQ(data.ContentId, "starter_content");
        EXPECT_EQ(data.TitleKey, "promo_title_starter");
        // The gem price is carried along for every price type, so it is up to the view to decide
        // whether to show it.
        EXPECT_EQ(data.GemPriceInt, 120);
        EXPECT_EQ(data.GemsCurrent, platform::numeric::BigInteger(40));
        EXPECT_EQ(data.RealPrice, c.realPrice);
        EXPECT_EQ(log_.Contains("IAP Product not found with data: starter", LogLevel::Error),
                  c.productMissingLogged);
    }
    // A negative price is raised to zero and logged with its original value: -5 becomes 0.
    configs_.PromotionContent["starter"].PriceInGems = -5;
    EXPECT_EQ(Service().GetPromotionViewModel("starter").GemPriceInt, 0);
    EXPECT_TRUE(log_.Contains("costs -5 gems; shown as 0", LogLevel::Error));
    // An unknown id gives back an unfilled model and an error, so a caller tells the failure by
    // the id.
    EXPECT_EQ(Service().GetPromotionViewModel("unknown").PromotionId, "");
    EXPECT_TRUE(log_.Contains("Promo with ID:unknown is not in configs!", LogLevel::Error));
}

TEST_F(PromotionsViewServiceTest, ADailyRewardBecomesOneListCellOfInnerCells) {
    AddStandard("starter");
    auto daily = std::make_shared<balance::PromotionDailyReward>();
    daily->Type = UniversalRewardType::DailyRewards;
    // This amount belongs to the pack as a whole; the 15 gems inside are kept apart, and the
    // checks below make sure that neither overwrites the other.
    daily->Amount = 7;
    auto gem = std::make_shared<balance::GemPromotionReward>();
    gem->Type = UniversalRewardType::Gem;
    gem->Amount = 15;
    daily->RewardsPerDay = {gem};
    rewards_ = {daily};
    const PromotionViewData data = Service().GetPromotionViewModel("starter");
    ASSERT_EQ(data.Rewards.size(), 1u);
    EXPECT_EQ(data.Rewards[0].Type, UniversalRewardType::DailyRewards);
    EXPECT_EQ(data.Rewards[0].Amount, 7);
    // The inner cells are optional and present for a daily pack. Asserting this first keeps the
    // dereferences below valid.
    ASSERT_TRUE(data.Rewards[0].DailyRewards.has_value());
    ASSERT_EQ(data.Rewards[0].DailyRewards->size(), 1u);
    EXPECT_EQ((*data.Rewards[0].DailyRewards)[0].Type, UniversalRewardType::Gem);
    ASSERT_TRUE((*data.Rewards[0].DailyRewards)[0].Resource.has_value());
    EXPECT_EQ((*data.Rewards[0].DailyRewards)[0].Resource->Amount, 15);
}

TEST_F(PromotionsViewServiceTest, TheMultiContentModelHasOneEntryPerContent) {
    AddVip();
    Activate("vip", Now + 600);
    const auto data = Service().GetMultyContentPromotionViewModel("vip");
    EXPECT_EQ(data.PromotionId, "vip");
    EXPECT_EQ(data.EndTimestamp, Now + 600);
    EXPECT_EQ(data.ContentId, "") << "the whole has no content of its own";
    ASSERT_EQ(data.contentListsCollection.size(), 2u);
    // Indexing the model reaches into its contents, in the order of the config: the year first.
    // Sorting is left to the view.
    EXPECT_EQ(data[0].ContentId, "vip_year");
    EXPECT_EQ(data[0].RealPrice, "$ vip_year_store");
    // An entry has a content id but no promotion id; that one is carried by the whole model, so a
    // reader of an entry has to take it from there.
    EXPECT_EQ(data[0].PromotionId, "");
    ASSERT_EQ(data[1].Rewards.size(), 1u);
    // The amount stays in seconds, 2,592,000 for the month; turning it into days is the view's
    // work.
    EXPECT_EQ(data[1].Rewards[0].Amount, 30 * Day);

    EXPECT_TRUE(Service().GetMultyContentPromotionViewModel("unknown").contentListsCollection.empty());
    EXPECT_TRUE(log_.Contains("No PromotionParametersConfig for promotion ID unknown!", LogLevel::Error));
}

TEST_F(PromotionsViewServiceTest, TheVipPopupBuysClosesAndFollowsTheSubscription) {
    AddVip();
    Service().ShowPromotionPopup("vip", "HudButton", "hud.cpp");
    PromotionPopupProvider* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    GameObject& view = popup->View()->Owner();
    // The popup's own buttons are hidden because the VIP view has a close button inside its
    // template.
    EXPECT_FALSE(popup->LaterButton()->Owner().ActiveSelf());
    EXPECT_FALSE(popup->CloseButton()->Owner().ActiveSelf());
    EXPECT_TRUE(view.FindChild("Buying")->ActiveSelf());
    EXPECT_FALSE(view.FindChild("Info")->ActiveSelf());
    EXPECT_EQ(Shown(view, "Buying/Variant1/Days"), "30") << "the shorter variant comes first";

    ASSERT_TRUE(Press(view, "Privacy"));
    EXPECT_EQ(webPages_.opened, std::vector<std::string>{"https://example.com/privacy"});
    // The animations are finished before the next press, so the buy click does not meet a popup
    // that is still opening.
    FinishAnimations();
    ASSERT_TRUE(Press(view, "Buying/Variant1"));
    EXPECT_TRUE(popup->IsClosing()) << "a buy click closes the popup";
    FinishAnimations();

    // While the subscription runs, the popup shows its time and closes when it ends.
    vip_.SetSubscriptionActive(true);
    // The first value is the full length and shows up as 30 days; the second is the time that is
    // left.
    vip_.VipTimeRemainingDataObject().UpdateData(30 * Day, 2 * Day);
    Service().ShowPromotionPopup("vip", "HudButton", "hud.cpp");
    // The pointer is fetched again, as the earlier popup was closed and its animation has run out.
    popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    GameObject& running = popup->View()->Owner();
    EXPECT_FALSE(running.FindChild("Buying")->ActiveSelf());
    EXPECT_TRUE(running.FindChild("Info")->ActiveSelf());
    EXPECT_EQ(Shown(running, "Info/Enable/Length"), "30");
    // The exact wording of the time is not checked. Comparing before and after is enough to show
    // that the open popup follows a change without being filled again.
    const std::string before = Shown(running, "Info/Enable/TimeLeft");
    vip_.VipTimeRemainingDataObject().SetTimeRemaining(Day);
    EXPECT_NE(Shown(running, "Info/Enable/TimeLeft"), before);
    // The end of the subscription closes the popup from outside, without a click.
    vip_.SetSubscriptionActive(false);
    EXPECT_TRUE(popup->IsClosing());
}

TEST_F(PromotionsViewServiceTest, TheVipViewsOwnCloseButtonGoesTheLaterButtonsWay) {
    AddVip();
    Service().ShowPromotionPopup("vip", "HudButton", "hud.cpp");
    PromotionPopupProvider* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    FinishAnimations();
    // This offer wants no confirmation, so the view's button closes the popup directly, just as
    // the later button does for such an offer.
    ASSERT_TRUE(Press(popup->View()->Owner(), "Close"));
    EXPECT_TRUE(popup->IsClosing());
}

TEST_F(PromotionsViewServiceTest, TheDefaultVipTemplateShowsTheVariantsShortestFirst) {
    ui::promotions::PromotionViewTemplates::Register(templates_);
    // The mapping is changed before the first Service() call and replaces the small test view with
    // the registered default template.
    views_->promotionsMapping[PromotionViewType::Vip][PromotionViewPlace::Popup] =
        ui::promotions::PromotionViewTemplates::VipTemplateKey;
    AddVip();
    Service().ShowPromotionPopup("vip", "HudButton", "hud.cpp");
    PromotionPopupProvider* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    GameObject& vip = popup->View()->Owner();
    // Here the label goes through the VipPopup_Days row, so the number comes with its unit, unlike
    // in the test template.
    EXPECT_EQ(Shown(vip, "Buying/Variant1/Days"), "30 days");
    EXPECT_EQ(Shown(vip, "Buying/Variant2/Days"), "365 days");
    // The price has to move together with the length: the first slot holds the month, although the
    // config names the year first.
    EXPECT_EQ(Shown(vip, "Buying/Variant1/Price"), "$ vip_month_store");
    EXPECT_FALSE(popup->LaterButton()->Owner().ActiveSelf()) << "the VIP view brings its own close button";
    FinishAnimations();
    ASSERT_TRUE(Press(vip, "CloseButton"));
    EXPECT_TRUE(popup->IsClosing());
}

}  // namespace
}  // namespace tobrins::ui::popup::promotions
