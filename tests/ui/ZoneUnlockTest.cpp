/*
 * Follows the unlocking of a zone from the popup's button through payment, the opening of the gate
 * and the chest popup, both in the main mode and in an event. It also checks the bonus rows of the
 * popup and the reminder about shafts. The fixture places two gates on a small field and joins the
 * zone and unlock services to records held in memory. The steps land in a shared journal, so tests
 * can compare their order. A flow pauses at the card popup and at the chest popup until the test
 * ends that wait with CloseUnlockPopups or chestClosed.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FieldPopupsFixture.h"
#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "field/EntityClasses.h"
#include "field/Field.h"
#include "field/LevelData.h"
#include "field/ZonesConfig.h"
#include "field/ZonesService.h"
#include "field/unlock/ZoneUnlockService.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/ui/Button.h"
#include "ui/popup/activateshafts/ActivateShaftsPopupController.h"
#include "ui/popup/activateshafts/ActivateShaftsPopupProvider.h"
#include "ui/popup/zoneunlock/ZoneUnlockPopupController.h"
#include "ui/popup/zoneunlock/ZoneUnlockPopupProvider.h"
#include "userdata/PersistentData.h"

namespace tobrins::ui::popup::zoneunlock {
namespace {

using Bonus = ZoneUnlockPopupProvider::Bonus;
using platform::log::LogLevel;

// Keeps a record in memory with a read-only view over it. Replacing the record must replace the
// view too, because a view is built over one particular record and would go on showing the old
// one. A reference obtained earlier should not be kept across SetReadWrite.
template <typename TData>
class ZoneUnlockTestRecord final : public userdata::IUserDataProxy<TData> {
public:
    using View = userdata::ReadOnlyViewOf<TData>;
    TData& ReadWrite() override { return *record_; }
    void SetReadWrite(TData record) override {
        record_ = std::make_shared<TData>(std::move(record));
        view_ = std::make_shared<View>(record_);
    }
    const View& ReadOnly() const override { return *view_; }
    void RequestSave() override {}
    void ForceSave() override {}
    void ForceIsDirty() override {}

private:
    // Must stay above view_, whose initialiser reads it.
    std::shared_ptr<TData> record_ = std::make_shared<TData>();
    std::shared_ptr<const View> view_ = std::make_shared<View>(record_);
};

// The discount of 1 is neutral: over another zone with 1 its row stays hidden. Fields not set here
// keep their defaults.
field::ZoneInfo ZoneWith(float shaftBonus, std::string chestId) {
    field::ZoneInfo info;
    info.ShaftBonus = shaftBonus;
    info.BuyWorkerDiscount = 1.0f;
    info.ChestId = std::move(chestId);
    return info;
}

// Level 1 of a 16-row field: the open zone 0 on rows 0 to 4, zone 1 behind the gate on row 5 (its
// chest the wooden one), zone 2 behind the gate on row 10.
class ZoneUnlockTest : public testsupport::FieldPopupsTest {
protected:
    ZoneUnlockTest() {
        templates_.Register(std::string(ZoneUnlockPopupProvider::TemplateKey),
                            &ZoneUnlockPopupProvider::Build);
        Table<ZoneUnlockPopupProvider>();
        ::tobrins::common::ServerTime::SetCurrentUtcSource([] { return 1'700'000'000; });
        // Indexed by level, then by zone number.
        zonesConfig[1][0] = ZoneWith(1.0f, "");
        zonesConfig[1][1] = ZoneWith(2.0f, "wooden_chest");
        zonesConfig[1][2] = ZoneWith(3.0f, "iron_chest");
        field.SetGridSize({11, 16});
        shaft = Place<field::Shaft>({2, 3});
        // An active shaft in zone 0 and a full lower gate mean that zone 1 can be unlocked from
        // the start. The upper gate is not filled here; a test that opens it does so itself.
        shaft->SetIsActivated(true);
        gate = Place<field::Gate>({4, 5});
        gate->SetFillRatio(1.0f);
        upperGate = Place<field::Gate>({4, 10});
        // The zones are built from the config and the entities on the field, so both must be in
        // place before the level is loaded. A test that edits the config afterwards has to call
        // LevelLoaded again.
        zones.Initialize();
        zones.LevelLoaded();
        // The journal shows where the end of the flow falls among the other steps, while the
        // counter keeps its value when a test clears the journal.
        subscriptions.Add(service.AfterRewarded().Subscribe([this] {
            journal.push_back("after rewarded");
            ++afterRewarded;
        }));
        // The controller receives pointers to members of this fixture, so it must not be used
        // after the fixture is gone.
        factory.Register<IZoneUnlockPopupController>([this] {
            ZoneUnlockPopupController::Services services;
            services.Popups = &popups;
            services.Zones = &zones;
            services.Field = &field;
            services.Chests = ChestInfo();
            services.Unlock = &service;
            return std::make_shared<ZoneUnlockPopupController>(std::move(services));
        });
    }
    ~ZoneUnlockTest() override {
        zones.Dispose();
        ::tobrins::common::ServerTime::SetCurrentUtcSource({});
    }

    // The position and the single cell are set before the entity joins the field. The check is an
    // EXPECT because ASSERT returns without a value and cannot stand in a function that returns
    // one; a refused entity fails the test but is still handed back.
    template <typename T>
    std::shared_ptr<T> Place(::tobrins::common::Int2 cell) {
        auto entity = std::make_shared<T>();
        entity->SetGridPosition(cell);
        entity->SetCells({cell});
        EXPECT_TRUE(field.AddToField(entity));
        return entity;
    }

    // Starts the popup without waiting for its task, finishes the opening animation and then looks
    // the popup up by its type. Gives null when none of that type is open, so callers assert on
    // the result first.
    ZoneUnlockPopupProvider* ShowPopup(const std::shared_ptr<field::Gate>& shown) {
        popups.CreateController<IZoneUnlockPopupController>()->Show(shown).Forget();
        FinishAnimations();
        ZoneUnlockPopupProvider* popup = nullptr;
        popups.TryGetPopupOfType(popup);
        return popup;
    }

    // Both halves are needed. During an event's card popup the gate is already activated but still
    // on the field, and this answers false there.
    bool GateIsOpen(const std::shared_ptr<field::Gate>& which) const {
        return which->IsActivated() && !field.HasEntity(*which);
    }

    std::string Announced(const std::shared_ptr<field::Entity>& entity) const {
        return "announced " + std::to_string(entity->Id());
    }

    field::Field field;
    field::ZonesConfig zonesConfig;
    ZoneUnlockTestRecord<userdata::PersistentData> persistent;
    ZoneUnlockTestRecord<field::LevelData> level;
    // The order of these members matters: the zones take the field, the config and both records,
    // and the unlock service takes the zones. Moving a user above what it uses would hand it an
    // object not yet constructed.
    field::ZonesService zones{field, cardInfo, entityStateChanged, zonesConfig, persistent, level};
    // The card settings are fetched through a function, so what a test puts into cardUnlock later
    // is seen by a service made earlier.
    field::unlock::ZoneUnlockService service{NewCards(), zones, entityStateChanged,
                                             Grants(),   cards, [this] { return &cardUnlock; }};
    std::shared_ptr<field::Shaft> shaft;
    std::shared_ptr<field::Gate> gate;
    std::shared_ptr<field::Gate> upperGate;
};

TEST_F(ZoneUnlockTest, TheUnlockButtonPaysTheZonesChestOpensTheGateAndEndsAfterTheChestPopup) {
    ZoneUnlockPopupProvider* popup = ShowPopup(gate);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->UnlockButton(), nullptr);
    EXPECT_TRUE(popup->UnlockButton()->Owner().ActiveSelf());
    EXPECT_FALSE(popup->Hint()->ActiveSelf());
    EXPECT_TRUE(popup->ChestView()->Owner().ActiveSelf());
    EXPECT_EQ(statesAsked, std::vector<std::string>{"current wooden_chest"});

    popup->UnlockButton()->Press();
    popup->UnlockButton()->Press();  // the button takes no second click
    FinishAnimations();

    EXPECT_FALSE(popups.IsAnyPopupOpen());
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].first, "wooden_chest");
    EXPECT_EQ(paid[0].second, ::tobrins::common::ChestSource::Gate);
    EXPECT_TRUE(GateIsOpen(gate));
    // The gate on row 5 is gone while the one on row 10 still closes zone 2, so the topmost open
    // zone is 1.
    EXPECT_EQ(zones.CurrentTopmostZone().ZoneNumber, 1);
    EXPECT_EQ(afterRewarded, 0) << "the chest popup is still open";

    // Ends the wait on the chest popup; the frames that follow let the flow carry on to its last
    // step.
    chestClosed.TrySetResult();
    RunFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"paid wooden_chest", Announced(gate),
                                                 "chest shown wooden_chest", "after rewarded"}));
}

// The second request meets a flow still in progress and the third a finished one. Neither may pay
// or signal the end again.
TEST_F(ZoneUnlockTest, AGateIsPaidOnceHoweverOftenItsUnlockIsAskedFor) {
    service.OnUnlockClick(gate).Forget();
    service.OnUnlockClick(gate).Forget();  // while the first one's chest popup is open
    chestClosed.TrySetResult();
    RunFrames(2);
    service.OnUnlockClick(gate).Forget();  // the gate is open by now

    EXPECT_EQ(paid.size(), 1u);
    EXPECT_EQ(afterRewarded, 1);
}

TEST_F(ZoneUnlockTest, AChestThatCannotBeGrantedLeavesTheGateAndTheCardsAsTheyWere) {
    // The event pass uses the same gate and records as the main pass, so it can only succeed if
    // the first refusal left nothing behind.
    for (const bool eventMode : {false, true}) {
        SCOPED_TRACE(eventMode ? "event" : "main");
        if (eventMode) {
            EnterEvent();
        }
        cardUnlock.ZoneUnlockCards[1] = {"card_a"};
        grantFails = true;
        platform::log::ScopedLogCapture log;

        service.OnUnlockClick(gate).Forget();
        RunFrames(3);

        EXPECT_FALSE(gate->IsActivated());
        EXPECT_TRUE(field.HasEntity(*gate));
        EXPECT_EQ(zones.CurrentTopmostZone().ZoneNumber, 0);
        // A card that was never unlocked reads as -1, while a newly unlocked one reads as 0. The
        // refused grant must therefore also take back or never make the unlock of card_a.
        EXPECT_EQ(LevelOfCard("card_a"), -1);
        EXPECT_TRUE(journal.empty());
        EXPECT_FALSE(popups.IsAnyPopupOpen());
        EXPECT_EQ(afterRewarded, 0);
        EXPECT_TRUE(log.Contains("wooden_chest"));
    }
    grantFails = false;
    // Payment is made before the flow first waits, so it can be checked without running a frame. A
    // count of one also shows that the two refused grants were not recorded as paid.
    service.OnUnlockClick(gate).Forget();  // a later try pays as any first one
    EXPECT_EQ(paid.size(), 1u);
}

TEST_F(ZoneUnlockTest, AZoneWithoutItsChestInTheModeOpensWithoutOne) {
    // The config still names wooden_chest for zone 1, but no chest with that id can be found any
    // more.
    chests.clear();
    platform::log::ScopedLogCapture log;
    ZoneUnlockPopupProvider* popup = ShowPopup(gate);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->ChestView()->Owner().ActiveSelf());
    EXPECT_TRUE(popup->UnlockButton()->Owner().ActiveSelf()) << "the button still opens the zone";

    popup->UnlockButton()->Press();
    RunFrames(3);

    EXPECT_TRUE(GateIsOpen(gate));
    EXPECT_TRUE(paid.empty());
    // The flow ends without chestClosed being completed, since there is no chest popup to wait
    // for.
    EXPECT_EQ(afterRewarded, 1);
    EXPECT_TRUE(log.Contains("wooden_chest"));
}

TEST_F(ZoneUnlockTest, InAnEventTheZonesLockedCardsAreShownBeforeTheGateOpensAndTheChestAfter) {
    EnterEvent();
    cardUnlock.ZoneUnlockCards[1] = {"card_found", "card_new"};
    // Level 2 makes this card one the player already has, so the popup is expected for card_new
    // alone and the level must come out unchanged.
    cards.cards.GetItemSafe("card_found").Level = 2;

    service.OnUnlockClick(gate).Forget();
    FinishAnimations();

    // Paid with the new card already droppable; while its popup is up the gate is open in the
    // records but still on the field, unannounced.
    EXPECT_EQ(journal, (std::vector<std::string>{"paid wooden_chest", "cards card_new"}));
    EXPECT_EQ(LevelOfCard("card_new"), 0);
    EXPECT_EQ(LevelOfCard("card_found"), 2);
    EXPECT_TRUE(gate->IsActivated());
    EXPECT_TRUE(field.HasEntity(*gate));
    // The topmost zone follows the gates standing on the field, so it stays 0 although the gate's
    // own record says it is open.
    EXPECT_EQ(zones.CurrentTopmostZone().ZoneNumber, 0);

    // Ends the card popup's wait. The gate then leaves the field and is announced, and the flow
    // stops again at the chest popup.
    CloseUnlockPopups();
    RunFrames(2);
    EXPECT_TRUE(GateIsOpen(gate));
    chestClosed.TrySetResult();
    RunFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"paid wooden_chest", "cards card_new", Announced(gate),
                                                 "chest shown wooden_chest", "after rewarded"}));
}

// The scene goes while an event zone's new-card popup is up: the chest stays paid once and the
// gate open in the records, so a tap on it in the next scene pays nothing, and the next level load
// takes it off the field with its zone open.
TEST_F(ZoneUnlockTest, InAnEventAZoneIsPaidOnceWhenTheSceneGoesDuringTheCardPopups) {
    EnterEvent();
    cardUnlock.ZoneUnlockCards[1] = {"card_new"};
    // A second service over the same zones, grants and cards can be destroyed in mid-flow while
    // the shared records live on. The fixture's own service then plays the part of the next scene.
    auto scene = std::make_unique<field::unlock::ZoneUnlockService>(
        NewCards(), zones, entityStateChanged, Grants(), cards, [this] { return &cardUnlock; });
    int sceneRewarded = 0;
    auto rewarded = scene->AfterRewarded().Subscribe([&sceneRewarded] { ++sceneRewarded; });
    scene->OnUnlockClick(gate).Forget();
    FinishAnimations();
    const std::vector<std::string> beforeTheSceneWent{"paid wooden_chest", "cards card_new"};
    ASSERT_EQ(journal, beforeTheSceneWent);

    // The listener is released before the service that owns the stream.
    rewarded.Dispose();
    scene.reset();
    // The popups are closed after the service is gone, so the waiting flow resumes without its
    // owner and must stop there.
    CloseUnlockPopups();
    RunFrames(2);
    EXPECT_EQ(journal, beforeTheSceneWent) << "a flow whose scene went announces and shows nothing";
    EXPECT_TRUE(gate->IsActivated());
    EXPECT_EQ(sceneRewarded, 0);

    platform::log::ScopedLogCapture log;
    // The gate is still on the field and can be tapped, but it is activated in the records. The
    // service must answer with a warning instead of a second payment.
    service.OnUnlockClick(gate).Forget();
    RunFrames(3);
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_TRUE(log.Contains("nothing is paid again", LogLevel::Warning));

    // Loading the level removes a gate that is activated in the records, which completes the
    // opening that the lost flow left half done. The upper gate was never activated and stays.
    zones.LevelLoaded();
    EXPECT_TRUE(GateIsOpen(gate));
    EXPECT_TRUE(field.HasEntity(*upperGate)) << "a gate not opened still closes its zone";
    EXPECT_EQ(zones.CurrentTopmostZone().ZoneNumber, 1);
    service.OnUnlockClick(gate).Forget();
    RunFrames(3);
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_EQ(LevelOfCard("card_new"), 0);
    EXPECT_EQ(afterRewarded, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// The scene goes while the zone's chest popup is up, and the popup then ends with a failure (the
// scene's teardown cancels what it waited on): the flow's service is gone and nothing of it is read
// again, the chest stays paid once and the gate open.
TEST_F(ZoneUnlockTest, TheSceneGoingDuringTheChestPopupLeavesTheZonePaidOnce) {
    // Destroyed below while its flow waits at the chest popup. By then payment and gate are done,
    // unlike in the card popup case, where the gate is still on the field.
    auto scene = std::make_unique<field::unlock::ZoneUnlockService>(
        NewCards(), zones, entityStateChanged, Grants(), cards, [this] { return &cardUnlock; });
    scene->OnUnlockClick(gate).Forget();
    RunFrames(2);
    ASSERT_EQ(journal,
              (std::vector<std::string>{"paid wooden_chest", Announced(gate), "chest shown wooden_chest"}));

    scene.reset();
    platform::log::ScopedLogCapture log;
    // The failure arrives after the service was destroyed, so the code that resumes must log it
    // without touching any member of the service.
    chestClosed.TrySetException(std::make_exception_ptr(std::runtime_error("the scene went")));
    RunFrames(2);

    EXPECT_TRUE(log.Contains("The chest popup failed", LogLevel::Error));
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_TRUE(gate->IsActivated());
    // Counts the fixture's own service, which took no part in this flow.
    EXPECT_EQ(afterRewarded, 0);
}

TEST_F(ZoneUnlockTest, InAnEventTheGateOpensWhenThereIsNoCardOrTheCardPopupFails) {
    EnterEvent();
    // The lower gate first (zone 1, no card), then the upper one (zone 2, whose card popup fails).
    for (const bool popupFails : {false, true}) {
        SCOPED_TRACE(popupFails ? "the card popup fails" : "no card for the zone");
        // The lower gate comes first, so zone 1 is already open when the gate to zone 2 is asked
        // for.
        const auto& which = popupFails ? upperGate : gate;
        which->SetFillRatio(1.0f);
        cardUnlock.ZoneUnlockCards.clear();
        if (popupFails) {
            // The key is the number of the zone behind the gate: 2 for the upper one.
            cardUnlock.ZoneUnlockCards[2] = {"card_new"};
        }
        unlockPopupFails = popupFails;
        journal.clear();
        platform::log::ScopedLogCapture log;

        service.OnUnlockClick(which).Forget();
        RunFrames(3);

        EXPECT_TRUE(GateIsOpen(which));
        // The chest popup is the last step reached, as chestClosed is never completed here. The
        // first pass's flow is therefore still waiting when the second gate is unlocked, so a flow
        // in progress may block its own gate but not another one.
        EXPECT_EQ(journal.back(), popupFails ? "chest shown iron_chest" : "chest shown wooden_chest");
        // Compared as two booleans: the message must be logged when the popup fails and must be
        // absent when it does not.
        EXPECT_EQ(popupFails, log.Contains("card popup broke"));
        if (popupFails) {
            EXPECT_EQ(LevelOfCard("card_new"), 0) << "the card stays with the chest that was paid";
        }
    }
}

TEST_F(ZoneUnlockTest, TheUnlockButtonShowsOnlyOnceTheGateIsFilledAndTheOpenZonesShaftsActive) {
    struct Case {
        const char* name;
        float fill;
        bool shaftActive;
        // Decides both checks below, since the hint shows exactly when the button does not.
        bool canUnlock;
    };
    // The first case meets both conditions and the other two break one each, so neither a full
    // gate nor active shafts can be enough alone.
    for (const Case& c :
         {Case{"filled, shafts active", 1.0f, true, true},
          Case{"filled, a shaft inactive", 1.0f, false, false}, Case{"not filled", 0.5f, true, false}}) {
        SCOPED_TRACE(c.name);
        gate->SetFillRatio(c.fill);
        shaft->SetIsActivated(c.shaftActive);
        ZoneUnlockPopupProvider* popup = ShowPopup(gate);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->UnlockButton()->Owner().ActiveSelf(), c.canUnlock);
        EXPECT_EQ(popup->Hint()->ActiveSelf(), !c.canUnlock);
        // Closed in each pass so that the next lookup by type finds the popup opened for the next
        // case, with its own fill and shaft state.
        popup->Close();
        FinishAnimations();
    }
    EXPECT_TRUE(paid.empty());
}

TEST_F(ZoneUnlockTest, TheBonusesAreWhatTheZoneAddsOverThePreviousOne) {
    // The table gives the multiplier row its "x" and the time row its unit words; without these
    // tokens the expected texts could not be formed.
    InitTable("key;en\nMultiplyParameter;x{0}\nSimpleMinutes;m\nSimpleSeconds;s\n", "en");
    field::ZoneData previous;
    previous.Info = ZoneWith(2.5f, "");
    previous.Info.BuyWorkerDiscount = 2.0f;
    previous.Info.FreeWorkerTimeBonus = 30;
    previous.Info.WorkerLimitBonus = 3;
    previous.Info.RockGoldBonus = 0.1f;
    previous.Info.CriticalHitDamageBonus = 0.5f;
    field::ZoneData zone;
    zone.Info = ZoneWith(4.0f, "");
    zone.Info.BuyWorkerDiscount = 2.0f;
    zone.Info.FreeWorkerTimeBonus = 120;
    zone.Info.WorkerLimitBonus = 3;
    zone.Info.RockGoldBonus = 0.25f;
    zone.Info.CriticalHitDamageBonus = 0.75f;

    // Zone 2 of the level over zone 1.
    zonesConfig[1][1] = previous.Info;
    zonesConfig[1][2] = zone.Info;
    // Rebuilds the zones from the two entries just changed. GetZone would otherwise go on giving
    // zone 2 with the values loaded by the constructor.
    zones.LevelLoaded();
    const auto built = zones.GetZone(2);
    ASSERT_TRUE(built.has_value());
    const auto rows = ZoneUnlockPopupController::BonusesOf(zones, *built, "MultiplyParameter");
    // The rows are indexed by the value of the enum, so the order of its entries and the order of
    // the rows must agree.
    auto row = [&rows](Bonus bonus) { return rows[static_cast<std::size_t>(bonus)]; };

    EXPECT_EQ(row(Bonus::ShaftBonus), (ZoneUnlockPopupProvider::BonusEntry{true, "x1.6"}));  // 4.0 / 2.5
    EXPECT_FALSE(row(Bonus::BuyWorkerDiscount).IsVisible);                                   // 2 / 2
    EXPECT_TRUE(row(Bonus::FreeWorkerTimeBonus).IsVisible);                                  // 90 s more
    // 30 - 120 = -90: the text is made from the previous time less the new one, so a longer time
    // goes in with a negative sign.
    EXPECT_EQ(row(Bonus::FreeWorkerTimeBonus).Text,
              ::tobrins::common::UILocale::GetAliquotTimeWithWords(-90, 2));
    EXPECT_FALSE(row(Bonus::WorkerLimitBonus).IsVisible);  // equal
    // Shown as a difference, not a ratio: 0.25 - 0.1 = 0.15 becomes a percentage. The critical
    // damage below is a difference too, 0.75 - 0.5 = 0.25, but stays a plain number.
    EXPECT_EQ(row(Bonus::RockGoldBonus), (ZoneUnlockPopupProvider::BonusEntry{true, "+15%"}));
    EXPECT_EQ(row(Bonus::CriticalHitDamageBonus), (ZoneUnlockPopupProvider::BonusEntry{true, "+0.25"}));
    EXPECT_FALSE(row(Bonus::ShaftSpeedBonus).IsVisible);

    // The first zone shows its own values, unrounded.
    field::ZoneData first;
    // Number 0 has no zone before it to compare with, so the values are taken as they are. This
    // zone is passed in directly and need not be part of the loaded level.
    first.ZoneNumber = 0;
    first.Info = ZoneWith(1.25f, "");
    first.Info.WorkerLimitBonus = 2;
    const auto own = ZoneUnlockPopupController::BonusesOf(zones, first, "MultiplyParameter");
    EXPECT_EQ(own[static_cast<std::size_t>(Bonus::ShaftBonus)],
              (ZoneUnlockPopupProvider::BonusEntry{true, "x1.25"}));
    EXPECT_EQ(own[static_cast<std::size_t>(Bonus::WorkerLimitBonus)],
              (ZoneUnlockPopupProvider::BonusEntry{true, "+2"}));
}

TEST_F(ZoneUnlockTest, AZoneAfterOneWithoutABonusShowsItsOwnValueNotAnEndlessMultiplier) {
    InitTable("key;en\nMultiplyParameter;x{0}\n", "en");
    // A zone with no shaft bonus before one with a bonus, as the default pack has on every level.
    zonesConfig[1][1] = ZoneWith(0.0f, "");
    zonesConfig[1][2] = ZoneWith(1.5f, "");
    zones.LevelLoaded();
    const auto built = zones.GetZone(2);
    ASSERT_TRUE(built.has_value());
    const auto rows = ZoneUnlockPopupController::BonusesOf(zones, *built, "MultiplyParameter");
    // The ratio would be 1.5 over 0, which is infinite in floating point, so the row falls back to
    // the zone's own 1.5.
    EXPECT_EQ(rows[static_cast<std::size_t>(Bonus::ShaftBonus)],
              (ZoneUnlockPopupProvider::BonusEntry{true, "x1.5"}));
    // Neither zone has a worker discount: 1 over 1, hidden.
    EXPECT_FALSE(rows[static_cast<std::size_t>(Bonus::BuyWorkerDiscount)].IsVisible);
}

TEST_F(ZoneUnlockTest, TheActivateShaftsReminderShowsTheAskersTextsAndItsOkButtonClosesIt) {
    using activateshafts::ActivateShaftsPopupProvider;
    templates_.Register(std::string(ActivateShaftsPopupProvider::TemplateKey),
                        &ActivateShaftsPopupProvider::Build);
    Table<ActivateShaftsPopupProvider>();
    // Must outlive the coroutine below, which holds a reference to it while the popup opens; the
    // same goes for shown.
    activateshafts::ActivateShaftsPopupController controller(popups);
    ActivateShaftsPopupProvider* shown = nullptr;
    // The lambda takes its references as parameters because a coroutine keeps its parameters in
    // its own frame. Captures would belong to the lambda object, a temporary that is gone at the
    // end of this statement, before the wait resumes.
    [](activateshafts::ActivateShaftsPopupController& reminder, ActivateShaftsPopupProvider*& into)
        -> platform::task::Task<> { into = co_await reminder.Show(); }(controller, shown).Forget();
    FinishAnimations();
    ASSERT_NE(shown, nullptr);

    // The first token takes the argument 7 and becomes the title, while the last one becomes the
    // body without any argument.
    shown->SetValue({"WithParam", {::tobrins::common::LocaleArgument(7)}, "Question"});
    EXPECT_EQ(shown->Title()->LocalizedValue(), "Value 7");
    EXPECT_EQ(shown->Body()->LocalizedValue(), "Sure?");

    ASSERT_NE(shown->CloseButton(), nullptr);
    EXPECT_TRUE(shown->CloseButton()->Press());
    // The popup counts as open until its closing animation has run, so the check must come after
    // this.
    FinishAnimations();
    EXPECT_FALSE(popups.IsAnyPopupOpen());
}

}  // namespace
}  // namespace tobrins::ui::popup::zoneunlock
