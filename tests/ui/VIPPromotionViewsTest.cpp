/*
 * Checks the VIP offer's banner, variant button and popup, mostly on object trees built by hand
 * and once on the registered banner template. Variant and Offer make the data, Fill or Initilize
 * passes it to a view, and the tests read the label texts back by path. Presses are followed
 * through subscribers that collect ids: a content id tells which variant was raised, a promotion
 * id that it was the offer. Lengths are given in seconds and shown as whole days, and the views
 * put the shortest variant first.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "promotions/PromotionMultyContentViewData.h"
#include "shop/VIPTimeRemainingData.h"
#include "ui/VIPPopupParts.h"
#include "ui/WidgetsFixture.h"
#include "ui/promotions/EnableVIPView.h"
#include "ui/promotions/VIPButton.h"
#include "ui/promotions/VIPPromotionViewTemplates.h"
#include "ui/promotions/VIPSubscriptionPromotionBaner.h"
#include "ui/promotions/VIPSubscriptionPromotionPopup.h"
#include "ui/promotions/VIPSubscriptionPromotionView.h"

namespace tobrins::ui::promotions {
namespace {

using config::UniversalRewardType;
using platform::engine::GameObject;
using testsupport::MakeLabel;
using tobrins::promotions::PriceType;
using tobrins::promotions::PromotionMultyContentViewData;
using tobrins::promotions::PromotionRewardViewData;
using tobrins::promotions::PromotionViewData;

// Seconds in a day, the unit of the lengths and remaining times below: 30 * kDay is 2,592,000.
constexpr std::int64_t kDay = 86400;

// A VIP variant of the given length with its daily gems and elixir.
PromotionViewData Variant(const char* id, std::int64_t seconds, std::int64_t gems, std::int64_t elixir) {
    PromotionViewData content;
    content.ContentId = id;
    content.PriceType = PriceType::Real;
    // The price carries the id, so a label reading "$month" shows which variant a button was
    // given.
    content.RealPrice = std::string("$") + id;
    // The daily reward's own amount stays 0; the amounts that count are in the nested list, one
    // entry for elixir and one for gems.
    PromotionRewardViewData daily{UniversalRewardType::DailyRewards, 0, {}, {}, {}, {}, {}};
    daily.DailyRewards =
        std::vector<PromotionRewardViewData>{{UniversalRewardType::Elixir, elixir, {}, {}, {}, {}, {}},
                                             {UniversalRewardType::Gem, gems, {}, {}, {}, {}, {}}};
    // The order matters to the tests: the length comes first and the daily gifts last, so erasing
    // the first reward removes the length and pop_back removes the gifts.
    content.Rewards = {{UniversalRewardType::TemporaryNoAds, seconds, {}, {}, {}, {}, {}}, daily};
    return content;
}

class VIPPromotionViewsTest : public testsupport::WidgetsTest {
protected:
    // "SimpleText;{0}" passes a label's parameter straight through, so tests can compare plain
    // numbers and prices.
    VIPPromotionViewsTest() {
        InitTable(
            "key;en\n"
            "SimpleText;{0}\n"
            "Button_Text_More;More\n"
            "VipNoAdsBanner_ActiveButtonText;Active\n",
            "en");
    }

    // The names given here, "Gem", "Elixir" and "More/Label", are the paths the tests read. The
    // banner takes its parts in two calls, the gift labels separately from the button and its
    // label.
    VIPSubscriptionPromotionBaner& MakeBanner() {
        GameObject& root = canvas_->CreateChild("VipBanner");
        GameObject& more = root.CreateChild("More");
        auto& button = more.AddComponent<platform::ui::Button>();
        auto& banner = root.AddComponent<VIPSubscriptionPromotionBaner>();
        banner.SetVipParts({&MakeLabel(root, "Elixir"), &MakeLabel(root, "Gem")});
        banner.SetBanerParts({&button, &MakeLabel(more, "Label")});
        return banner;
    }

    // Each press of a variant button adds its content id to chosen_, so a test can check which
    // variants were raised and in what order.
    VIPSubscriptionPromotionPopup& MakePopup() {
        VIPSubscriptionPromotionPopup& popup = testsupport::BuildVipPopup(canvas_->CreateChild("VipPopup"));
        popup.BuyVIPButtonClicked().Subscribe(
            [this](const PromotionViewData& content) { chosen_.push_back(content.ContentId); });
        return popup;
    }

    // The path must lead to an object with a Button, as neither lookup is checked for null. The
    // result tells whether the button took the press.
    static bool Press(GameObject& root, const char* path) {
        return root.FindChild(path)->GetComponent<platform::ui::Button>()->Press();
    }

    std::vector<std::string> chosen_;

    // Keeps the variants in the order given, so any sorting a test sees was done by the view.
    // "vip" is the offer's id, apart from the variants' own content ids.
    static PromotionMultyContentViewData Offer(std::vector<PromotionViewData> contents) {
        PromotionMultyContentViewData offer;
        offer.PromotionId = "vip";
        offer.contentListsCollection = std::move(contents);
        return offer;
    }
};

TEST_F(VIPPromotionViewsTest, VariantsGivenLongestFirstAreShownShortestFirstWithTheShortestsGifts) {
    VIPSubscriptionPromotionBaner& banner = MakeBanner();
    // The year variant is given first, so 10 gems and 100 elixir can appear only if the banner
    // sorted the variants and took the month's gifts.
    banner.Fill(Offer({Variant("year", 365 * kDay, 50, 500), Variant("month", 30 * kDay, 10, 100)}));

    EXPECT_EQ(banner.GeneralViewData().ContentId, "month");
    EXPECT_EQ(banner.Datas()[1].ContentId, "year");
    EXPECT_EQ(Shown(banner.Owner(), "Gem"), "10");
    EXPECT_EQ(Shown(banner.Owner(), "Elixir"), "100");
}

TEST_F(VIPPromotionViewsTest, AVariantWithoutALengthIsLoggedAndSortsFirstAndOneWithoutGiftsShowsNone) {
    PromotionViewData noLength = Variant("odd", 0, 3, 4);
    // Drops the TemporaryNoAds reward, which holds the length.
    noLength.Rewards.erase(noLength.Rewards.begin());
    PromotionViewData noGifts = Variant("plain", 7 * kDay, 0, 0);
    // Drops the daily rewards, leaving only the length of 7 days.
    noGifts.Rewards.pop_back();

    // A missing length gives -1, which is below any real length. That is why "odd" sorts ahead of
    // the 7-day variant in the fill below.
    EXPECT_EQ(VIPSubscriptionPromotionView::GetDuraton(noLength), -1);
    EXPECT_TRUE(log_.Contains("Duration not setted!"));
    EXPECT_EQ(VIPSubscriptionPromotionView::GetDays(-1), 0);
    EXPECT_TRUE(VIPSubscriptionPromotionView::GetDailyRewardsAmounts(noGifts).empty());

    VIPSubscriptionPromotionBaner& banner = MakeBanner();
    banner.Fill(Offer({noGifts, noLength}));
    EXPECT_EQ(banner.GeneralViewData().ContentId, "odd");
    // The same banner is filled again with a variant without gifts, so its labels have to be set
    // back to "0" instead of keeping the amounts of "odd".
    banner.Fill(Offer({noGifts}));
    EXPECT_EQ(Shown(banner.Owner(), "Gem"), "0");
    EXPECT_EQ(Shown(banner.Owner(), "Elixir"), "0");
}

TEST_F(VIPPromotionViewsTest, DaysAreWholeDaysOfTheLength) {
    // One second short of 30 days (2,592,000 - 1) counts as 29, so a partly elapsed day is dropped
    // and not rounded up.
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

    // The label is looked up before the destruction, so that its text can be compared afterwards.
    const auto* label = banner.Owner().FindChild("More/Label")->GetComponent<tobrins::common::UILocale>();
    // No frame is run after this call, and the test goes on using the banner, its label and its
    // button.
    platform::engine::Destroy(banner.Owner());
    EXPECT_TRUE(banner.IsDestroyed());
    banner.SetState(true);
    // "More" was set by the last SetState(false). Had the destroyed banner still obeyed
    // SetState(true), this would read "Active".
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
    // The second call has to replace the first variant altogether: the labels change to "$year"
    // and "365", and the one press below must raise "year" alone, without the earlier "month".
    vip.Initilize(Variant("year", 365 * kDay, 1, 1));
    EXPECT_EQ(Shown(root, "Price"), "$year");
    EXPECT_EQ(Shown(root, "Days"), "365");
    ASSERT_TRUE(button.Press());
    EXPECT_EQ(clicked, std::vector<std::string>{"year"});
}

TEST_F(VIPPromotionViewsTest, ThePopupOffersTheShorterVariantFirstAndRaisesTheOneChosen) {
    VIPSubscriptionPromotionPopup& popup = MakePopup();
    popup.Fill(Offer({Variant("year", 365 * kDay, 50, 500), Variant("month", 2'591'999, 10, 100)}));
    // Without a running subscription the popup shows the buying part and hides the info part.
    popup.SetSubscriptionState(false);
    GameObject& root = popup.Owner();

    EXPECT_TRUE(Active(root, "Buying"));
    EXPECT_FALSE(Active(root, "Info"));
    // The month variant was given second but takes the first button, and its 2,591,999 seconds
    // show as 29 days.
    EXPECT_EQ(Shown(root, "Buying/Variant1/Days"), "29");
    EXPECT_EQ(Shown(root, "Buying/Variant1/Price"), "$month");
    EXPECT_EQ(Shown(root, "Buying/Variant2/Days"), "365");
    // The second button is pressed first, so chosen_ shows that each button raises its own variant
    // and that a choice does not block the next press.
    ASSERT_TRUE(Press(root, "Buying/Variant2"));
    ASSERT_TRUE(Press(root, "Buying/Variant1"));
    EXPECT_EQ(chosen_, (std::vector<std::string>{"year", "month"}));
}

TEST_F(VIPPromotionViewsTest, APopupWithOneVariantShowsOnlyItsButtonWithALogLine) {
    VIPSubscriptionPromotionPopup& popup = MakePopup();
    popup.Fill(Offer({Variant("month", 30 * kDay, 10, 100)}));
    EXPECT_TRUE(log_.Contains("the VIP offer vip has 1 variant(s), not two"));
    EXPECT_TRUE(Active(popup.Owner(), "Buying/Variant1"));
    // The button without a variant is hidden, so it cannot be pressed with nothing to raise.
    EXPECT_FALSE(Active(popup.Owner(), "Buying/Variant2"));
    ASSERT_TRUE(Press(popup.Owner(), "Buying/Variant1"));
    EXPECT_EQ(chosen_, std::vector<std::string>{"month"});
}

TEST_F(VIPPromotionViewsTest, WhileTheSubscriptionRunsThePopupShowsTheTimeLeftAndTheLength) {
    // Gives the day, hour, minute and second words their own texts, and repeats "SimpleText"
    // because the labels still use it.
    InitTable("key;en\nSimpleText;{0}\nSimpleDays;d\nSimpleHours;h\nSimpleMinutes;m\nSimpleSeconds;s\n",
              "en");
    VIPSubscriptionPromotionPopup& popup = MakePopup();
    popup.Fill(Offer({Variant("month", 30 * kDay, 10, 100), Variant("year", 365 * kDay, 50, 500)}));
    popup.SetSubscriptionState(true);
    // The first argument is the full length, shown as 30 days; the second is the time left, 3 days
    // and 1 hour, or 262,800 seconds.
    popup.SetRemainingTime(30 * kDay, 3 * kDay + 3600);
    GameObject& root = popup.Owner();

    EXPECT_FALSE(Active(root, "Buying"));
    EXPECT_TRUE(Active(root, "Info"));
    EXPECT_EQ(Shown(root, "Info/Enable/Length"), "30");
    const std::string first = Shown(root, "Info/Enable/TimeLeft");
    // A timer that has run below zero is shown as zero time left, and the length label stays as it
    // was.
    popup.TimerUpdate(-5);
    EXPECT_NE(Shown(root, "Info/Enable/TimeLeft"), first);
    EXPECT_EQ(Shown(root, "Info/Enable/TimeLeft"), tobrins::common::UILocale::GetAliquotTimeWithWords(0, 2));
    EXPECT_EQ(Shown(root, "Info/Enable/Length"), "30");
}

TEST_F(VIPPromotionViewsTest, ThePopupFollowsOnlyTheLastRemainingTimeObjectAndOnlyWhileItLives) {
    using tobrins::common::UILocale;
    // Both objects are locals whose addresses the popup is given, so the popup is destroyed
    // further down, before they go out of scope.
    shop::VIPTimeRemainingData first(30 * kDay, 3 * kDay);
    shop::VIPTimeRemainingData second(365 * kDay, 200 * kDay);
    VIPSubscriptionPromotionPopup& popup = MakePopup();
    GameObject& root = popup.Owner();
    // Setting the object fills both labels at once; no Fill or timer update is needed first.
    popup.SetVIPTimeRemainingDataObject(&first);
    EXPECT_EQ(Shown(root, "Info/Enable/Length"), "30");
    EXPECT_EQ(Shown(root, "Info/Enable/TimeLeft"), UILocale::GetAliquotTimeWithWords(3 * kDay, 2));
    first.SetTimeRemaining(2 * kDay);
    EXPECT_EQ(Shown(root, "Info/Enable/TimeLeft"), UILocale::GetAliquotTimeWithWords(2 * kDay, 2));

    popup.SetVIPTimeRemainingDataObject(&second);
    EXPECT_EQ(Shown(root, "Info/Enable/Length"), "365");
    // The popup now follows second, so this change to one day must leave the 200 days on the
    // label.
    first.SetTimeRemaining(kDay);
    EXPECT_EQ(Shown(root, "Info/Enable/TimeLeft"), UILocale::GetAliquotTimeWithWords(200 * kDay, 2))
        << "the object set before is no longer followed";

    // Once the popup is gone, a change reaches nobody (the sanitizer build would see a call).
    platform::engine::Destroy(root);
    // Gives the destruction a frame to be carried out before the remaining time changes.
    RunFrames(1);
    second.SetTimeRemaining(100 * kDay);
}

TEST_F(VIPPromotionViewsTest, TheDefaultBannerTemplateShowsTheShortestsGiftsAndRaisesTheOffer) {
    // The template must be registered before it can be instantiated by its key below.
    VIPPromotionViewTemplates::Register(templates_);
    auto* banner = templates_.InstantiateAs<VIPSubscriptionPromotionBaner>(
        VIPPromotionViewTemplates::BannerTemplateKey, *canvas_);
    ASSERT_NE(banner, nullptr);
    std::vector<std::string> raised;
    banner->BuyButtonClicked().Subscribe(
        [&raised](const PromotionViewData& data) { raised.push_back(data.PromotionId); });
    banner->Fill(Offer({Variant("year", 365 * kDay, 50, 500), Variant("month", 30 * kDay, 10, 100)}));
    banner->SetState(true);
    // These are the same paths that MakeBanner uses, so the template has to keep its child names
    // for these lookups to work.
    EXPECT_EQ(Shown(banner->Owner(), "Gem"), "10");
    EXPECT_EQ(Shown(banner->Owner(), "Elixir"), "100");
    EXPECT_EQ(Shown(banner->Owner(), "More/Label"), "Active");
    // The button still raises the offer while its label reads "Active", so the active state
    // changes the text without blocking the press.
    EXPECT_TRUE(Press(banner->Owner(), "More"));
    EXPECT_EQ(raised, std::vector<std::string>{"vip"});
}

}  // namespace
}  // namespace tobrins::ui::promotions
