#include "ui/promotions/PromotionViewTemplates.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/json/Value.h"
#include "platform/ui/Button.h"
#include "promotions/PromotionViewData.h"
#include "startup/roots/PopupViewTemplates.h"
#include "startup/roots/UiDumpChecks.h"
#include "ui/UiDumpParts.h"
#include "ui/WidgetsFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/promotions/PromotionPopupProvider.h"
#include "ui/promotions/PromotionCardReward.h"
#include "ui/promotions/PromotionChestReward.h"
#include "ui/promotions/PromotionConfigurableView.h"
#include "ui/promotions/PromotionDoubleIncomeReward.h"
#include "ui/promotions/PromotionDoubleReward.h"
#include "ui/promotions/PromotionNoAdsReward.h"
#include "ui/promotions/PromotionNoAdsView.h"
#include "ui/promotions/PromotionSingleReward.h"
#include "ui/promotions/PromotionTemporaryNoAdsView.h"
#include "ui/promotions/VIPPromotionViewTemplates.h"

namespace tobrins::ui::promotions {
namespace {

using config::UniversalRewardType;
using platform::engine::GameObject;
using tobrins::promotions::PriceType;
using tobrins::promotions::PromotionRewardViewData;
using tobrins::promotions::PromotionViewData;

constexpr std::int64_t kTemplatesNow = 1'800'000'000;

PromotionRewardViewData ResourceCellOf(UniversalRewardType type, std::int64_t amount) {
    PromotionRewardViewData reward;
    reward.Type = type;
    reward.Amount = amount;
    reward.Resource = tobrins::promotions::ResourceViewData{"Coins", amount, std::nullopt, 0};
    return reward;
}

class PromotionViewTemplatesTest : public testsupport::WidgetsTest {
protected:
    PromotionViewTemplatesTest() {
        InitTable(
            "key;en\n"
            "SimpleText;{0}\n"
            "GivenCardsAmount;x{0}\n"
            "ConfigurablePromotion_Header;{0} ends in {1}\n"
            "Promotion_Or;or\n"
            "StarterTitle;Starter pack\n"
            "SimpleHours;h\n"
            "SimpleMinutes;m\n"
            "SimpleSeconds;s\n",
            "en");
        tobrins::common::ServerTime::SetCurrentUtcSource([] { return kTemplatesNow; });
        PromotionViewTemplates::Register(registry_);
        VIPPromotionViewTemplates::Register(registry_);
    }
    ~PromotionViewTemplatesTest() override { tobrins::common::ServerTime::SetCurrentUtcSource({}); }

    template <typename View>
    View* Make(std::string_view key) {
        return registry_.Find(key).InstantiateAs<View>(*canvas_);
    }
    static std::string TextAt(const GameObject& view, const char* path) {
        return view.FindChild(path)->GetComponent<tobrins::common::UILocale>()->LocalizedValue();
    }

    platform::engine::ViewTemplateRegistry registry_;
};

TEST_F(PromotionViewTemplatesTest, EveryOfferKindHasAViewForThePopupAndTheShop) {
    for (const std::string_view key :
         {PromotionViewTemplates::ConfigurablePopup, PromotionViewTemplates::ConfigurableShop}) {
        EXPECT_NE(Make<PromotionConfigurableView>(key), nullptr) << key;
    }
    for (const std::string_view key :
         {PromotionViewTemplates::NoAdsPopup, PromotionViewTemplates::NoAdsShop}) {
        EXPECT_NE(Make<PromotionNoAdsView>(key), nullptr) << key;
    }
    for (const std::string_view key :
         {PromotionViewTemplates::TemporaryNoAdsPopup, PromotionViewTemplates::TemporaryNoAdsShop}) {
        EXPECT_NE(Make<PromotionTemporaryNoAdsView>(key), nullptr) << key;
    }
}

// The configurable view draws each reward in the cell its kind takes, shows both prices with the
// word between them, and raises the offer at the price pressed.
TEST_F(PromotionViewTemplatesTest, TheConfigurableOfferDrawsItsRewardsAndPrices) {
    auto* view = Make<PromotionConfigurableView>(PromotionViewTemplates::ConfigurablePopup);
    ASSERT_NE(view, nullptr);
    RunFrames(1);
    std::vector<PromotionViewData> bought;
    view->BuyButtonClicked().Subscribe([&bought](const PromotionViewData& data) { bought.push_back(data); });
    PromotionViewData data;
    data.PromotionId = "starter";
    data.TitleKey = "StarterTitle";
    data.EndTimestamp = kTemplatesNow + 90;
    data.PriceType = PriceType::Both;
    data.RealPrice = "$4.99";
    data.GemPriceInt = 300;
    PromotionRewardViewData chest;
    chest.Type = UniversalRewardType::Chest;
    chest.Amount = 1;
    chest.Chest = config::ChestConfig{};
    chest.Chest->Id = "gold";
    PromotionRewardViewData card;
    card.Type = UniversalRewardType::SpecificCard;
    card.Amount = 2;
    card.CardId = "card_7";
    data.Rewards = {ResourceCellOf(UniversalRewardType::Coin, 500), chest, card};
    view->Fill(data);

    const std::vector<GameObject*> cells = view->RewardCells();
    ASSERT_EQ(cells.size(), 3U);
    EXPECT_NE(cells[0]->GetComponent<PromotionSingleReward>(), nullptr);
    EXPECT_EQ(TextAt(*cells[0], "Amount"), "500");
    EXPECT_NE(cells[1]->GetComponent<PromotionChestReward>(), nullptr);
    EXPECT_NE(cells[2]->GetComponent<PromotionCardReward>(), nullptr);
    EXPECT_EQ(TextAt(view->Owner(), "Title"), "Starter pack ends in  1m 30s");

    GameObject& buttons = *view->Owner().FindChild("Buttons");
    EXPECT_TRUE(buttons.FindChild("Price")->ActiveSelf());
    EXPECT_TRUE(buttons.FindChild("GemPrice")->ActiveSelf());
    EXPECT_TRUE(buttons.FindChild("Or")->ActiveSelf());
    EXPECT_EQ(TextAt(buttons, "Or"), "or");
    ASSERT_TRUE(buttons.FindChild("GemPrice")->GetComponent<platform::ui::Button>()->Press());
    ASSERT_EQ(bought.size(), 1U);
    EXPECT_EQ(bought[0].PriceType, PriceType::Gems);

    // A re-fill with fewer rewards replaces the cells.
    data.Rewards = {ResourceCellOf(UniversalRewardType::Gem, 50)};
    view->Fill(data);
    RunFrames(1);
    ASSERT_EQ(view->RewardCells().size(), 1U);
    EXPECT_EQ(TextAt(*view->RewardCells()[0], "Amount"), "50");
}

TEST_F(PromotionViewTemplatesTest, ABreakFromAdsStandsInItsOwnCellBesideTheOtherRewards) {
    auto* view = Make<PromotionTemporaryNoAdsView>(PromotionViewTemplates::TemporaryNoAdsShop);
    ASSERT_NE(view, nullptr);
    RunFrames(1);
    PromotionViewData data;
    data.PromotionId = "break";
    data.PriceType = PriceType::Real;
    data.RealPrice = "$1.99";
    PromotionRewardViewData pause;
    pause.Type = UniversalRewardType::TemporaryNoAds;
    pause.Amount = 7200;
    data.Rewards = {pause, ResourceCellOf(UniversalRewardType::Gem, 20)};
    view->Fill(data);
    ASSERT_EQ(view->RewardCells().size(), 1U);
    EXPECT_NE(view->RewardCells()[0]->GetComponent<PromotionSingleReward>(), nullptr);
    EXPECT_NE(view->Owner().FindChild("DoubleIncome"), nullptr);
    EXPECT_FALSE(view->Owner().FindChild("Buttons/GemPrice")->ActiveSelf());
}

// Each offer view (the VIP one too) in the offer popup stays inside the screen and the popup's panel at the
// sizes players have.
TEST_F(PromotionViewTemplatesTest, EachOfferViewFitsTheOfferPopup) {
    startup::PopupViewTemplates::Register(templates_);
    templates_.Register(std::string(popup::promotions::PromotionPopupProvider::TemplateKey),
                        &popup::promotions::PromotionPopupProvider::Build);
    Table<popup::promotions::PromotionPopupProvider>();
    popup::PopupControllerFactory factory;
    popup::PopupController popups{roots_, blocker_,
                                  [this](std::string_view type) { return TemplateOf(type); }, factory};
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "offer_popup_fit.json";
    for (const std::string_view key :
         {PromotionViewTemplates::ConfigurablePopup, PromotionViewTemplates::NoAdsPopup,
          PromotionViewTemplates::TemporaryNoAdsPopup, VIPPromotionViewTemplates::PopupKey}) {
        for (const platform::device::ScreenSize screen : testsupport::kPlayerScreens) {
            SCOPED_TRACE(std::string(key) + " at " + startup::test_support::ScreenName(screen));
            device.SetScreenSize(screen);
            auto shown = popups.ShowPopupOfType<popup::promotions::PromotionPopupProvider>();
            popup::promotions::PromotionPopupProvider* popup = shown.GetResult();
            ASSERT_NE(popup, nullptr);
            popup->SetView(registry_.Find(key));
            FinishAnimations();
            const platform::json::Value dump = startup::test_support::DumpNow(*scenes_, screen, file);
            startup::test_support::ExpectInside(dump, screen);
            startup::test_support::ExpectInside(
                testsupport::DumpPart(dump, "/PromotionPopup/Content/ViewRoot/"), screen,
                testsupport::DumpRectOf(dump, "/PromotionPopup/Content"));
            popups.CloseAllPopups();
            FinishAnimations();
        }
    }
    popups.Dispose();
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace tobrins::ui::promotions
