/*
 * Builds the card, item portrait and chest views from the default content pack and checks the
 * texts, pictures and visible parts they end up with. The fixture makes the pack's loader the
 * current one, reads the view templates and the sprite provider, then loads the pack's string
 * table after the base fixture has loaded its own. Each test instantiates a template under the
 * shared place, feeds it view data and looks up parts by path. Missing pictures are found through
 * the log, so a test must draw its views before it asks for that check.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "balance/CardViewModel.h"
#include "balance/ChestContentInfoService.h"
#include "common/Locale.h"
#include "common/LocaleCsvParser.h"
#include "common/SpriteProviderComposite.h"
#include "config/ChestState.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogLevel.h"
#include "ui/MetaViewsFixture.h"
#include "ui/popup/rewards/UIViewTemplateProvider.h"
#include "ui/window/cards/CardProvider.h"
#include "ui/window/chest/ChestContentProvider.h"
#include "ui/window/chest/ChestUiView.h"
#include "ui/window/portrait/PortraitProvider.h"

namespace tobrins::ui::window {
namespace {

using platform::engine::GameObject;
using platform::numeric::BigInteger;

// The views made from the default content pack's templates, with its pictures and string table:
// what a player would see, without a missing picture or text.
class MetaViewsContentTest : public testsupport::MetaViewsTest {
protected:
    MetaViewsContentTest() : root_(std::filesystem::path(TOBRINS_SOURCE_DIR) / "content"), loader_(root_) {
        platform::assets::AssetLoader::SetCurrent(&loader_);
        templates_ =
            loader_.ReadAsset<ui::popup::rewards::UIViewTemplateProvider>("UIViewTemplateProvider.asset");
        sprites_ =
            loader_.ReadAsset<tobrins::common::SpriteProviderComposite>("SpriteProviderComposite.Main.asset");
        // The base constructor has already loaded its small table, so this one must come later for
        // the pack's texts to be the ones in use.
        std::ifstream file(root_ / "locale" / "Localisation.csv");
        std::stringstream table;
        table << file.rdbuf();
        InitTable(table.str(), "en");
    }
    // The current loader is a global pointer to a member. It is cleared while the member still
    // lives, so nothing later reaches a destroyed loader.
    ~MetaViewsContentTest() override { platform::assets::AssetLoader::SetCurrent(nullptr); }

    // No view asked for a picture the pack lacks.
    void ExpectEveryPictureDrawn() const {
        // Goes by the wording of the log: a picture counts as missing when a message contains "no
        // sprite", and the whole message is printed. The phrase must stay in step with what the
        // views log.
        for (const auto& message : log_.Messages()) {
            EXPECT_EQ(message.text.find("no sprite"), std::string::npos) << message.text;
        }
    }

    std::filesystem::path root_;
    platform::assets::AssetLoader loader_;
    std::shared_ptr<ui::popup::rewards::UIViewTemplateProvider> templates_;
    std::shared_ptr<tobrins::common::SpriteProviderComposite> sprites_;
};

TEST_F(MetaViewsContentTest, TheCardOfThePackShowsItsStoneProgressAndTexts) {
    // The fixture's constructor cannot stop a test, so an asset that failed to load is caught
    // here, before the pointers are used.
    ASSERT_NE(templates_, nullptr);
    ASSERT_NE(sprites_, nullptr);
    const auto& settings = templates_->CardProviderTemplate;
    EXPECT_EQ(settings.Stones.size(), 7u);
    auto* card =
        cards::CardProvider::MakeTemplate(settings, sprites_).InstantiateAs<cards::CardProvider>(*place_);
    ASSERT_NE(card, nullptr);

    balance::CardViewModel model;
    model.State = userdata::LockingState::Found;
    model.Rarity = tobrins::common::RarityType::Epic;
    model.Level = 4;
    model.Icon = "worker_icon";
    model.CardBackground = "ui.panel.slot";
    model.NotFoundLocaleKey = "CardProvider_NotFoundText";
    // Both resources reach their targets, 7 of 7 and elixir 100 of 50, which is the state that the
    // arrow and glow checks below rely on.
    model.ResourceCurrent = BigInteger(7);
    model.ResourceTarget = BigInteger(7);
    model.ElixirCurrent = BigInteger(100);
    model.ElixirTarget = BigInteger(50);
    model.IsNewMarkerVisible = true;
    card->UpdateVisuals(model, false);
    card->SetGivenAmount(BigInteger(3));

    GameObject& view = card->Owner();
    EXPECT_EQ(SpriteOf(view, "Root/Stone"), "card_rarity_epic.png");
    EXPECT_EQ(TextOf(view, "Root/Level"), "Lv. 4");
    EXPECT_EQ(TextOf(view, "Root/ProgressText"), "7/7");
    // The fixture's small table has "Not found" for this key; the longer text shows that the
    // pack's table is in use.
    EXPECT_EQ(TextOf(view, "Root/NotFound/Text"), "Not found yet");
    EXPECT_EQ(TextOf(view, "Root/GivenAmount/Label"), "x3");
    EXPECT_TRUE(Shown(view, "Root/Arrow"));
    EXPECT_TRUE(Shown(view, "Root/Glow"));
    ExpectEveryPictureDrawn();
}

TEST_F(MetaViewsContentTest, TheItemPortraitsOfThePackShowTheirLockedAndFoundLooks) {
    ASSERT_NE(templates_, nullptr);
    for (const auto* settings : {&templates_->LegendaryItemTemplate, &templates_->RareItemTemplate}) {
        SCOPED_TRACE(settings->Key);
        auto* portrait = portrait::PortraitProvider::MakeTemplate(*settings, sprites_)
                             .InstantiateAs<portrait::PortraitProvider>(*place_);
        ASSERT_NE(portrait, nullptr);
        EXPECT_EQ(portrait->Owner().Name(), settings->Key);
        balance::PortraitViewData locked;
        // The text counts from one: an unlock level of 4 is shown as level 5.
        locked.UnlockLevel = 4;
        locked.IsLockedTextVisible = true;
        locked.LockedTextToken = "CardLockedText";
        locked.Icon = "resource_tome";
        portrait->SetValue(locked);
        EXPECT_EQ(TextOf(portrait->Owner(), "Root/LockedText"), "Opens at level 5");

        // Starts from the locked data, so the icon and unlock level carry over, and the same
        // portrait must change its look in place.
        balance::PortraitViewData found = locked;
        found.State = userdata::LockingState::Found;
        found.Level = 2;
        found.ResourceCurrent = BigInteger(1);
        found.ResourceTarget = BigInteger(4);
        portrait->SetValue(found);
        EXPECT_EQ(TextOf(portrait->Owner(), "Root/ProgressText"), "1/4");
        // TextOf does not ask whether the part is visible, so this says nothing about the button
        // being shown at 1 of 4. Visibility is checked once the amount reaches 4 of 4.
        EXPECT_EQ(TextOf(portrait->Owner(), "Root/UpgradeButton/Text"), "Upgrade");
        found.ResourceCurrent = BigInteger(4);
        portrait->SetValue(found);
        EXPECT_TRUE(Shown(portrait->Owner(), "Root/UpgradeButton"));
    }
    ExpectEveryPictureDrawn();
}

// A chest that can hold elixir with a magic bonus, jettons, random cards, scrolls and guaranteed
// cards, listed by the chest content service and shown in both chest layouts of the pack: every
// icon drawn, every text read from the string table.
TEST_F(MetaViewsContentTest, BothChestLayoutsOfThePackShowWhatAChestCanHold) {
    ASSERT_NE(templates_, nullptr);
    config::ChestState state;
    // The range from 100 to 250 is what the label check below expects at the front of "100-250
    // 10%".
    state.Elixir = config::ElixirRewardInfo(BigInteger(100), BigInteger(250), BigInteger(0), BigInteger(0),
                                            BigInteger(25), 0.1f);
    state.JettonDropChance = 0.5f;
    state.JettonsMax = BigInteger(40);
    state.RandomCards = config::ChestCardsRewardInfo(6, 5, 1, 0.1f);
    state.Scrolls = config::ChestScrollsRewardInfo(BigInteger(11), BigInteger(10), BigInteger(1), 0.5f, 0.1f);
    state.GuaranteedCards = {
        config::GuaranteedCardsRewardInfo(tobrins::common::RarityType::Rare, 2, 2, 0, 0.1f)};

    chest::ChestUiView::ViewData data;
    data.MagicLevelChestBonus = 0.1f;
    data.ChestConfig.Type = tobrins::common::ChestVisualType::Royal;
    data.RandomInfo = balance::ChestContentInfoService::GetRandomContent(state);
    data.GuaranteedInfo = balance::ChestContentInfoService::GetGuaranteedContent(state);
    // The row and panel counts below depend on these sizes, so a wrong list stops the test before
    // a layout is blamed for it.
    ASSERT_EQ(data.RandomInfo.size(), 3u);
    ASSERT_EQ(data.GuaranteedInfo.size(), 2u);

    struct Case {
        const chest::ChestUiViewTemplate* settings;
        std::size_t row1;
        std::size_t row2;
    };
    // The same data goes to both layouts, but they spread it differently: one has three children
    // in its first row and none in the second, the other two in each. Children are counted, not
    // entries, so the compact total of four differs from the three random entries.
    for (const Case& c : {Case{&templates_->ChestUiViewTemplate, 3, 0},
                          Case{&templates_->ChestUiViewCompactTemplate, 2, 2}}) {
        SCOPED_TRACE(c.settings->Key);
        auto* view = chest::ChestUiView::MakeTemplate(*c.settings, sprites_)
                         .InstantiateAs<chest::ChestUiView>(*place_);
        ASSERT_NE(view, nullptr);
        view->SetValue(data);
        RunFrames(2);
        GameObject& root = view->Owner();
        EXPECT_EQ(root.FindChild("Row1")->Children().size(), c.row1);
        EXPECT_EQ(root.FindChild("Row2")->Children().size(), c.row2);
        // In both layouts the elixir entry is expected first in the first row.
        GameObject* elixir = root.FindChild("Row1")->Children().front();
        EXPECT_EQ(TextOf(*elixir, "Label"), "100-250 10%");
        EXPECT_TRUE(Shown(*elixir, "MagicLevelMarker"));
        EXPECT_EQ(root.FindChild("GuaranteedPanel/Root")->Children().size(), 2u);
        EXPECT_TRUE(Shown(root, "MagicLevelMarker"));
        EXPECT_TRUE(Shown(root, "Balloon"));
    }
    ExpectEveryPictureDrawn();
    // Catches errors of other kinds too, while the picture check looks for one phrase.
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace tobrins::ui::window
