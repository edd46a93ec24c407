/*
 * Exercises the offer popup and the gem confirmation through a real PopupController. The fixture
 * registers texts and view templates first, since the controller looks up a template by key when a
 * popup is shown. Each test opens a popup, lets its animation finish, presses buttons or raises
 * change signals, then checks events and closing state. Closing has two stages: IsClosing turns
 * true at once, while IsAnyPopupOpen is checked after FinishAnimations has run the closing
 * animation out.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/Button.h"
#include "promotions/PromotionViewData.h"
#include "startup/roots/PopupViewTemplates.h"
#include "startup/roots/UiDumpChecks.h"
#include "ui/UiDumpParts.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/promotions/PromotionChangePopupChecker.h"
#include "ui/popup/promotions/PromotionPopupProvider.h"
#include "ui/popup/promotions/PromotionsHardResourceConfirmPopupController.h"
#include "ui/popup/promotions/PromotionsHardResourceConfirmPopupProvider.h"
#include "ui/promotions/SingleContentPromotionView.h"

namespace tobrins::ui::popup::promotions {
namespace {

using platform::engine::GameObject;
using tobrins::promotions::PriceType;
using tobrins::promotions::PromotionViewData;
using ui::promotions::PromotionBuyClickEvent;
using ui::promotions::SingleContentPromotionView;

class PromotionPopupsTest : public testsupport::UiFrameworkTest {
protected:
    // Runs before any test body, so texts and templates are in place by the first show. SimpleText
    // is a bare {0}, which leaves its argument as it was passed.
    PromotionPopupsTest() {
        InitTable(
            "key;en\n"
            "SimpleText;{0}\n"
            "PromotionPopup_LaterButton;Later\n"
            "PromotionsHardResourceConfirmPopup_Title;Pay with gems?\n",
            "en");
        startup::PopupViewTemplates::Register(templates_);
        templates_.Register(std::string(PromotionPopupProvider::TemplateKey), &PromotionPopupProvider::Build);
        templates_.Register(std::string(PromotionsHardResourceConfirmPopupProvider::TemplateKey),
                            &PromotionsHardResourceConfirmPopupProvider::Build);
        Table<PromotionPopupProvider>();
        Table<PromotionsHardResourceConfirmPopupProvider>();
    }
    // Disposing here, in the derived destructor, shuts the popups down while the factory and the
    // base fixture's roots and templates still exist.
    ~PromotionPopupsTest() override { popups_.Dispose(); }

    // An offer view with one buy button.
    static platform::engine::ViewTemplate OfferTemplate() {
        return platform::engine::ViewTemplate("TestOffer", [](GameObject& root) {
            GameObject& buy = root.CreateChild("Buy");
            auto& button = buy.AddComponent<platform::ui::Button>();
            // Only the middle part is given, so the view has to work with the other two null.
            root.AddComponent<SingleContentPromotionView>().SetPromotionParts({nullptr, &button, nullptr});
        });
    }

    // The result may be null, because the EXPECT here doesn't end the test; callers assert on it
    // before use. The opening animation has finished on return.
    PromotionPopupProvider* OpenOfferPopup() {
        auto shown = popups_.ShowPopupOfType<PromotionPopupProvider>();
        EXPECT_TRUE(shown.IsCompleted());
        PromotionPopupProvider* popup = shown.GetResult();
        FinishAnimations();
        return popup;
    }

    // Must stay above popups_, which receives it during construction; members are built in
    // declaration order and destroyed in reverse.
    PopupControllerFactory factory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
};

TEST_F(PromotionPopupsTest, TheOfferPopupPlacesTheViewAndPassesOnItsBuyClicksWithItself) {
    PromotionPopupProvider* popup = OpenOfferPopup();
    ASSERT_NE(popup, nullptr);
    std::vector<PromotionBuyClickEvent> clicks;
    // Subscribed before any view is set, so clicks of a view placed later must still reach this
    // subscriber.
    popup->BuyButtonClick().Subscribe(
        [&clicks](const PromotionBuyClickEvent& click) { clicks.push_back(click); });
    int later = 0;
    popup->LaterButtonClick().Subscribe([&later](const platform::reactive::Unit&) { ++later; });

    // An empty template leaves View() null instead of failing, and a real template can still be
    // set afterwards.
    popup->SetView(platform::engine::ViewTemplate{});
    EXPECT_EQ(popup->View(), nullptr);
    popup->SetView(OfferTemplate());
    ASSERT_NE(popup->View(), nullptr);
    PromotionViewData data;
    data.PromotionId = "starter";
    popup->View()->Fill(data);

    ASSERT_TRUE(popup->View()->Owner().FindChild("Buy")->GetComponent<platform::ui::Button>()->Press());
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].Data.PromotionId, "starter");
    EXPECT_EQ(clicks[0].Popup, popup);
    // Compares the whole event, so the click must carry the data the view was filled with as well
    // as the popup pointer.
    EXPECT_EQ(clicks[0],
              (PromotionBuyClickEvent{
                  popup->View()->Owner().GetComponent<SingleContentPromotionView>()->Data(), popup}));
    EXPECT_EQ(&popup->ViewRoot(), &popup->Owner());

    ASSERT_TRUE(popup->LaterButton()->Press());
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(popup->IsClosing()) << "what the later button does is the caller's";

    popup->HideCloseButtons();
    EXPECT_FALSE(popup->LaterButton()->Owner().ActiveSelf());
    EXPECT_FALSE(popup->CloseButton()->Owner().ActiveSelf());
}

TEST_F(PromotionPopupsTest, TheGemConfirmationShowsThePriceAndItsFirstClickClosesIt) {
    PromotionsHardResourceConfirmPopupController controller(popups_);
    PromotionViewData data;
    data.PriceType = PriceType::Gems;
    data.GemPriceInt = 120;
    auto shown = controller.Show(data);
    ASSERT_TRUE(shown.IsCompleted());
    PromotionsHardResourceConfirmPopupProvider* popup = controller.Popup();
    ASSERT_NE(popup, nullptr);
    FinishAnimations();
    // The label is the sprite tag, two spaces and GemPriceInt, so 120 gives "<sprite name=ruby>
    // 120".
    EXPECT_EQ(popup->ConfirmButton()
                  ->Owner()
                  .FindChild("Label")
                  ->GetComponent<tobrins::common::UILocale>()
                  ->LocalizedValue(),
              "<sprite name=ruby>  120");

    int confirmed = 0;
    // The check sits inside the handler because the order matters: by the time the confirmation is
    // delivered, closing must already have begun.
    shown.GetResult().Subscribe([&](const platform::reactive::Unit&) {
        EXPECT_TRUE(popup->IsClosing()) << "the popup closes before the caller pays";
        ++confirmed;
    });
    EXPECT_TRUE(popup->ConfirmButton()->Press());
    // Pressed again before the closing animation has run: the press is refused and the count stays
    // at 1, so a double click can't confirm twice.
    EXPECT_FALSE(popup->ConfirmButton()->Press());
    EXPECT_EQ(confirmed, 1);
    FinishAnimations();
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
}

TEST_F(PromotionPopupsTest, TheGemConfirmationFitsTheScreensPlayersHave) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "gem_confirmation_fit.json";
    for (const platform::device::ScreenSize screen : testsupport::kPlayerScreens) {
        SCOPED_TRACE(startup::test_support::ScreenName(screen));
        // Set before Show, so the popup is opened at the size being tested.
        device.SetScreenSize(screen);
        PromotionsHardResourceConfirmPopupController controller(popups_);
        PromotionViewData data;
        data.PriceType = PriceType::Gems;
        // Five digits make a wider label than the 120 used above, which is a harder fit.
        data.GemPriceInt = 12000;
        auto shown = controller.Show(data);
        ASSERT_NE(controller.Popup(), nullptr);
        FinishAnimations();
        RunFrames(2);
        startup::test_support::ExpectInside(startup::test_support::DumpNow(*scenes_, screen, file), screen);
        // Empties the screen before the next size, while this pass's controller is still alive.
        popups_.CloseAllPopups();
        FinishAnimations();
    }
    std::filesystem::remove(file);
}

TEST_F(PromotionPopupsTest, ClosingTheGemConfirmationAnyOtherWayConfirmsNothing) {
    PromotionsHardResourceConfirmPopupController controller(popups_);
    // Default data is enough, as the confirm button isn't pressed here.
    auto shown = controller.Show(PromotionViewData{});
    ASSERT_TRUE(shown.IsCompleted());
    FinishAnimations();
    int confirmed = 0;
    shown.GetResult().Subscribe([&](const platform::reactive::Unit&) { ++confirmed; });
    ASSERT_TRUE(controller.Popup()->CloseButton()->Press());
    FinishAnimations();
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
}

TEST_F(PromotionPopupsTest, TheOfferPopupClosesWhenItsPromotionLeavesTheOffersToShowOnly) {
    platform::reactive::Subject<platform::reactive::Unit> changed;
    std::vector<std::string> toView = {"starter", "other"};
    // The lambda holds toView by reference, so each later assignment is what the checker reads
    // after the next signal.
    PromotionChangePopupChecker checker(popups_, {changed.AsObservable(), [&toView] { return toView; }});
    // Started before the popup exists, so the checker has to find a popup opened later.
    checker.Initialize();

    PromotionPopupProvider* popup = OpenOfferPopup();
    ASSERT_NE(popup, nullptr);
    popup->SetView(OfferTemplate());
    PromotionViewData data;
    data.PromotionId = "starter";
    popup->View()->Fill(data);

    // The list is reordered and grows, but "starter" is still in it, so neither position nor
    // length may decide the closing.
    toView = {"other", "starter", "new"};
    changed.OnNext({});
    EXPECT_FALSE(popup->IsClosing()) << "an added offer closes nothing";
    toView = {"starter", "new"};
    changed.OnNext({});
    EXPECT_FALSE(popup->IsClosing()) << "another offer left";
    // Now "starter", the id the view was filled with, is gone, and the popup starts closing within
    // OnNext.
    toView = {"new"};
    changed.OnNext({});
    EXPECT_TRUE(popup->IsClosing());
    FinishAnimations();
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
    checker.Dispose();
}

}  // namespace
}  // namespace tobrins::ui::popup::promotions
