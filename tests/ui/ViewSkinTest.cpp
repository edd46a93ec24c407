#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/engine/ViewTemplateFinishing.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/WidgetsFixture.h"
#include "ui/common/ViewSkin.h"

namespace tobrins::ui::common {
namespace {

using platform::engine::GameObject;
using platform::ui::FillMethod;
using platform::ui::Image;
using platform::ui::ImageType;

class ViewSkinTest : public testsupport::WidgetsTest {
protected:
    static Image& Picture(GameObject& parent, const char* name) {
        GameObject& child = parent.CreateChild(name);
        platform::ui::RectTransform::Of(child).SetSizeDelta({100.0f, 40.0f});
        return child.AddComponent<Image>();
    }
    static Image& Pressable(GameObject& parent, const char* name) {
        Image& background = Picture(parent, name);
        background.Owner().AddComponent<platform::ui::Button>().SetTargetGraphic(&background);
        return background;
    }
    static Image& Fill(GameObject& parent, const char* name, FillMethod method) {
        Image& fill = Picture(parent, name);
        fill.SetType(ImageType::Filled);
        fill.SetFillMethod(method);
        return fill;
    }

    // A view's bare parts of every kind, and an icon its view has set.
    static void BuildView(GameObject& root) {
        Pressable(root, "ShopButton");
        Pressable(root, "CloseButton");
        Pressable(root, "AddCoinsButton");
        Pressable(root, "Settings");
        Pressable(root, "AutomateButton");
        GameObject& labelled = Pressable(root, "ActivateButton").Owner().CreateChild("Label");
        labelled.AddComponent<platform::ui::Text>();
        GameObject& shop = Pressable(root, "Shop").Owner();
        Picture(shop, "Unlocked");
        Picture(shop, "Locked");
        Picture(shop, "SelectedBackground");
        Fill(Picture(root, "Progress").Owner(), "Fill", FillMethod::Horizontal);
        GameObject& timer = root.CreateChild("Timer");
        Picture(timer, "Back");
        Fill(timer, "Ring", FillMethod::Radial360);
        Picture(root, "Content");
        Picture(root, "Blackout");
        Picture(root, "Thing");
        Picture(root, "NoCones");
        platform::assets::Sprite gem;
        gem.key = "gem";
        Picture(root, "Icon").SetSprite(gem);
    }

    void ExpectSkinned(GameObject& root) const {
        struct Case {
            const char* path;
            const char* sprite;
            ImageType type;
        };
        for (const Case& c : {
                 Case{"ShopButton", "ui.button.blue", ImageType::Sliced},
                 Case{"CloseButton", "ui.button.close", ImageType::Simple},
                 Case{"AddCoinsButton", "ui.button.plus", ImageType::Simple},
                 Case{"Settings", "ui.button.settings", ImageType::Simple},
                 Case{"AutomateButton", "ui.button.automate", ImageType::Simple},
                 Case{"ActivateButton", "ui.button.blue", ImageType::Sliced},
                 Case{"Shop", "ui.button.blue", ImageType::Sliced},
                 Case{"Shop/Unlocked", "ui.icon.shop", ImageType::Simple},
                 Case{"Shop/Locked", "ui.icon.lock", ImageType::Simple},
                 Case{"Shop/SelectedBackground", "ui.button.yellow", ImageType::Sliced},
                 Case{"Progress", "ui.bar.background", ImageType::Sliced},
                 Case{"Progress/Fill", "ui.bar.fill", ImageType::Filled},
                 Case{"Timer/Back", "ui.bar.disc", ImageType::Simple},
                 Case{"Timer/Ring", "ui.bar.ring", ImageType::Filled},
                 Case{"Content", "ui.panel.popup", ImageType::Sliced},
                 Case{"Blackout", "ui.panel.shade", ImageType::Sliced},
                 Case{"Thing", "ui.panel.slot", ImageType::Sliced},
                 Case{"NoCones", "ui.icon.nocones", ImageType::Simple},
                 Case{"Icon", "gem", ImageType::Simple},
             }) {
            SCOPED_TRACE(c.path);
            EXPECT_EQ(SpriteAt(root, c.path), c.sprite);
            const GameObject* part = root.FindChild(c.path);
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->GetComponent<Image>()->Type(), c.type);
        }
    }
};

// Each bare part gets the frame of what it is: a button its pressable frame (with its sign for
// closing and adding, an unlabelled one the word of what it does, a HUD button its picture and its
// lock), a bar its track and fill (round for a radial one), a panel its frame; a
// picture the view set stays.
TEST_F(ViewSkinTest, EveryBarePartGetsTheFrameOfWhatItIs) {
    GameObject& root = canvas_->CreateChild("View");
    BuildView(root);
    ViewSkin::Apply(root);
    ExpectSkinned(root);
}

// The roots make it the step every template's instance goes through, so a view built anywhere
// shows no bare box.
TEST_F(ViewSkinTest, ATemplatesInstanceIsSkinnedBeforeItWakes) {
    platform::engine::SetViewTemplateFinishingStep(&ViewSkin::Apply);
    const platform::engine::ViewTemplate view("View", &ViewSkinTest::BuildView);
    GameObject* instance = view.Instantiate(*canvas_);
    platform::engine::SetViewTemplateFinishingStep({});
    ASSERT_NE(instance, nullptr);
    ExpectSkinned(*instance);

    GameObject* bare = view.Instantiate(*canvas_);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(SpriteAt(*bare, "ShopButton"), "");
}

// A text the template left at the default size fits its box and one left at the default
// alignment is centred; what a template chose for a text stays.
TEST_F(ViewSkinTest, TextsTheTemplateLeftAtTheDefaultsFitTheirBoxAndAreCentred) {
    using platform::ui::Text;
    using platform::ui::TextAnchor;
    GameObject& root = canvas_->CreateChild("View");
    Text& bare = Pressable(root, "Button").Owner().CreateChild("Label").AddComponent<Text>();
    Text& sized = root.CreateChild("Title").AddComponent<Text>();
    sized.SetFontSize(48.0f);
    sized.SetAlignment(TextAnchor::UpperLeft);
    Text& fitted = root.CreateChild("Amount").AddComponent<Text>();
    fitted.SetBestFit(Text::SizeRange{10.0f, 20.0f});

    ViewSkin::Apply(root);

    ASSERT_TRUE(bare.BestFit().has_value());
    EXPECT_LT(bare.BestFit()->min, bare.BestFit()->max);
    EXPECT_EQ(bare.Alignment(), TextAnchor::MiddleCenter);
    EXPECT_FALSE(sized.BestFit().has_value());
    EXPECT_EQ(sized.FontSize(), 48.0f);
    EXPECT_EQ(sized.Alignment(), TextAnchor::UpperLeft);
    ASSERT_TRUE(fitted.BestFit().has_value());
    EXPECT_EQ(fitted.BestFit()->max, 20.0f);
}

// Every frame it gives names a picture of the sprites it draws from.
TEST_F(ViewSkinTest, ItNamesEachFrameItGives) {
    const auto names = ViewSkin::SpriteNames();
    GameObject& root = canvas_->CreateChild("View");
    BuildView(root);
    ViewSkin::Apply(root);
    for (const Image* image : root.GetComponentsInChildren<Image>(true)) {
        if (image->SpriteKey() != "gem") {
            EXPECT_NE(std::find(names.begin(), names.end(), image->SpriteKey()), names.end())
                << image->SpriteKey();
        }
    }
}

}  // namespace
}  // namespace tobrins::ui::common
