/*
 * Drives PortalActivationLogic from the moment a portal is activated to the start of the next
 * level, with in-memory records, counting test doubles and real popup and blackout services. The
 * fixture builds the logic on first use and wires the doubles into it, so payments, popups, level
 * starts and saves end up in plain counters and lists the tests can read. Time moves only when a
 * test runs frames or finishes animations, and the level load stays open until the test completes
 * levelLoaded. Tests that repeat a scenario on one fixture must drop the logic and reset that
 * shared state by hand between rounds.
 */
#include "ui/popup/portal/PortalActivationLogic.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "UiFrameworkFixture.h"
#include "ads/NotificationPermissionManager.h"
#include "balance/CardInfoProvider.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/RareItemsInfoProvider.h"
#include "config/ItemsUnlockConfig.h"
#include "config/ParametersConfig.h"
#include "field/Field.h"
#include "field/ICardsResourceProvider.h"
#include "field/IItemsUnlockConfigProvider.h"
#include "field/LevelData.h"
#include "field/Portal.h"
#include "field/view/CutsceneView.h"
#include "field/view/EntityWorldViewProvider.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/PortalEntityWorldView.h"
#include "field/view/WorldViewContext.h"
#include "meta/PortalRewardConfig.h"
#include "meta/minigames/IVudovoravService.h"
#include "meta/rateus/RateUsService.h"
#include "meta/rewards/PortalRewardsService.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/task/Waits.h"
#include "platform/world/Camera.h"
#include "platform/world/CameraRigController.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/rewards/IAPRewardPopupController.h"
#include "ui/popup/surprise/SurprisePopupController.h"
#include "ui/popup/unlock/UnlockPopupController.h"
#include "ui/root/UIBlackoutService.h"
#include "userdata/CardContainer.h"
#include "userdata/ILegendaryItemsResourceProvider.h"
#include "userdata/IRareItemsResourceProvider.h"
#include "userdata/IUserDataSaving.h"
#include "userdata/LegendaryItemsContainer.h"
#include "userdata/PersistentData.h"
#include "userdata/RareItemsContainer.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::ui::popup::portal {
namespace {

using platform::engine::GameObject;

// A record in memory behind the proxy interface.
template <typename TData>
class PortalTestRecord final : public userdata::IUserDataProxy<TData> {
public:
    using View = userdata::ReadOnlyViewOf<TData>;
    TData& ReadWrite() override { return *record_; }
    // Replaces the record and its view together, because the view is built on the shared record:
    // changing one alone would leave ReadOnly() showing the old data. References taken from
    // ReadWrite() or ReadOnly() before this call must not be used after it.
    void SetReadWrite(TData record) override {
        record_ = std::make_shared<TData>(std::move(record));
        view_ = std::make_shared<View>(record_);
    }
    const View& ReadOnly() const override { return *view_; }
    void RequestSave() override {}
    void ForceSave() override {}
    void ForceIsDirty() override {}

private:
    // Declared before view_, whose initializer reads it; members are initialized in declaration
    // order.
    std::shared_ptr<TData> record_ = std::make_shared<TData>();
    std::shared_ptr<const View> view_ = std::make_shared<View>(record_);
};

// What a game killed right after a save would find on its next start.
struct PortalSavedState {
    // The default values also describe a game that has saved nothing yet: level 0, no mark,
    // nothing paid. The kill test relies on that for the time before the first save.
    std::int32_t level = 0;
    bool forceNextLevel = false;
    int pagesPaid = 0;
    std::size_t cardsUnlocked = 0;
    std::size_t chestsPaid = 0;
};

// Stand-in views named as the popups the sequence waits on.
template <const char* Name>
class PortalTestPopup : public BasePopupProvider {
public:
    // The view type and the template key are the same string, so the name a popup is built under
    // is also the one CloseAll looks it up by.
    static constexpr std::string_view ViewType = Name;
    static constexpr std::string_view TemplateKey = Name;
    static void Build(GameObject& root) {
        BuildFrame(root, 0.3f);
        root.AddComponent<PortalTestPopup>();
    }
};
// Named arrays, because a string literal cannot be a template argument of type const char*. Two
// different arrays also make UnlockView and RewardsView distinct types.
constexpr char kUnlockView[] = "UnlockPopupProvider";
constexpr char kRewardsView[] = "IAPRewardsPopupProvider";
using UnlockView = PortalTestPopup<kUnlockView>;
using RewardsView = PortalTestPopup<kRewardsView>;

class PortalTestGiver final : public meta::rewards::ResourceGiver {
public:
    // Adds up the amounts, so pages counts pages and not calls, while sources gets one entry per
    // call. A second payment would therefore show in both.
    void GiveMysteryPage(const userdata::ResourceGiverData& data) override {
        pages += static_cast<int>(data.Amount.ToInt64());
        sources.push_back(data.Source);
    }
    int pages = 0;
    std::vector<std::string> sources;
};

// One object plays four provider roles and is passed four times in a row to PortalPayment. The
// getters share their names with the container types, which is why the types are written with
// their namespace inside this class.
class PortalTestItems final : public userdata::IRareItemsResourceProvider,
                              public userdata::ILegendaryItemsResourceProvider,
                              public field::ICardsResourceProvider,
                              public field::IItemsUnlockConfigProvider {
public:
    userdata::RareItemsContainer& RareItemsContainer() override { return rare; }
    userdata::LegendaryItemsContainer& LegendaryItemsContainer() override { return legendary; }
    userdata::CardContainer& CardContainer() override { return cards; }
    const userdata::CardContainer& CardReadOnly() const override { return cards; }
    const config::ItemsUnlockConfig& ItemsUnlockConfig() const override { return unlocks; }

    userdata::RareItemsContainer rare;
    userdata::LegendaryItemsContainer legendary;
    userdata::CardContainer cards;
    config::ItemsUnlockConfig unlocks;
};

class PortalTestVudovorav final : public meta::minigames::IVudovoravService {
public:
    bool IsAvailable() const override { return available; }
    // The level is noted before the failure check, so played also lists games that failed to
    // start. The co_return makes this a coroutine, so the exception travels through the returned
    // task instead of leaving the call directly. The callback is never invoked.
    platform::task::Task<> StartGame(std::int32_t level, std::function<void()>) override {
        played.push_back(level);
        if (fails) {
            throw std::runtime_error("the game did not start");
        }
        co_return;
    }
    bool available = false;
    bool fails = false;
    std::vector<std::int32_t> played;
};

// These three add nothing to their bases; they exist to give the unlock popup's constructor the
// objects it asks for.
class PortalTestCardInfo final : public balance::CardInfoProvider {};
class PortalTestRareInfo final : public balance::RareItemsInfoProvider {};
class PortalTestLegendaryInfo final : public balance::LegendaryItemsInfoProvider {};

// The members are public because the case table's lambdas reach them through a reference to this
// base class, which protected access would refuse from a TEST_F body.
class PortalActivationLogicTest : public testsupport::UiFrameworkTest {
public:
    // The saves, each remembered as a kill right after it would find it.
    class Saving final : public userdata::IUserDataSaving {
    public:
        explicit Saving(PortalActivationLogicTest& test) : test_(test) {}
        void RequestSave() override {}
        // Only forced saves are remembered. RequestSave does nothing here, so a step that merely
        // requests a save leaves no trace for the kill test. The mode and the global saving both
        // report to the same list, which keeps their saves in one order.
        void ForceSave() override { test_.Saved(); }

    private:
        PortalActivationLogicTest& test_;
    };
    class UnlockPopup final : public unlock::UnlockPopupController {
    public:
        explicit UnlockPopup(PortalActivationLogicTest& test)
            : UnlockPopupController(test.popups, test.cardInfo, test.rareInfo, test.legendaryInfo),
              test_(test) {}
        using UnlockPopupController::Show;
        // The using line above keeps the base's other Show overloads visible, which this override
        // would otherwise hide. The card ids are noted before the possible throw, so unlockShown
        // lists attempts, including failed ones.
        platform::task::Task<> Show(std::vector<std::string> cardIds,
                                    std::vector<::tobrins::common::RareItemType>,
                                    std::vector<::tobrins::common::LegendaryItemType>) override {
            test_.unlockShown.push_back(cardIds);
            if (test_.unlockFails) {
                throw std::runtime_error("the unlock popup broke");
            }
            co_await test_.popups.ShowPopupOfType<UnlockView>();
        }

    private:
        PortalActivationLogicTest& test_;
    };
    class RewardsPopup final : public rewards::IAPRewardPopupController {
    public:
        explicit RewardsPopup(PortalActivationLogicTest& test) : test_(test) {}
        // Counts items, not popups. The task ends in two steps: the popup opens, then the
        // predicate waits until no RewardsView is open, so the sequence stays here until a test
        // calls CloseAll(kRewardsView).
        platform::task::Task<void> ShowItems(std::vector<rewards::RewardItem> items) override {
            test_.rewardsShown += static_cast<int>(items.size());
            view_ = co_await test_.popups.ShowPopupOfType<RewardsView>();
            // Shown until the player closes it.
            co_await platform::task::WaitUntil(
                [this] { return !test_.popups.IsPopupOpenedOfType<RewardsView>(); });
        }
        void Dispose() override { ++test_.rewardsDisposed; }

    private:
        PortalActivationLogicTest& test_;
        RewardsView* view_ = nullptr;
    };

    PortalActivationLogicTest() {
        templates_.Register(std::string(UnlockView::TemplateKey), &UnlockView::Build);
        Table<UnlockView>();
        templates_.Register(std::string(RewardsView::TemplateKey), &RewardsView::Build);
        Table<RewardsView>();
        // The doubles are registered under the real controller types, so code asking the factory
        // for those types receives them. The lambdas capture the fixture, and a new controller is
        // made on each call.
        factory.Register<unlock::UnlockPopupController>(
            [this] { return std::make_shared<UnlockPopup>(*this); });
        factory.Register<rewards::IAPRewardPopupController>(
            [this] { return std::make_shared<RewardsPopup>(*this); });
        // Key 1 is the level the portal leads to, while the record still says Level 0. This entry
        // is what the tests measure against: one chest, "wooden", and two cards, hence the
        // expected counts of 1 and 2.
        portalConfig[1] = meta::PortalReward{{"wooden"}, {"card_a", "card_b"}};
        parameters.MinLevelForBookInRewardBetweenLevels = 0;
        persistent.ReadWrite().Level = 0;
        // No page was given between levels yet.
        persistent.ReadWrite().LastLevelWithMisterypage = -1;
        portal->SetGridPosition({4, 4});
        portal->SetCells({{4, 4}});
        portal->SetFillRatio(1.0f);
        field.SetGridSize({9, 9});
        field.AddToField(portal);
    }
    ~PortalActivationLogicTest() override {
        // The logic goes first because it was handed the payment, and both go before the popups
        // are disposed. The remaining members, which the callbacks captured, are still alive at
        // this point.
        logic.reset();
        payment.reset();
        popups.Dispose();
    }

    // Reads the record and the payment counters at the moment of the save, so whatever was paid
    // before a ForceSave counts as stored with it. A save between the payment and the level start
    // has to read 0, true, 1, 2, 1, and the one made by StartLevel 1, false, 1, 2, 1.
    void Saved() {
        const auto& record = persistent.ReadOnly();
        saves.push_back({record.Level(), record.ForceNextLevelLoading(), giver.pages,
                         items.cards.GetUnlockedCards().size(), chestsPaid.size()});
    }

    // Builds the logic on the first call, so a test can still change worldViews before that; the
    // pointer is passed on at construction. After logic.reset() the next call builds a new payment
    // and logic and adds three new subscriptions, which is why the tests clear subscriptions along
    // with the reset.
    PortalActivationLogic& Logic() {
        if (logic == nullptr) {
            PortalActivationLogic::Levels levels{[this]() -> platform::task::Task<> { return StartLevel(); },
                                                 [this] { ++unloads; }};
            PortalActivationLogic::Records records{persistent, levelRecord};
            // Paying and showing a chest are counted apart: this runs when the chest is paid,
            // while chestsShown rises when it is presented. That lets the tests check that payment
            // comes first and that a chest is not presented twice.
            auto payChest = [this](const std::string& chestId) {
                chestsPaid.push_back(chestId);
                return meta::chests::ChestOpenData{};
            };
            payment = std::make_unique<field::unlock::PortalPayment>(
                field::unlock::PortalPayment::Records{persistent, modeSaving, globalSaving},
                field::unlock::PortalPayment::Services{payChest, items, items, items, items, giver,
                                                       portalRewards});
            PortalActivationLogic::Rewards rewards{*payment,
                                                   [this](meta::chests::ChestOpenData) {
                                                       ++chestsShown;
                                                       // Already finished, so the sequence goes on without
                                                       // waiting for a chest to be closed.
                                                       return platform::task::Task<>::FromResult();
                                                   },
                                                   nullptr};
            logic = std::make_unique<PortalActivationLogic>(
                worldViews, std::move(levels), field, [this](bool enabled) { tapsEnabled = enabled; },
                records, popups, &blackout, rateUs, notifications, std::move(rewards), vudovorav, nullptr);
            // Subscribed right after construction and before any activation can be made, so no
            // event of the sequence is missed.
            subscriptions.Add(logic->NewLevelShowedStream().Subscribe(
                [this](std::int32_t level) { shownLevels.push_back(level); }));
            subscriptions.Add(logic->PortalActivatedStream().Subscribe(
                [this](const std::shared_ptr<field::Portal>&) { ++activations; }));
            subscriptions.Add(logic->AfterRewardsStream().Subscribe([this] { ++afterRewards; }));
        }
        return *logic;
    }

    // The level manager's start of the next level: the new level and the end of the mark together.
    platform::task::Task<> StartLevel() {
        // Counted before the possible throw, so a failed start still counts as an attempt. The
        // await keeps the load pending until a test completes levelLoaded. The new level and the
        // cleared mark are then written before one single save, so no saved state holds the one
        // without the other.
        ++levelStarts;
        if (levelStartFails) {
            throw std::runtime_error("the level did not load");
        }
        co_await levelLoaded.Task();
        persistent.ReadWrite().Level += 1;
        persistent.ReadWrite().ForceNextLevelLoading = false;
        modeSaving.ForceSave();
    }

    // Closes popups of this type one after another until none is found. The animations run out
    // after each Close, before the lookup is repeated.
    void CloseAll(const char* viewType) {
        while (BasePopupProvider* open = popups.FirstOpenOfViewType(viewType)) {
            open->Close();
            FinishAnimations();
        }
    }

    // Runs the sequence to its end, closing the popups as the player would.
    void PlayThrough() {
        // Several rounds are needed because a popup may open only after an earlier one has closed.
        // The limit of 20 turns a sequence that hangs into a failed ExpectUsableField instead of
        // an endless loop. Completing levelLoaded again in later rounds has no effect, since
        // TrySetResult changes nothing once a result is set.
        for (int round = 0; round < 20 && Logic().IsActivationLogicActive().Value(); ++round) {
            FinishAnimations();
            levelLoaded.TrySetResult();
            CloseAll(kUnlockView);
            CloseAll(kRewardsView);
            FinishAnimations();
        }
    }

    // What a player needs to go on playing: no sequence running, taps accepted and no black screen
    // left up.
    void ExpectUsableField() {
        EXPECT_FALSE(Logic().IsActivationLogicActive().Value());
        EXPECT_TRUE(tapsEnabled);
        EXPECT_EQ(blackout.Count(), 0);
    }

    // None: a field without views, where no cutscene plays.
    field::view::EntityWorldViewSpawner* worldViews = nullptr;
    // Declared before popups, which takes it in its constructor. Tests assign a new factory into
    // this same object rather than replacing it, so popups keeps working with it.
    PopupControllerFactory factory;
    PopupController popups{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                           factory};
    UIBlackoutService blackout{roots_};
    field::Field field;
    std::shared_ptr<field::Portal> portal = std::make_shared<field::Portal>();
    PortalTestRecord<userdata::PersistentData> persistent;
    PortalTestRecord<field::LevelData> levelRecord;
    Saving modeSaving{*this};
    Saving globalSaving{*this};
    meta::PortalRewardConfig portalConfig;
    config::ParametersConfig parameters;
    meta::rewards::PortalRewardsService portalRewards{portalConfig, parameters, persistent, modeSaving};
    PortalTestCardInfo cardInfo;
    PortalTestRareInfo rareInfo;
    PortalTestLegendaryInfo legendaryInfo;
    std::vector<std::string> chestsPaid;
    int chestsShown = 0;
    PortalTestItems items;
    PortalTestGiver giver;
    meta::rateus::RateUsService rateUs;
    ads::NotificationPermissionManager notifications;
    PortalTestVudovorav vudovorav;
    // Pending until a test completes it. Assigning {} gives a fresh pending one, needed before
    // another round because a completed source would let the next load pass at once.
    platform::task::TaskCompletionSource<void> levelLoaded;
    bool levelStartFails = false;
    bool unlockFails = false;
    bool tapsEnabled = true;
    int levelStarts = 0;
    int unloads = 0;
    int activations = 0;
    int afterRewards = 0;
    int rewardsShown = 0;
    int rewardsDisposed = 0;
    std::vector<std::vector<std::string>> unlockShown;
    std::vector<std::int32_t> shownLevels;
    std::vector<PortalSavedState> saves;
    platform::reactive::CompositeDisposable subscriptions;
    // Declared before logic, so that even without the explicit resets the logic would be destroyed
    // first.
    std::unique_ptr<field::unlock::PortalPayment> payment;
    std::unique_ptr<PortalActivationLogic> logic;
};

TEST_F(PortalActivationLogicTest, ThePortalPaysItsRewardsShowsThemAndStartsTheNextLevel) {
    Logic().OnPortalActivation(portal);
    EXPECT_TRUE(Logic().IsActivationLogicActive().Value());
    Logic().OnPortalActivation(portal);  // refused while one runs
    EXPECT_EQ(activations, 1);

    FinishAnimations();
    // Paid at once, behind the black screen, while the next level loads.
    EXPECT_EQ(items.cards.GetUnlockedCards().size(), 2u);
    EXPECT_EQ(giver.pages, 1);
    EXPECT_EQ(giver.sources, std::vector<std::string>{"level_complete"});
    EXPECT_EQ(chestsPaid, std::vector<std::string>{"wooden"});
    EXPECT_EQ(chestsShown, 0) << "shown after the unlocks";
    // The start has been called but its load is still pending, so the payments checked above did
    // not wait for the new level.
    EXPECT_EQ(levelStarts, 1);
    EXPECT_EQ(unlockShown, (std::vector<std::vector<std::string>>{{"card_a", "card_b"}}));
    // The unlock popup stands fully open: the black screen is gone.
    EXPECT_EQ(blackout.Count(), 0);
    EXPECT_TRUE(tapsEnabled);

    PlayThrough();

    EXPECT_EQ(rewardsShown, 1);
    EXPECT_EQ(rewardsDisposed, 1);
    EXPECT_EQ(chestsShown, 1);
    EXPECT_EQ(afterRewards, 1);
    EXPECT_EQ(shownLevels, std::vector<std::int32_t>{1});
    EXPECT_EQ(persistent.ReadOnly().Level(), 1);
    EXPECT_FALSE(persistent.ReadOnly().ForceNextLevelLoading());
    ExpectUsableField();
    // Checked again at the end: the steps after the first payment must not pay a second page.
    EXPECT_EQ(giver.pages, 1);
}

TEST_F(PortalActivationLogicTest, EveryFailingStepEndsTheSequenceOnAUsableField) {
    struct Case {
        const char* name;
        std::function<void(PortalActivationLogicTest&)> arrange;
        // Whether the level start must at least be attempted. It is true even where that start
        // itself throws, because StartLevel counts before it fails.
        bool levelStarts;
    };
    const Case cases[] = {
        {"nothing to unlock and no reward to show",
         [](PortalActivationLogicTest& test) {
             // Both sources of reward have to go: the empty table removes the chest and the cards,
             // and a minimum level of 100 keeps the page back at level 1.
             test.portalConfig.clear();
             test.parameters.MinLevelForBookInRewardBetweenLevels = 100;
         },
         true},
        {"the unlock popup throws", [](PortalActivationLogicTest& test) { test.unlockFails = true; }, true},
        {"no unlock popup can be made",
         [](PortalActivationLogicTest& test) { test.factory = PopupControllerFactory{}; }, true},
        {"the next level fails to start",
         [](PortalActivationLogicTest& test) { test.levelStartFails = true; }, true},
        {"the vudovorav game throws",
         [](PortalActivationLogicTest& test) {
             test.vudovorav.available = true;
             test.vudovorav.fails = true;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*this);

        Logic().OnPortalActivation(portal);
        PlayThrough();

        ExpectUsableField();
        EXPECT_EQ(levelStarts > 0, c.levelStarts);
        EXPECT_EQ(popups.IsAnyPopupOpen(), false);
        // The field takes the next activation again.
        EXPECT_EQ(activations, 1);
        // The old logic is dropped before the state it works on is reset. The cases share one
        // fixture, so anything an arrange step changed must be restored here, or it would leak
        // into the next case.
        logic.reset();
        subscriptions.Clear();
        activations = 0;
        levelStarts = 0;
        levelLoaded = {};
        unlockFails = false;
        levelStartFails = false;
        vudovorav.available = false;
        vudovorav.fails = false;
        persistent.SetReadWrite({});
        // SetReadWrite replaced the whole record, including the -1 set in the constructor, so it
        // has to be written again for a page to be due.
        persistent.ReadWrite().LastLevelWithMisterypage = -1;
        giver.pages = 0;
        items.cards = {};
        chestsPaid.clear();
        chestsShown = 0;
        portalConfig.clear();
        portalConfig[1] = meta::PortalReward{{"wooden"}, {"card_a", "card_b"}};
        parameters.MinLevelForBookInRewardBetweenLevels = 0;
        // Registered anew in every round, because one of the cases empties the factory.
        factory = PopupControllerFactory{};
        factory.Register<unlock::UnlockPopupController>(
            [this] { return std::make_shared<UnlockPopup>(*this); });
        factory.Register<rewards::IAPRewardPopupController>(
            [this] { return std::make_shared<RewardsPopup>(*this); });
    }
}

TEST_F(PortalActivationLogicTest, WithTheVudovoravTheChestIsShownOnceRightAfterTheGame) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the game fails" : "the game is played");
        logic.reset();
        subscriptions.Clear();
        chestsShown = 0;
        unloads = 0;
        vudovorav.played.clear();
        vudovorav.available = true;
        vudovorav.fails = fails;
        levelLoaded = {};
        persistent.SetReadWrite({});
        persistent.ReadWrite().LastLevelWithMisterypage = -1;

        Logic().OnPortalActivation(portal);
        FinishAnimations();

        // Holds in both rounds, since the double notes the level before it throws. The unload
        // below is likewise expected once whether or not the game fails.
        EXPECT_EQ(vudovorav.played, std::vector<std::int32_t>{1});
        EXPECT_EQ(unloads, 1);
        // A failed game leaves the chest for after the unlocks.
        EXPECT_EQ(chestsShown, fails ? 0 : 1);
        PlayThrough();
        // One in both rounds, reached differently: a played game has shown the chest already and
        // nothing is added, while after a failed game the count goes from 0 to 1 here.
        EXPECT_EQ(chestsShown, 1);
        ExpectUsableField();
    }
}

TEST_F(PortalActivationLogicTest, AGameKilledAtAnyPointOfTheSequenceNeverPaysThePortalTwice) {
    // A kill lands between two frames and finds what was saved last.
    std::vector<PortalSavedState> killPoints;
    // One point per pass of the loop, not per save: of several saves made in the same pass, just
    // the last can be found by a kill.
    const auto noteKillPoint = [&] {
        killPoints.push_back(saves.empty() ? PortalSavedState{} : saves.back());
    };
    Logic().OnPortalActivation(portal);
    noteKillPoint();
    // The load is held until frame 30 and the popups stay open until after frame 40, so the kill
    // points also cover the stretch where the rewards are paid but the level has not changed. The
    // 200 frames only bound the loop; the assertion after it requires the sequence to have ended.
    for (int frame = 0; frame < 200 && Logic().IsActivationLogicActive().Value(); ++frame) {
        RunFrames(1);
        if (frame == 30) {
            levelLoaded.TrySetResult();
        }
        if (frame > 40) {
            CloseAll(kUnlockView);
            CloseAll(kRewardsView);
        }
        noteKillPoint();
    }
    ASSERT_FALSE(Logic().IsActivationLogicActive().Value());

    for (const PortalSavedState& saved : killPoints) {
        SCOPED_TRACE("killed on a save at level " + std::to_string(saved.level) +
                     (saved.forceNextLevel ? ", marked" : ""));
        // The next start finds the portal again only where nothing was paid, and goes on to the
        // next level where everything was.
        const bool paid = saved.pagesPaid > 0 || saved.cardsUnlocked > 0 || saved.chestsPaid > 0;
        const bool standsBeforeThePortal = saved.level == 0 && !saved.forceNextLevel;
        // Exactly one of the two must be true. Level 0 without the mark and nothing paid passes,
        // as does level 0, marked and paid. Paid but unmarked makes both true and fails, since the
        // portal could pay again; marked but unpaid makes both false and fails, since the reward
        // would be lost.
        EXPECT_NE(paid, standsBeforeThePortal);
        if (paid) {
            EXPECT_EQ(saved.pagesPaid, 1);
            EXPECT_EQ(saved.cardsUnlocked, 2u);
            EXPECT_EQ(saved.chestsPaid, 1u);
        }
    }
    EXPECT_EQ(killPoints.back().level, 1);
    EXPECT_FALSE(killPoints.back().forceNextLevel);
}

// The surprise popup as the sequence sees it, with what the portal's cutscene showed at each call.
class PortalTestSurprise final : public surprise::SurprisePopupController {
public:
    explicit PortalTestSurprise(std::function<bool()> cutsceneCameraOn)
        : cameraOn_(std::move(cutsceneCameraOn)) {}
    platform::task::Task<> Open() override {
        cameraOnAtOpen.push_back(cameraOn_());
        co_return;
    }
    platform::task::Task<> Show(std::int32_t nextLevel, std::vector<std::int32_t>, std::int32_t) override {
        shownFor.push_back(nextLevel);
        cameraOnAtShow.push_back(cameraOn_());
        co_return;
    }
    // Static because the factory creates the controller and the test never holds it. They outlive
    // the object and the test, so they must be cleared before use.
    static inline std::vector<bool> cameraOnAtOpen;
    static inline std::vector<bool> cameraOnAtShow;
    static inline std::vector<std::int32_t> shownFor;

private:
    std::function<bool()> cameraOn_;
};

TEST_F(PortalActivationLogicTest, TheCutsceneFliesToThePortalAndTheSurpriseBringsTheFieldBack) {
    auto templates = std::make_shared<field::view::EntityWorldViewProvider>();
    templates->Portal.Key = "PortalEntityWorldView";
    templates->Portal.Sprite = "field.portal";
    field::view::EntityWorldViewSpawner views([templates] { return templates; },
                                              [this] {
                                                  field::view::WorldViewContext context;
                                                  context.RootScene = &scenes_->PersistentScene();
                                                  return context;
                                              },
                                              field, [] { return false; });
    views.Initialize();
    // Set before the first Logic() call, which is when the pointer is handed over.
    worldViews = &views;
    auto shown = std::make_shared<field::Portal>();
    shown->SetGridPosition({6, 2});
    shown->SetCells({{6, 2}});
    shown->SetFillRatio(1.0f);
    field.AddToField(shown);
    const auto view = views.Get<field::view::PortalEntityWorldView>(*shown);
    ASSERT_NE(view, nullptr);
    field::view::CutsceneView* cutscene = view->CutsceneView();
    platform::world::CameraRigController* rig = view->CameraRigController();
    ASSERT_NE(cutscene, nullptr) << "the portal carries its cutscene";
    ASSERT_NE(rig, nullptr);
    EXPECT_FALSE(cutscene->IsCameraOn()) << "off until the portal is activated";
    EXPECT_EQ(rig->UpdateMode(), platform::world::CameraRigUpdateMode::Manual);

    levelRecord.ReadWrite().LevelState->WasSurpriseActivedOnLevelStart = true;
    PortalTestSurprise::cameraOnAtOpen.clear();
    PortalTestSurprise::cameraOnAtShow.clear();
    PortalTestSurprise::shownFor.clear();
    // The fixture's factory has no surprise controller, so it is added here. The captured cutscene
    // pointer belongs to the view and is valid only while the spawner keeps that view.
    factory.Register<surprise::SurprisePopupController>([cutscene] {
        return std::make_shared<PortalTestSurprise>([cutscene] { return cutscene->IsCameraOn(); });
    });

    Logic().OnPortalActivation(shown);
    // Checked before any frame runs: the cutscene, the black screen and the block on taps all
    // start within the activation call itself.
    EXPECT_TRUE(cutscene->IsCameraOn());
    EXPECT_EQ(rig->UpdateMode(), platform::world::CameraRigUpdateMode::LateUpdate)
        << "the brain follows the flight while it plays";
    EXPECT_EQ(blackout.Count(), 1);
    EXPECT_FALSE(tapsEnabled);

    // Half way: the camera stands close over the portal, looking at its centre.
    RunFrames(100);
    platform::world::Camera* camera = rig->DrivenCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->OverInterface()) << "the cutscene takes the whole screen";
    const platform::engine::Vector3 centre = view->SceneObject()
                                                 .FindChild(field::view::PortalEntityWorldView::CutscenePath)
                                                 ->GetTransform()
                                                 .Position();
    // The portal's centre must project to the middle of the camera's pixel rectangle. With a
    // rectangle starting at 0 and 1080 wide, x has to be 540, give or take one pixel.
    const platform::engine::Vector3 onScreen = camera->WorldToScreenPoint(centre);
    const platform::ui::Rect pixels = camera->PixelRect();
    EXPECT_NEAR(onScreen.x, pixels.x + pixels.width / 2.0f, 1.0f);
    EXPECT_NEAR(onScreen.y, pixels.y + pixels.height / 2.0f, 1.0f);
    EXPECT_LT(camera->OrthographicSize(), 4.0f) << "closer than the field camera's framing";
    EXPECT_TRUE(PortalTestSurprise::cameraOnAtOpen.empty()) << "the rewards wait for the cutscene";

    // Past its end: the rewards and the surprise follow, and the field's camera shows again.
    RunFrames(300);
    EXPECT_EQ(rig->UpdateMode(), platform::world::CameraRigUpdateMode::Manual);
    EXPECT_EQ(PortalTestSurprise::cameraOnAtOpen, std::vector<bool>{true})
        << "the popup opens over the cutscene's last picture";
    EXPECT_EQ(PortalTestSurprise::cameraOnAtShow, std::vector<bool>{false})
        << "and the cutscene is put away before the surprise is played";
    // The surprise is given the level being entered, 1, although levelLoaded is still pending and
    // the record has not moved on from level 0.
    EXPECT_EQ(PortalTestSurprise::shownFor, std::vector<std::int32_t>{1});
    EXPECT_FALSE(cutscene->IsCameraOn());

    PlayThrough();
    ExpectUsableField();
    // The spawner is a local of this test and the logic was given a pointer to it. Leaving the
    // reset to the fixture's destructor would be too late, as views would already be gone by then.
    logic.reset();
    views.Dispose();
}

}  // namespace
}  // namespace tobrins::ui::popup::portal
