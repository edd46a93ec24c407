#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "promotions/PromotionMultyContentViewData.h"
#include "ui/WidgetsFixture.h"
#include "ui/promotions/VIPButton.h"
#include "ui/promotions/VIPSubscriptionPromotionBaner.h"
#include "ui/promotions/VIPSubscriptionPromotionView.h"

namespace tobrins::ui::promotions {
namespace {

using config::UniversalRewardType;
using platform::engine::GameObject;
using tobrins::promotions::PriceType;
using tobrins::promotions::PromotionMultyContentViewData;
using tobrins::promotions::PromotionRewardViewData;
using tobrins::promotions::PromotionViewData;

constexpr std::int64_t kDay = 86400;

// A VIP variant of the given length with its daily gems and elixir.
PromotionViewData Variant(const char* id, std::int64_t seconds, std::int64_t gems, std::int64_t elixir) {
    PromotionViewData content;
    content.ContentId = id;
    content.PriceType = PriceType::Real;
    content.RealPrice = std::string("$") + id;
    PromotionRewardViewData daily{UniversalRewardType::DailyRewards, 0, {}, {}, {}, {}};
    daily.DailyRewards =
        std::vector<PromotionRewardViewData>{{UniversalRewardType::Elixir, elixir, {}, {}, {}, {}},
                                             {UniversalRewardType::Gem, gems, {}, {}, {}, {}}};
    content.Rewards = {{UniversalRewardType::TemporaryNoAds, seconds, {}, {}, {}, {}}, daily};
    return content;
}

class VIPPromotionViewsTest : public testsupport::WidgetsTest {
protected:
    VIPPromotionViewsTest() {
        InitTable(
            "key;en\n"
            "SimpleText;{0}\n"
            "Button_Text_More;More\n"
            "VipNoAdsBanner_ActiveButtonText;Active\n",
            "en");
    }

    static tobrins::common::UILocale& MakeLabel(GameObject& parent, const char* name) {
        GameObject& label = parent.CreateChild(name);
        label.AddComponent<platform::ui::Text>();
        auto& locale = label.AddComponent<tobrins::common::UILocale>();
        locale.Token = "SimpleText";
        return locale;
    }

    VIPSubscriptionPromotionBaner& MakeBanner() {
        GameObject& root = canvas_->CreateChild("VipBanner");
        GameObject& more = root.CreateChild("More");
        auto& button = more.AddComponent<platform::ui::Button>();
        auto& banner = root.AddComponent<VIPSubscriptionPromotionBaner>();
        banner.SetVipParts({&MakeLabel(root, "Elixir"), &MakeLabel(root, "Gem")});
        banner.SetBanerParts({&button, &MakeLabel(more, "Label")});
        return banner;
    }

    static PromotionMultyContentViewData Offer(std::vector<PromotionViewData> contents) {
        PromotionMultyContentViewData offer;
        offer.PromotionId = "vip";
        offer.contentListsCollection = std::move(contents);
        return offer;
    }
};

TEST_F(VIPPromotionViewsTest, VariantsGivenLongestFirstAreShownShortestFirstWithTheShortestsGifts) {
    VIPSubscriptionPromotionBaner& banner = MakeBanner();
    banner.Fill(Offer({Variant("year", 365 * kDay, 50, 500), Variant("month", 30 * kDay, 10, 100)}));

    EXPECT_EQ(banner.GeneralViewData().ContentId, "month");
    EXPECT_EQ(banner.Datas()[1].ContentId, "year");
    EXPECT_EQ(Shown(banner.Owner(), "Gem"), "10");
    EXPECT_EQ(Shown(banner.Owner(), "Elixir"), "100");
}

TEST_F(VIPPromotionViewsTest, AVariantWithoutALengthIsLoggedAndSortsFirstAndOneWithoutGiftsShowsNone) {
    PromotionViewData noLength = Variant("odd", 0, 3, 4);
    noLength.Rewards.erase(noLength.Rewards.begin());
    PromotionViewData noGifts = Variant("plain", 7 * kDay, 0, 0);
    noGifts.Rewards.pop_back();

    EXPECT_EQ(VIPSubscriptionPromotionView::GetDuraton(noLength), -1);
    EXPECT_TRUE(log_.Contains("Duration not setted!"));
    EXPECT_EQ(VIPSubscriptionPromotionView::GetDays(-1), 0);
    EXPECT_TRUE(VIPSubscriptionPromotionView::GetDailyRewardsAmounts(noGifts).empty());

    VIPSubscriptionPromotionBaner& banner = MakeBanner();
    banner.Fill(Offer({noGifts, noLength}));
    EXPECT_EQ(banner.GeneralViewData().ContentId, "odd");
    banner.Fill(Offer({noGifts}));
    EXPECT_EQ(Shown(banner.Owner(), "Gem"), "0");
    EXPECT_EQ(Shown(banner.Owner(), "Elixir"), "0");
}

TEST_F(VIPPromotionViewsTest, DaysAreWholeDaysOfTheLength) {
    EXPECT_EQ(VIPSubscriptionPromotionView::GetDays(2'591'999), 29);
    EXPECT_EQ(VIPSubscriptionPromotionView::GetDays(30 * kDay), 30);
    EXPECT_EQ(VIPSubscriptionPromotionView::GetDays(0), 0);
}

TEST_F(VIPPromotionViewsTest, TheBannersMoreButtonRaisesTheOfferAndADestroyedBannerIgnoresItsState) {
    VIPSubscriptionPromotionBaner& banner = MakeBanner();
    banner.Fill(Offer({Variant("month", 30 * kDay, 10, 100)}));
    std::vector<std::string> raised;
    banner.BuyButtonClicked().Subscribe(
        [&raised](const PromotionViewData& data) { raised.push_back(data.PromotionId); });
    auto* more = banner.Owner().FindChild("More")->GetComponent<platform::ui::Button>();
    ASSERT_TRUE(more->Press());
    EXPECT_EQ(raised, std::vector<std::string>{"vip"});

    banner.SetState(true);
    EXPECT_EQ(Shown(banner.Owner(), "More/Label"), "Active");
    banner.SetState(false);
    EXPECT_EQ(Shown(banner.Owner(), "More/Label"), "More");

    const auto* label = banner.Owner().FindChild("More/Label")->GetComponent<tobrins::common::UILocale>();
    platform::engine::Destroy(banner.Owner());
    EXPECT_TRUE(banner.IsDestroyed());
    banner.SetState(true);
    EXPECT_EQ(label->LocalizedValue(), "More");
    EXPECT_FALSE(more->Press()) << "the more button raises nothing once the banner goes";
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(VIPPromotionViewsTest, AVipButtonShowsItsVariantAndRaisesOnlyTheLastOne) {
    GameObject& root = canvas_->CreateChild("VipButton");
    auto& button = root.AddComponent<platform::ui::Button>();
    auto& vip = root.AddComponent<VIPButton>();
    vip.SetParts({&button, &MakeLabel(root, "Price"), &MakeLabel(root, "Days")});
    std::vector<std::string> clicked;
    vip.Clicked().Subscribe([&clicked](const PromotionViewData& data) { clicked.push_back(data.ContentId); });

    vip.Initilize(Variant("month", 2'591'999, 1, 1));
    vip.Initilize(Variant("year", 365 * kDay, 1, 1));
    EXPECT_EQ(Shown(root, "Price"), "$year");
    EXPECT_EQ(Shown(root, "Days"), "365");
    ASSERT_TRUE(button.Press());
    EXPECT_EQ(clicked, std::vector<std::string>{"year"});
}

}  // namespace
}  // namespace tobrins::ui::promotions
