/*
 * Builds the offer views from the pack's own view table and texts, fills them with made-up offers
 * and checks what they show, which buttons work and whether everything fits. Most tests go through
 * Place, which looks up a template, puts it in a new offer popup and remembers that popup in
 * popup_; the fit check then measures against it. The last test opens the popup through
 * PopupController instead and checks a dump of the scene at several screen sizes. Time is fixed at
 * kNow, so texts with a time left are exact. The tests also count logged errors, so a view that
 * looks right but logs an error still fails.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/json/Json.h"
#include "platform/json/Value.h"
#include "platform/log/LogLevel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "promotions/PromotionMultyContentViewData.h"
#include "promotions/PromotionViewData.h"
#include "promotions/PromotionViewsProvider.h"
#include "startup/roots/UiDumpChecks.h"
#include "ui/WidgetsFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/promotions/PromotionPopupProvider.h"
#include "ui/promotions/PromotionConfigurableView.h"
#include "ui/promotions/PromotionNoAdsView.h"
#include "ui/promotions/PromotionTemporaryNoAdsView.h"
#include "ui/promotions/PromotionViewTemplates.h"
#include "ui/promotions/VIPSubscriptionPromotionPopup.h"

namespace tobrins::ui::promotions::viewtemplates {
namespace {

using config::UniversalRewardType;
using platform::engine::GameObject;
using tobrins::promotions::PriceType;
using tobrins::promotions::PromotionMultyContentViewData;
using tobrins::promotions::PromotionRewardViewData;
using tobrins::promotions::PromotionViewData;
using tobrins::promotions::PromotionViewPlace;
using tobrins::promotions::PromotionViewsProvider;
using tobrins::promotions::PromotionViewType;
using tobrins::promotions::ResourceViewData;

// Server time in seconds for the whole fixture. Offers set their end relative to it, so the time
// left does not depend on when the test runs.
constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::int64_t kDay = 86400;

// A file that cannot be opened gives an empty string and no failure here. The trouble shows up
// later, in whatever reads the text.
std::string PackFile(const char* path) {
    std::ifstream file(std::filesystem::path(TOBRINS_SOURCE_DIR) / "content" / path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The braces fill the reward's fields by position, type and amount first, so a change in their
// order must be followed here and in Plain.
PromotionRewardViewData Resource(UniversalRewardType type, std::int64_t amount) {
    PromotionRewardViewData reward{type, amount, {}, {}, {}, {}};
    reward.Resource = ResourceViewData{"key", amount, {}, 0};
    return reward;
}

PromotionRewardViewData Plain(UniversalRewardType type, std::int64_t amount) {
    return PromotionRewardViewData{type, amount, {}, {}, {}, {}};
}

// An offer with every text and price set, so that a test changes only what it is about. The same
// bonus "50%" is expected on screen as "+50%" for a real price or both prices, and as "50%" for
// gems alone.
PromotionViewData Offer(PriceType type, std::vector<PromotionRewardViewData> rewards) {
    PromotionViewData data;
    data.PromotionId = "starter";
    data.TitleKey = "promo_title_starter_pack";
    data.RealPrice = "$4.99";
    data.PriceType = type;
    data.GemPriceInt = 250;
    data.GemsCurrent = 1000;
    data.BonusText = "50%";
    // Two hours after kNow, which the title shows as "2h 00s".
    data.EndTimestamp = kNow + 2 * 3600;
    data.Rewards = std::move(rewards);
    return data;
}

// A VIP variant: its length, price and daily gems and elixir.
PromotionViewData Variant(const char* price, std::int64_t days, std::int64_t gems, std::int64_t elixir) {
    PromotionViewData content;
    content.PromotionId = "vip";
    // The price doubles as the content id, so a test can tell from the id which variant was
    // chosen.
    content.ContentId = price;
    content.PriceType = PriceType::Real;
    content.RealPrice = price;
    // The daily gifts sit one level down, inside a DailyRewards reward whose own amount is 0.
    PromotionRewardViewData daily = Plain(UniversalRewardType::DailyRewards, 0);
    daily.DailyRewards = std::vector<PromotionRewardViewData>{Plain(UniversalRewardType::Elixir, elixir),
                                                              Plain(UniversalRewardType::Gem, gems)};
    // The length of the subscription is carried as the amount of the no-ads reward, in seconds: 7
    // days become 604800.
    content.Rewards = {Plain(UniversalRewardType::TemporaryNoAds, days * kDay), daily};
    return content;
}

// The VIP offer of a month and a week, the longer first.
PromotionMultyContentViewData VipOffer() {
    PromotionMultyContentViewData offer;
    offer.PromotionId = "vip";
    // The week comes second here on purpose of the test below, which expects it to be shown first.
    offer.contentListsCollection = {Variant("$9.99", 30, 20, 500), Variant("$2.99", 7, 10, 200)};
    return offer;
}

// The offer views of the pack's view table, built from the registered templates and placed in the
// offer popup as the popup service places them, with the pack's English texts.
class PromotionViewTemplatesTest : public testsupport::WidgetsTest {
protected:
    // The templates must be in registry_ before Place runs, since the view table is resolved
    // through it. The texts are loaded here as well, before any view is built.
    PromotionViewTemplatesTest() {
        InitTable(PackFile("locale/Localisation.csv"), "en");
        // The time source is static and would outlive the fixture, so the destructor sets an empty
        // one again.
        tobrins::common::ServerTime::SetCurrentUtcSource([] { return kNow; });
        PromotionViewTemplates::Register(registry_);
        // Stays empty if the table does not read. Place reports that, so tests that touch views_
        // directly either come after a Place call or check it themselves.
        views_ =
            platform::json::FromJson<PromotionViewsProvider>(PackFile("views/PromotionViewsProvider.json"));
    }
    ~PromotionViewTemplatesTest() override { tobrins::common::ServerTime::SetCurrentUtcSource({}); }

    // The view of that kind in a new offer popup.
    template <typename View>
    View* Place(PromotionViewType kind, PromotionViewPlace place = PromotionViewPlace::Popup) {
        // These checks use ADD_FAILURE and return null because gtest's ASSERT macros only work in
        // functions that return void. Callers must test the pointer before using it.
        if (!views_.has_value()) {
            ADD_FAILURE() << "the pack's offer views table does not read";
            return nullptr;
        }
        platform::engine::ViewTemplate view;
        if (!views_->TryGetTemplate(kind, place, registry_, view)) {
            ADD_FAILURE() << "no template for the kind " << static_cast<int>(kind);
            return nullptr;
        }
        const platform::engine::ViewTemplate frame(
            std::string(popup::promotions::PromotionPopupProvider::TemplateKey),
            &popup::promotions::PromotionPopupProvider::Build);
        // Each call makes another popup and points popup_ at it, without destroying the one
        // before. Anything that needs the earlier popup, such as ExpectInsideThePopup, must run
        // before the next Place.
        popup_ =
            frame.InstantiateAs<popup::promotions::PromotionPopupProvider>(*roots_.PopupRootOverResources());
        if (popup_ == nullptr) {
            ADD_FAILURE() << "no offer popup";
            return nullptr;
        }
        popup_->SetView(view);
        // The cast checks that the table gave a view of the expected class. With another class the
        // result is null and the failure names the template's key.
        auto* placed = dynamic_cast<View*>(popup_->View());
        EXPECT_NE(placed, nullptr) << view.Key();
        return placed;
    }

    // Every shown part of the view inside the popup's panel, clear of the buttons the popup keeps.
    void ExpectInsideThePopup(const GameObject& view) const {
        // Measures against the popup placed last, so the view passed in must belong to it. Let a
        // frame run after filling or changing the view before calling this, as the tests do.
        GameObject* content = popup_->Owner().FindChild("Content");
        // Leaves this method only. The calling test goes on, already marked as failed.
        ASSERT_NE(content, nullptr);
        const platform::ui::Rect panel = platform::ui::RectTransform::Of(*content).CanvasRect();
        std::vector<platform::ui::Rect> kept;
        for (const char* button : {"Content/CloseButton", "Content/LaterButton"}) {
            const GameObject* object = popup_->Owner().FindChild(button);
            // A button that is missing or not shown claims no room, so a view may cover its place.
            if (object != nullptr && object->ActiveInHierarchy()) {
                kept.push_back(
                    platform::ui::RectTransform::Of(*const_cast<GameObject*>(object)).CanvasRect());
            }
        }
        // Leaves half a unit for rounding in the layout: with a panel starting at x = 100, a part
        // at 99.5 passes and one at 99.4 fails.
        constexpr float kSlack = 0.5f;
        for (const auto* rect : view.GetComponentsInChildren<platform::ui::RectTransform>(false)) {
            const platform::ui::Rect part = rect->CanvasRect();
            const std::string name = rect->Owner().Name();
            EXPECT_GE(part.x, panel.x - kSlack) << name;
            EXPECT_GE(part.y, panel.y - kSlack) << name;
            EXPECT_LE(part.XMax(), panel.XMax() + kSlack) << name;
            EXPECT_LE(part.YMax(), panel.YMax() + kSlack) << name;
            for (const platform::ui::Rect& button : kept) {
                // The comparisons are strict, so touching edges do not count: a part that ends at
                // x = 50 beside a button that starts at 50 is fine. No slack is given here.
                const bool overlaps = part.x < button.XMax() && button.x < part.XMax() &&
                                      part.y < button.YMax() && button.y < part.YMax();
                EXPECT_FALSE(overlaps) << name << " lies under a button of the popup";
            }
        }
    }

    // What each cell of the last fill shows: a single its amount, a double both, others their name.
    static std::vector<std::string> CellTexts(const PromotionConfigurableView& view) {
        // The order of the checks decides the text. A child "A" marks a double cell. A cell with a
        // button in it falls through to its name even if it has an amount, as the card with its
        // InfoButton comes out as "Card".
        std::vector<std::string> texts;
        for (const GameObject* cell : view.RewardCells()) {
            if (cell->FindChild("A") != nullptr) {
                texts.push_back(Shown(*cell, "A/Amount") + "+" + Shown(*cell, "B/Amount"));
            } else if (cell->GetComponentInChildren<platform::ui::Button>(false) == nullptr &&
                       cell->FindChild("Amount") != nullptr) {
                texts.push_back(Shown(*cell, "Amount"));
            } else {
                texts.push_back(cell->Name());
            }
        }
        return texts;
    }

    // False when the object is missing, has no Button, is hidden, or the button itself refuses the
    // press, so one ASSERT_TRUE covers all four. The button is tested first because a non-null
    // button means object is not null either, which the next step needs.
    static bool Press(const GameObject& root, const char* path) {
        const GameObject* object = root.FindChild(path);
        auto* button = object != nullptr ? object->GetComponent<platform::ui::Button>() : nullptr;
        return button != nullptr && object->ActiveInHierarchy() && button->Press();
    }

    platform::engine::ViewTemplateRegistry registry_;
    std::optional<PromotionViewsProvider> views_;
    // Not owned here. Null until the first Place and invalid once the popup's object is destroyed.
    popup::promotions::PromotionPopupProvider* popup_ = nullptr;
};

// Place itself fails when a kind has no template or gives a view of another class, so the null
// checks cover all four kinds at both places.
TEST_F(PromotionViewTemplatesTest, EveryKindHasAViewOfItsClassAtBothPlaces) {
    for (const PromotionViewPlace place : {PromotionViewPlace::Shop, PromotionViewPlace::Popup}) {
        SCOPED_TRACE(static_cast<int>(place));
        EXPECT_NE(Place<PromotionConfigurableView>(PromotionViewType::Configurable, place), nullptr);
        EXPECT_NE(Place<PromotionNoAdsView>(PromotionViewType::NoAds, place), nullptr);
        EXPECT_NE(Place<PromotionTemporaryNoAdsView>(PromotionViewType::TemporaryNoAds, place), nullptr);
        EXPECT_NE(Place<VIPSubscriptionPromotionPopup>(PromotionViewType::Vip, place), nullptr);
        tobrins::promotions::PromotionViewSettings settings;
        for (const PromotionViewType kind : {PromotionViewType::NoAds, PromotionViewType::Configurable,
                                             PromotionViewType::TemporaryNoAds, PromotionViewType::Vip}) {
            // Only the presence of settings is checked. Their values are not compared.
            ASSERT_TRUE(views_->TryGetSettings(kind, place, settings));
        }
    }
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 0U);
}

// Three rewards take a cell each; five (four of them resources) go two to a cell; the prices show
// as the price type says, and a press raises the price pressed.
TEST_F(PromotionViewTemplatesTest, AConfigurableOfferShowsItsRewardsAndPricesInsideThePopup) {
    struct Case {
        const char* name;
        PriceType price;
        std::vector<PromotionRewardViewData> rewards;
        std::vector<std::string> cells;
        bool gemButton;
        std::string priceLabel;
        std::string bonus;
    };
    // With gems alone the ordinary price button carries the gem price and the second button stays
    // hidden. With both prices the ordinary button shows the real price, and the gem button and
    // the "or" appear. In the case of five, the four resources pair into "1+2" and "3+4" and the
    // three days without ads take a cell of their own, whose text starts with a space.
    const std::vector<Case> cases{
        {"three at a real price",
         PriceType::Real,
         {Resource(UniversalRewardType::Gem, 100), Resource(UniversalRewardType::Elixir, 2000),
          Plain(UniversalRewardType::NoAds, 0)},
         {"100", "2000", "No ads"},
         false,
         "$4.99",
         "+50%"},
        {"five for gems",
         PriceType::Gems,
         {Resource(UniversalRewardType::Gem, 1), Resource(UniversalRewardType::Elixir, 2),
          Resource(UniversalRewardType::Coin, 3), Resource(UniversalRewardType::Gem, 4),
          Plain(UniversalRewardType::TemporaryNoAds, 3 * kDay)},
         {"1+2", "3+4", " 3d"},
         false,
         "<sprite name=ruby>  250",
         "50%"},
        {"both prices",
         PriceType::Both,
         {Resource(UniversalRewardType::Worker, 3)},
         {"3"},
         true,
         "$4.99",
         "+50%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* view = Place<PromotionConfigurableView>(PromotionViewType::Configurable);
        ASSERT_NE(view, nullptr);
        std::vector<PromotionViewData> bought;
        // Subscribed before any press, so that every purchase raised in this case lands in the
        // list.
        view->BuyButtonClicked().Subscribe(
            [&bought](const PromotionViewData& data) { bought.push_back(data); });
        view->Fill(Offer(c.price, c.rewards));
        // Texts without parameters are read when the view starts.
        RunFrames(1);
        const GameObject& root = view->Owner();
        EXPECT_EQ(Shown(root, "Title"), "Starter pack ·  2h 00s");
        EXPECT_EQ(Shown(root, "PromotionBonus/BonusText"), c.bonus);
        EXPECT_EQ(CellTexts(*view), c.cells);
        EXPECT_EQ(Shown(root, "Buttons/PriceButton/Label"), c.priceLabel);
        EXPECT_EQ(Active(root, "Buttons/GemPriceButton"), c.gemButton);
        EXPECT_EQ(Active(root, "Buttons/Or"), c.gemButton);
        // The gem button is pressed first, so the last entry of the list is the one from the
        // ordinary price button.
        if (c.gemButton) {
            EXPECT_EQ(Shown(root, "Buttons/GemPriceButton/Label"), "<sprite name=ruby>  250");
            EXPECT_EQ(Shown(root, "Buttons/Or"), "or");
            ASSERT_TRUE(Press(root, "Buttons/GemPriceButton"));
        }
        ASSERT_TRUE(Press(root, "Buttons/PriceButton"));
        ASSERT_EQ(bought.size(), c.gemButton ? 2U : 1U);
        // The event carries the price that was pressed and not the offer's setting: an offer with
        // PriceType::Both reports Real here. An offer with one price reports that same price.
        EXPECT_EQ(bought.back().PriceType, c.gemButton ? PriceType::Real : c.price);
        ExpectInsideThePopup(root);
        // Takes this case's popup down, and gives it a frame to go, before the next case places
        // its own.
        platform::engine::Destroy(popup_->Owner());
        RunFrames(1);
    }
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 0U);
}

// Fills one view twice, first with three cells and a bonus, then with one cell and none, to show
// that nothing of the first fill is left.
TEST_F(PromotionViewTemplatesTest, ARefillReplacesTheCellsAndHidesTheBadgeWithoutABonus) {
    auto* view = Place<PromotionConfigurableView>(PromotionViewType::Configurable);
    ASSERT_NE(view, nullptr);
    PromotionRewardViewData chest = Plain(UniversalRewardType::Chest, 2);
    chest.Chest = config::ChestConfig{};
    chest.Chest->Id = "chest_gold";
    PromotionRewardViewData card = Plain(UniversalRewardType::SpecificCard, 3);
    card.CardId = "card_7";
    view->Fill(Offer(PriceType::Real, {chest, card, Resource(UniversalRewardType::Gem, 5)}));
    EXPECT_EQ(CellTexts(*view), (std::vector<std::string>{"Chest", "Card", "5"}));
    // The chest's amount of 2 shows as a count, not as a resource amount.
    EXPECT_EQ(Shown(*view->RewardCells()[0], "Total"), "x2");
    EXPECT_TRUE(Active(*view->RewardCells()[1], "InfoButton"));

    // Makes sure the badge was there after the first fill, so that its absence later is a change
    // made by the refill.
    EXPECT_TRUE(Active(view->Owner(), "PromotionBonus"));

    PromotionViewData again = Offer(PriceType::Real, {Resource(UniversalRewardType::Elixir, 7)});
    again.BonusText.clear();
    view->Fill(again);
    RunFrames(1);
    EXPECT_FALSE(Active(view->Owner(), "PromotionBonus")) << "no bonus, no badge";
    EXPECT_EQ(CellTexts(*view), (std::vector<std::string>{"7"}));
    // Counts the children in the scene after a frame and not the view's own list, so old cells
    // that were dropped from the list but left in place would be caught.
    EXPECT_EQ(view->Owner().FindChild("Rewards")->Children().size(), 1U);
}

// Both no-ads views are filled in turn, each in its own popup. The first must be measured before
// the second is placed, because popup_ then moves on.
TEST_F(PromotionViewTemplatesTest, TheNoAdsOffersShowTheirBreakAndHideAnEmptyBonus) {
    auto* noAds = Place<PromotionNoAdsView>(PromotionViewType::NoAds);
    ASSERT_NE(noAds, nullptr);
    PromotionViewData forGood = Offer(PriceType::Real, {Plain(UniversalRewardType::NoAds, 0)});
    forGood.BonusText.clear();
    noAds->Fill(forGood);
    RunFrames(1);
    EXPECT_FALSE(Active(noAds->Owner(), "PromotionBonus"));
    EXPECT_EQ(Shown(noAds->Owner(), "Title"), "No ads, for good");
    EXPECT_EQ(CellTexts(*noAds), (std::vector<std::string>{"No ads"}));
    RunFrames(1);
    ExpectInsideThePopup(noAds->Owner());

    auto* temporary = Place<PromotionTemporaryNoAdsView>(PromotionViewType::TemporaryNoAds);
    ASSERT_NE(temporary, nullptr);
    // Before any fill the block is hidden. It appears only once the offer brings a temporary
    // no-ads reward.
    EXPECT_FALSE(Active(temporary->Owner(), "DoubleIncome"));
    temporary->Fill(Offer(PriceType::Real, {Plain(UniversalRewardType::TemporaryNoAds, 7 * kDay),
                                            Resource(UniversalRewardType::Gem, 30)}));
    EXPECT_TRUE(Active(temporary->Owner(), "DoubleIncome"));
    // 7 * kDay seconds are written as "7d".
    EXPECT_EQ(Shown(temporary->Owner(), "DoubleIncome/Time"), "Double income and no ads for 7d");
    RunFrames(1);
    // Read a frame after Fill, since a text without parameters is only set when the view starts.
    // The line with the length has a parameter and is there at once.
    EXPECT_EQ(Shown(temporary->Owner(), "Title"), "A break from ads");
    // The temporary no-ads reward is told by the block above and gets no cell of its own, so only
    // the 30 gems are left.
    EXPECT_EQ(CellTexts(*temporary), (std::vector<std::string>{"30"}));
    RunFrames(1);
    ExpectInsideThePopup(temporary->Owner());
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 0U);
}

// The variants show shortest first with their lengths and prices; an offer of one variant shows
// one button; a running subscription shows its time left instead.
TEST_F(PromotionViewTemplatesTest, TheVipViewShowsItsVariantsOrItsRunningSubscription) {
    auto* vip = Place<VIPSubscriptionPromotionPopup>(PromotionViewType::Vip);
    ASSERT_NE(vip, nullptr);
    // This view has a CloseButton of its own, pressed below. Hiding the popup's buttons comes
    // before the fit check, which would otherwise keep their space free.
    popup_->HideCloseButtons();
    PromotionMultyContentViewData data = VipOffer();
    vip->Fill(data);
    const GameObject& root = vip->Owner();
    // The offer lists the month first, so finding the week on the first button proves that the
    // view sorts by length.
    EXPECT_EQ(Shown(root, "Buying/Variant1/Days"), "7 days");
    EXPECT_EQ(Shown(root, "Buying/Variant1/Price"), "$2.99");
    EXPECT_EQ(Shown(root, "Buying/Variant2/Days"), "30 days");
    // After the fill the gifts are those of the week, 200 elixir and 10 gems, and not the month's
    // 500 and 20.
    EXPECT_EQ(Shown(root, "Gifts/Elixir/Amount"), "200 every day");
    EXPECT_EQ(Shown(root, "Gifts/Gem/Amount"), "10 every day");
    std::vector<std::string> chosen;
    vip->BuyVIPButtonClicked().Subscribe(
        [&chosen](const PromotionViewData& d) { chosen.push_back(d.ContentId); });
    int closes = 0;
    vip->Close().Subscribe([&closes](const platform::reactive::Unit&) { ++closes; });
    ASSERT_TRUE(Press(root, "Buying/Variant2"));
    ASSERT_TRUE(Press(root, "CloseButton"));
    // The second button must hand back the month, so the sorted buttons still lead to the right
    // variants.
    EXPECT_EQ(chosen, (std::vector<std::string>{"$9.99"}));
    EXPECT_EQ(closes, 1);
    vip->SetSubscriptionState(false);
    RunFrames(1);
    ExpectInsideThePopup(root);

    vip->SetSubscriptionState(true);
    // The first value is the full length and the second the time left: 3 * kDay + 3600 seconds
    // give "3d 1h".
    vip->SetRemainingTime(30 * kDay, 3 * kDay + 3600);
    // The running subscription hides the whole buying part, variants included.
    EXPECT_FALSE(Active(root, "Buying"));
    EXPECT_EQ(Shown(root, "Info/Enable/TimeLeft"), "Ends in 3d 1h");
    EXPECT_EQ(Shown(root, "Info/Enable/Length"), "30-day subscription");
    RunFrames(1);
    ExpectInsideThePopup(root);
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 0U);

    // Placed in a new popup, with one variant in the list. From here on popup_ no longer belongs
    // to the first view.
    auto* single = Place<VIPSubscriptionPromotionPopup>(PromotionViewType::Vip);
    ASSERT_NE(single, nullptr);
    data.contentListsCollection = {Variant("$2.99", 7, 10, 200)};
    single->Fill(data);
    EXPECT_TRUE(Active(single->Owner(), "Buying/Variant1"));
    EXPECT_FALSE(Active(single->Owner(), "Buying/Variant2"));
    // The count was 0 just before this view was placed, so the one error belongs to it.
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 1U) << "one variant is logged";
}

// As the popup manager opens it at the screen sizes players have, the offer popup shows each view
// filled inside its panel and the screen.
TEST_F(PromotionViewTemplatesTest, EveryViewFitsTheOfferPopupAtThePlayersScreenSizes) {
    using popup::promotions::PromotionPopupProvider;
    // The popup is opened by type here, so its template has to be registered with the fixture's
    // templates. Place builds the frame directly and does not need this.
    templates_.Register(std::string(PromotionPopupProvider::TemplateKey), &PromotionPopupProvider::Build);
    Table<PromotionPopupProvider>();
    popup::PopupControllerFactory factory;
    popup::PopupController popups{roots_, blocker_,
                                  [this](std::string_view type) { return TemplateOf(type); }, factory};
    PromotionMultyContentViewData vip = VipOffer();
    // Eight resources are enough to be drawn two to a cell, and amounts from 4 to 100000 give
    // texts of very different widths.
    const std::vector<PromotionRewardViewData> many{
        Resource(UniversalRewardType::Gem, 100000), Resource(UniversalRewardType::Elixir, 2000),
        Resource(UniversalRewardType::Coin, 30),    Resource(UniversalRewardType::Gem, 4),
        Resource(UniversalRewardType::Elixir, 5),   Resource(UniversalRewardType::Coin, 6),
        Resource(UniversalRewardType::Gem, 7),      Resource(UniversalRewardType::Elixir, 8)};
    // The temporary no-ads view also needs the reward its DoubleIncome block is drawn from.
    std::vector<PromotionRewardViewData> withBreak = many;
    withBreak.push_back(Plain(UniversalRewardType::TemporaryNoAds, 3 * kDay));
    // One path serves all twenty dumps, five screens with four kinds each, and is removed at the
    // end.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "offer_popup_fit.json";
    for (const platform::device::ScreenSize screen :
         {platform::device::ScreenSize{540, 960}, {720, 1280}, {648, 1152}, {1080, 1920}, {546, 972}}) {
        // Set before the popup opens, so that it is laid out for this size from the start.
        device.SetScreenSize(screen);
        for (const PromotionViewType kind : {PromotionViewType::NoAds, PromotionViewType::Configurable,
                                             PromotionViewType::TemporaryNoAds, PromotionViewType::Vip}) {
            SCOPED_TRACE(startup::test_support::ScreenName(screen) + " kind " +
                         std::to_string(static_cast<int>(kind)));
            platform::engine::ViewTemplate view;
            ASSERT_TRUE(views_.has_value() &&
                        views_->TryGetTemplate(kind, PromotionViewPlace::Popup, registry_, view));
            auto shown = popups.ShowPopupOfType<PromotionPopupProvider>();
            // The result may only be read once the popup is open, and the test expects that to
            // happen within the call.
            ASSERT_TRUE(shown.IsCompleted());
            PromotionPopupProvider* popup = shown.GetResult();
            ASSERT_NE(popup, nullptr);
            popup->SetView(view);
            ASSERT_NE(popup->View(), nullptr);
            // The VIP view is filled with a list of variants, the others with a single offer.
            // PriceType::Both is used there because it shows both price buttons and so needs the
            // most room.
            if (kind == PromotionViewType::Vip) {
                popup->HideCloseButtons();
                popup->View()->Fill(vip);
            } else {
                popup->View()->Fill(
                    Offer(PriceType::Both, kind == PromotionViewType::TemporaryNoAds ? withBreak : many));
            }
            // Positions are read from the dump, so animations must have ended or the rects would
            // be those of a moving popup.
            FinishAnimations();
            const platform::json::Value dump = startup::test_support::DumpNow(*scenes_, screen, file);
            // First check: everything in the scene lies within the screen.
            startup::test_support::ExpectInside(dump, screen);
            // For the second check a smaller dump is built that holds only the elements below the
            // popup's panel, since other parts of the scene may lie outside it.
            platform::json::Value inPopup = platform::json::Value::MakeObject();
            platform::json::Value elements = platform::json::Value::MakeArray();
            std::optional<platform::device::ScreenRect> panel;
            for (const platform::json::Value& element :
                 startup::test_support::Get(dump, "elements").Items()) {
                const std::string& path = startup::test_support::Get(element, "path").AsString();
                // The panel is the element whose path ends in "/PromotionPopup/Content". A path
                // that goes on after a further slash, such as ".../Content/Title", is one of its
                // parts and goes into the list.
                if (path.ends_with("/PromotionPopup/Content")) {
                    const platform::json::Value& rect = startup::test_support::Get(element, "rect");
                    panel = platform::device::ScreenRect{
                        static_cast<float>(startup::test_support::Get(rect, "x").AsDouble()),
                        static_cast<float>(startup::test_support::Get(rect, "y").AsDouble()),
                        static_cast<float>(startup::test_support::Get(rect, "width").AsDouble()),
                        static_cast<float>(startup::test_support::Get(rect, "height").AsDouble())};
                } else if (path.find("/PromotionPopup/Content/") != std::string::npos) {
                    elements.Push(element);
                }
            }
            // Without this, a renamed panel would leave the second check with nothing to measure
            // against.
            ASSERT_TRUE(panel.has_value());
            inPopup.Append("elements", std::move(elements));
            startup::test_support::ExpectInside(inPopup, screen, panel);
            // The popup must be closed and its animation over before the next one opens, or the
            // next dump would hold two popups.
            popups.CloseAllPopups();
            FinishAnimations();
        }
    }
    // Done while factory, which the controller was built with, and the fixture's roots still
    // exist.
    popups.Dispose();
    std::filesystem::remove(file);
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 0U);
}

}  // namespace
}  // namespace tobrins::ui::promotions::viewtemplates
