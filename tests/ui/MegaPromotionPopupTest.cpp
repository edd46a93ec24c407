/*
 * Tests the mega promotion popup from its view up to the real promotion controllers. The first
 * group fills the popup with hand-made view models and reads cells, points, offer views and
 * padding back from the object tree. The second puts the popup's controller over subjects and a
 * model the test sets, so each event is fired by hand and its effect on the open popup is checked.
 * The last tests build the view model from configs and saved data, and then join the popup, the
 * builder and the real controller into one claim loop. The fixtures share a popup controller and a
 * clock read from now_, which must be moved before a tick is sent.
 */
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "balance/CardViewModel.h"
#include "balance/IUniversalRewardFormulaInfo.h"
#include "balance/MegaPromotionBonusReward.h"
#include "balance/PromotionRewards.h"
#include "balance/PromotionsContentConvertService.h"
#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "meta/DailyRewardsConfig.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/json/Value.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "promotions/BasePromotionController.h"
#include "promotions/IMegaPromotionTrigger.h"
#include "promotions/MegaPromotionConfig.h"
#include "promotions/MegaPromotionsController.h"
#include "promotions/MegaPromotionsInfoProvider.h"
#include "promotions/MegaPromotionsViewService.h"
#include "promotions/PromotionControllerTestSupport.h"
#include "promotions/PromotionModeConfigs.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/PromotionTriggerPair.h"
#include "startup/roots/PopupViewTemplates.h"
#include "startup/roots/UiDumpChecks.h"
#include "ui/UiDumpParts.h"
#include "ui/WidgetsFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/commonpopups/ConfirmButton.h"
#include "ui/popup/commonpopups/ConfirmationPopupController.h"
#include "ui/popup/commonpopups/ConfirmationPopupProvider.h"
#include "ui/popup/promotions/MegaPromotionBonusRewardsProvider.h"
#include "ui/popup/promotions/MegaPromotionPopupController.h"
#include "ui/popup/promotions/MegaPromotionPopupProvider.h"
#include "ui/popup/promotions/MegaPromotionViewData.h"
#include "ui/popup/promotions/MegaPromotionViewModelBuilder.h"
#include "ui/popup/promotions/PromotionRewardModelService.h"
#include "ui/promotions/PromotionCardReward.h"
#include "ui/promotions/PromotionChestReward.h"
#include "ui/promotions/PromotionConfigurableView.h"
#include "ui/promotions/PromotionNoAdsReward.h"
#include "ui/promotions/PromotionSingleReward.h"
#include "ui/promotions/PromotionView.h"
#include "ui/promotions/PromotionViewTemplates.h"
#include "ui/window/cards/CardProvider.h"
#include "ui/window/cards/CardProviderTemplate.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::ui::popup::promotions {
namespace {

using config::UniversalRewardType;
using platform::engine::GameObject;
using platform::reactive::Unit;
using tobrins::promotions::BonusRewardMetaData;
using tobrins::promotions::MegaPromotionsRewardsData;
using tobrins::promotions::PromotionRewardViewData;
using tobrins::promotions::PromotionViewData;
using ui::promotions::PromotionBuyClickEvent;
using Slot = tobrins::promotions::MegaPromotionRewardState;

// Slot times are set as offsets from this moment, so the remaining times come out exact: an
// Opening slot at kNow + 90 reads as 1m 30s.
constexpr std::int64_t kNow = 1'800'000'000;

// An offer view that tells what it was filled with and which timestamps it saw, with one buy button.
class RecordingOfferView final : public ui::promotions::PromotionView {
public:
    void Fill(const PromotionViewData& data) override {
        // Stored before the button is wired; the click handler reads this member when it runs, so
        // a click reports the latest fill.
        filled = data;
        // The button is optional, and a view without one is just recorded. Each call adds a
        // subscription, so a single press gives a single event only while a view is filled once.
        if (auto* buy = Owner().FindChild("Buy")) {
            buy->GetComponent<platform::ui::Button>()
                ->OnClick()
                .Subscribe([this](const Unit&) { RaiseBuyClick(filled); })
                .AddTo(Owner());
        }
    }
    // Keeps the whole sequence, so a test can tell the update made during the popup's fill from
    // those of later ticks.
    void UpdateTimer(std::int64_t timestamp) override { timestamps.push_back(timestamp); }

    PromotionViewData filled;
    std::vector<std::int64_t> timestamps;
};

tobrins::promotions::PromotionViewInstanceData OfferView(float scale = 1.0f) {
    tobrins::promotions::PromotionViewInstanceData view;
    view.Template = platform::engine::ViewTemplate("TestMegaOffer", [](GameObject& root) {
        root.CreateChild("Buy").AddComponent<platform::ui::Button>();
        root.AddComponent<RecordingOfferView>();
    });
    // Scales width and height only; the popup is expected to put this scale on the view's
    // transform.
    view.Settings.Scale = {scale, scale, 1.0f};
    return view;
}

MegaPromotionViewData::Offer Offer(const std::string& id, float scale = 1.0f) {
    PromotionViewData data;
    data.PromotionId = id;
    // The id goes in twice: the popup keeps its views under the first, while a buy click reports
    // the one inside the data. Both have to agree for the tests to match them.
    return {id, data, OfferView(scale)};
}

PromotionRewardViewData ResourceModel(std::int64_t amount) {
    PromotionRewardViewData model;
    model.Type = UniversalRewardType::Coin;
    // The amount is what the cell's Amount text shows, which lets a test recognise a reward by its
    // number.
    model.Resource = tobrins::promotions::ResourceViewData{"Coins", amount, std::nullopt, 0};
    return model;
}

// The card of a card cell is the card of its id.
std::optional<balance::CardViewModel> CardOfItsId(const PromotionRewardViewData& cell) {
    balance::CardViewModel model;
    // A cell without a card id gives a model with an empty id, not an empty optional, so a missing
    // id would show up in a comparison of ids.
    model.Id = cell.CardId.value_or("");
    return model;
}

// Turns a list of states into saved slots with fitting times: an Opening slot ends 90 seconds
// after kNow, and a slot in another state has a time 10 seconds in the past, so only Opening slots
// have time left.
MegaPromotionsRewardsData Slots(std::initializer_list<Slot> states) {
    MegaPromotionsRewardsData slots;
    for (const Slot state : states) {
        slots.push_back({state, state == Slot::Opening ? kNow + 90 : kNow - 10});
    }
    return slots;
}

// The popup's view model with a coin reward per slot (the amount is its index + 1), the page as the
// slots place it.
MegaPromotionViewData Model(const MegaPromotionsRewardsData& slots,
                            std::vector<MegaPromotionViewData::Offer> offers) {
    MegaPromotionViewData data;
    data.MegaPromotionId = "mega";
    data.Promotions = std::move(offers);
    for (std::size_t index = 0; index < slots.size(); ++index) {
        balance::MegaPromotionBonusReward reward(nullptr);
        // The state comes from the slot, while the model is set by hand because no config is
        // converted here. A reward whose model is reset later keeps its state but loses its cell.
        reward.UpdateInfo(slots[index]);
        reward.Model = ResourceModel(static_cast<std::int64_t>(index) + 1);
        data.BonusRewards.push_back(reward);
    }
    // The slots and the page data must come from the same list, as the strip uses both: the states
    // for its points and the page data for where the page starts.
    data.Slots = slots;
    data.BonusRewardMetaData = BonusRewardMetaData::FromSlots(slots);
    return data;
}

// Gives each test an empty popup controller with the templates, texts and clock that the mega
// popup and its confirmation need. Only the confirmation's controller is registered in the
// factory; the mega popup's is left for the test that opens it that way, which first checks that
// nothing opens without it.
class MegaPromotionPopupTest : public testsupport::WidgetsTest {
protected:
    MegaPromotionPopupTest() {
        // Holds the texts the tests compare with. The key ending in _own carries an offer's own
        // question, next to the common one without a suffix.
        InitTable(
            "key;en\n"
            "SimpleText;{0}\n"
            "GivenCardsAmount;x{0}\n"
            "SimpleMinutes;m\n"
            "SimpleSeconds;s\n"
            "PromotionPopup_LaterButton;Later\n"
            "ConfigurablePromotion_Header;{0} ends in {1}\n"
            "Promotion_Or;or\n"
            "SimpleHours;h\n"
            "MegaPromotion_RewardDescription;Next in{0} ({1}/{2})\n"
            "MegaPromotion_RewardDescription_HasNoContentToOpening;Claim your rewards\n"
            "AreYouSureYouWantToCloseThisOffer;Close the offer?\n"
            "AreYouSureYouWantToCloseThisOffer_own;Close this offer?\n"
            "AuthorizationPopup_Confirmation;Sure?\n"
            "No;No\n"
            "OK;OK\n",
            "en");
        // The source is global and captures this, so the destructor has to clear it. It returns
        // now_ at each call, so assigning now_ moves the clock at once.
        tobrins::common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        startup::PopupViewTemplates::Register(templates_);
        templates_.Register(std::string(MegaPromotionPopupProvider::TemplateKey),
                            &MegaPromotionPopupProvider::Build);
        Table<MegaPromotionPopupProvider>();
        Table<commonpopups::ConfirmationPopupProvider>();
        // The controller is made only when a popup is asked for, by which time popups_ is fully
        // built.
        factory_.Register<commonpopups::ConfirmationPopupController>(
            [this] { return std::make_shared<commonpopups::ConfirmationPopupController>(popups_); });
    }
    // Popups go first, while the clock and the factory they may still use exist. Then the clock
    // source is cleared, as it would otherwise keep pointing at a destroyed fixture.
    ~MegaPromotionPopupTest() override {
        popups_.Dispose();
        tobrins::common::ServerTime::SetCurrentUtcSource({});
    }

    // Opens an unfilled popup and runs its opening animation to the end. The task must be complete
    // on return, because the result is read without waiting. EXPECT is used since ASSERT cannot
    // return from a function with a result; callers check the pointer themselves.
    MegaPromotionPopupProvider* OpenPopup() {
        auto shown = popups_.ShowPopupOfType<MegaPromotionPopupProvider>();
        EXPECT_TRUE(shown.IsCompleted());
        MegaPromotionPopupProvider* popup = shown.GetResult();
        FinishAnimations();
        return popup;
    }

    // Cells come in page order, but a reward without a model or a fitting cell kind is left out,
    // so an index here is not always the position on the page.
    static std::vector<GameObject*> Cells(MegaPromotionPopupProvider& popup) {
        return popup.BonusRewards()->RewardCells();
    }
    // The position is the place on the page, 0 to 2, not the reward's index: on a page that starts
    // at reward 3, position 0 is reward 3.
    static GameObject& Point(MegaPromotionPopupProvider& popup, int position) {
        return *popup.BonusRewards()->Owner().FindChild("State/Point" + std::to_string(position));
    }
    // The number counts from 1 over the whole list of rewards, so it tells which page is drawn.
    static std::string PointNumber(MegaPromotionPopupProvider& popup, int position) {
        return Point(popup, position)
            .FindChild("Number")
            ->GetComponent<tobrins::common::UILocale>()
            ->LocalizedValue();
    }
    static std::string Status(MegaPromotionPopupProvider& popup) {
        return popup.BonusRewards()
            ->Owner()
            .FindChild("State/Text")
            ->GetComponent<tobrins::common::UILocale>()
            ->LocalizedValue();
    }
    // Gives null both for an id the popup has no view for and for a view of another class. Tests
    // look the view up again at each use instead of keeping the pointer, because DestroyPromotion
    // and a refill remove views.
    static RecordingOfferView* OfferViewOf(MegaPromotionPopupProvider& popup, const std::string& id) {
        const auto views = popup.Promotions();
        const auto found = views.find(id);
        return found == views.end() ? nullptr : dynamic_cast<RecordingOfferView*>(found->second);
    }

    std::int64_t now_ = kNow;
    // Declared before popups_, which takes it in its constructor; members are initialised in this
    // order and destroyed in the reverse one.
    PopupControllerFactory factory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
};

// The strip draws the page the slots place, a cell per reward with a model, and its points show the
// page's numbers whatever cells there are.
TEST_F(MegaPromotionPopupTest, TheStripDrawsThePageTheSlotsPlace) {
    struct Case {
        const char* name;
        MegaPromotionsRewardsData slots;
        // Drop the rewards' cells: the saved slots did not match the config.
        bool withoutModels;
        // The index of the page's first reward. The points are expected to show this plus one up
        // to this plus three.
        std::int32_t pageStart;
        // The texts of the cells in order. Model gives reward i the amount i + 1, so a page that
        // starts at 3 reads 4, 5, 6.
        std::vector<std::string> amounts;
    };
    // In each case the expected page is the one with the first reward not yet claimed: that is
    // reward 2 in the first case, so the page starts at 0, and reward 3 in the second, so it
    // starts at 3. The third case has a claimed reward after an open one, and the page must not
    // skip past the open one.
    const Case cases[] = {
        {"two claimed, then claimable",
         Slots({Slot::Claimed, Slot::Claimed, Slot::Open, Slot::Opening, Slot::Closed, Slot::Closed}),
         false,
         0,
         {"1", "2", "3"}},
        {"the first page all claimed",
         Slots({Slot::Claimed, Slot::Claimed, Slot::Claimed, Slot::Opening, Slot::Closed, Slot::Closed}),
         false,
         3,
         {"4", "5", "6"}},
        {"an earlier claimable one wins",
         Slots({Slot::Open, Slot::Claimed, Slot::Closed, Slot::Closed, Slot::Closed, Slot::Closed}),
         false,
         0,
         {"1", "2", "3"}},
        {"a short last page",
         Slots({Slot::Claimed, Slot::Claimed, Slot::Claimed, Slot::Open}),
         false,
         3,
         {"4"}},
        {"no cells, the points still",
         Slots({Slot::Claimed, Slot::Claimed, Slot::Claimed, Slot::Opening, Slot::Closed, Slot::Closed}),
         true,
         3,
         {}},
    };
    // One popup serves all the cases, so each fill also has to clear the cells and the page of the
    // case before.
    MegaPromotionPopupProvider* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MegaPromotionViewData data = Model(c.slots, {});
        if (c.withoutModels) {
            for (balance::MegaPromotionBonusReward& reward : data.BonusRewards) {
                // Only the model goes; the reward stays in the list, and the slots and page data
                // are untouched, so the points must not change.
                reward.Model.reset();
            }
        }
        popup->Fill(data);
        RunFrames(1);
        std::vector<std::string> amounts;
        for (GameObject* cell : Cells(*popup)) {
            amounts.push_back(
                cell->FindChild("Amount")->GetComponent<tobrins::common::UILocale>()->LocalizedValue());
        }
        EXPECT_EQ(amounts, c.amounts);
        EXPECT_EQ(PointNumber(*popup, 0), std::to_string(c.pageStart + 1));
        // Holds for the short page as well: with four rewards the third point still shows 6,
        // though there is no reward 5 behind it.
        EXPECT_EQ(PointNumber(*popup, 2), std::to_string(c.pageStart + 3));
    }
}

TEST_F(MegaPromotionPopupTest, EachModelKindGetsItsCellAndInfoClicksTellTheId) {
    // The first slot is open, so the page is rewards 0 to 2. Those three get a chest, a card and a
    // timed no-ads model; the coin rewards after them lie on the next page and get no cell.
    MegaPromotionViewData data =
        Model(Slots({Slot::Open, Slot::Opening, Slot::Closed, Slot::Closed, Slot::Closed, Slot::Closed}), {});
    PromotionRewardViewData chest;
    chest.Type = UniversalRewardType::Chest;
    chest.Amount = 2;
    // The chest has to be set before its id can be written through the arrow.
    chest.Chest = config::ChestConfig{};
    chest.Chest->Id = "gold_chest";
    PromotionRewardViewData card;
    card.Type = UniversalRewardType::SpecificCard;
    card.Amount = 3;
    card.CardId = "card_7";
    PromotionRewardViewData noAds;
    noAds.Type = UniversalRewardType::TemporaryNoAds;
    noAds.Amount = 3600;
    data.BonusRewards[0].Model = chest;
    data.BonusRewards[1].Model = card;
    data.BonusRewards[2].Model = noAds;
    std::vector<std::string> chestClicks;
    std::vector<std::string> cardClicks;
    data.OnChestInfoButtonClicked = [&chestClicks](const std::string& id) { chestClicks.push_back(id); };
    data.OnCardInfoButtonClicked = [&cardClicks](const std::string& id) { cardClicks.push_back(id); };
    // Answers with the id of the cell it is asked about, so the card that is drawn shows which
    // cell's data reached the lookup.
    data.CardModel = &CardOfItsId;

    MegaPromotionPopupProvider* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    popup->Fill(data);
    const std::vector<GameObject*> cells = Cells(*popup);
    ASSERT_EQ(cells.size(), 3U);
    EXPECT_NE(cells[0]->GetComponent<ui::promotions::PromotionChestReward>(), nullptr);
    EXPECT_NE(cells[1]->GetComponent<ui::promotions::PromotionCardReward>(), nullptr);
    const auto* cardView = cells[1]->FindChild("CardView")->GetComponent<window::cards::CardProvider>();
    ASSERT_NE(cardView, nullptr);
    EXPECT_EQ(cardView->Id(), "card_7");
    EXPECT_NE(cells[2]->GetComponent<ui::promotions::PromotionNoAdsReward>(), nullptr);
    // Each cell has an InfoButton of its own, and the two callbacks record into separate lists, so
    // a click that took the wrong route would show.
    ASSERT_TRUE(cells[0]->FindChild("InfoButton")->GetComponent<platform::ui::Button>()->Press());
    ASSERT_TRUE(cells[1]->FindChild("InfoButton")->GetComponent<platform::ui::Button>()->Press());
    EXPECT_EQ(chestClicks, std::vector<std::string>{"gold_chest"});
    EXPECT_EQ(cardClicks, std::vector<std::string>{"card_7"});

    // A plain no-ads reward has no cell here, and a refill replaces the cells.
    PromotionRewardViewData forever;
    forever.Type = UniversalRewardType::NoAds;
    data.BonusRewards[0].Model = forever;
    popup->Fill(data);
    // Reward 0 now yields no cell, so the card moves from place 1 to 0 and two cells remain. Had
    // the old cells stayed, there would be five.
    ASSERT_EQ(Cells(*popup).size(), 2U);
    EXPECT_NE(Cells(*popup)[0]->GetComponent<ui::promotions::PromotionCardReward>(), nullptr);
}

TEST_F(MegaPromotionPopupTest, OfferViewsComeInOrderBeforeTheStripAndGoAsTheirOffersClose) {
    MegaPromotionPopupProvider* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    std::vector<PromotionBuyClickEvent> clicks;
    // Subscribed before any offer view exists: the stream belongs to the popup and passes on
    // clicks of views that a later fill creates.
    popup->BuyButtonClick().Subscribe(
        [&clicks](const PromotionBuyClickEvent& click) { clicks.push_back(click); });
    const MegaPromotionsRewardsData slots = Slots({Slot::Open, Slot::Opening, Slot::Closed});
    popup->Fill(Model(slots, {Offer("offer_1", 0.8f), Offer("offer_2")}));

    // The parent of the offer views and the strip. It stays through the refills below, so the
    // reference can be kept.
    GameObject& offers = popup->LayoutGroup()->Owner();
    ASSERT_NE(OfferViewOf(*popup, "offer_1"), nullptr);
    EXPECT_EQ(OfferViewOf(*popup, "offer_1")->Owner().SiblingIndex(), 0U);
    EXPECT_EQ(OfferViewOf(*popup, "offer_2")->Owner().SiblingIndex(), 1U);
    // The strip comes after both offers. Its index depends on how many there are, so a fill has to
    // place it last again.
    EXPECT_EQ(popup->BonusRewards()->Owner().SiblingIndex(), 2U);
    EXPECT_FLOAT_EQ(OfferViewOf(*popup, "offer_1")->Owner().GetTransform().localScale.x, 0.8f);
    EXPECT_EQ(OfferViewOf(*popup, "offer_2")->filled.PromotionId, "offer_2");
    // Exactly one entry: the fill itself sends the current server time once, so a view shows its
    // time without waiting for the first tick.
    EXPECT_EQ(OfferViewOf(*popup, "offer_2")->timestamps, std::vector<std::int64_t>{kNow});
    // The top padding depends on whether offers are left: the base offset with at least one, the
    // other offset when only the strip remains.
    EXPECT_EQ(popup->LayoutGroup()->Padding().top, MegaPromotionPopupProvider::BaseTopOffset);

    ASSERT_TRUE(OfferViewOf(*popup, "offer_2")
                    ->Owner()
                    .FindChild("Buy")
                    ->GetComponent<platform::ui::Button>()
                    ->Press());
    ASSERT_EQ(clicks.size(), 1U);
    EXPECT_EQ(clicks[0].Data.PromotionId, "offer_2");
    // The event names the popup it came from along with the offer's data.
    EXPECT_EQ(clicks[0].Popup, popup);

    popup->UpdateTimer(kNow + 5);
    EXPECT_EQ(OfferViewOf(*popup, "offer_1")->timestamps.back(), kNow + 5);

    popup->DestroyPromotion("offer_1");
    // An id without a view is ignored: one view is still there afterwards.
    popup->DestroyPromotion("unknown");
    // A frame runs before the counts are read, so the checks hold whether a removal is immediate
    // or waits for the end of the frame.
    RunFrames(1);
    EXPECT_EQ(popup->Promotions().size(), 1U);
    EXPECT_EQ(popup->LayoutGroup()->Padding().top, MegaPromotionPopupProvider::BaseTopOffset);
    popup->DestroyPromotion("offer_2");
    RunFrames(1);
    EXPECT_TRUE(popup->Promotions().empty());
    // The padding changes with the last offer to go, not with the first.
    EXPECT_EQ(popup->LayoutGroup()->Padding().top, MegaPromotionPopupProvider::OnlyRewardsTopOffset);
    EXPECT_EQ(offers.Children().size(), 1U) << "only the strip is left";

    // Filled again with offers and then without: the earlier views go, the padding follows.
    popup->Fill(Model(slots, {Offer("offer_3")}));
    EXPECT_EQ(popup->LayoutGroup()->Padding().top, MegaPromotionPopupProvider::BaseTopOffset);
    popup->Fill(Model(slots, {}));
    // By now offer_3 should be gone as well; a fill without offers must remove the views of the
    // fill before it, not just add none.
    RunFrames(1);
    EXPECT_TRUE(popup->Promotions().empty());
    EXPECT_EQ(popup->LayoutGroup()->Padding().top, MegaPromotionPopupProvider::OnlyRewardsTopOffset);
}

TEST_F(MegaPromotionPopupTest, TheCardCellsOfTheOfferViewsDrawTheirCards) {
    tobrins::promotions::PromotionViewInstanceData configurable;
    configurable.Template = platform::engine::ViewTemplate("TestConfigurableOffer", [](GameObject& root) {
        GameObject& templates = root.CreateChild("Templates");
        // The holder is inactive, so the template cell inside it is not drawn itself; only the
        // cells made from it under Rewards are.
        templates.SetActive(false);
        GameObject& cardCell = templates.CreateChild("Card");
        // Builds a card view inside the template cell, so a cell made from the template has a card
        // of its own to fill.
        auto* card = window::cards::CardProvider::MakeTemplate(window::cards::CardProviderTemplate{}, nullptr)
                         .InstantiateAs<window::cards::CardProvider>(cardCell);
        auto& cell = cardCell.AddComponent<ui::promotions::PromotionCardReward>();
        // The cell must know its card view before it is handed over as the template.
        cell.SetCardView(card);
        ui::promotions::PromotionConfigurableView::ConfigurableParts parts;
        parts.CardTemplate = &cell;
        parts.RewardRoot = &root.CreateChild("Rewards");
        root.AddComponent<ui::promotions::PromotionConfigurableView>().SetConfigurableParts(parts);
    });
    MegaPromotionViewData data = Model(Slots({Slot::Open}), {});
    PromotionViewData offer;
    offer.PromotionId = "offer_1";
    PromotionRewardViewData card;
    card.Type = UniversalRewardType::SpecificCard;
    card.Amount = 2;
    card.CardId = "card_7";
    offer.Rewards = {card};
    data.Promotions.push_back({"offer_1", offer, configurable});
    // The same lookup that serves the strip's cells must also reach the offer views, or their card
    // cells would have no card to draw.
    data.CardModel = &CardOfItsId;

    MegaPromotionPopupProvider* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    popup->Fill(data);
    // The map's at throws for a missing id, so a view that was not created ends the test here,
    // before the type check.
    auto* view = dynamic_cast<ui::promotions::PromotionConfigurableView*>(popup->Promotions().at("offer_1"));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->RewardCells().size(), 1U);
    // Searched below the cell that was made, not in the template, so the id shows that the copy
    // was filled.
    const auto* drawn = view->RewardCells()[0]->GetComponentInChildren<window::cards::CardProvider>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->Id(), "card_7");
}

// The popup with one to three configurable offers and a full page of rewards shows inside the screen at the
// sizes players have (or inside the mask it is cut to).
TEST_F(MegaPromotionPopupTest, ThePopupFitsTheScreensPlayersHave) {
    platform::engine::ViewTemplateRegistry views;
    ui::promotions::PromotionViewTemplates::Register(views);
    // Takes the plain test offer and swaps in the registered configurable template. Both prices,
    // an end time and three rewards fill the view's parts, so that the layout is measured with its
    // content in place.
    const auto offer = [&views](const std::string& id) {
        MegaPromotionViewData::Offer placed = Offer(id);
        placed.View.Template = views.Find(ui::promotions::PromotionViewTemplates::ConfigurableTemplateKey);
        placed.Data.PriceType = tobrins::promotions::PriceType::Both;
        placed.Data.RealPrice = "$4.99";
        placed.Data.GemPriceInt = 300;
        placed.Data.EndTimestamp = kNow + 3600;
        placed.Data.Rewards = {ResourceModel(500), ResourceModel(20), ResourceModel(3)};
        return placed;
    };
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "mega_popup_fit.json";
    // Runs each screen size with one, two and three offers; the trace names both, as a failed
    // rectangle alone would not tell which round it was.
    for (const platform::device::ScreenSize screen : testsupport::kPlayerScreens) {
        for (const std::size_t offers : {1U, 2U, 3U}) {
            SCOPED_TRACE(startup::test_support::ScreenName(screen) + " with " + std::to_string(offers) +
                         " offers");
            // Set before the popup opens, so that the popup is built and laid out for this size.
            device.SetScreenSize(screen);
            MegaPromotionPopupProvider* popup = OpenPopup();
            ASSERT_NE(popup, nullptr);
            std::vector<MegaPromotionViewData::Offer> shown;
            for (std::size_t index = 0; index < offers; ++index) {
                shown.push_back(offer("offer_" + std::to_string(index)));
            }
            // Four slots with reward 1 open put the page at rewards 0 to 2, so all three points
            // have a reward and the fourth waits on the next page.
            popup->Fill(Model(Slots({Slot::Claimed, Slot::Open, Slot::Opening, Slot::Closed}), shown));
            // Frames have to pass before the dump, as it takes the rectangles as they are laid out
            // at that moment.
            RunFrames(2);
            const platform::json::Value dump = startup::test_support::DumpNow(*scenes_, screen, file);
            startup::test_support::ExpectInside(dump, screen);
            // Within the popup: everything inside its panel, the scrolled part above the later
            // button, and the whole strip in view while one offer leaves it room (below more
            // offers the player scrolls to it).
            const auto rectOf = [&dump](std::string_view pathEnd, const char* key = "rect") {
                return testsupport::DumpRectOf(dump, pathEnd, key);
            };
            // A stricter check than the one before: the parts must lie within the popup's own
            // panel, not just within the screen.
            startup::test_support::ExpectInside(testsupport::DumpPart(dump, "/MegaPromotionPopup/Content/"),
                                                screen, rectOf("/MegaPromotionPopup/Content"));
            // The viewport's mask, as the strip's status line is cut to it.
            const platform::device::ScreenRect viewport = rectOf("/Offers/BonusRewards/State/Text", "clip");
            // Here y grows upwards, so y is a lower edge and YMax an upper one: the viewport's
            // bottom must not lie below the button's top. Half a unit allows for rounding.
            EXPECT_GE(viewport.y, rectOf("/Content/LaterButton").YMax() - 0.5f);
            if (offers == 1) {
                EXPECT_GE(rectOf("/Offers/BonusRewards/State/Point0/Number").y, viewport.y - 0.5f)
                    << "the strip is cut off";
            }
            // The popup has to be gone before the next round, which opens its own at another size
            // or with other offers.
            popups_.CloseAllPopups();
            FinishAnimations();
        }
    }
    std::filesystem::remove(file);
}

// A controller over recorded streams and a model the test sets.
class MegaPromotionPopupControllerTest : public MegaPromotionPopupTest {
protected:
    MegaPromotionPopupControllerTest() {
        tobrins::promotions::PromotionsParametersConfig parameters;
        // Two ids ask before closing. The bare index for "quiet" creates an entry with default
        // values, which differs from an id with no entry at all; the later button's test covers
        // both.
        parameters["asks"].ShowConfirmationPopup = true;
        parameters["own"].ShowConfirmationPopup = true;
        parameters["quiet"];
        // The offers controller was given configs_ before this body ran and takes the parameters
        // from it when it is asked.
        configs_.SetPromotionParameters(parameters);
    }

    // Makes the controller's inputs from this fixture's members. The lambdas capture this, so they
    // read the members as they are at the time of the call, and the fixture must outlive each
    // controller made from them.
    MegaPromotionPopupController::Sources Sources() {
        MegaPromotionPopupController::Sources sources;
        sources.ViewModel = [this](const std::string& id) {
            // Counts the builds, so a test can tell one refresh from none or several.
            ++modelsBuilt_;
            EXPECT_EQ(id, "mega");
            // Returns a copy of the model as it stands now; a test assigns model_ first and then
            // fires the event that should show it.
            return model_;
        };
        sources.SecondPassed = seconds_.AsObservable();
        sources.PromotionClosed = promotionClosed_.AsObservable();
        sources.MegaPromotionClosed = megaClosed_.AsObservable();
        sources.MegaPromotionRewardsUpdated = rewardsUpdated_.AsObservable();
        sources.ClaimBonusReward = [this](const std::string& id, std::int32_t index) {
            // Only records the claim. The slots stay as they are until the test sets a new model
            // and sends the update, as a real claim would do through the promotions controller.
            claims_.push_back(id + ":" + std::to_string(index));
        };
        return sources;
    }

    // Shows the popup through its controller and finishes the opening animation. The returned
    // pointer may be dropped, since the open popup keeps its controller alive.
    std::shared_ptr<MegaPromotionPopupController> Show() {
        auto controller = std::make_shared<MegaPromotionPopupController>(popups_, promotions_, Sources());
        auto shown = controller->Show("mega");
        EXPECT_TRUE(shown.IsCompleted());
        FinishAnimations();
        return controller;
    }

    // Null while no confirmation is open, which the tests use as the sign that nothing was asked.
    commonpopups::ConfirmationPopupProvider* Confirmation() const {
        commonpopups::ConfirmationPopupProvider* view = nullptr;
        popups_.TryGetPopupOfType(view);
        return view;
    }
    static std::string TextOf(const GameObject& view, const char* path) {
        return view.FindChild(path)->GetComponent<tobrins::common::UILocale>()->LocalizedValue();
    }

    // Has to come before promotions_, which takes it at construction.
    tobrins::promotions::PromotionModeConfigs configs_;
    tobrins::promotions::BasePromotionController promotions_{
        [](const std::vector<std::string>&) { return true; }, configs_};
    // The default model: the first reward open, the second with 90 seconds left, and one offer.
    MegaPromotionViewData model_ =
        Model(Slots({Slot::Open, Slot::Opening, Slot::Closed}), {Offer("offer_1")});
    int modelsBuilt_ = 0;
    // Subjects that tests fire by hand. The three that carry strings send an id: of an offer for
    // promotionClosed_, of a mega promotion for the other two.
    platform::reactive::Subject<Unit> seconds_;
    platform::reactive::Subject<std::string> promotionClosed_;
    platform::reactive::Subject<std::string> megaClosed_;
    platform::reactive::Subject<std::string> rewardsUpdated_;
    std::vector<std::string> claims_;
};

TEST_F(MegaPromotionPopupControllerTest, TheOpenPopupFollowsTheClockTheOffersTheStripAndTheClaims) {
    // The shared pointer from Show dies at the end of this statement, so from here on only the
    // popup can hold the controller. If nothing held it, the next check would fail.
    std::weak_ptr<MegaPromotionPopupController> alive = Show();
    ASSERT_FALSE(alive.expired()) << "the open popup keeps its controller";
    MegaPromotionPopupProvider* popup = alive.lock()->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->MegaPromotionId(), "mega");
    // The open reward is not counted as claimed, hence 0/3; the time is that of reward 1, 90
    // seconds ahead.
    EXPECT_EQ(Status(*popup), "Next in 1m 30s (0/3)");

    // The clock moves before the tick, because the tick carries no time and the popup takes it
    // from the server clock: 90 - 30 leaves 60 seconds, shown as 1m 00s.
    now_ = kNow + 30;
    seconds_.OnNext();
    EXPECT_EQ(OfferViewOf(*popup, "offer_1")->timestamps.back(), kNow + 30);
    EXPECT_EQ(Status(*popup), "Next in 1m 00s (0/3)");

    ASSERT_TRUE(Point(*popup, 0).FindChild("ClaimButton")->GetComponent<platform::ui::Button>()->Press());
    EXPECT_EQ(claims_, std::vector<std::string>{"mega:0"});

    // The claim came back as a change of the slots: the strip shows the new states.
    model_ = Model(Slots({Slot::Claimed, Slot::Open, Slot::Opening}), {Offer("offer_1")});
    // Taken after the popup has opened, so the count below covers just this one update.
    const int built = modelsBuilt_;
    rewardsUpdated_.OnNext("mega");
    EXPECT_EQ(modelsBuilt_, built + 1);
    EXPECT_TRUE(Point(*popup, 0).FindChild("Check")->ActiveSelf());
    EXPECT_TRUE(Point(*popup, 1).FindChild("ClaimButton")->ActiveSelf());
    EXPECT_NE(OfferViewOf(*popup, "offer_1"), nullptr) << "a strip refresh leaves the offers";

    promotionClosed_.OnNext("offer_1");
    RunFrames(1);
    // The offer's view goes through the closing event alone; model_ still lists the offer and is
    // not read again for it.
    EXPECT_TRUE(popup->Promotions().empty());
    EXPECT_EQ(popup->LayoutGroup()->Padding().top, MegaPromotionPopupProvider::OnlyRewardsTopOffset);

    // Another mega promotion closing closes this popup too.
    megaClosed_.OnNext("other_mega");
    // The closing animation has only begun, so the popup still exists and can be asked; it is gone
    // after the animations.
    EXPECT_TRUE(popup->IsClosing());
    FinishAnimations();
    EXPECT_FALSE(popups_.IsPopupOpenedOfType<MegaPromotionPopupProvider>());
    EXPECT_TRUE(alive.expired()) << "the controller goes with its popup";
}

TEST_F(MegaPromotionPopupControllerTest, APopupOpenedThroughTheFactoryTellsItsMegaPromotionWhenItHides) {
    std::vector<std::string> hiding;
    // Subscribed before any popup exists, so the stream has to belong to the popup controller and
    // not to one popup.
    MegaPromotionPopupController::PopupHiding(popups_).Subscribe(
        [&hiding](const std::string& id) { hiding.push_back(id); });
    MegaPromotionPopupController::Open(popups_, "mega");
    EXPECT_FALSE(popups_.IsAnyPopupOpen()) << "no controller in the factory";

    // With the maker registered, the same Open call as above now finds a controller and shows the
    // popup.
    factory_.Register<MegaPromotionPopupController>(
        [this] { return std::make_shared<MegaPromotionPopupController>(popups_, promotions_, Sources()); });
    MegaPromotionPopupController::Open(popups_, "mega");
    FinishAnimations();
    MegaPromotionPopupProvider* popup = nullptr;
    ASSERT_TRUE(popups_.TryGetPopupOfType(popup));
    // Starts the closing without a question: the offer in the default model has no promotion
    // parameters.
    ASSERT_TRUE(popup->LaterButton()->Press());
    ASSERT_TRUE(popups_.TryGetPopupOfType(popup)) << "still scaling out";
    // Other popups hiding are not the mega popup's.
    commonpopups::ConfirmationPopupController other(popups_);
    // Opened while the mega popup is still scaling out, so the two go down together and the stream
    // has to tell them apart.
    auto answer = other.Show(commonpopups::ConfirmButtonMode::Left, "Question", "Question");
    popups_.CloseAllPopups();
    FinishAnimations();
    // One entry in all: closing everything must not report the popup, which was already on its way
    // out, a second time.
    EXPECT_EQ(hiding, std::vector<std::string>{"mega"});
}

TEST_F(MegaPromotionPopupControllerTest, TheLaterButtonAsksOnlyWhenTheFirstOfferOpenedWithWantsIt) {
    struct Case {
        const char* name;
        std::vector<MegaPromotionViewData::Offer> offers;
        // The confirmation's texts, none when the popup closes unasked.
        std::optional<std::pair<std::string, std::string>> asked;
        // Confirm (Left) or decline (Right).
        bool confirm;
        // Whether the mega popup is closing after the answer, or right after the press when
        // nothing is asked.
        bool closes;
    };
    // Only the first offer decides: "quiet" before "asks" closes without a question although the
    // second offer wants one. The id "own" has a text under the key with its id as suffix and gets
    // that one, while "asks" falls back to the common text.
    const Case cases[] = {
        {"no offers", {}, std::nullopt, false, true},
        {"a quiet first offer", {Offer("quiet"), Offer("asks")}, std::nullopt, false, true},
        {"an offer without config", {Offer("unknown")}, std::nullopt, false, true},
        {"declined", {Offer("asks")}, std::pair{"Close the offer?", "Sure?"}, false, false},
        {"confirmed", {Offer("asks")}, std::pair{"Close the offer?", "Sure?"}, true, true},
        {"the offer's own texts", {Offer("own")}, std::pair{"Close this offer?", "Sure?"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be set before Show, which builds the popup from it and with that fixes which offer
        // came first.
        model_ = Model(Slots({Slot::Open}), c.offers);
        const std::shared_ptr<MegaPromotionPopupController> controller = Show();
        MegaPromotionPopupProvider* popup = controller->Popup();
        ASSERT_NE(popup, nullptr);
        // Offers bought meanwhile do not change what is asked.
        for (const auto& offer : c.offers) {
            // Takes the offers out of the open popup. The question still has to follow the first
            // offer the popup opened with, so the controller cannot look at what is left.
            promotionClosed_.OnNext(offer.PromotionId);
        }
        ASSERT_TRUE(popup->LaterButton()->Press());
        commonpopups::ConfirmationPopupProvider* ask = Confirmation();
        // Stops the test on a mismatch in either direction, since the lines below use both the
        // view and the expected texts.
        ASSERT_EQ(ask != nullptr, c.asked.has_value());
        if (ask != nullptr) {
            EXPECT_EQ(TextOf(ask->Owner(), "Content/Description"), c.asked->first);
            EXPECT_EQ(TextOf(ask->Owner(), "Content/Header"), c.asked->second);
            // The second press may be refused or may leave the first question in place; what must
            // not happen is an accepted press that brings another one.
            EXPECT_FALSE(popup->LaterButton()->Press() && Confirmation() != ask) << "one question at a time";
            // The confirmation's own opening animation has to end before its button is pressed.
            FinishAnimations();
            ASSERT_TRUE((c.confirm ? ask->Left() : ask->Right())->Button()->Press());
        }
        EXPECT_EQ(popup->IsClosing(), c.closes);
        // The declined case leaves the mega popup open, so each round is cleared here for the next
        // to start with none.
        popups_.CloseAllPopups();
        FinishAnimations();
        ASSERT_FALSE(popups_.IsAnyPopupOpen());
    }
}

// Formula amounts are plain numbers.
class PlainAmounts final : public balance::IUniversalRewardFormulaInfo {
public:
    std::function<platform::numeric::BigInteger()> ParseResourceValueFormula(
        const std::string& formula) const override {
        const platform::numeric::BigInteger value = platform::numeric::BigInteger::Parse(formula);
        // The text is parsed once, when the reward is converted, and the returned function hands
        // out that value at each call.
        return [value] { return value; };
    }
    std::function<std::int32_t()> ParseWorkerLevelFormula(const std::string&) const override {
        return [] { return 0; };
    }
};

TEST_F(MegaPromotionPopupTest, TheViewModelHoldsTheOffersWithAPopupViewAndTheRewardsAsSaved) {
    tobrins::promotions::PromotionModeConfigs configs;
    tobrins::promotions::MegaPromotionConfig mega;
    mega.Id = "mega";
    // Each offer but the first drops out for its own reason: no_view has no popup view, bought is
    // recorded as closed, and offer_4 has no view model.
    mega.Promotions = {"offer_1", "no_view", "bought", "offer_4"};
    mega.BackgroundSpriteName = "mega_background";
    configs.MegaPromotions.insert_or_assign("mega", mega);
    tobrins::promotions::MegaPromotionBonusRewardsConfig lines;
    for (const char* amount : {"10", "20", "30", "40"}) {
        tobrins::promotions::MegaPromotionBonusRewardConfig line;
        line.RewardType = UniversalRewardType::Coin;
        line.Amount = amount;
        lines.push_back(line);
    }
    configs.MegaPromotionBonusRewards.insert_or_assign("mega", lines);
    userdata::DetachedUserDataProxy<tobrins::promotions::PromotionsData> record;
    record.ReadWrite().AllClosedStandardPromotions.insert_or_assign(
        "bought", tobrins::promotions::ClosedPromotionData(
                      "bought", tobrins::promotions::CloseReasonType::Bought, "1"));
    // Four saved slots for four config lines. The equal count matters, as the second half of the
    // test shows with two.
    record.ReadWrite().ActiveMegaPromotionsRewardData.insert_or_assign(
        "mega", Slots({Slot::Claimed, Slot::Open, Slot::Opening, Slot::Closed}));

    userdata::DetachedUserDataProxy<tobrins::promotions::PromotionSegmentationData> segmentationData;
    tobrins::promotions::PromotionSegmentationController segmentation{
        segmentationData, configs, [](const tobrins::promotions::CriteriaArray&) { return true; }};
    meta::DailyRewardsCollectionConfig dailyRewards;
    PlainAmounts formulas;
    balance::PromotionsContentConvertService convert{record, dailyRewards, formulas, segmentation};
    // Built without sources and not initialised: the view model here comes from the configs and
    // the saved record.
    tobrins::promotions::MegaPromotionsController megaController;
    tobrins::promotions::MegaPromotionsInfoProvider info{configs, record};
    tobrins::promotions::MegaPromotionsViewService views{megaController, configs, record, info, {}};
    PromotionRewardModelService rewards{popups_, {}};
    MegaPromotionViewModelBuilder::Sources sources;
    sources.OfferViewModel = [](const std::string& id) -> std::optional<PromotionViewData> {
        // An empty answer means the offer has nothing to show, and the builder must skip it
        // instead of adding an empty entry.
        if (id == "offer_4") {
            return std::nullopt;
        }
        PromotionViewData data;
        data.PromotionId = id;
        return data;
    };
    sources.OfferPopupView =
        [](const std::string& id) -> std::optional<tobrins::promotions::PromotionViewInstanceData> {
        if (id == "no_view") {
            return std::nullopt;
        }
        // Given even for offer_4 and "bought", so a missing view cannot be what removes those two.
        return OfferView();
    };
    sources.Sprites = std::make_shared<testsupport::WidgetTestSprites>();
    MegaPromotionViewModelBuilder builder{views, info, configs, convert, rewards, sources};

    const MegaPromotionViewData data = builder.GetMegaPromotionViewModel("mega");
    EXPECT_EQ(data.MegaPromotionId, "mega");
    // One of the four configured offers is left, which checks all three reasons for dropping out
    // at once.
    EXPECT_EQ(data.PromotionIds(), std::vector<std::string>{"offer_1"});
    ASSERT_TRUE(data.Background.has_value());
    EXPECT_EQ(data.Background->key, "mega_background");
    ASSERT_EQ(data.BonusRewards.size(), 4U);
    EXPECT_EQ(data.Slots.size(), 4U);
    EXPECT_EQ(data.BonusRewardMetaData, BonusRewardMetaData::FromSlots(data.Slots));
    const std::vector<Slot> states{Slot::Claimed, Slot::Open, Slot::Opening, Slot::Closed};
    for (std::size_t index = 0; index < states.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(data.BonusRewards[index].State, states[index]);
        ASSERT_TRUE(data.BonusRewards[index].Model.has_value());
        ASSERT_TRUE(data.BonusRewards[index].Model->Resource.has_value());
        EXPECT_EQ(data.BonusRewards[index].Model->Resource->Amount,
                  10 * static_cast<std::int64_t>(index + 1));
    }
    // Slot 2 opens at kNow + 90 and now_ still equals kNow.
    EXPECT_EQ(data.BonusRewards[2].TimeToOpen(), 90);

    // Slots that no longer match the config: the rewards as converted, without cells.
    record.ReadWrite().ActiveMegaPromotionsRewardData.insert_or_assign("mega",
                                                                       Slots({Slot::Claimed, Slot::Open}));
    const std::vector<balance::MegaPromotionBonusReward> unmatched =
        builder.GetCurrentBonusRewardData("mega");
    // All four configured rewards are still returned, but the two saved states are not applied to
    // any of them: reward 0 was saved as claimed and reads as closed. Without a model none gets a
    // cell.
    ASSERT_EQ(unmatched.size(), 4U);
    EXPECT_EQ(unmatched[0].State, Slot::Closed);
    EXPECT_FALSE(unmatched[0].Model.has_value());
    // An id without config gives empty results, so a caller can ask without checking first.
    EXPECT_TRUE(builder.GetCurrentBonusRewardData("unknown").empty());
    EXPECT_TRUE(builder.GetMegaPromotionViewModel("unknown").Promotions.empty());
}

// Every mega promotion starts.
class AnyMegaTrigger final : public tobrins::promotions::IMegaPromotionTrigger {
public:
    bool IsTriggered(const tobrins::promotions::MegaPromotionConfig&) const override { return true; }
    void SetLevel(std::int32_t) override {}
    std::string ToString() const override { return "AnyMegaTrigger { }"; }
};

// The popup over the real mega promotions: claims made on its points go to the controller, whose
// slot changes refresh the strip, and once the first three are claimed the strip turns the page.
TEST_F(MegaPromotionPopupTest, ClaimsOnThePointsMoveTheRealTimelineAndTurnThePage) {
    tobrins::promotions::PromotionModeConfigs configs;
    tobrins::promotions::test_support::ConfigBuilder offers{configs};
    offers.Add("offer_1");
    // The offer reaches the configs with this call, so it has to come after the last Add and
    // before the mega promotion that lists it starts.
    offers.Apply();
    tobrins::promotions::MegaPromotionConfig mega;
    mega.Id = "mega";
    // Already started, and ending far enough ahead that the 122 seconds this test adds stay inside
    // the window.
    mega.StartTimestamp = kNow - 10;
    mega.EndTimestamp = kNow + 100'000;
    mega.Promotions = {"offer_1"};
    configs.MegaPromotions.insert_or_assign("mega", mega);
    tobrins::promotions::MegaPromotionBonusRewardsConfig lines;
    for (const char* amount : {"1", "2", "3", "4", "5", "6"}) {
        tobrins::promotions::MegaPromotionBonusRewardConfig line;
        line.RewardType = UniversalRewardType::Coin;
        line.Amount = amount;
        // Each step of the clock below is 61 seconds, one more than this, so one tick is enough to
        // open the next reward.
        line.TimeToNextReward = 60;
        lines.push_back(line);
    }
    configs.MegaPromotionBonusRewards.insert_or_assign("mega", lines);

    userdata::DetachedUserDataProxy<tobrins::promotions::PromotionsData> record;
    userdata::DetachedUserDataProxy<tobrins::promotions::PromotionSegmentationData> segmentationData;
    tobrins::promotions::PromotionSegmentationController segmentation{
        segmentationData, configs, [](const tobrins::promotions::CriteriaArray&) { return true; }};
    // Shared by the promotions controller and the popup below, so a single tick moves the slots
    // and redraws the strip.
    platform::reactive::Subject<Unit> seconds;
    platform::reactive::Subject<tobrins::promotions::MegaPromotionTriggerPair> triggers;
    platform::reactive::Subject<std::string> standardClosed;
    platform::reactive::Subject<std::string> specialClosed;
    platform::reactive::Subject<Unit> balanceReloaded;
    tobrins::promotions::MegaPromotionsController megaController{
        configs, record, segmentation,
        tobrins::promotions::MegaPromotionsController::Sources{
            seconds.AsObservable(), triggers.AsObservable(), standardClosed.AsObservable(),
            specialClosed.AsObservable(), balanceReloaded.AsObservable(),
            [] { return platform::task::Task<>::FromResult(); }, [] { return std::string("1"); },
            [] { return false; }}};
    // Has to run before the trigger is sent: a subject does not repeat past events to later
    // subscribers.
    megaController.Initialize();
    triggers.OnNext({tobrins::common::PromotionTriggerType::Time, std::make_shared<AnyMegaTrigger>()});
    // The rest of the test needs the started promotion with its slots in the record, so it stops
    // here otherwise.
    ASSERT_TRUE(megaController.IsActiveMegaPromotion("mega"));

    meta::DailyRewardsCollectionConfig dailyRewards;
    PlainAmounts formulas;
    balance::PromotionsContentConvertService convert{record, dailyRewards, formulas, segmentation};
    tobrins::promotions::MegaPromotionsInfoProvider info{configs, record};
    tobrins::promotions::MegaPromotionsViewService views{megaController, configs, record, info, {}};
    PromotionRewardModelService rewards{popups_, {}};
    MegaPromotionViewModelBuilder builder{views, info, configs, convert, rewards, {}};
    MegaPromotionPopupController::Sources sources;
    // Builds afresh from the record at each call, so a refresh after a claim shows the slots the
    // controller has just saved.
    sources.ViewModel = [&builder](const std::string& id) { return builder.GetMegaPromotionViewModel(id); };
    sources.SecondPassed = seconds.AsObservable();
    sources.PromotionClosed = standardClosed.AsObservable();
    sources.MegaPromotionClosed = megaController.MegaPromotionClosed();
    sources.MegaPromotionRewardsUpdated = megaController.MegaPromotionRewardsUpdated();
    sources.ClaimBonusReward = [&megaController](const std::string& id, std::int32_t index) {
        // Closes the loop: the claim changes the slots, the controller announces the update, and
        // the popup then asks for a new view model.
        megaController.ClaimBonusReward(id, index);
    };
    tobrins::promotions::BasePromotionController promotions{
        [](const std::vector<std::string>&) { return true; }, configs};
    const auto controller = std::make_shared<MegaPromotionPopupController>(popups_, promotions, sources);
    auto shown = controller->Show("mega");
    FinishAnimations();
    MegaPromotionPopupProvider* popup = controller->Popup();
    ASSERT_NE(popup, nullptr);
    // Looks the point up by its place on the page and stops if it is not claimable. The ASSERTs
    // leave only this lambda, so the test goes on and reports later failures too.
    const auto claim = [&](int position) {
        GameObject* button = Point(*popup, position).FindChild("ClaimButton");
        ASSERT_TRUE(button->ActiveSelf()) << "point " << position;
        ASSERT_TRUE(button->GetComponent<platform::ui::Button>()->Press());
    };
    const auto amounts = [&] {
        std::vector<std::string> shownAmounts;
        for (GameObject* cell : Cells(*popup)) {
            shownAmounts.push_back(
                cell->FindChild("Amount")->GetComponent<tobrins::common::UILocale>()->LocalizedValue());
        }
        return shownAmounts;
    };
    RunFrames(1);
    EXPECT_EQ(amounts(), (std::vector<std::string>{"1", "2", "3"}));

    // The first reward is open from the start, so it needs no waiting. Its claim sets the next one
    // on its 60 seconds.
    claim(0);
    EXPECT_TRUE(Point(*popup, 0).FindChild("Check")->ActiveSelf());
    for (const int position : {1, 2}) {
        // Moved before the tick, since the slots are judged by the clock at the tick. The reward
        // opens, the strip refreshes and its button is there for the claim.
        now_ += 61;
        seconds.OnNext();
        claim(position);
    }
    RunFrames(1);
    // With rewards 0 to 2 claimed, the first unclaimed one is reward 3, so the page starts there
    // and its first point shows 3 + 1.
    EXPECT_EQ(PointNumber(*popup, 0), "4");
    EXPECT_EQ(amounts(), (std::vector<std::string>{"4", "5", "6"}));
    // Ends the controller's work while the record, configs and streams it was given still exist.
    megaController.Dispose();
}

}  // namespace
}  // namespace tobrins::ui::popup::promotions
