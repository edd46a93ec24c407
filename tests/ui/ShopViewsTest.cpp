/*
 * Builds the shop window from its template and checks what each view then shows: which parts are
 * active, which text they carry and how tall a category becomes. The fixture loads a small text
 * table, pins the server clock and puts the window under the window root. Each test then gets its
 * view from that window, most by creating a category and an item under its root, and feeds it view
 * data or reactive values. Expected texts are rows of the fixture's table with the placeholder
 * filled in, so a changed row there changes what the tests must expect.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "config/UniversalRewardType.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "promotions/PromotionViewData.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/promotions/PromotionView.h"
#include "ui/window/shop/ShopCategoryView.h"
#include "ui/window/shop/ShopChestItemViewProvider.h"
#include "ui/window/shop/ShopFreeChestItemViewProvider.h"
#include "ui/window/shop/ShopGemItemViewProvider.h"
#include "ui/window/shop/ShopOfferwallView.h"
#include "ui/window/shop/ShopResourceView.h"
#include "ui/window/shop/ShopTimePotionItemViewProvider.h"
#include "ui/window/shop/ShopWindowProvider.h"

namespace tobrins::ui::window::shop {
namespace {

using platform::engine::GameObject;
using platform::reactive::ReactiveProperty;
using tobrins::shop::ShopCategoryType;
using GemData = ShopGemItemViewProvider::ViewData;
using PromotionType = GemData::PromotionType;

// An offer view whose buy press a test makes.
class ShopTestOfferView final : public promotions::PromotionView {
public:
    // Cloning goes through the copy constructor, so a view that was filled before it is cloned
    // hands its data on to the copy.
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<ShopTestOfferView>(*this);
    }
    // Nothing is drawn from the data. It is only kept, so that a later press can send back what
    // was filled last.
    void Fill(const tobrins::promotions::PromotionViewData& data) override { data_ = data; }
    // Raises the base class's buy click with the stored data. Before the first Fill that is a
    // default-constructed record.
    void Press() { RaiseBuyClick(data_); }

private:
    tobrins::promotions::PromotionViewData data_;
};

// The shop window from its template with its hidden item templates, as the window stack makes it.
class ShopViewsTest : public testsupport::UiFrameworkTest {
protected:
    // Seconds, as the header test shows by adding 2 * 3600 for two hours. End times are written
    // relative to this value, so the time left does not depend on when the tests run.
    static constexpr std::int64_t kNow = 1'000'000;

    ShopViewsTest() {
        // The first row names the columns, and the others give a key and its English text with {0}
        // as the placeholder. "Ends in{0}" has no space before its placeholder: the formatted time
        // brings its own, which is how "Ends in 2h 2m" comes out.
        InitTable(
            "key;en\nSimpleText;{0}\nRubyFormat;{0} gems\nShopWindowGemsCategory;Gems\n"
            "ShopWindowChestsCategory;Chests\nShopWindowOffersCategory;Offers\ntooltip_crystal_name;"
            "Crystals\n"
            "Ends;Ends in{0}\nSimpleDays;d\nSimpleHours;h\nSimpleMinutes;m\nSimpleSeconds;s\n"
            "ShopItem_BonusAmount;+{0}\nShopItem_BonusPercent;+{0}%\nShopItem_WelcomeBonus;Gift +{0}\n"
            "ShopItem_UseFree;Use ({0})\nFreeChest_Free;Free\nFreeChest_AdsFree;Ad\nFreeChest_NoAdsFree;No "
            "ads\n"
            "FreeChest_NotReady;Wait\nShopOfferwall_Title;Earn\nShopOfferwall_Button;Open\n"
            "ShopOfferwall_Tooltip;Offers\n",
            "en");
        // The clock is pinned before the window exists, so nothing built below can read another
        // time.
        tobrins::common::ServerTime::SetCurrentUtcSource([] { return kNow; });
        // The template has to be registered under its key before Find can be asked for it.
        templates_.Register(std::string(ShopWindowProvider::TemplateKey), &ShopWindowProvider::Build);
        window_ = templates_.Find(ShopWindowProvider::TemplateKey)
                      .InstantiateAs<ShopWindowProvider>(*roots_.WindowRoot());
        RunFrames(1);
    }
    // This body runs before the base fixture is torn down, so the subscriptions end first. The
    // clock source is static and would stay in force for later tests, so it is replaced by an
    // empty one.
    ~ShopViewsTest() override {
        subscriptions_.Clear();
        tobrins::common::ServerTime::SetCurrentUtcSource({});
    }

    GameObject& Content() { return *window_->CategoriesRoot(); }

    // A null object counts as hidden. A check that something is not shown therefore also passes
    // when the part does not exist, while a check that it is shown needs both the part and its
    // active flag.
    static bool Shown(const GameObject* object) { return object != nullptr && object->ActiveSelf(); }
    static bool Shown(const tobrins::common::UILocale* label) {
        return label != nullptr && label->Owner().ActiveSelf();
    }
    // The path is taken from the given root and may go down several levels, as in
    // "Welcome/Amount". The result is null when the child is missing and also when it has no label
    // component.
    static const tobrins::common::UILocale* Label(GameObject& root, const char* path) {
        GameObject* part = root.FindChild(path);
        return part != nullptr ? part->GetComponent<tobrins::common::UILocale>() : nullptr;
    }

    // Points into the object tree under the window root. The fixture does not own it through this
    // pointer.
    ShopWindowProvider* window_ = nullptr;
    // Keeps the buy-click subscription of the offer test alive past the statement that makes it,
    // until the destructor clears it.
    platform::reactive::CompositeDisposable subscriptions_;
};

// The window's own parts come first, then one item of each kind under a single category. The
// ASSERT lines guard the pointers that later lines dereference, and the other checks let the test
// go on, so one run reports every missing part.
TEST_F(ShopViewsTest, TheWindowsTemplateHasItsPartsAndMakesEveryItem) {
    ASSERT_NE(window_, nullptr);
    ASSERT_NE(window_->CategoriesRoot(), nullptr);
    EXPECT_NE(window_->ScrollRect(), nullptr);
    EXPECT_NE(window_->DynamicTitle(), nullptr);
    EXPECT_EQ(window_->OfferwallBanners().size(), 3u);
    ShopCategoryView::ViewData data;
    data.Type = ShopCategoryType::Chests;
    ShopCategoryView* category = window_->CreateCategoryView(data);
    ASSERT_NE(category, nullptr);
    GameObject& items = *category->ItemsRoot();
    EXPECT_NE(window_->CreateShopChestItem(items), nullptr);
    EXPECT_NE(window_->CreateShopFreeChestItem(items), nullptr);
    EXPECT_NE(window_->CreateTimePotionItem(items), nullptr);
    EXPECT_NE(window_->CreateElixirItem(items), nullptr);
    EXPECT_NE(window_->CreateGemItem(items), nullptr);
    // The window files the category under its type and keeps the very object it returned, so the
    // pointers must be equal. A type without an entry would make at() throw and fail the test.
    EXPECT_EQ(window_->Categories().at(ShopCategoryType::Chests), category);
    // The title is not in the view data. It follows from the type, through the
    // ShopWindowChestsCategory row of the table.
    EXPECT_EQ(category->TitleText(), "Chests");
}

// What a gem item marks, by the kind of pack: the purchases left show only for a promotion's pack
// (so a crystal pack, given no promotion, hides its unlimited mark), the welcome gift only for the
// welcome bonus.
TEST_F(ShopViewsTest, AGemItemShowsThePromotionsMarksOfItsKindOnly) {
    // What goes into the item comes first, then what must be visible. An empty availableText means
    // that the label has to be hidden, not that it shows an empty text.
    struct Case {
        const char* name;
        PromotionType promotion;
        std::optional<ShopGemItemViewProvider::AvailableData> available;
        std::int32_t bonusAmount;
        std::optional<std::string> availableText;
        bool bonus;
        bool bonusAmountShown;
        bool welcome;
    };
    // AvailableData starts with the flag for no limit, followed by the number bought and the
    // limit. {false, 2, 5} leaves 5 - 2 = 3 and reads "3/5", while {true, 0, 0} reads as the
    // infinity sign whatever its numbers are.
    const Case cases[] = {
        {"a promotion's pack bought 2 times of 5", PromotionType::ShopPromotion,
         ShopGemItemViewProvider::AvailableData{false, 2, 5}, 50, "3/5", true, true, false},
        {"an unlimited promotion pack", PromotionType::ShopPromotion,
         ShopGemItemViewProvider::AvailableData{true, 0, 0}, 0, "\u221E", true, false, false},
        {"a crystal pack", PromotionType::None, ShopGemItemViewProvider::AvailableData{true, 0, 0}, 3,
         std::nullopt, false, true, false},
        {"the welcome bonus", PromotionType::WelcomeBonus,
         ShopGemItemViewProvider::AvailableData{false, 0, 1}, 100, std::nullopt, false, true, true},
        {"a plain pack", PromotionType::None, std::nullopt, 0, std::nullopt, false, false, false},
    };
    ShopCategoryView::ViewData data;
    data.Type = ShopCategoryType::Gems;
    GameObject& items = *window_->CreateCategoryView(data)->ItemsRoot();
    ShopGemItemViewProvider* item = window_->CreateGemItem(items);
    ASSERT_NE(item, nullptr);
    // One item goes through all the cases, so SetValue must also switch off what the case before
    // switched on. The crystal pack, for example, comes right after a pack that showed both the
    // amount left and the bonus mark.
    for (const Case& c : cases) {
        GemData value;
        value.Name = "SimpleText";
        value.Promotion = c.promotion;
        value.Available = c.available;
        value.BonusAmount = c.bonusAmount;
        // The same percentage is given in every case, yet the Bonus mark is expected for the two
        // promotion packs only. The kind of pack decides, not the presence of a text.
        value.BonusPercent = "100";
        item->SetValue(value);
        GameObject& root = item->Owner();
        const auto* available = Label(root, "AvailableText");
        EXPECT_EQ(Shown(available), c.availableText.has_value()) << c.name;
        // The check above does not stop the test, so the pointer is tested again before it is
        // used.
        if (c.availableText.has_value() && available != nullptr) {
            EXPECT_EQ(available->LocalizedValue(), *c.availableText) << c.name;
        }
        EXPECT_EQ(Shown(root.FindChild("Bonus")), c.bonus) << c.name;
        EXPECT_EQ(Shown(Label(root, "BonusAmount")), c.bonusAmountShown) << c.name;
        EXPECT_EQ(Shown(root.FindChild("Welcome")), c.welcome) << c.name;
        if (c.welcome) {
            EXPECT_EQ(Label(root, "Welcome/Amount")->LocalizedValue(), "Gift +100") << c.name;
        }
    }
}

TEST_F(ShopViewsTest, ACategoryShowsItsSecondSectionAndAPromotionsTimeLeftNeverBelowZero) {
    ShopCategoryView::ViewData data;
    data.Type = ShopCategoryType::Gems;
    ShopCategoryView* category = window_->CreateCategoryView(data);
    ASSERT_NE(category, nullptr);
    // The first view data has neither a second type nor a promotion, so both optional parts must
    // start hidden.
    EXPECT_FALSE(Shown(category->Items2Root()));
    EXPECT_FALSE(Shown(category->PromotionHeader()));

    data.Type2 = ShopCategoryType::Crystals;
    // The end lies 2 * 3600 + 120 = 7320 seconds ahead of the pinned clock, which must read as two
    // hours and two minutes.
    data.Promotion = ShopCategoryView::ViewData::PromotionViewData{kNow + 2 * 3600 + 120, "Ends"};
    // The same category is set again instead of a new one being made, so SetView has to bring back
    // parts it had hidden.
    category->SetView(data);
    EXPECT_TRUE(Shown(category->Items2Root()));
    // The table has no category row for crystals. The title expected here is the text of
    // tooltip_crystal_name.
    EXPECT_EQ(category->Owner().FindChild("Title2/Text")->GetComponent<platform::ui::Text>()->GetText(),
              "Crystals");
    ASSERT_TRUE(Shown(category->PromotionHeader()));
    EXPECT_EQ(category->PromotionHeader()->LocalizedValue(), "Ends in 2h 2m");

    // An ended promotion reads zero, not a negative time.
    data.Promotion->EndTime = kNow - 500;
    category->SetView(data);
    // Only the minus sign is looked for, so the exact wording of zero time stays free. The whole
    // text is printed if the check fails.
    EXPECT_EQ(category->PromotionHeader()->LocalizedValue().find('-'), std::string::npos)
        << category->PromotionHeader()->LocalizedValue();
}

TEST_F(ShopViewsTest, ACategoryGrowsByARowForEveryThreeItems) {
    ShopCategoryView::ViewData data;
    data.Type = ShopCategoryType::Chests;
    ShopCategoryView* category = window_->CreateCategoryView(data);
    ASSERT_NE(category, nullptr);
    // The size is read anew at each call, so the lambda can be used after every refit.
    auto height = [category] { return platform::ui::RectTransform::Of(category->Owner()).SizeDelta().y; };
    std::vector<float> heights;
    for (int count = 1; count <= 4; ++count) {
        window_->CreateShopChestItem(*category->ItemsRoot());
        // The height is refitted after each added item, and the reading that follows belongs to
        // exactly that count.
        category->FitHeight();
        heights.push_back(height());
    }
    // The index is one less than the count: entries 0 to 2 stand for one to three items, which
    // share a row, and entry 3 for the fourth item, which opens the second row.
    EXPECT_EQ(heights[0], heights[1]);
    EXPECT_EQ(heights[1], heights[2]);
    EXPECT_GT(heights[3], heights[2]);
}

// The free chest: the chests waiting or the time to the next; not ready only while neither a free
// nor an ad chest is there.
TEST_F(ShopViewsTest, TheFreeChestFollowsItsCountAndWhatIsAvailable) {
    ShopCategoryView::ViewData data;
    data.Type = ShopCategoryType::Chests;
    ShopFreeChestItemViewProvider* item =
        window_->CreateShopFreeChestItem(*window_->CreateCategoryView(data)->ItemsRoot());
    ASSERT_NE(item, nullptr);
    ReactiveProperty<std::int32_t> count{0};
    ReactiveProperty<std::int64_t> left{3725};
    ReactiveProperty<bool> free{false};
    ReactiveProperty<bool> ad{false};
    // The item gets read-only ends of the four properties and must follow them from here on. The
    // steps below only change the properties and never call SetSpecificData again.
    item->SetSpecificData({count.AsReadOnly(), left.AsReadOnly(), free.AsReadOnly(), ad.AsReadOnly(), true});
    EXPECT_TRUE(Shown(item->TimerObject()));
    EXPECT_FALSE(Shown(item->RemainingAmountLabel()));
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Minutes and seconds are padded to two
    // digits, the hour is not.
    EXPECT_EQ(item->TimerLabel()->LocalizedValue(), "1:02:05");
    // This compares the table key, not the text, so a new wording of the row does not touch it.
    EXPECT_EQ(item->AdsButtonLabel()->TokenValue(), "FreeChest_NoAdsFree");

    count.SetValue(2);
    EXPECT_FALSE(Shown(item->TimerObject()));
    ASSERT_TRUE(Shown(item->RemainingAmountLabel()));
    EXPECT_EQ(item->RemainingAmountLabel()->LocalizedValue(), "x2");

    struct Case {
        bool free;
        bool ad;
    };
    // The count stays at 2 during the loop, so the labels must depend on the two flags alone. The
    // flags change one after the other: from {true, false} to {false, true} the item passes
    // through a state where both are false, and only the state after both changes is checked.
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        free.SetValue(c.free);
        ad.SetValue(c.ad);
        EXPECT_EQ(Shown(item->NotReadyLabel()), !c.free && !c.ad) << c.free << c.ad;
        EXPECT_EQ(Shown(item->FreeLabel()), c.free);
        EXPECT_EQ(Shown(item->AdLabel()), c.ad);
    }
}

// A glowing chest glows 15 seconds, fades out over one, and stops at once when clicked.
TEST_F(ShopViewsTest, AChestsGlowFadesAfterItsTimeAndStopsOnAClick) {
    ShopCategoryView::ViewData data;
    data.Type = ShopCategoryType::Chests;
    GameObject& items = *window_->CreateCategoryView(data)->ItemsRoot();
    ShopChestItemViewProvider* item = window_->CreateShopChestItem(items);
    ASSERT_NE(item, nullptr);
    ShopChestItemViewProvider::ViewData value;
    value.Glow = true;
    item->SetValue(value);
    EXPECT_TRUE(item->IsGlowing());
    // At 60 frames a second this is 14 seconds, one short of the end of the glow.
    RunFrames(60 * 14);
    EXPECT_TRUE(item->IsGlowing()) << "still within its 15 seconds";
    // 17 seconds have now passed, beyond the 15 of the glow and the one of the fade.
    RunFrames(60 * 3);
    EXPECT_FALSE(item->IsGlowing()) << "faded out";

    // Setting a glowing value again after the fade must start the glow afresh.
    item->SetValue(value);
    ASSERT_TRUE(item->IsGlowing());
    item->Button()->Press();
    // No frame runs between the press and this check, so the click has to end the glow itself and
    // not merely start the fade.
    EXPECT_FALSE(item->IsGlowing());
    value.Glow = false;
    item->SetValue(value);
    // The frames give a glow that was wrongly started the chance to show up.
    RunFrames(2);
    EXPECT_FALSE(item->IsGlowing());
}

// A price in gems shows the gem's picture before it; a store price none.
TEST_F(ShopViewsTest, APriceInGemsShowsTheGemAndAStorePriceNoPicture) {
    ShopCategoryView::ViewData data;
    data.Type = ShopCategoryType::Gems;
    ShopGemItemViewProvider* item = window_->CreateGemItem(*window_->CreateCategoryView(data)->ItemsRoot());
    ASSERT_NE(item, nullptr);
    auto* price = item->Owner().FindChild("Button/Price")->GetComponent<ShopResourceView>();
    ASSERT_NE(price, nullptr);
    struct Case {
        config::UniversalRewardType resource;
        const char* text;
        const char* shown;
        std::optional<std::string> icon;
    };
    // The gem price goes through the RubyFormat row, so "25" becomes "25 gems". The store price
    // already carries its currency and must come out unchanged.
    for (const Case& c :
         {Case{config::UniversalRewardType::Gem, "25", "25 gems", "game.header-panel.icon.gem"},
          Case{config::UniversalRewardType::None, "$0.99", "$0.99", std::nullopt}}) {
        price->SetValue({c.text, platform::ui::Color::White(), c.resource});
        EXPECT_EQ(price->Label()->LocalizedValue(), c.shown);
        // The picture object has to exist in both cases. A store price only switches it off.
        ASSERT_NE(price->Icon(), nullptr);
        EXPECT_EQ(price->Icon()->Owner().ActiveSelf(), c.icon.has_value()) << c.text;
        if (c.icon.has_value()) {
            ASSERT_TRUE(price->Icon()->GetSprite().has_value());
            EXPECT_EQ(price->Icon()->GetSprite()->key, *c.icon);
        }
    }
}

TEST_F(ShopViewsTest, ATimePotionsFreeChargesTakeThePricesPlace) {
    ShopCategoryView::ViewData data;
    data.Type = ShopCategoryType::TimePotions;
    ShopTimePotionItemViewProvider* item =
        window_->CreateTimePotionItem(*window_->CreateCategoryView(data)->ItemsRoot());
    ASSERT_NE(item, nullptr);
    ReactiveProperty<std::int32_t> charges{0};
    // The count is already 0 when it is handed over, so the item must take its state from the
    // current value and not wait for a change.
    item->SetAvailableAmountLabel(charges.AsReadOnly());
    EXPECT_TRUE(item->Price()->Owner().ActiveSelf());
    EXPECT_FALSE(Shown(item->UseButton()));
    charges.SetValue(3);
    EXPECT_FALSE(item->Price()->Owner().ActiveSelf());
    ASSERT_TRUE(Shown(item->UseButton()));
    EXPECT_EQ(item->UseButtonLabel()->LocalizedValue(), "Use (3)");
    // Going back to zero must undo the swap, so both the price and the use button are checked in
    // each direction.
    charges.SetValue(0);
    EXPECT_TRUE(item->Price()->Owner().ActiveSelf());
    EXPECT_FALSE(Shown(item->UseButton()));
}

TEST_F(ShopViewsTest, ATooltipClosesOnAPressOutsideItAndStaysOnOneInside) {
    ShopOfferwallView* banner = window_->OfferwallBanners().at(ads::OfferwallType::Basic);
    // The test activates the banner itself before anything on it is pressed.
    banner->Owner().SetActive(true);
    RunFrames(2);
    GameObject* info = banner->Owner().FindChild("InfoButton");
    ASSERT_NE(info, nullptr);
    info->GetComponent<platform::ui::Button>()->Press();
    // 20 frames are a third of a second, enough for the fade to reach full opacity.
    RunFrames(20);
    ASSERT_TRUE(banner->IsTooltipShown());
    GameObject& tooltip = *banner->Owner().FindChild("Tooltip");
    EXPECT_FLOAT_EQ(tooltip.GetComponent<platform::ui::CanvasGroup>()->Alpha(), 1.0f);

    const platform::ui::Rect area = platform::ui::RectTransform::Of(tooltip).ScreenRect();
    // The pointer handler is called directly with screen coordinates, first the centre of the
    // tooltip, then a point 10 units beyond two of its edges.
    banner->OnPointerDown({area.x + area.width * 0.5f, area.y + area.height * 0.5f});
    EXPECT_TRUE(banner->IsTooltipShown()) << "a press inside keeps it";
    banner->OnPointerDown({area.x + area.width + 10.0f, area.y - 10.0f});
    // The state changes with the press itself. The opacity follows over the next frames and is
    // checked after them.
    EXPECT_FALSE(banner->IsTooltipShown());
    RunFrames(20);
    EXPECT_FLOAT_EQ(tooltip.GetComponent<platform::ui::CanvasGroup>()->Alpha(), 0.0f);
    EXPECT_TRUE(tooltip.ActiveSelf()) << "it fades out in place";
}

// An offer's buy press reaches the window's stream only when the real-money gate lets it.
TEST_F(ShopViewsTest, AnOffersBuyPressGoesOnOnlyThroughTheGate) {
    ShopCategoryView::ViewData data;
    data.Type = ShopCategoryType::Promotions;
    GameObject& items = *window_->CreateCategoryView(data)->ItemsRoot();
    // The template is passed straight to the window and needs no registration. Its builder
    // attaches the test's own view, which is what the cast below relies on.
    const platform::engine::ViewTemplate offer("TestOffer", [](GameObject& root) {
        platform::ui::RectTransform::Of(root).SetSizeDelta({900.0f, 300.0f});
        root.AddComponent<ShopTestOfferView>();
    });
    // The gate's lambda holds this variable by reference, so changing it later changes the answer
    // for a view that already exists.
    bool open = false;
    auto* view = dynamic_cast<ShopTestOfferView*>(
        window_->CreateShopPromotion(offer, items, [&open] { return open; }));
    ASSERT_NE(view, nullptr);
    tobrins::promotions::PromotionViewData filled;
    filled.PromotionId = "offer1";
    view->Fill(filled);
    std::vector<std::string> clicked;
    window_->BuyButtonClicked()
        .Subscribe([&clicked](const tobrins::promotions::PromotionViewData& shown) {
            clicked.push_back(shown.PromotionId);
        })
        .AddTo(subscriptions_);
    view->Press();
    EXPECT_TRUE(clicked.empty());
    open = true;
    view->Press();
    // Exactly one entry is expected after two presses. The press made while the gate was closed is
    // dropped, not kept for later.
    EXPECT_EQ(clicked, (std::vector<std::string>{"offer1"}));
}

}  // namespace
}  // namespace tobrins::ui::window::shop
