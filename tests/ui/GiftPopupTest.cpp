/*
 * Tests the gift popup in two steps: first the view service alone, which turns a gift config into
 * tiles, text keys and a button callback, then the controller that shows this data in a popup.
 * GiftViewFakes stands behind the service in both and records which gifts were issued and which
 * promotions were shown. The popup tests set parameters, state or time on the fixture, call Open,
 * and read the result from the object tree by path. Opening and closing run as animations, so
 * FinishAnimations has to come between an action and the check of its effect.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/SecondTickerService.h"
#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "config/ContentConfig.h"
#include "config/GiftConfig.h"
#include "config/UniversalRewardType.h"
#include "meta/gift/GiftControllerEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "startup/roots/PopupViewTemplates.h"
#include "state/SpecificConfigContainer.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/commonpopups/ConfirmationPopupProvider.h"
#include "ui/popup/gifts/GiftBaseResourceView.h"
#include "ui/popup/gifts/GiftPopupCloseConfirmation.h"
#include "ui/popup/gifts/GiftPopupController.h"
#include "ui/popup/gifts/GiftPopupProviderV1.h"
#include "ui/popup/gifts/GiftPopupProviderV2.h"
#include "ui/popup/gifts/GiftViewService.h"
#include "ui/window/cards/CardProvider.h"

namespace tobrins::ui::popup::gifts {
namespace {

using config::UniversalRewardType;
using userdata::GiftState;

constexpr std::int64_t kGiftNow = 1'760'000'000;

// The amount is formula text, but the fake reward value below parses it as a plain number, so
// tests have to pass digits here.
config::ContentConfig GiftLine(UniversalRewardType type, const char* amount, const char* id = "") {
    config::ContentConfig content;
    content.RewardType = type;
    content.Amount = amount;
    content.RewardQueryId = id;
    return content;
}

// The promotion id is the same for all gifts and differs from their own ids, so a test can tell a
// shown promotion from an issued gift. The duration of 3600 differs from the 7265 seconds of the
// fake end for the same reason: a view ending at 7265 took its end from the source.
config::GiftConfig GiftOf(const char* id, std::vector<config::ContentConfig> content) {
    config::GiftConfig gift;
    gift.Id = id;
    gift.PromoId = "starter_pack";
    gift.TimerDuration = 3600;
    gift.Content = std::move(content);
    return gift;
}

// The view service over fake rewards, cards, record and promotions: what it asked for is written down.
struct GiftViewFakes {
    GiftState state = GiftState::Activated;
    std::vector<std::string> issued;
    std::vector<std::string> promotionsShown;

    // The lambdas that record or read the state capture this, so the fakes have to outlive the
    // service and must not move. They read state when called, which lets a test change it after
    // the service is built.
    GiftViewService::Sources Sources() {
        GiftViewService::Sources sources;
        // A reward without a formula counts as zero.
        sources.rewardValue = [](const meta::rewards::UniversalRewardConfig& reward) {
            return platform::numeric::BigInteger::Parse(reward.ValueFormula.value_or("0"));
        };
        // Whatever id is asked for exists as a found card of level 1, so no test here has to set
        // up cards.
        sources.cardModel = [](const std::string& id) {
            balance::CardViewModel model;
            model.Id = id;
            model.State = userdata::LockingState::Found;
            model.Level = 1;
            return model;
        };
        sources.giftState = [this](const std::string&) { return state; };
        sources.endTimestamp = [](const config::GiftConfig&) { return kGiftNow + 7265; };
        sources.issue = [this](const std::string& id) { issued.push_back(id); };
        sources.showPromotion = [this](const std::string& id) { promotionsShown.push_back(id); };
        return sources;
    }
};

// Each kind is tried in a gift with one line, so the tile list holds either that kind's tile or
// nothing. A kind without a tile must also leave an error in the log, not just vanish.
TEST(GiftViewServiceTest, EachContentKindBecomesItsTileOrIsLeftOut) {
    struct Case {
        UniversalRewardType type;
        // 'r' a resource tile, 'c' a card tile, '-' none.
        char tile;
    };
    const std::vector<Case> cases{
        {UniversalRewardType::Gem, 'r'},          {UniversalRewardType::Elixir, 'r'},
        {UniversalRewardType::Coin, 'r'},         {UniversalRewardType::MysteryPage, 'r'},
        {UniversalRewardType::Crystal, 'r'},      {UniversalRewardType::Crown, 'r'},
        {UniversalRewardType::MagicPoint, 'r'},   {UniversalRewardType::Key, 'r'},
        {UniversalRewardType::SpecificCard, 'c'}, {UniversalRewardType::Chest, '-'},
        {UniversalRewardType::TimePotion, '-'},   {UniversalRewardType::RandomCard, '-'},
    };
    GiftViewFakes fakes;
    GiftViewService service(fakes.Sources());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The capture lives for one case, so an error logged for an earlier kind can neither
        // satisfy nor spoil the checks of the next.
        platform::log::ScopedLogCapture log;
        const GiftViewData view = service.GetRewardsView(
            GiftOf("g", {GiftLine(c.type, "42", "shaft_manager_1")}), meta::gift::OpeningSourceType::Hud);
        if (c.tile == '-') {
            EXPECT_TRUE(view.Rewards.empty());
            EXPECT_TRUE(log.Contains("NOT SUPPORTED", platform::log::LogLevel::Error));
            continue;
        }
        // Asserted rather than expected, because the branches below index the first reward.
        ASSERT_EQ(view.Rewards.size(), 1u);
        EXPECT_FALSE(log.Contains("NOT SUPPORTED"));
        if (c.tile == 'r') {
            const auto* tile = std::get_if<GiftResourceViewData>(&view.Rewards[0]);
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->CalculatedValue, platform::numeric::BigInteger(42));
            // Magic points have no picture among the reward kinds; every other kind shows one.
            EXPECT_EQ(tile->IssuedIcon.empty(), c.type == UniversalRewardType::MagicPoint);
        } else {
            const auto* card = std::get_if<GiftCardViewData>(&view.Rewards[0]);
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->CardModel.Id, "shaft_manager_1");
            EXPECT_EQ(card->CalculatedValue, platform::numeric::BigInteger(42));
        }
    }
}

TEST(GiftViewServiceTest, TheNotSupportedErrorNamesTheKindInCapitals) {
    GiftViewFakes fakes;
    GiftViewService service(fakes.Sources());
    platform::log::ScopedLogCapture log;
    // The case table above looks for the last two words of the message; here the whole text is
    // pinned, with the kind Chest written as CHEST.
    service.GetRewardsView(GiftOf("g", {GiftLine(UniversalRewardType::Chest, "1")}),
                           meta::gift::OpeningSourceType::Hud);
    EXPECT_TRUE(log.Contains("GIFT REWARD VIEW AS CHEST NOT SUPPORTED", platform::log::LogLevel::Error));
}

// Only a gift that is itself ready for issue is claimed by the button; any other state, also one
// whose promotion was bought in an earlier run of the gift, opens the promotion.
TEST(GiftViewServiceTest, TheButtonClaimsOnlyAGiftThatIsReadyForIssue) {
    struct Case {
        GiftState state;
        bool claims;
    };
    const std::vector<Case> cases{{GiftState::None, false},
                                  {GiftState::Activated, false},
                                  {GiftState::Deactivated, false},
                                  {GiftState::ReadyForIssue, true},
                                  {GiftState::Issued, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Fresh fakes per case start with empty lists. Shared ones would carry the promotion shown
        // for None into the check for Activated.
        GiftViewFakes fakes;
        fakes.state = c.state;
        GiftViewService service(fakes.Sources());
        const GiftViewData view =
            service.GetRewardsView(GiftOf("welcome", {}), meta::gift::OpeningSourceType::Hud);
        ASSERT_TRUE(view.ButtonCallback);
        view.ButtonCallback();
        // Comparing both lists whole proves that one press does exactly one thing. A claim passes
        // the gift's id, welcome, while a promotion is shown by its promo id, starter_pack.
        EXPECT_EQ(fakes.issued, c.claims ? std::vector<std::string>{"welcome"} : std::vector<std::string>{});
        EXPECT_EQ(fakes.promotionsShown,
                  c.claims ? std::vector<std::string>{} : std::vector<std::string>{"starter_pack"});
    }
}

TEST(GiftViewServiceTest, TheViewCarriesTheEndAndKeysAndAnnouncesTheOpening) {
    GiftViewFakes fakes;
    GiftViewService service(fakes.Sources());
    std::vector<std::pair<std::string, std::int32_t>> opened;
    // Subscribed before the view is requested, since it is GetRewardsView itself that announces
    // the opening.
    auto subscription =
        service.GiftPopupOpenedStream().Subscribe([&opened](const auto& o) { opened.push_back(o); });
    const GiftViewData view =
        service.GetRewardsView(GiftOf("welcome", {}), meta::gift::OpeningSourceType::Trigger);
    EXPECT_EQ(view.EndTimeStamp, kGiftNow + 7265);
    // The text keys are built from the gift's id: welcome gives gift_welcome_title, and the second
    // layout adds _v2 to that.
    EXPECT_EQ(view.TitleKey(), "gift_welcome_title");
    EXPECT_EQ(view.TitleKeyV2(), "gift_welcome_title_v2");
    EXPECT_EQ(view.TimerDescription(), "gift_welcome_timer");
    EXPECT_EQ(view.BottomDescription(), "gift_welcome_bottom");
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, std::int32_t>>{{"welcome", 3}}));
    // The callback writes into a local vector, so it is detached before that vector goes away.
    subscription.Dispose();
}

// The popup over the popup manager with the pack's view templates, a fake view service and the
// gift configs of the test.
class GiftPopupTest : public testsupport::UiFrameworkTest {
protected:
    GiftPopupTest() {
        // The clock reads now_ through this, so a test moves time by assigning the member.
        tobrins::common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        // A small table of its own keeps the expected texts independent of the pack. The
        // confirmation header has a general row and one for the gift full, while the description
        // has just the general row, so both the override and the fallback can be seen.
        InitTable(
            "key;en\n"
            "SimpleText;{0}\n"
            "GiftPopup_Get;Get\n"
            "gift_full_title;Full gift\n"
            "gift_full_title_v2;Full gift v2\n"
            "gift_full_timer;Ends in {0}\n"
            "gift_full_bottom;Buy it\n"
            "GiftPopupCloseConfirmation_Header;Leave?\n"
            "GiftPopupCloseConfirmation_Header_full;Leave the full gift?\n"
            "GiftPopupCloseConfirmation_Description;Sure?\n",
            "en");
        startup::PopupViewTemplates::Register(templates_);
        Table<GiftPopupProviderV1>();
        Table<GiftPopupProviderV2>();
        Table<commonpopups::ConfirmationPopupProvider>();
        // The order of the two insertions shows in a log text: the test for a missing config
        // expects the ids as full,cardAndGems. A further config, or a swap, changes that message.
        configs_.GiftConfig.insert_or_assign(
            "full", GiftOf("full", {GiftLine(UniversalRewardType::SpecificCard, "1", "shaft_manager_1"),
                                    GiftLine(UniversalRewardType::Gem, "25"),
                                    GiftLine(UniversalRewardType::Elixir, "200")}));
        configs_.GiftConfig.insert_or_assign(
            "cardAndGems",
            GiftOf("cardAndGems", {GiftLine(UniversalRewardType::SpecificCard, "1", "shaft_manager_1"),
                                   GiftLine(UniversalRewardType::Gem, "25")}));
        // The controller is built on request, after the test has set its parameters, and gets the
        // fixture's members by name, so they have to live as long as it does.
        factory_.Register<GiftPopupController>([this] {
            return std::make_shared<GiftPopupController>(popups_, views_, configs_.GiftConfig,
                                                         configs_.Parameters, ticker_, events_);
        });
    }
    // The popups are disposed while the clock still works. The clock's lambda points into this
    // fixture and must be cleared before the members are gone.
    ~GiftPopupTest() override {
        popups_.Dispose();
        tobrins::common::ServerTime::SetCurrentUtcSource({});
    }

    // Returns the open popup of the given type, or null when there is none or it is already
    // closing. View has to match the layout version in the parameters. The inner block drops the
    // test's own reference to the controller before the animations run, so the popup has to work
    // without the caller holding it.
    template <typename View>
    View* Open(const std::string& giftId) {
        {
            std::shared_ptr<GiftPopupController> controller = popups_.CreateController<GiftPopupController>();
            EXPECT_NE(controller, nullptr);
            controller->Show(giftId, meta::gift::OpeningSourceType::Hud).Forget();
        }
        FinishAnimations();
        View* popup = nullptr;
        return popups_.TryGetPopupOfType(popup) && !popup->IsClosing() ? popup : nullptr;
    }
    // A path that finds nothing gives false just like an inactive object. The tests that expect
    // false therefore also expect true on the same path, or on a child of it, in another state.
    static bool Shown(BasePopupProvider& popup, const char* path) {
        platform::engine::GameObject* child = popup.Owner().FindChild(path);
        return child != nullptr && child->ActiveInHierarchy();
    }
    static std::string TextOf(BasePopupProvider& popup, const char* path) {
        platform::engine::GameObject* child = popup.Owner().FindChild(path);
        auto* locale = child != nullptr ? child->GetComponent<tobrins::common::UILocale>() : nullptr;
        return locale != nullptr ? locale->LocalizedValue() : std::string("<none>");
    }

    std::int64_t now_ = kGiftNow;
    // Must stay before views_, whose initializer asks these fakes for the sources and keeps
    // lambdas that point back at them.
    GiftViewFakes fakes_;
    GiftViewService views_{fakes_.Sources()};
    state::SpecificConfigContainer configs_;
    tobrins::common::SecondTickerService ticker_;
    meta::gift::GiftControllerEvents events_;
    PopupControllerFactory factory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
};

TEST_F(GiftPopupTest, AGiftWithoutAConfigIsLoggedWithTheIdsAndOpensNothing) {
    platform::log::ScopedLogCapture log;
    EXPECT_EQ(Open<GiftPopupProviderV1>("gone"), nullptr);
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
    EXPECT_TRUE(log.Contains("Cannot get gift config with id gone. Available ids: full,cardAndGems",
                             platform::log::LogLevel::Error));
}

TEST_F(GiftPopupTest, TheVersionParameterChoosesTheLayout) {
    configs_.Parameters.VipGiftPopupVersion = 1;
    GiftPopupProviderV1* first = Open<GiftPopupProviderV1>("full");
    ASSERT_NE(first, nullptr);
    // Finding a V1 popup would not rule out a V2 derived from it, so the object is asked through
    // the common base whether it is a V2 as well.
    EXPECT_EQ(dynamic_cast<GiftPopupProviderV2*>(static_cast<GiftPopupProviderBase*>(first)), nullptr);
    EXPECT_EQ(TextOf(*first, "Content/Title"), "Full gift");
    // The first popup is gone before the parameter changes, so the second Open cannot pick up a
    // leftover.
    popups_.CloseAllPopups();
    FinishAnimations();

    configs_.Parameters.VipGiftPopupVersion = 2;
    GiftPopupProviderV2* second = Open<GiftPopupProviderV2>("full");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(TextOf(*second, "Content/Title"), "Full gift v2");
    EXPECT_EQ(TextOf(*second, "Content/BottomDescription"), "Buy it");
}

// Three rewards fill three slots. With two, a card and 25 gems, the gem tile is not shown at all:
// both resource slots stay hidden and the card stands alone.
TEST_F(GiftPopupTest, ACardAndTwoResourcesFillAllSlotsAndACardWithOneResourceShowsTheCardOnly) {
    GiftPopupProviderV1* full = Open<GiftPopupProviderV1>("full");
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(Shown(*full, "Content/FirstReward"));
    EXPECT_EQ(full->FirstReward()->Id(), "shaft_manager_1");
    // The particle is a child of the slot, so finding it active also proves that the slot is.
    EXPECT_TRUE(Shown(*full, "Content/SecondReward/Particle"));
    EXPECT_TRUE(Shown(*full, "Content/ThirdReward/Particle"));
    EXPECT_EQ(TextOf(*full, "Content/SecondReward/Amount"), "25");
    EXPECT_EQ(TextOf(*full, "Content/ThirdReward/Amount"), "200");
    popups_.CloseAllPopups();
    FinishAnimations();

    GiftPopupProviderV1* card = Open<GiftPopupProviderV1>("cardAndGems");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(*card, "Content/FirstReward"));
    EXPECT_FALSE(Shown(*card, "Content/SecondReward"));
    EXPECT_FALSE(Shown(*card, "Content/ThirdReward"));
}

// While the promotion runs the button opens it; once the gift is ready for issue the same button
// claims it. Either way the popup closes without asking, even with the confirmation on.
TEST_F(GiftPopupTest, TheButtonOpensThePromotionOrClaimsAndClosesThePopup) {
    // Switched on so that a button press which went through the close confirmation would leave a
    // popup open and fail the check below.
    configs_.Parameters.GiftPopupCloseConfirmationEnabled = true;
    for (const GiftState state : {GiftState::Activated, GiftState::ReadyForIssue}) {
        SCOPED_TRACE(static_cast<int>(state));
        fakes_.state = state;
        GiftPopupProviderV1* popup = Open<GiftPopupProviderV1>("full");
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->GetButton()->Press());
        FinishAnimations();
        EXPECT_FALSE(popups_.IsAnyPopupOpen());
    }
    // The fakes are not reset between the two rounds, so one entry in each list means that the
    // Activated press showed the promotion and the ReadyForIssue press claimed, with no overlap.
    EXPECT_EQ(fakes_.promotionsShown, std::vector<std::string>{"starter_pack"});
    EXPECT_EQ(fakes_.issued, std::vector<std::string>{"full"});
}

TEST_F(GiftPopupTest, TheSecondLayoutCountsDownAndTheGiftsEndClosesIt) {
    configs_.Parameters.VipGiftPopupVersion = 2;
    GiftPopupProviderV2* popup = Open<GiftPopupProviderV2>("full");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(*popup, "Content/Timer"));
    EXPECT_EQ(TextOf(*popup, "Content/Timer"),
              "Ends in " + tobrins::common::UILocale::GetAliquotTimeWithWords(7265, 3));
    // The clock moves to the exact end, where 0 seconds remain. The tick hides the timer but does
    // not close the popup; closing waits for the timer event of the gift.
    now_ = kGiftNow + 7265;
    popup->UpdateTick();
    EXPECT_FALSE(Shown(*popup, "Content/Timer"));

    // An end reported for another gift has to be ignored, so the popup is still expected to be
    // open before the matching id is published.
    events_.PublishTimerEnded("another");
    FinishAnimations();
    EXPECT_TRUE(popups_.IsAnyPopupOpen());
    events_.PublishTimerEnded("full");
    FinishAnimations();
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
}

TEST_F(GiftPopupTest, TheCloseButtonAsksOnlyWhenTheConfirmationIsOnWithTheGiftsOwnHeader) {
    GiftPopupCloseConfirmation off(popups_, configs_.Parameters, "full");
    bool answered = false;
    // The lambda is a coroutine and takes what it needs as parameters. Captures would live in the
    // temporary closure, which is gone after this statement, while the coroutine's frame may last
    // longer. No frame is run before the check, so with the option off the answer has to come at
    // once.
    [](GiftPopupCloseConfirmation& confirmation, bool& answer)
        -> platform::task::Task<> { answer = co_await confirmation.Confirm({}); }(off, answered).Forget();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(popups_.IsAnyPopupOpen());

    configs_.Parameters.GiftPopupCloseConfirmationEnabled = true;
    GiftPopupProviderV1* popup = Open<GiftPopupProviderV1>("full");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->CloseButton()->Press());
    FinishAnimations();
    commonpopups::ConfirmationPopupProvider* asking = nullptr;
    ASSERT_TRUE(popups_.TryGetPopupOfType(asking));
    // While the question is open the gift popup stays as it was; pressing the close button alone
    // must not start its closing.
    EXPECT_FALSE(popup->IsClosing());
    EXPECT_EQ(TextOf(*asking, "Content/Header"), "Leave the full gift?");
    EXPECT_EQ(TextOf(*asking, "Content/Description"), "Sure?");
}

}  // namespace
}  // namespace tobrins::ui::popup::gifts
