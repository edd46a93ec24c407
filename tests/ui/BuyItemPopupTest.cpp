/*
 * Checks the popup that sells one shop item: its header, its price label and what a tap on its
 * button raises. The fixture creates the view from its registered template and records its two
 * output streams, one counting purchases and one collecting the missing amounts. A test passes in
 * a value whose affordability comes from a Subject, raises new states on that subject, taps, and
 * compares the counters and the price's colour. Replacing the value or destroying the popup must
 * end the subscription to that subject.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "config/UniversalRewardType.h"
#include "platform/engine/GameObject.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/UiFrameworkFixture.h"
#include "startup/roots/PopupViewTemplates.h"
#include "ui/popup/shop/BuyItemPopupProvider.h"
#include "ui/popup/shop/CanBuyData.h"
#include "ui/window/shop/ShopResourceView.h"

namespace tobrins::ui::popup::shop {
namespace {

using platform::numeric::BigInteger;
using platform::reactive::Subject;
using platform::ui::Color;

// Compared for exact equality with the label's colour when the item cannot be afforded; an
// affordable price is white.
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// The buy popup from its registered template, with what its two streams raised.
class BuyItemPopupTest : public testsupport::UiFrameworkTest {
protected:
    BuyItemPopupTest() {
        InitTable(
            "key;en\n"
            "SimpleText;{0}\n"
            "RubyFormat;{0} gems\n"
            "BuyItemPopup_Header;Buy\n"
            "BuyItemPopup_Buy;Buy\n"
            "TimePotionName;Time potion\n"
            "ChestName;Chest\n",
            "en");
        startup::PopupViewTemplates::Register(templates_);
        popup_ = templates_.Find(BuyItemPopupProvider::TemplateKey)
                     .InstantiateAs<BuyItemPopupProvider>(*roots_.WindowRoot());
        // The constructor does not fail a test by itself when the template gives no popup. It
        // skips the subscriptions, and each test asserts the pointer before using it.
        if (popup_ != nullptr) {
            popup_->BuyStream().Subscribe([this] { ++buys_; }).AddTo(subscriptions_);
            popup_->CantBuyStream()
                .Subscribe([this](const BigInteger& missing) { missing_.push_back(missing); })
                .AddTo(subscriptions_);
        }
    }
    // Ends the callbacks while every field still exists. Fields are destroyed in reverse order, so
    // the list of missing amounts would otherwise be gone before the subscriptions that write to
    // it.
    ~BuyItemPopupTest() override { subscriptions_.Clear(); }

    // Ties the value to the caller's subject, so states raised after SetValue reach the popup. The
    // subject must therefore stay alive while the test raises states on it.
    BuyItemPopupProvider::ViewData Value(Subject<CanBuyData>& canBuy, std::string token = "TimePotionName") {
        BuyItemPopupProvider::ViewData value;
        value.Cost.Text = "250";
        value.Cost.Resource = config::UniversalRewardType::Gem;
        value.CanBuy = canBuy;
        value.ResourceNameToken = std::move(token);
        return value;
    }

    // The buy button as the player taps it.
    void Tap() {
        // The button is looked up by its path in the template, and the result of the press is
        // dropped; the tests judge a tap by the counters.
        platform::engine::GameObject* button = popup_->Owner().FindChild("Content/BuyButton");
        ASSERT_NE(button, nullptr);
        button->GetComponent<platform::ui::Button>()->Press();
    }

    const platform::ui::Text& PriceText() const {
        return *popup_->Owner().FindChild("Content/Price/Label")->GetComponent<platform::ui::Text>();
    }

    // A plain pointer to a view that belongs to the scene, so it has to be cleared once the view
    // is destroyed.
    BuyItemPopupProvider* popup_ = nullptr;
    platform::reactive::CompositeDisposable subscriptions_;
    int buys_ = 0;
    std::vector<BigInteger> missing_;
};

TEST_F(BuyItemPopupTest, ItsTemplateHasEveryPartAndNoValueMeansNoPurchase) {
    ASSERT_NE(popup_, nullptr);
    EXPECT_NE(popup_->Header(), nullptr);
    EXPECT_NE(popup_->Price(), nullptr);
    EXPECT_NE(popup_->BuyButton(), nullptr);
    EXPECT_NE(popup_->CloseButton(), nullptr);
    // No value was set, so the popup has no affordability to go by, and the tap raises neither a
    // purchase nor a missing amount.
    Tap();
    EXPECT_EQ(buys_, 0);
    EXPECT_TRUE(missing_.empty());
}

TEST_F(BuyItemPopupTest, AClickFollowsTheLatestAffordabilityAndThePriceItsColour) {
    ASSERT_NE(popup_, nullptr);
    Subject<CanBuyData> canBuy;
    popup_->SetValue(Value(canBuy));
    EXPECT_EQ(popup_->Header()->LocalizedValue(), "Time potion");

    struct Step {
        CanBuyData data;
        Color colour;
        int buys;
        std::optional<BigInteger> missing;
    };
    // The purchase counts are running totals, while the missing amount belongs to its own step:
    // 250 wanted less 100 held is 150. Having exactly 250 of 250 is enough to buy.
    const Step steps[] = {
        {{false, 100, 250}, kRed, 0, BigInteger(150)},
        {{true, 250, 250}, Color::White(), 1, std::nullopt},
        {{true, 1000, 250}, Color::White(), 2, std::nullopt},
        // Far beyond any 64-bit amount: the missing part is exact.
        {{false, 1, BigInteger::Parse("100000000000000000000000000001")},
         kRed,
         2,
         BigInteger::Parse("100000000000000000000000000000")},
    };
    std::size_t refusals = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.data.CurrentValue.ToString() + " of " + step.data.TargetValue.ToString());
        canBuy.OnNext(step.data);
        EXPECT_EQ(PriceText().GetColor(), step.colour);
        // The label keeps the cost text given in the value. It does not follow the target of the
        // stream, as the last step shows with a target far above 250.
        EXPECT_EQ(popup_->Price()->Label()->LocalizedValue(), "250 gems");
        Tap();
        EXPECT_EQ(buys_, step.buys) << "one click raises one purchase";
        if (step.missing.has_value()) {
            ++refusals;
            ASSERT_EQ(missing_.size(), refusals);
            EXPECT_EQ(missing_.back(), *step.missing);
        }
        // Also checked after a purchase, where the number of refusals must not have grown.
        EXPECT_EQ(missing_.size(), refusals);
    }
}

TEST_F(BuyItemPopupTest, APriceWithoutAResourceKindIsPlainText) {
    ASSERT_NE(popup_, nullptr);
    Subject<CanBuyData> canBuy;
    BuyItemPopupProvider::ViewData value = Value(canBuy);
    // Without a resource kind no format such as "{0} gems" applies, so the text goes through
    // SimpleText and appears unchanged.
    value.Cost.Resource = config::UniversalRewardType::None;
    value.Cost.Text = "$4.99";
    popup_->SetValue(std::move(value));
    canBuy.OnNext({true, 0, 0});
    EXPECT_EQ(popup_->Price()->Label()->TokenValue(), "SimpleText");
    EXPECT_EQ(popup_->Price()->Label()->LocalizedValue(), "$4.99");
}

TEST_F(BuyItemPopupTest, ANewValueDropsTheOldStreamAndItsBinding) {
    ASSERT_NE(popup_, nullptr);
    Subject<CanBuyData> first;
    popup_->SetValue(Value(first));
    first.OnNext({true, 10, 5});
    EXPECT_EQ(first.ObserverCount(), 1u);

    Subject<CanBuyData> second;
    popup_->SetValue(Value(second, "ChestName"));
    // Setting the second value has to release the first subject; otherwise both streams would
    // steer the same button.
    EXPECT_FALSE(first.HasObservers());
    EXPECT_EQ(second.ObserverCount(), 1u);
    EXPECT_EQ(popup_->Header()->LocalizedValue(), "Chest");
    // The first stream said the item could be bought, but the second has said nothing yet, so this
    // tap must not buy.
    Tap();
    EXPECT_EQ(buys_, 0) << "the first value's affordability no longer holds";

    // The old stream speaks both before and after the new one. If it were still heard, its last
    // word would turn the price white and let the tap buy; instead the tap reports 5 less 3, which
    // is 2.
    first.OnNext({true, 10, 5});
    second.OnNext({false, 3, 5});
    first.OnNext({true, 10, 5});
    EXPECT_EQ(PriceText().GetColor(), kRed);
    Tap();
    EXPECT_EQ(buys_, 0);
    ASSERT_EQ(missing_.size(), 1u);
    EXPECT_EQ(missing_.back(), BigInteger(2));
}

TEST_F(BuyItemPopupTest, DestroyingThePopupEndsItsSubscription) {
    ASSERT_NE(popup_, nullptr);
    Subject<CanBuyData> canBuy;
    popup_->SetValue(Value(canBuy));
    // Proves that the popup was listening, so that the check after its destruction means
    // something.
    ASSERT_TRUE(canBuy.HasObservers());
    subscriptions_.Clear();
    platform::engine::Destroy(popup_->Owner());
    RunFrames(1);
    // The view is gone after the frame, so the pointer is cleared before anything can use it
    // again.
    popup_ = nullptr;
    EXPECT_FALSE(canBuy.HasObservers());
    // Raising a state now must reach nobody; a subscription left behind would run on a destroyed
    // popup.
    canBuy.OnNext({false, 0, 1});
}

}  // namespace
}  // namespace tobrins::ui::popup::shop
