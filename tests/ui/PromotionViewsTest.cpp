#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "promotions/PromotionViewData.h"
#include "ui/WidgetsFixture.h"
#include "ui/promotions/ButtonWithText.h"
#include "ui/promotions/PromotionViewPriceButtonsGroup.h"
#include "ui/promotions/SingleContentPromotionView.h"

namespace tobrins::ui::promotions {
namespace {

using platform::engine::GameObject;
using tobrins::promotions::PriceType;
using tobrins::promotions::PromotionViewData;

class PromotionViewsTest : public testsupport::WidgetsTest {
protected:
    // An offer view with a price button, a gem price button when asked, and the word between.
    SingleContentPromotionView& MakeView(bool withGemButton) {
        GameObject& root = canvas_->CreateChild("Offer");
        GameObject& group = root.CreateChild("Buttons");
        PromotionViewPriceButtonsGroup::Parts parts;
        parts.PriceButton = MakeButton(group, "Price");
        if (withGemButton) {
            parts.GemPriceButton = MakeButton(group, "GemPrice");
        }
        parts.TextOr = &group.CreateChild("Or");
        auto& buttons = group.AddComponent<PromotionViewPriceButtonsGroup>();
        buttons.SetParts(parts);
        auto& view = root.AddComponent<SingleContentPromotionView>();
        view.SetPromotionParts({nullptr, nullptr, &buttons});
        view.BuyButtonClicked().Subscribe([this](const PromotionViewData& data) { bought_.push_back(data); });
        return view;
    }

    static ButtonWithText MakeButton(GameObject& parent, const char* name) {
        GameObject& button = parent.CreateChild(name);
        GameObject& label = button.CreateChild("Label");
        label.AddComponent<platform::ui::Text>();
        auto& locale = label.AddComponent<tobrins::common::UILocale>();
        locale.Token = "SimpleText";
        return ButtonWithText(&button.AddComponent<platform::ui::Button>(), &locale);
    }

    static PromotionViewData Offer(PriceType type) {
        PromotionViewData data;
        data.PromotionId = "starter";
        data.RealPrice = "$4.99";
        data.PriceType = type;
        data.GemPriceInt = 250;
        return data;
    }

    static void Press(const SingleContentPromotionView& view, const char* name) {
        GameObject* button = view.Owner().FindChild(std::string("Buttons/") + name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetComponent<platform::ui::Button>()->Press());
    }

    std::vector<PromotionViewData> bought_;
};

TEST_F(PromotionViewsTest, ATwoPriceOfferShowsBothButtonsAndEachRaisesItsOwnPrice) {
    SingleContentPromotionView& view = MakeView(true);
    view.Fill(Offer(PriceType::Both));
    const GameObject& root = view.Owner();

    EXPECT_EQ(view.Id(), "starter");
    EXPECT_EQ(Shown(root, "Buttons/Price/Label"), "$4.99");
    EXPECT_EQ(Shown(root, "Buttons/GemPrice/Label"), "<sprite name=ruby>  250");
    EXPECT_TRUE(Active(root, "Buttons/Or"));

    Press(view, "Price");
    Press(view, "GemPrice");
    ASSERT_EQ(bought_.size(), 2u);
    EXPECT_EQ(bought_[0].PriceType, PriceType::Real);
    EXPECT_EQ(bought_[1].PriceType, PriceType::Gems);
}

TEST_F(PromotionViewsTest, AOnePriceOfferShowsOneButtonWithoutTheWordAndRaisesItself) {
    struct Case {
        PriceType type;
        bool withGemButton;
        std::string price;
    };
    for (const Case& c :
         {Case{PriceType::Real, true, "$4.99"}, Case{PriceType::Gems, true, "<sprite name=ruby>  250"},
          Case{PriceType::Both, false, "$4.99"}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        bought_.clear();
        SingleContentPromotionView& view = MakeView(c.withGemButton);
        view.Fill(Offer(c.type));
        const GameObject& root = view.Owner();
        EXPECT_EQ(Shown(root, "Buttons/Price/Label"), c.price);
        EXPECT_FALSE(Active(root, "Buttons/Or"));
        if (c.withGemButton) {
            EXPECT_FALSE(Active(root, "Buttons/GemPrice"));
        }
        Press(view, "Price");
        ASSERT_EQ(bought_.size(), 1u);
        EXPECT_EQ(bought_[0].PriceType, c.type == PriceType::Both ? PriceType::Real : c.type);
        platform::engine::Destroy(view.Owner());
    }
}

TEST_F(PromotionViewsTest, ARefillWithAnotherPriceTypeWiresTheButtonsForTheNewPrices) {
    SingleContentPromotionView& view = MakeView(true);
    view.Fill(Offer(PriceType::Gems));
    view.Fill(Offer(PriceType::Both));

    Press(view, "Price");
    Press(view, "GemPrice");
    ASSERT_EQ(bought_.size(), 2u);
    EXPECT_EQ(bought_[0].PriceType, PriceType::Real);
    EXPECT_EQ(bought_[1].PriceType, PriceType::Gems);

    bought_.clear();
    view.Fill(Offer(PriceType::Real));
    Press(view, "Price");
    ASSERT_EQ(bought_.size(), 1u);
    EXPECT_EQ(bought_[0].PriceType, PriceType::Real);
}

}  // namespace
}  // namespace tobrins::ui::promotions
