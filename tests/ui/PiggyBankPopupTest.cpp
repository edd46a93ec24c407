/*
 * Checks the piggy bank popup at two levels: first the plain arithmetic that turns a count and two
 * thresholds into a bar, a text key and flags, then the whole popup driven through the service,
 * the player's record and the popup manager. The fixture writes the gem count into the record,
 * opens the popup through the controller factory and lets the animations run out before anything
 * is read. Purchases stop at a fake store that records requests and can announce a completed one.
 * Analytics events are recorded as well, so the tests can count openings and closings.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/AnrManager.h"
#include "analytics/MiniGameEvents.h"
#include "common/UILocale.h"
#include "config/PiggyBankABConfigsContainer.h"
#include "events/EventsService.h"
#include "meta/RewardsTestSupport.h"
#include "meta/piggybank/PiggyBankEvents.h"
#include "meta/piggybank/PiggyBankService.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "startup/roots/PopupViewTemplates.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/piggybank/PiggyBankHelpPopupController.h"
#include "ui/popup/piggybank/PiggyBankHelpPopupProvider.h"
#include "ui/popup/piggybank/PiggyBankJarPopupController.h"
#include "ui/popup/piggybank/PiggyBankPopupFill.h"
#include "ui/popup/piggybank/PiggyBankPopupProvider.h"
#include "userdata/AbTestData.h"
#include "userdata/PiggyBankData.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::ui::popup::piggybank {
namespace {

constexpr const char* kPopupProduct = "com.test.piggybank";

TEST(PiggyBankPopupFillTest, TheBarRunsToTheMinimumMarkThenToFull) {
    struct Case {
        std::int32_t current, minimum, maximum;
        float fill;
        const char* key;
        // canBuy turns true at the minimum itself (50 of 50) and stays true when full. marks
        // depends on the thresholds alone and goes off when they are equal, whatever the count.
        bool full, marks, canBuy;
    };
    // The minimum mark sits at 0.3 of the bar. Below the minimum the count is scaled into that
    // first part, so 25 of 50 gives 0.5 * 0.3 = 0.15. Above it the rest is spread over the other
    // 0.7, so 125 gives 0.3 + 75/150 * 0.7 = 0.65. With equal thresholds the bar is a plain ratio,
    // 40/100 = 0.4.
    const std::vector<Case> cases{
        {0, 50, 200, 0.0f, "PiggyBankPopup_DescriptionText_1", false, true, false},
        {25, 50, 200, 0.15f, "PiggyBankPopup_DescriptionText_1", false, true, false},
        {50, 50, 200, 0.3f, "PiggyBankPopup_DescriptionText_2", false, true, true},
        {125, 50, 200, 0.65f, "PiggyBankPopup_DescriptionText_2", false, true, true},
        {200, 50, 200, 1.0f, "PiggyBankPopup_DescriptionText_3", true, true, true},
        {40, 100, 100, 0.4f, "PiggyBankPopup_DescriptionText_1", false, false, false},
        {100, 100, 100, 1.0f, "PiggyBankPopup_DescriptionText_3", true, false, true},
        // A jar that never started: nothing to divide by.
        {0, 0, 0, 1.0f, "PiggyBankPopup_DescriptionText_3", true, false, true},
        {5, 0, 10, 0.3f + 0.5f * 0.7f, "PiggyBankPopup_DescriptionText_2", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.current << " of " << c.minimum << "/" << c.maximum);
        // The last argument is the mark's place on the bar; the expected fills above are worked
        // out for this value and change with it.
        const PiggyBankPopupFill fill = PiggyBankPopupFill::Of(c.current, c.minimum, c.maximum, 0.3f);
        EXPECT_NEAR(fill.Fill, c.fill, 1e-5f);
        EXPECT_EQ(fill.DescriptionKey, c.key);
        EXPECT_EQ(fill.IsFull, c.full);
        EXPECT_EQ(fill.ShowMinimumMarks, c.marks);
        EXPECT_EQ(fill.CanBuy, c.canBuy);
    }
}

// Completes nothing by itself: TryBuy only notes the request, and a test has to push an id through
// purchased to play a finished purchase. The click and the completion can so be tested apart.
class PopupPiggyBankPurchases final : public meta::piggybank::IPiggyBankPurchases {
public:
    void TryBuy(const std::string& segmentId, const std::string& definitionId) override {
        // Joined with a bar, so that one comparison of the list covers both ids, their order and
        // the number of requests.
        requests.push_back(segmentId + "|" + definitionId);
    }
    std::string GetIapPrice(const std::string&) override { return "$2.99"; }
    platform::reactive::Observable<std::string> PurchasedStream() const override { return purchased; }

    std::vector<std::string> requests;
    platform::reactive::Subject<std::string> purchased;
};

// A group B player with an open bank over the popup manager; its purchases go to a fake store.
class PiggyBankPopupTest : public testsupport::UiFrameworkTest {
protected:
    // The save directory is swapped before the body first writes player data, and the service is
    // initialized only after the config and the player's group are in place.
    PiggyBankPopupTest() {
        userdata::UserDataSaver::SetSaveDirectoryForTests(directory_.Path());
        events::EventsService::SetCurrentEventId("Main");
        InitTable(
            "key;en\n"
            "SimpleText;{0}\n"
            "PiggyBankPopup_Bonus;Bonus {0}\n"
            "PiggyBankPopup_DescriptionText_1;Fill it\n"
            "PiggyBankPopup_DescriptionText_2;Break it\n"
            "PiggyBankPopup_DescriptionText_3;Full\n",
            "en");
        config::PiggyBankConfig config;
        config.UnlockLevel = 1;
        config.Bonus = 20;
        config.AndroidId = kPopupProduct;
        config.MinimumThreshold = 50;
        config.MaximumThreshold = 200;
        // TryAddGems adds this much in the Main event set above: 60 becomes 61 in the buy test.
        config.GemsCountForMiningEntityInMain = 1;
        // The config sits under group B and the next line puts the player into B for the same
        // test; the two have to change together.
        configs_.insert_or_assign(config::AbTestGroup::B, std::make_shared<config::PiggyBankConfig>(config));
        global_.AbTestData().ReadWrite().Tests.insert_or_assign("piggybank", config::AbTestGroup::B);
        service_.Initialize();
        service_.SetLateDependencies({levelLoads_, &giver_, &purchases_});
        startup::PopupViewTemplates::Register(templates_);
        Table<PiggyBankPopupProvider>();
        Table<PiggyBankHelpPopupProvider>();
        // The factories run only when a controller is asked for, and they reach the members
        // through this, so they must not be called once the fixture is gone.
        factory_.Register<PiggyBankPopupController>([this] {
            return std::make_shared<PiggyBankJarPopupController>(popups_, global_, service_, events_);
        });
        factory_.Register<PiggyBankHelpPopupController>(
            [this] { return std::make_shared<PiggyBankHelpPopupController>(popups_); });
    }
    // Popups are taken down while the service, the events and the record still exist; only then is
    // the save directory override lifted.
    ~PiggyBankPopupTest() override {
        popups_.Dispose();
        userdata::UserDataSaver::SetSaveDirectoryForTests({});
    }

    // As the HUD opens it: a controller from the factory, dropped once its Show ended.
    PiggyBankPopupProvider* OpenWith(std::int32_t current) {
        // Written straight into the record, past the service.
        global_.PiggybankData().ReadWrite().CurrentValue = current;
        {
            // The inner scope lets go of the controller before the animations run, so whatever
            // happens later, such as a click or a purchase, has to work without this reference to
            // it.
            std::shared_ptr<PiggyBankPopupController> controller =
                popups_.CreateController<PiggyBankPopupController>();
            EXPECT_NE(controller, nullptr);
            controller->Show().Forget();
        }
        FinishAnimations();
        PiggyBankPopupProvider* popup = nullptr;
        // A popup that is scaling out is still listed, so being found is not enough; it must not
        // be closing either. Callers assert on the null.
        return popups_.TryGetPopupOfType(popup) && !popup->IsClosing() ? popup : nullptr;
    }
    bool IsOpen() {
        PiggyBankPopupProvider* popup = nullptr;
        return popups_.TryGetPopupOfType(popup) && !popup->IsClosing();
    }
    static tobrins::common::UILocale* Text(PiggyBankPopupProvider& popup, const char* path) {
        platform::engine::GameObject* child = popup.Owner().FindChild(path);
        return child != nullptr ? child->GetComponent<tobrins::common::UILocale>() : nullptr;
    }
    // A missing child counts as hidden.
    static bool Shown(PiggyBankPopupProvider& popup, const char* path) {
        platform::engine::GameObject* child = popup.Owner().FindChild(path);
        return child != nullptr && child->ActiveSelf();
    }

    // Members are built from top to bottom and destroyed in reverse: those that take others by
    // reference stand below them, and the temporary directory goes last.
    platform::device::test_support::TemporaryDirectory directory_;
    analytics::AnrManager anr_;
    userdata::UserDataSaver saver_{anr_};
    state::SpecificConfigContainer modeConfigs_;
    state::GlobalConfigContainer globalConfigs_;
    state::GlobalUserDataContainer global_{saver_, "1.0.0"};
    state::UserDataContainer mode_{modeConfigs_, saver_, global_, globalConfigs_};
    meta::rewards::test_support::RecordingAnalytics analytics_;
    analytics::MiniGameEvents miniGames_{analytics_};
    meta::rewards::ResourceGiver giver_{analytics_, mode_, global_, mode_,   global_,   global_,
                                        global_,    mode_, global_, global_, miniGames_};
    config::PiggyBankABConfigsContainer configs_;
    // The configs are fetched through a lambda, so what the constructor body puts into configs_
    // afterwards is still seen.
    meta::piggybank::PiggyBankService service_{[this] { return &configs_; }, global_,
                                               [](config::Criteria, std::int32_t) { return 0.0; }, mode_};
    meta::piggybank::PiggyBankEvents events_{analytics_, global_, service_};
    platform::reactive::Subject<std::int32_t> levelLoads_;
    PopupPiggyBankPurchases purchases_;
    PopupControllerFactory factory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
};

// The popup shows the jar as the record holds it: its counts, the bar and the description of its
// stretch, the bonus, the price and whether it can be bought.
TEST_F(PiggyBankPopupTest, ThePopupShowsTheJarAsItStands) {
    struct Case {
        std::int32_t current;
        float fill;
        const char* description;
        bool canBuy, full;
    };
    const std::vector<Case> cases{{0, 0.0f, "Fill it", false, false},
                                  {125, 0.65f, "Break it", true, false},
                                  {200, 1.0f, "Full", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        PiggyBankPopupProvider* popup = OpenWith(c.current);
        ASSERT_NE(popup, nullptr);
        auto* bar =
            popup->Owner().FindChild("Content/Bar/Progressbar")->GetComponent<common::SlicedFilledImage>();
        EXPECT_NEAR(bar->FillAmount(), c.fill, 1e-5f);
        EXPECT_EQ(Text(*popup, "Content/Description")->LocalizedValue(), c.description);
        EXPECT_EQ(popup->BuyButton()->Interactable(), c.canBuy);
        EXPECT_EQ(Shown(*popup, "Content/FullMarker"), c.full);
        EXPECT_TRUE(Shown(*popup, "Content/Bar/MinMark"));
        // The table holds only "Bonus {0}" and the config only 20, so the percent sign is added by
        // the popup's code.
        EXPECT_EQ(Text(*popup, "Content/Bonus")->LocalizedValue(), "Bonus 20%");
        EXPECT_EQ(Text(*popup, "Content/BuyButton/Price")->LocalizedValue(), "$2.99");
        EXPECT_EQ(PiggyBankPopupProvider::GetGemsText(c.current),
                  "<sprite name=ruby>" + std::to_string(c.current));
        EXPECT_EQ(analytics_.Last("piggy_open", "amount_current"), std::to_string(c.current));
        // Closed before the next case opens, because a lookup by type would find an older popup of
        // that type first.
        popup->Close();
        FinishAnimations();
        EXPECT_FALSE(IsOpen());
    }
    EXPECT_EQ(analytics_.CountOf("piggy_open"), 3);
    EXPECT_EQ(analytics_.CountOf("piggy_close"), 3);
    EXPECT_EQ(analytics_.Last("piggy_close", "value2"), "200");
}

// One click closes the popup and then asks the store; the controller is gone by then.
TEST_F(PiggyBankPopupTest, TheBuyButtonClosesThePopupAndStartsThePurchase) {
    PiggyBankPopupProvider* popup = OpenWith(60);
    ASSERT_NE(popup, nullptr);
    service_.TryAddGems();  // the state follows the record's 61 gems
    ASSERT_TRUE(service_.CanBuy());
    ASSERT_TRUE(popup->BuyButton()->Press());
    FinishAnimations();
    EXPECT_FALSE(IsOpen());
    // Exactly one request is expected, so a second purchase from the same click would show up
    // here.
    EXPECT_EQ(purchases_.requests, std::vector<std::string>{std::string("|") + kPopupProduct});
    EXPECT_EQ(analytics_.CountOf("piggy_close"), 1);
}

TEST_F(PiggyBankPopupTest, APurchaseCompletingWhileThePopupIsOpenClosesIt) {
    ASSERT_NE(OpenWith(150), nullptr);
    // Plays a purchase that finishes without a click on this popup. It has to empty the jar, 150
    // down to 0, as well as close the popup, and the closing is reported once.
    purchases_.purchased.OnNext(kPopupProduct);
    FinishAnimations();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(analytics_.CountOf("piggy_close"), 1);
    EXPECT_EQ(global_.PiggybankData().ReadOnly().CurrentValue(), 0);
}

TEST_F(PiggyBankPopupTest, TheHelpButtonOpensTheHelpPopupOverIt) {
    // 10 gems are below the minimum of 50: the help button works even while the jar cannot be
    // bought.
    PiggyBankPopupProvider* popup = OpenWith(10);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->HelpButton()->Press());
    FinishAnimations();
    PiggyBankHelpPopupProvider* help = nullptr;
    ASSERT_TRUE(popups_.TryGetPopupOfType(help));
    ASSERT_NE(help->HelpWindow(), nullptr);
    EXPECT_TRUE(IsOpen()) << "the piggy bank popup stays under it";
}

}  // namespace
}  // namespace tobrins::ui::popup::piggybank
