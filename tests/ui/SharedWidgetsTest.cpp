/*
 * Checks the small widgets that popups and screens share: bars, headers, page dots, cost labels,
 * chests, 3D models, sprites and buttons. A test builds a widget on the fixture's canvas, feeds it
 * through its setters and reads the result mostly from its child objects, found by name or path,
 * so renaming a child in a template breaks these tests even if the screen looks the same. The
 * table-driven tests reuse one widget for all their rows, so a row also proves that nothing is
 * left over from the row before. Where a test destroys part of a template, it runs a frame before
 * it goes on.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/engine/animation/Animator.h"
#include "platform/log/LogLevel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/WidgetsFixture.h"
#include "ui/common/ActionButtonProvider.h"
#include "ui/common/BaseProgressBar.h"
#include "ui/common/ChestThirdDRender.h"
#include "ui/common/Custom3dModel.h"
#include "ui/common/PaginationControls.h"
#include "ui/common/PaginationDot.h"
#include "ui/common/PopupHeaderProvider.h"
#include "ui/common/PopupHeaderWithDescriptionProvider.h"
#include "ui/common/ProgressBar.h"
#include "ui/common/ProgressBarRewardView.h"
#include "ui/common/TextWithIconProvider.h"
#include "ui/popup/BasePopupWithHeaderProvider.h"

namespace tobrins::ui::common {
namespace {

using platform::engine::GameObject;
using platform::numeric::BigInteger;
using tobrins::common::ChestVisualType;

class SharedWidgetsTest : public testsupport::WidgetsTest {
protected:
    // Reads the slider itself, so a check covers what is drawn and not only what the bar reports.
    // The bar must have a "Slider" child; nothing here guards against a missing one.
    static float SliderOf(const GameObject& bar) {
        return bar.FindChild("Slider")->GetComponent<platform::ui::Slider>()->Value();
    }

    // Collected anew on each call, because SetValue adds and removes dots; do not keep the
    // pointers across a SetValue.
    std::vector<PaginationDot*> Dots(PaginationControls& pages) const {
        return pages.Owner().FindChild("Dots")->GetComponentsInChildren<PaginationDot>(true);
    }
    static bool Interactable(PaginationControls& pages, const char* side) {
        return pages.Owner().FindChild(side)->GetComponent<platform::ui::Button>()->Interactable();
    }
    // Returns the index of the lit dot, or -1 if none is lit: three dots with the middle one on
    // give 1. It also checks along the way that no more than one dot is lit.
    static int ActiveDot(const std::vector<PaginationDot*>& dots) {
        int active = -1;
        for (std::size_t index = 0; index < dots.size(); ++index) {
            const bool on = dots[index]->Owner().FindChild("On")->ActiveSelf();
            // A dot shows exactly one of its two looks; both on or both off fails here.
            EXPECT_NE(on, dots[index]->Owner().FindChild("Off")->ActiveSelf()) << "dot " << index;
            if (on) {
                EXPECT_EQ(active, -1) << "two dots on";
                active = static_cast<int>(index);
            }
        }
        return active;
    }
};

// The bar clamps what it is given and counts as full only within single-precision rounding of 1;
// its two looks follow.
TEST_F(SharedWidgetsTest, BaseProgressBarClampsAndSwapsItsLookWhenFull) {
    BaseProgressBar& bar = BaseProgressBar::Build(*canvas_, "Bar");
    struct Case {
        float value;
        float shown;
        bool filled;
    };
    // 0.99999 is about 0.00001 short of 1, far more than float rounding, so it is not full.
    // 1.0000001 is stored as the next float above 1 and is clamped to 1, which counts as full.
    for (const Case& test : {Case{-0.5f, 0.0f, false}, Case{0.0f, 0.0f, false}, Case{0.5f, 0.5f, false},
                             Case{0.99999f, 0.99999f, false}, Case{1.0f, 1.0f, true},
                             Case{1.0000001f, 1.0f, true}, Case{3.0f, 1.0f, true}}) {
        SCOPED_TRACE(test.value);
        bar.SetValue(test.value);
        EXPECT_FLOAT_EQ(bar.Value(), test.shown);
        EXPECT_EQ(bar.IsFilled(), test.filled);
        // The two looks exclude each other, so a full bar hides its progress part instead of
        // drawing over it.
        EXPECT_EQ(Active(bar.Owner(), "Progress"), !test.filled);
        EXPECT_EQ(Active(bar.Owner(), "Filled"), test.filled);
    }
}

// A template without the full look still fills.
TEST_F(SharedWidgetsTest, BaseProgressBarWithoutAFullLookStillFills) {
    BaseProgressBar& bar = BaseProgressBar::Build(*canvas_, "Bar");
    platform::engine::Destroy(*bar.Owner().FindChild("Filled"));
    // Lets the removal finish, so that SetValue meets a bar that really lacks the child.
    RunFrames(1);
    bar.SetValue(1.0f);
    EXPECT_TRUE(bar.IsFilled());
    // The progress part is still hidden at full, even though no other look takes its place.
    EXPECT_FALSE(Active(bar.Owner(), "Progress"));
}

// Counts of a whole-number bar, the empty target among them: an empty bar, both numbers in the
// text, no error.
TEST_F(SharedWidgetsTest, ProgressBarShowsCountsAndATargetOfZeroAsAnEmptyBar) {
    ProgressBar& bar = ProgressBar::Build(*canvas_, "Bar");
    struct Case {
        std::int32_t current;
        std::int32_t target;
        float shown;
        bool filled;
        const char* text;
    };
    // The slider is clamped but the text keeps the raw numbers: 25 of 10 fills the bar and still
    // reads "25/10", and -3 of 10 draws as 0. A target of zero or below has no usable fraction and
    // counts as empty, not full, even though 5 is more than 0.
    for (const Case& test : {Case{0, 10, 0.0f, false, "0/10"}, Case{5, 10, 0.5f, false, "5/10"},
                             Case{10, 10, 1.0f, true, "10/10"}, Case{25, 10, 1.0f, true, "25/10"},
                             Case{5, 0, 0.0f, false, "5/0"}, Case{0, 0, 0.0f, false, "0/0"},
                             Case{-3, 10, 0.0f, false, "-3/10"}, Case{3, -10, 0.0f, false, "3/-10"}}) {
        SCOPED_TRACE(std::string(test.text));
        bar.SetValue(test.current, test.target);
        EXPECT_FLOAT_EQ(SliderOf(bar.Owner()), test.shown);
        EXPECT_EQ(bar.IsFilled(), test.filled);
        EXPECT_EQ(Active(bar.Owner(), "Filled"), test.filled);
        EXPECT_EQ(Shown(bar.Owner(), "Text"), test.text);
    }
    // Covers all the rows, so the zero and negative targets must pass without an error in the log.
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 0u);
}

// The big-number bar places the value between its two ends; equal ends give an empty bar.
TEST_F(SharedWidgetsTest, ProgressBarPlacesABigValueBetweenItsEnds) {
    ProgressBar& bar = ProgressBar::Build(*canvas_, "Bar");
    struct Case {
        // The two ends of the bar; the value may lie outside them.
        std::int64_t a;
        std::int64_t b;
        std::int64_t value;
        float shown;
        bool filled;
        const char* text;
    };
    // The fraction is the distance from the first end over the distance between the ends: 150
    // between 100 and 200 gives 50/100, or 0.5. 50 gives -0.5 and is clamped to 0, and 300 between
    // 0 and 100 gives 3 and is clamped to 1. For 7, 7, 7 the distance is zero, so the bar stays
    // empty. The text names the value and the second end only.
    for (const Case& test :
         {Case{0, 100, 50, 0.5f, false, "50/100"}, Case{100, 200, 150, 0.5f, false, "150/200"},
          Case{100, 200, 50, 0.0f, false, "50/200"}, Case{0, 100, 300, 1.0f, true, "300/100"},
          Case{7, 7, 7, 0.0f, false, "7/7"}}) {
        SCOPED_TRACE(std::string(test.text));
        // The ends come first and the value last, unlike the whole-number form, which starts with
        // the current count.
        bar.SetValue(BigInteger(test.a), BigInteger(test.b), BigInteger(test.value));
        EXPECT_FLOAT_EQ(SliderOf(bar.Owner()), test.shown);
        EXPECT_EQ(bar.IsFilled(), test.filled);
        EXPECT_EQ(Shown(bar.Owner(), "Text"), test.text);
    }
}

// The reward at a bar's end is either its icon or its chest, never both, with the count.
TEST_F(SharedWidgetsTest, ProgressBarRewardShowsAnIconOrAChest) {
    ProgressBarRewardView& reward = ProgressBarRewardView::Build(*canvas_, "Reward");
    // The chest comes first on purpose: the sprite set afterwards has to switch the chest off
    // again, not just turn its icon on.
    reward.SetThirdDModel(ChestVisualType::Royal, "x2");
    EXPECT_TRUE(Active(reward.Owner(), "ChestContainer"));
    EXPECT_FALSE(Active(reward.Owner(), "Icon"));
    const auto* chest = reward.Owner().FindChild("ChestContainer/Chest")->GetComponent<ChestThirdDRender>();
    ASSERT_NE(chest->ChestView(), nullptr);
    EXPECT_EQ(chest->ChestVisualType(), ChestVisualType::Royal);
    EXPECT_EQ(Shown(reward.Owner(), "Count"), "x2");

    reward.SetSprite("game.header-panel.icon.gem", "15");
    EXPECT_FALSE(Active(reward.Owner(), "ChestContainer"));
    EXPECT_TRUE(Active(reward.Owner(), "Icon"));
    EXPECT_EQ(SpriteAt(reward.Owner(), "Icon"), "game.header-panel.icon.gem");
    EXPECT_EQ(Shown(reward.Owner(), "Count"), "15");

    // The forms without a count leave the last one.
    reward.SetSprite("main_coins");
    EXPECT_EQ(Shown(reward.Owner(), "Count"), "15");
}

TEST_F(SharedWidgetsTest, HeadersSetTheirTextsAndChain) {
    PopupHeaderProvider& header = PopupHeaderProvider::Build(*canvas_, "Header");
    // Comparing addresses shows that the setters return the header itself, not a copy, so chained
    // calls reach the widget on screen.
    EXPECT_EQ(&header.SetHeader("Title").SetHeaderParams({"one"}), &header);
    EXPECT_EQ(Shown(header.Owner(), "Header"), "The title one");
    EXPECT_NE(header.CloseButton(), nullptr);

    PopupHeaderWithDescriptionProvider& described =
        PopupHeaderWithDescriptionProvider::Build(*canvas_, "Described");
    EXPECT_EQ(&described.SetHeader("Subtitle", {2}).SetDescription("Describe", {"gold"}), &described);
    // The described header holds a plain header as its child "Header", and the text sits in that
    // one's own "Header", hence the doubled path.
    EXPECT_EQ(Shown(described.Owner(), "Header/Header"), "The subtitle 2");
    EXPECT_EQ(Shown(described.Owner(), "Description"), "Described as gold");
}

// The description always gets exactly one parameter, so a missing one never leaves "{0}" on
// screen; the header gets none.
TEST_F(SharedWidgetsTest, PopupWithHeaderGivesTheDescriptionExactlyOneParameter) {
    GameObject& root = canvas_->CreateChild("Popup");
    // Gives back the content object that BuildHeader needs, so the frame has to come first.
    GameObject& content = popup::BasePopupProvider::BuildFrame(root, 0.5f);
    popup::BasePopupWithHeaderProvider::BuildHeader(content);
    auto& popup = root.AddComponent<popup::BasePopupWithHeaderProvider>();
    GameObject& header = *root.FindChild("Content/HeaderWithDescription");

    popup.SetValue({"Title", "Describe", std::nullopt});
    // The space at the end belongs to the expected text: the missing parameter is filled in as
    // nothing and the words before it stay.
    EXPECT_EQ(Shown(header, "Description"), "Described as ");
    EXPECT_EQ(Shown(header, "Header/Header"), "The title ");
    // Changes the title and the parameter together, so the popup must replace both texts of the
    // first call.
    popup.SetValue({"Subtitle", "Describe", tobrins::common::LocaleArgument(3)});
    EXPECT_EQ(Shown(header, "Description"), "Described as 3");
}

// Dots and buttons for each page total and page, growing and shrinking the dots from the
// template's one.
TEST_F(SharedWidgetsTest, PaginationShowsOneDotPerPageAndTheButtonsThatCanMove) {
    PaginationControls& pages = PaginationControls::Build(*canvas_, "Pages");
    struct Case {
        std::int32_t total;
        // Counted from zero, so the last of 3 pages is 2.
        std::int32_t current;
        bool interactable;
        bool left;
        bool right;
    };
    // Left works from page 1 on and right up to the page before the last, both only while the
    // controls are interactable; page 4 of 10 with that flag off disables both. The totals run 1,
    // 3, 10, 2, 10, so the same controls must add dots, drop eight of them and add them again.
    for (const Case& test :
         {Case{1, 0, true, false, false}, Case{3, 0, true, false, true}, Case{3, 1, true, true, true},
          Case{3, 2, true, true, false}, Case{10, 9, true, true, false}, Case{10, 4, false, false, false},
          Case{2, 1, true, true, false}, Case{10, 0, true, false, true}}) {
        SCOPED_TRACE(testing::Message() << test.total << " pages, page " << test.current);
        pages.SetValue({test.interactable, test.total, test.current});
        // Read before a frame has passed, so dropped dots must be out of the count as soon as
        // SetValue returns.
        const auto dots = Dots(pages);
        EXPECT_EQ(dots.size(), static_cast<std::size_t>(test.total));
        EXPECT_EQ(ActiveDot(dots), test.current);
        EXPECT_EQ(Interactable(pages, "Left"), test.left);
        EXPECT_EQ(Interactable(pages, "Right"), test.right);
        EXPECT_TRUE(pages.Owner().ActiveSelf());
        // Gives the removal of dropped dots a frame to finish before the next row changes the
        // count again.
        RunFrames(1);
    }
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 0u);
}

// A total the controls cannot draw is logged and hides them instead of breaking the popup; the
// next total they can draw shows them again.
TEST_F(SharedWidgetsTest, PaginationHidesItselfForAPageTotalItCannotShow) {
    PaginationControls& pages = PaginationControls::Build(*canvas_, "Pages");
    // 0 and 11 lie just outside the range that can be drawn, 1 to 10; the test above shows both of
    // its ends working.
    for (const std::int32_t total : {0, 11, -1}) {
        SCOPED_TRACE(total);
        // Each total must log its own error, so an earlier one may not remain in the log.
        log_.Clear();
        pages.SetValue({true, total, 0});
        EXPECT_TRUE(log_.Contains("Pagination error. Unexpected dots count " + std::to_string(total),
                                  platform::log::LogLevel::Error));
        EXPECT_FALSE(pages.Owner().ActiveSelf());
    }
    // Uses the controls that were just hidden, so SetValue has to switch them on again as well as
    // draw the dots.
    pages.SetValue({true, 4, 2});
    EXPECT_TRUE(pages.Owner().ActiveSelf());
    EXPECT_EQ(Dots(pages).size(), 4u);

    // A template without a dot to copy.
    PaginationControls& bare = PaginationControls::Build(*canvas_, "Bare");
    platform::engine::Destroy(*bare.Owner().FindChild("Dots/Dot"));
    RunFrames(1);
    log_.Clear();
    // Two pages are a valid total, so the error can only come from the missing dot.
    bare.SetValue({true, 2, 0});
    EXPECT_TRUE(log_.Contains("Pagination error. Dot view not found", platform::log::LogLevel::Error));
    EXPECT_FALSE(bare.Owner().ActiveSelf());
}

// A click asks for the neighbouring page and leaves the page to the owner.
TEST_F(SharedWidgetsTest, PaginationClicksAskForTheNextPageWithoutTurningIt) {
    PaginationControls& pages = PaginationControls::Build(*canvas_, "Pages");
    std::vector<PaginationControls::PageChangedData> asked;
    auto subscription = pages.PageChanged().Subscribe([&](const auto& data) { asked.push_back(data); });
    pages.SetValue({true, 5, 2});
    pages.Owner().FindChild("Right")->GetComponent<platform::ui::Button>()->Press();
    pages.Owner().FindChild("Left")->GetComponent<platform::ui::Button>()->Press();
    // Each entry is the new page, then the old one. From page 2 the right button asks for 3 and
    // the left one for 1, not 2, because the first click did not move the current page.
    const std::vector<PaginationControls::PageChangedData> expected{{3, 2}, {1, 2}};
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(pages.CurrentPage(), 2);
    EXPECT_EQ(ActiveDot(Dots(pages)), 2);
    EXPECT_EQ((PaginationControls::PageChangedData{3, 2}).ToString(),
              "PageChangedData { NewPage = 3, OldPage = 2 }");
}

// Enough is the current amount reaching the target: the colour and the amounts follow.
TEST_F(SharedWidgetsTest, CostLabelColoursByWhetherTheAmountIsEnough) {
    TextWithIconProvider& cost = TextWithIconProvider::Build(*canvas_, "Cost");
    const auto* text = cost.Owner().FindChild("Text")->GetComponent<platform::ui::Text>();
    struct Case {
        std::int64_t current;
        std::int64_t target;
        bool enough;
        const char* shown;
    };
    // Equality is enough: 10 of 10 takes the same colour as 12 of 10.
    for (const Case& test :
         {Case{3, 10, false, "3/10"}, Case{10, 10, true, "10/10"}, Case{12, 10, true, "12/10"}}) {
        SCOPED_TRACE(std::string(test.shown));
        cost.SetValue({true, "resource_coin", BigInteger(test.current), BigInteger(test.target),
                       config::UniversalRewardType::Coin, false});
        EXPECT_TRUE(cost.Owner().ActiveSelf());
        // Compares with the widget's own colours, so a restyled label needs no change here.
        EXPECT_EQ(text->GetColor(), test.enough ? cost.Enough : cost.NotEnough);
        EXPECT_EQ(Shown(cost.Owner(), "Text"), test.shown);
        EXPECT_EQ(SpriteAt(cost.Owner(), "Icon"), "resource_coin");
    }
    // The first value decides whether the label shows. When it is false the rest is not applied,
    // so the hidden label keeps the coin icon although a gem was passed.
    cost.SetValue(
        {false, "resource_gem", BigInteger(1), BigInteger(2), config::UniversalRewardType::Gem, false});
    EXPECT_FALSE(cost.Owner().ActiveSelf());
    EXPECT_EQ(SpriteAt(cost.Owner(), "Icon"), "resource_coin");
}

// The same look keeps its model and the animation it is in; a cleared or another look is made anew.
TEST_F(SharedWidgetsTest, ChestModelIsKeptForTheSameLookAndRebuiltAfterClear) {
    ChestThirdDRender& chest = ChestThirdDRender::Build(*canvas_, "Chest");
    chest.SetChestType(ChestVisualType::Golden);
    GameObject* first = chest.ChestView();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Parent(), chest.Owner().FindChild("Root"));
    // The empty path means the model object itself, whose sprite name ends in the name of the
    // look.
    EXPECT_EQ(SpriteAt(*first, ""), "chest.img.Golden");
    // The flag also serves as a marker: if setting the same look below built a new model or
    // restarted its animator, "Static" would be off again.
    chest.SetClosedStaticAnimation();
    ASSERT_NE(chest.Animator(), nullptr);
    EXPECT_TRUE(chest.Animator()->GetBool("Static"));

    chest.SetChestType(ChestVisualType::Golden);
    EXPECT_EQ(chest.ChestView(), first);
    EXPECT_TRUE(chest.Animator()->GetBool("Static"));

    chest.Clear();
    EXPECT_EQ(chest.ChestView(), nullptr);
    // No frame runs between Clear and this read; after it, the old pointer is only compared as an
    // address.
    EXPECT_TRUE(first->IsDestroyed());
    // The look is the same as before Clear, so keeping the model cannot depend on the look alone;
    // there must also be a model to keep.
    chest.SetChestType(ChestVisualType::Golden);
    ASSERT_NE(chest.ChestView(), nullptr);
    EXPECT_NE(chest.ChestView(), first);
    EXPECT_FALSE(chest.Animator()->GetBool("Static"));

    GameObject* golden = chest.ChestView();
    // Another look replaces the model without a Clear in between, and the old one is destroyed at
    // once.
    chest.SetChestType(ChestVisualType::Mega);
    EXPECT_TRUE(golden->IsDestroyed());
    EXPECT_EQ(SpriteAt(*chest.ChestView(), ""), "chest.img.Mega");
}

TEST_F(SharedWidgetsTest, ChestAnimationsSetTheAnimatorsParameters) {
    ChestThirdDRender& chest = ChestThirdDRender::Build(*canvas_, "Chest");
    chest.SetChestType(ChestVisualType::Wooden);
    // The reference holds for the whole test because the look is not set again; a new look would
    // bring a new model with its own animator.
    auto& animator = *chest.Animator();
    chest.SetClosedWithAttractionAnimation();
    // Checked before a frame runs, while the trigger is still waiting; the frame below lets the
    // animator act on it and enter its state.
    EXPECT_TRUE(animator.IsTriggerSet("PlayOnce"));
    EXPECT_FALSE(animator.GetBool("Static"));
    EXPECT_TRUE(animator.GetBool("Closed"));
    RunFrames(1);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).IsName("Attraction"), true);
    chest.SetClickAnimation();
    EXPECT_TRUE(animator.IsTriggerSet("Click"));
    // Turns "Static" on after the attraction had left it off, while "Closed" stays on in both.
    chest.SetClosedStaticAnimation();
    EXPECT_TRUE(animator.GetBool("Static"));
    EXPECT_TRUE(animator.GetBool("Closed"));
}

// A look the model list lacks (a value from a newer config) is logged and shows nothing.
TEST_F(SharedWidgetsTest, ChestLookWithoutAModelShowsNothing) {
    ChestThirdDRender& chest = ChestThirdDRender::Build(*canvas_, "Chest");
    chest.SetChestType(static_cast<ChestVisualType>(42));
    EXPECT_EQ(chest.ChestView(), nullptr);
    EXPECT_TRUE(log_.Contains("No chest model for the chest look 42", platform::log::LogLevel::Error));
    // With no model there is no animator to drive; the call must simply do nothing, so reaching
    // the end of the test is the check.
    chest.SetClickAnimation();
}

// The model and every part of it, switched-off ones too, are drawn by the interface's 3D camera;
// a new model replaces the old one, none takes it away.
TEST_F(SharedWidgetsTest, CustomModelGoesOnTheInterfaces3dLayer) {
    Custom3dModel& view = Custom3dModel::Build(*canvas_, "Model");
    // The switched-off part is there to catch a layer change that visits only active children.
    const platform::engine::ViewTemplate model("Statue", [](GameObject& root) {
        root.CreateChild("Base");
        root.CreateChild("Glow").SetActive(false);
    });
    view.SetModel(model);
    GameObject* shown = view.Model();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Parent(), view.Owner().FindChild("Root"));
    // The empty path stands for the root of the model, so the root and both its parts are checked.
    for (const char* part : {"", "Base", "Glow"}) {
        EXPECT_EQ(shown->FindChild(part)->RenderLayer(), Custom3dModel::Layer) << part;
    }
    // Even the same template makes a new model here, unlike the chest, which keeps its model for
    // an unchanged look.
    view.SetModel(model);
    EXPECT_TRUE(shown->IsDestroyed());
    GameObject* second = view.Model();
    ASSERT_NE(second, nullptr);
    // An empty template clears the view: the old model is destroyed and Model() returns null.
    view.SetModel({});
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(view.Model(), nullptr);
}

// A name no sprite has still names the image (so the backend shows a placeholder, not an old
// icon); an empty name clears it.
TEST_F(SharedWidgetsTest, SpriteByNameKeepsAnUnknownNameAndClearsForAnEmptyOne) {
    auto& image = canvas_->CreateChild("Image").AddComponent<platform::ui::Image>();
    ImageExtensions::SetSpriteByName(image, "main_coins");
    ASSERT_TRUE(image.GetSprite().has_value());
    // The width tells a known sprite from an unknown one: 64 here, 0 for the missing name below,
    // so a leftover of the old icon would be noticed.
    EXPECT_EQ(image.GetSprite()->width, 64.0f);
    ImageExtensions::SetSpriteByName(image, "missing_icon");
    ASSERT_TRUE(image.GetSprite().has_value());
    EXPECT_EQ(image.SpriteKey(), "missing_icon");
    EXPECT_EQ(image.GetSprite()->width, 0.0f);
    ImageExtensions::SetSpriteByName(image, "");
    EXPECT_FALSE(image.GetSprite().has_value());
}

TEST_F(SharedWidgetsTest, ActionButtonTakesItsLabelAndParameter) {
    ActionButtonProvider& button = ActionButtonProvider::Build(*canvas_, "Buy");
    button.SetToken("Buy");
    button.SetParam(250);
    // The label joins both calls: the token picks the text and the parameter fills its
    // placeholder.
    EXPECT_EQ(Shown(button.Owner(), "Label"), "Buy for 250");
    // The clickable component sits on the widget's own object, not on a child.
    EXPECT_EQ(button.Button(), button.Owner().GetComponent<platform::ui::Button>());
}

}  // namespace
}  // namespace tobrins::ui::common
