/*
 * Walks chests through the opening popup, one popup per chest, and checks the portrait view of a
 * single reward. A test builds its data with Chest, hands it to ShowAsync or Show, then alternates
 * Tap with reads of ShownChest or of the items' visibility until the task completes and no popup
 * is open. After a show, FinishAnimations has to run before the window is read; Tap does this
 * itself after the press. The portrait test works on a view instantiated on its own, without a
 * popup.
 */
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "config/UniversalRewardType.h"
#include "platform/engine/GameObject.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "startup/roots/PopupViewTemplates.h"
#include "ui/MetaViewsFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/chestopen/ChestOpenPopupController.h"
#include "ui/popup/chestopen/ChestOpenPopupProvider.h"
#include "ui/window/chest/ChestRewardWindow.h"
#include "ui/window/rewards/ChestOpenPortraitView.h"

namespace tobrins::ui::popup::chestopen {
namespace {

using platform::engine::GameObject;
using window::chest::ChestRewardWindow;
using window::rewards::ChestOpenPortraitView;
using window::rewards::ChestOpenPortraitViewTemplate;

class ChestOpenPopupTest : public testsupport::MetaViewsTest {
protected:
    ChestOpenPopupTest() {
        // The bare {0} formats reduce the level and bonus labels to their numbers, so a whole
        // header can be compared as "wooden 3 25". The chest names map each visual type's token to
        // the id used in the tests: Forged reads "silver", Iron reads "golden".
        InitTable(
            "key;en\n"
            "ChestNameWooden;wooden\n"
            "ChestNameForged;silver\n"
            "ChestNameIron;golden\n"
            "ChestRewardWindow_MagicLevel;{0}\n"
            "ChestRewardWindow_ChestBonus;{0}\n"
            "ChestOpenPortraitView_Amount;{0}\n"
            "Name_Gems;Gems\n",
            "en");
        startup::PopupViewTemplates::Register(templates_);
        Table<ChestOpenPopupProvider>();
    }
    // Disposed in the destructor body, which runs before the members and the base fixture are
    // destroyed, so the popups go while the roots and the blocker still exist.
    ~ChestOpenPopupTest() override { popups_.Dispose(); }

    static ChestRewardWindow::ViewData Chest(std::string id, std::vector<GameObject*> baseItems = {},
                                             std::vector<GameObject*> bonusItems = {}) {
        ChestRewardWindow::ViewData data;
        // Each chest of its own look, whose name token the window shows.
        data.ChestConfig.Type = id == "silver"   ? tobrins::common::ChestVisualType::Forged
                                : id == "golden" ? tobrins::common::ChestVisualType::Iron
                                                 : tobrins::common::ChestVisualType::Wooden;
        // Moved only after the comparisons above have read id.
        data.ChestConfig.Id = std::move(id);
        data.MagicLevel = 3;
        // Shown as a whole per cent: 0.25 gives the "25" that ends each expected header.
        data.ChestBonus = 0.25f;
        // The chest gets what Weak() returns for each item, in the given order, which is also the
        // order in which the taps reveal them.
        for (GameObject* item : baseItems) {
            data.BaseItems.push_back(item->Weak());
        }
        for (GameObject* item : bonusItems) {
            data.BonusItems.push_back(item->Weak());
        }
        return data;
    }
    // A hidden item, as the reward view creator hands it over.
    GameObject* Item(const char* name) {
        GameObject& item = place_->CreateChild(name);
        item.SetActive(false);
        return &item;
    }
    // A popup that is already closing counts as none, so neither ShownChest nor Tap works on the
    // chest that is on its way out.
    ChestOpenPopupProvider* OpenPopup() {
        ChestOpenPopupProvider* popup = nullptr;
        return popups_.TryGetPopupOfType(popup) && !popup->IsClosing() ? popup : nullptr;
    }
    // The header of the chest on screen, or "none".
    std::string ShownChest() {
        ChestOpenPopupProvider* popup = OpenPopup();
        if (popup == nullptr || popup->ChestRewardWindow() == nullptr) {
            return "none";
        }
        const ChestRewardWindow& window = *popup->ChestRewardWindow();
        return window.ChestNameLabel()->LocalizedValue() + " " + window.MagicLevelLabel()->LocalizedValue() +
               " " + window.ChestBonusLabel()->LocalizedValue();
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the calling test goes
    // on to its own expectations.
    void Tap() {
        ChestOpenPopupProvider* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->ChestRewardWindow()->TapButton()->Press());
        FinishAnimations();
    }

    // The order of these members matters, as they are constructed from top to bottom: factory_ is
    // passed to popups_, and popups_ to controller_.
    PopupControllerFactory factory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
    ChestOpenPopupController controller_{popups_};
};

// Each chest's popup is asked for only once the one before has closed, awaited or not.
TEST_F(ChestOpenPopupTest, ChestsAreShownOneAfterAnotherInTheirOrder) {
    for (const bool awaited : {true, false}) {
        SCOPED_TRACE(awaited ? "awaited" : "not awaited");
        int shows = 0;
        // The callback writes to the local counter of this turn, so the subscription is disposed
        // at the end of the turn, before the counter goes out of scope.
        auto watch = popups_.PopupShowStream().Subscribe([&shows](std::type_index) { ++shows; });
        std::vector<ChestRewardWindow::ViewData> chests{Chest("wooden"), Chest("silver"), Chest("golden")};
        // In the pass that is not awaited this stays a default-constructed task, which is expected
        // to count as completed from the start.
        platform::task::Task<> shown;
        if (awaited) {
            shown = controller_.ShowAsync(std::move(chests));
        } else {
            controller_.Show(std::move(chests));
        }
        FinishAnimations();
        for (const char* chest : {"wooden 3 25", "silver 3 25", "golden 3 25"}) {
            EXPECT_EQ(ShownChest(), chest);
            EXPECT_EQ(popups_.OpenedPopups().size(), 1u);
            // Only the awaited pass has a running task to look at: it must stay pending while any
            // of the three chests is still on screen.
            EXPECT_FALSE(shown.IsCompleted() && awaited);
            Tap();
        }
        EXPECT_EQ(ShownChest(), "none");
        EXPECT_FALSE(popups_.IsAnyPopupOpen());
        EXPECT_EQ(shows, 3);
        EXPECT_TRUE(shown.IsCompleted());
        // Completion alone does not mean success, as the test of a removed popup gets a completed
        // task with another status; so the result is taken as well.
        shown.GetResult();
        watch.Dispose();
    }
}

TEST_F(ChestOpenPopupTest, NoChestsShowNothingAndCompleteAtOnce) {
    // The vector type is written out because ShowAsync also takes a single ViewData, which a bare
    // pair of braces could stand for too. No animation is run before the checks, so the task has
    // to be complete on return.
    platform::task::Task<> shown = controller_.ShowAsync(std::vector<ChestRewardWindow::ViewData>{});
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
}

// The opening tap, then one tap per base item, each staying in sight as it goes to the end; then
// the summary of the base items and the one of the bonus items, each closed by a tap; the
// single-chest show ends with the popup's closing.
TEST_F(ChestOpenPopupTest, OneChestHandsOutItsItemsOnePerTap) {
    GameObject* elixir = Item("elixir");
    GameObject* card = Item("card");
    GameObject* bonus = Item("bonus");
    platform::task::Task<> shown = controller_.ShowAsync(Chest("wooden", {elixir, card}, {bonus}));
    FinishAnimations();
    ASSERT_EQ(ShownChest(), "wooden 3 25");
    // Lists the items in sight in a fixed order, each name followed by a space, hence the trailing
    // spaces in the expected strings. ActiveInHierarchy also counts the parents, so an active item
    // under a hidden parent is left out.
    const auto visible = [&] {
        std::string names;
        for (GameObject* item : {elixir, card, bonus}) {
            names += item->ActiveInHierarchy() ? item->Name() + " " : "";
        }
        return names;
    };
    EXPECT_EQ(visible(), "");
    // Four taps traced: the first opens the chest and shows the elixir, the second adds the card,
    // the third turns to the summary of both, so the same names stay in sight, and the fourth
    // replaces them with the bonus summary.
    for (const char* expected : {"elixir ", "elixir card ", "elixir card ", "bonus "}) {
        Tap();
        FinishAnimations();
        EXPECT_EQ(visible(), expected);
        EXPECT_FALSE(shown.IsCompleted());
    }
    // The fifth tap closes the bonus summary, and only then does the task complete.
    Tap();
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
}

// A popup taken away by someone else ends the walk: the caller hears of it, the remaining chests
// are not shown.
TEST_F(ChestOpenPopupTest, APopupRemovedMidwayEndsTheWalk) {
    platform::task::Task<> shown =
        controller_.ShowAsync(std::vector<ChestRewardWindow::ViewData>{Chest("wooden"), Chest("silver")});
    FinishAnimations();
    ASSERT_EQ(ShownChest(), "wooden 3 25");
    // Closes the popup past the controller, with no tap on the window, while "silver" is still
    // waiting for its turn.
    popups_.CloseAllPopups();
    FinishAnimations();
    EXPECT_TRUE(shown.IsCompleted());
    // The check accepts whichever status other than success the task ends with.
    EXPECT_NE(shown.Status(), platform::task::TaskStatus::Succeeded);
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
}

TEST_F(ChestOpenPopupTest, ThePortraitItemShowsItsRewardAndTheBackgroundOfItsKind) {
    ChestOpenPortraitViewTemplate settings;
    // The position decides the use: the first background is the fallback, followed by those for
    // gems, elixir and time potions, as the cases below confirm.
    settings.Backgrounds = {"back.other", "back.gem", "back.elixir", "back.potion"};
    auto sprites = std::make_shared<testsupport::MetaViewsTestSprites>(std::set<std::string, std::less<>>{
        "back.other", "back.gem", "back.elixir", "back.potion", "gems_icon"});
    ChestOpenPortraitView* view =
        ChestOpenPortraitView::MakeTemplate(settings, sprites).InstantiateAs<ChestOpenPortraitView>(*place_);
    ASSERT_NE(view, nullptr);

    // The three values are the amount text, the icon and the name's locale key; the key goes
    // through the table, so "Name_Gems" reads "Gems".
    view->SetValue({std::string("+250"), sprites->GetSpriteByKey("gems_icon"), "Name_Gems"});
    EXPECT_EQ(TextOf(view->Owner(), "Amount"), "+250");
    EXPECT_EQ(SpriteOf(view->Owner(), "Icon"), "gems_icon.png");
    EXPECT_TRUE(Shown(view->Owner(), "Name"));
    EXPECT_EQ(TextOf(view->Owner(), "Name"), "Gems");
    // Set on the same view, so the name shown for the gems has to be hidden again.
    view->SetValue({std::string("x2"), std::nullopt, ""});
    EXPECT_FALSE(Shown(view->Owner(), "Name")) << "an item without a name key shows no name";
    EXPECT_EQ(TextOf(view->Owner(), "Amount"), "x2");

    struct Case {
        config::UniversalRewardType type;
        const char* background;
    };
    // Chest and Crown have no background of their own and take the first one, "back.other". Each
    // type is set on the same view, so every change must replace the previous sprite.
    for (const Case& test : {Case{config::UniversalRewardType::Gem, "back.gem.png"},
                             Case{config::UniversalRewardType::Elixir, "back.elixir.png"},
                             Case{config::UniversalRewardType::TimePotion, "back.potion.png"},
                             Case{config::UniversalRewardType::Chest, "back.other.png"},
                             Case{config::UniversalRewardType::Crown, "back.other.png"}}) {
        view->SetBackground(test.type);
        EXPECT_EQ(SpriteOf(view->Owner(), "Background"), test.background);
    }

    // Both states are set in turn, so the check does not rest on how the template starts out.
    view->SetGivenEffectVisible(false);
    EXPECT_FALSE(Shown(view->Owner(), "GivenEffect"));
    view->SetGivenEffectVisible(true);
    EXPECT_TRUE(Shown(view->Owner(), "GivenEffect"));
}

}  // namespace
}  // namespace tobrins::ui::popup::chestopen
