/*
 * Runs the portal popup controller against a popup system set up in the fixture and checks what is
 * open, what is logged and which callbacks were called. A test changes fixture members, calls Tap
 * to show the popup and run its animations, then reads the open provider or presses its buttons.
 * The callbacks handed to the controller record their arguments in vectors, and the next-level one
 * can also be made to throw. Every tap builds a new controller, so whatever must last from one tap
 * to the next lives in the fixture. Switches that are read while the popup opens have to be set
 * before Tap.
 */
#include "ui/popup/portal/PortalOpenPopupController.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MemoryRecordProxy.h"
#include "UiFrameworkFixture.h"
#include "balance/IShaftBonusLevelFormulaInfo.h"
#include "common/UILocale.h"
#include "config/ChestsConfig.h"
#include "config/ParametersConfig.h"
#include "field/LevelData.h"
#include "field/Portal.h"
#include "meta/PortalRewardConfig.h"
#include "meta/minigames/IVudovoravService.h"
#include "meta/rewards/PortalRewardsService.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/common/ChestThirdDRender.h"
#include "ui/common/Custom3dModel.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/portal/PortalOpenPopupProvider.h"
#include "ui/popup/portal/VudovoravStartPopup.h"
#include "userdata/IUserDataSaving.h"
#include "userdata/PersistentData.h"

namespace tobrins::ui::popup::portal {
namespace {

using RewardRow = PortalRewardView::ViewData;

class PortalPopupTestFormula final : public balance::IShaftBonusLevelFormulaInfo {
public:
    void ChooseFormulaIndexOnNextLevel() override {
        // Counted before the throw, so a choice that fails still leaves its mark.
        ++chosen;
        if (fails) {
            throw std::runtime_error("no formula");
        }
    }
    platform::numeric::BigInteger ElixirRewardFormulaResult(tobrins::common::ShaftType,
                                                            std::int32_t) const override {
        // No test here looks at an elixir amount, so a default number is enough.
        return {};
    }
    int chosen = 0;
    bool fails = false;
};

// Unavailable by default, so the ordinary portal popup opens unless a test turns this on.
class PortalPopupTestVudovorav final : public meta::minigames::IVudovoravService {
public:
    bool IsAvailable() const override { return available; }
    // Ends without calling the function it is given, so nothing that waits for that call runs in
    // these tests.
    platform::task::Task<> StartGame(std::int32_t, std::function<void()>) override { co_return; }
    bool available = false;
};

// Only ForceSave is counted; a RequestSave leaves saves at 0.
class PortalPopupTestSaving final : public userdata::IUserDataSaving {
public:
    void RequestSave() override {}
    void ForceSave() override { ++saves; }
    int saves = 0;
};

class PortalOpenPopupTest : public testsupport::UiFrameworkTest {
public:
    PortalOpenPopupTest() {
        // The level goes into {0}. Levels are held from zero and shown from one, so the next level
        // 3 from the callback below is expected as "Portal to level 4".
        InitTable("key;en\nPortalOpenPopup_Title;Portal to level {0}\n", "en");
        // Each popup needs both its template and its table entry to open; one test takes the entry
        // away to make opening fail.
        templates_.Register(std::string(PortalOpenPopupProvider::TemplateKey),
                            &PortalOpenPopupProvider::Build);
        templates_.Register(std::string(VudovoravStartPopup::TemplateKey), &VudovoravStartPopup::Build);
        Table<PortalOpenPopupProvider>();
        Table<VudovoravStartPopup>();
        config::ChestConfig silver;
        silver.Id = "silver_chest";
        silver.Type = tobrins::common::ChestVisualType::Silver;
        chests["silver_chest"] = silver;
        // Level index 2 is key 3 in the portal rewards.
        portalConfig[3] = meta::PortalReward{{"silver_chest"}, {"card_a"}};
        persistent.ReadWrite().Level = 2;
        // -1 differs from the current level 2, so the mystery page is due unless a test says
        // otherwise.
        persistent.ReadWrite().LastLevelWithMisterypage = -1;
        parameters.MinLevelForBookInRewardBetweenLevels = 0;
        // Full is the starting state, so a test about a portal still filling has to lower it.
        portal->SetFillRatio(1.0f);
    }
    // Members are destroyed in reverse order, so the portal, the fakes and the vectors would go
    // before popups does. Disposing here ends popups that a test left open while the things they
    // use still exist.
    ~PortalOpenPopupTest() override { popups.Dispose(); }

    // All controllers share the same services and the same shown flag, which is how a second tap
    // can know that a popup is already up. With withChestInfo off, the chest info callback is an
    // empty std::function, not one that does nothing.
    std::shared_ptr<PortalOpenPopupController> Controller() {
        return std::make_shared<PortalOpenPopupController>(PortalOpenPopupController::Services{
            popups, persistent, levelRecord, chests, formula, portalRewards, vudovorav,
            [this] {
                // Asked for while the popup is being filled, so throwing here tests a failure that
                // comes after the popup was found and opened.
                if (nextLevelFails) {
                    throw std::runtime_error("no next level");
                }
                return std::int32_t{3};
            },
            [this](const std::shared_ptr<field::Portal>& activated) { activations.push_back(activated); },
            [this](bool isSurprise) {
                // Recorded on every request, so an empty list proves that no portal model was
                // asked for.
                modelsAsked.push_back(isSurprise);
                return PortalOpenPopupProvider::PortalModelOf(isSurprise ? "PortalSurprise" : "Portal",
                                                              isSurprise ? "portal_surprise" : "portal");
            },
            withChestInfo ? std::function<void(const std::string&)>(
                                [this](const std::string& id) { chestInfoShown.push_back(id); })
                          : std::function<void(const std::string&)>(),
            shown});
    }

    // A tap on the portal: the caller drops the controller at once.
    void Tap() {
        // The task's result is given up, so a failure can be seen only in the log, the open popups
        // and the shown flag.
        Controller()->Show(portal).Forget();
        FinishAnimations();
    }

    // Null both when nothing of this view type is open and when the provider is of another class,
    // so tests also use it to check that the popup is absent.
    PortalOpenPopupProvider* OpenPopup() const {
        return dynamic_cast<PortalOpenPopupProvider*>(
            popups.FirstOpenOfViewType(PortalOpenPopupProvider::ViewType));
    }
    VudovoravStartPopup* OpenStartPopup() const {
        return dynamic_cast<VudovoravStartPopup*>(popups.FirstOpenOfViewType(VudovoravStartPopup::ViewType));
    }
    std::size_t OpenCount() const { return popups.OpenedPopups().size(); }

    // Copies the row values so that they compare as plain data. It uses the open popup without a
    // check, so assert that there is one first.
    std::vector<RewardRow> ShownRows() const {
        std::vector<RewardRow> rows;
        for (PortalRewardView* row : OpenPopup()->RewardRows()) {
            rows.push_back(row->Value());
        }
        return rows;
    }

    // The text sits on the same object as the locale. A missing locale or text gives an empty
    // string, so the comparison fails instead of the test crashing.
    static std::string TextOf(tobrins::common::UILocale* locale) {
        auto* text = locale != nullptr ? locale->Owner().GetComponent<platform::ui::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string();
    }

    // An object under an inactive parent counts as inactive, and so does a null one.
    static bool IsActive(platform::engine::GameObject* object) {
        return object != nullptr && object->ActiveInHierarchy();
    }

    void CloseOpen() {
        // The animations run inside the loop so that the closing popup has left the list before
        // the last one is asked for again.
        while (BasePopupProvider* open = popups.LastOpenedPopup()) {
            open->Close();
            FinishAnimations();
        }
    }

    PopupControllerFactory factory;
    // The template is looked up at each opening, so a table entry erased or restored in the middle
    // of a test takes effect at the next tap.
    PopupController popups{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                           factory};
    testsupport::MemoryRecordProxy<userdata::PersistentData> persistent;
    testsupport::MemoryRecordProxy<field::LevelData> levelRecord;
    config::ChestsConfig chests;
    meta::PortalRewardConfig portalConfig;
    config::ParametersConfig parameters;
    PortalPopupTestSaving saving;
    // Built from portalConfig, parameters, persistent and saving, so it must stay declared after
    // them.
    meta::rewards::PortalRewardsService portalRewards{portalConfig, parameters, persistent, saving};
    PortalPopupTestFormula formula;
    PortalPopupTestVudovorav vudovorav;
    // Held by shared pointer because both the fixture and controllers that come and go use the one
    // flag.
    std::shared_ptr<bool> shown = std::make_shared<bool>(false);
    std::shared_ptr<field::Portal> portal = std::make_shared<field::Portal>();
    bool nextLevelFails = false;
    // Read when the controller is built, so changing it does nothing to a popup that is already
    // open.
    bool withChestInfo = true;
    std::vector<std::shared_ptr<field::Portal>> activations;
    std::vector<bool> modelsAsked;
    std::vector<std::string> chestInfoShown;
};

TEST_F(PortalOpenPopupTest, AFilledPortalShowsItsChestAndRewardsAndItsButtonStartsTheActivation) {
    Tap();
    PortalOpenPopupProvider* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->Title()), "Portal to level 4");
    EXPECT_FALSE(IsActive(popup->LockedByMines()));
    ASSERT_TRUE(popup->ShownChest().has_value());
    EXPECT_EQ(popup->ShownChest()->Id, "silver_chest");
    EXPECT_EQ(popup->Chest()->ChestVisualType(), tobrins::common::ChestVisualType::Silver);
    // The expected token is worked out from the shown chest's own config, so this check holds even
    // if the naming rule changes.
    EXPECT_EQ(popup->ChestName()->Token, config::ChestConfig(*popup->ShownChest()).ChestNameToken());
    ASSERT_NE(popup->PortalModel()->Model(), nullptr);
    EXPECT_EQ(popup->PortalModel()->Model()->Name(), "Portal");
    // Asking what the page row shows grants nothing.
    EXPECT_EQ(persistent.ReadOnly().LastLevelWithMisterypage(), -1);
    EXPECT_EQ(saving.saves, 0);

    ASSERT_TRUE(popup->GoToNextMineButton()->Press());
    FinishAnimations();
    EXPECT_EQ(formula.chosen, 1);
    ASSERT_EQ(activations.size(), 1u);
    // Comparing shared pointers compares addresses: it must be the very portal that was tapped,
    // not an equal one.
    EXPECT_EQ(activations[0], portal);
    EXPECT_EQ(OpenCount(), 0u);
    EXPECT_FALSE(*shown);
}

TEST_F(PortalOpenPopupTest, TheRewardLinesFollowThePageAndTheNewCardsOfTheLevel) {
    // The expected rows. The page takes the place of the cards line, and the better rewards line
    // comes last in every case, even when it stands alone.
    const RewardRow page{PortalOpenPopupController::MysteryPageSprite, "MysteryPageReward"};
    const RewardRow cards{PortalOpenPopupController::CardUnlockSprite,
                          PortalOpenPopupController::CardUnlockToken};
    const RewardRow better{PortalOpenPopupController::BetterRewardsSprite,
                           PortalOpenPopupController::BetterRewardsToken};
    struct Case {
        const char* name;
        bool pageDue;
        bool newCards;
        std::vector<RewardRow> rows;
    };
    const std::vector<Case> cases{
        {"page and cards: the page hides the cards", true, true, {page, better}},
        {"cards only", false, true, {cards, better}},
        {"neither", false, false, {better}},
        {"page only", true, false, {page, better}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A page already given for this level is not due again.
        persistent.ReadWrite().LastLevelWithMisterypage = test.pageDue ? -1 : 2;
        // Only the card list is emptied. The entry for the level and its chest stay, so the rows
        // differ for no other reason.
        portalConfig[3].CardIds =
            test.newCards ? std::vector<std::string>{"card_a"} : std::vector<std::string>{};
        Tap();
        ASSERT_NE(OpenPopup(), nullptr);
        EXPECT_EQ(ShownRows(), test.rows);
        // Without closing, the next tap would count as a second one and the old rows would be read
        // again.
        CloseOpen();
    }
}

TEST_F(PortalOpenPopupTest, APortalNotYetFilledIsAPreviewWithoutTheButton) {
    portal->SetFillRatio(0.4f);
    Tap();
    PortalOpenPopupProvider* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(IsActive(popup->LockedByMines()));
    // The button refuses the press, so the activation callback must stay unused.
    EXPECT_FALSE(popup->GoToNextMineButton()->Press());
    EXPECT_TRUE(activations.empty());
}

TEST_F(PortalOpenPopupTest, OnlyOnePopupIsUpAndEveryWayItsShowEndsLetsItOpenAgain) {
    Tap();
    // This tap has a controller of its own, so only state shared between controllers can stop it
    // from opening another popup.
    Tap();  // a second tap while it is up
    EXPECT_EQ(OpenCount(), 1u);
    EXPECT_TRUE(*shown);
    CloseOpen();
    EXPECT_FALSE(*shown);

    // Closed with its close button.
    Tap();
    ASSERT_NE(OpenPopup(), nullptr);
    ASSERT_TRUE(OpenPopup()->CloseButton()->Press());
    FinishAnimations();
    EXPECT_FALSE(*shown);

    // The scene's popups go without closing.
    Tap();
    ASSERT_TRUE(*shown);
    popups.Dispose();
    // No Close was called, so the show still waiting gets these frames to notice that its popup is
    // gone and to clear the flag.
    RunFrames(2);
    EXPECT_FALSE(*shown);
}

TEST_F(PortalOpenPopupTest, APopupThatCannotOpenIsLoggedAndTheNextTapTriesAgain) {
    // The template stays registered; without the table entry the popup cannot be found by its view
    // type.
    table_.erase(std::string(PortalOpenPopupProvider::ViewType));
    Tap();
    EXPECT_EQ(OpenCount(), 0u);
    EXPECT_FALSE(*shown);
    Table<PortalOpenPopupProvider>();
    Tap();
    EXPECT_NE(OpenPopup(), nullptr);
}

TEST_F(PortalOpenPopupTest, AFailingStepClosesThePopupSoNoDeadButtonStays) {
    nextLevelFails = true;
    Tap();
    // The popup must not stay up half filled, and the flag must be cleared, or the next tap would
    // be turned away.
    EXPECT_EQ(OpenCount(), 0u);
    EXPECT_FALSE(*shown);
    EXPECT_TRUE(log_.Contains("PortalPopup> The portal popup could not be filled: no next level",
                              platform::log::LogLevel::Error));
    nextLevelFails = false;
    Tap();
    ASSERT_NE(OpenPopup(), nullptr);

    // A failing formula choice still takes the player on.
    formula.fails = true;
    ASSERT_TRUE(OpenPopup()->GoToNextMineButton()->Press());
    // The failed tap never reached a button, so the single activation comes from this press.
    EXPECT_EQ(activations.size(), 1u);
    EXPECT_TRUE(log_.Contains("no formula", platform::log::LogLevel::Error));
}

TEST_F(PortalOpenPopupTest, ALevelWithoutPortalRewardsShowsNoChestButKeepsItsButton) {
    // Level 7 is looked up under key 8, and the config holds only key 3.
    persistent.ReadWrite().Level = 7;
    Tap();
    PortalOpenPopupProvider* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(log_.Contains("The portal of level 8 has no chest", platform::log::LogLevel::Error));
    EXPECT_FALSE(popup->ShownChest().has_value());
    EXPECT_FALSE(IsActive(&popup->Chest()->Owner()));
    EXPECT_FALSE(IsActive(&popup->ChestInfoButton()->Owner()));
    // The rows do not depend on the level having an entry: the better rewards line is still the
    // last one.
    EXPECT_EQ(ShownRows().back().Token, PortalOpenPopupController::BetterRewardsToken);
    ASSERT_TRUE(popup->GoToNextMineButton()->Press());
    FinishAnimations();
    EXPECT_EQ(activations.size(), 1u);
    EXPECT_FALSE(*shown);

    // A chest id no chest config knows, with no chest at all to stand in: logged, no chest.
    persistent.ReadWrite().Level = 2;
    // Key 3 is found again and still names silver_chest, but the list of chests is now empty.
    chests.clear();
    Tap();
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_FALSE(OpenPopup()->ShownChest().has_value());
    EXPECT_TRUE(log_.Contains("silver_chest", platform::log::LogLevel::Error));
}

TEST_F(PortalOpenPopupTest, TheChestInfoButtonOpensTheChestContentsOrIsNotThere) {
    Tap();
    ASSERT_NE(OpenPopup(), nullptr);
    ASSERT_TRUE(OpenPopup()->ChestInfoButton()->Press());
    EXPECT_EQ(chestInfoShown, std::vector<std::string>{"silver_chest"});
    // The chest contents are shown by the callback, and the portal popup stays open beneath.
    EXPECT_NE(OpenPopup(), nullptr);
    CloseOpen();

    withChestInfo = false;
    Tap();
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_FALSE(IsActive(&OpenPopup()->ChestInfoButton()->Owner()));
}

TEST_F(PortalOpenPopupTest, TheSurpriseOfTheLevelStartShowsThePortalsSurpriseModel) {
    levelRecord.ReadWrite().LevelState->WasSurpriseActivedOnLevelStart = true;
    Tap();
    ASSERT_NE(OpenPopup(), nullptr);
    // The model is asked for exactly once, with the surprise flag set.
    EXPECT_EQ(modelsAsked, std::vector<bool>{true});
    EXPECT_EQ(OpenPopup()->PortalModel()->Model()->Name(), "PortalSurprise");
}

TEST_F(PortalOpenPopupTest, WithTheVudovoravWaitingItsStartPopupOpensWithTheSameButton) {
    vudovorav.available = true;
    Tap();
    EXPECT_EQ(OpenPopup(), nullptr);
    VudovoravStartPopup* start = OpenStartPopup();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(TextOf(start->Title()), "Portal to level 4");
    // This popup shows no portal of its own, so the model callback is left alone.
    EXPECT_TRUE(modelsAsked.empty());
    ASSERT_TRUE(start->GoToNextMineButton()->Press());
    FinishAnimations();
    // From the button on, the path is that of the ordinary popup: choose the formula, activate the
    // portal, close, clear the flag.
    EXPECT_EQ(formula.chosen, 1);
    EXPECT_EQ(activations.size(), 1u);
    EXPECT_EQ(OpenCount(), 0u);
    EXPECT_FALSE(*shown);
}

}  // namespace
}  // namespace tobrins::ui::popup::portal
