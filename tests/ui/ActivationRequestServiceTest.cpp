/*
 * Clicks the activate button of a field entity and checks which popup the activation services ask
 * for. Tap clears the shared Shown record, announces an overlay through the spawner and fires its
 * click; the popup factories then build recording controllers that write their names into that
 * same record. The base fixture holds the field, zone and popup parts, and two derived fixtures
 * add the main or the event service, with Initialize on setup and Dispose on teardown. Entity
 * state is set before a tap, because the expected popup depends on the field at that moment.
 */
#include "ui/popup/activation/ActivationRequestService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/ShaftType.h"
#include "config/EventRewardConfig.h"
#include "events/EventRewardConfigsProvider.h"
#include "events/EventsService.h"
#include "field/Coin.h"
#include "field/Field.h"
#include "field/Gate.h"
#include "field/Portal.h"
#include "field/Rock.h"
#include "field/Shaft.h"
#include "field/ZoneData.h"
#include "field/ZonesService.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/IActivateButtonProvider.h"
#include "field/view/IEntityUiView.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/activateshafts/ActivateShaftsPopupProvider.h"
#include "ui/popup/activateshafts/IActivateShaftsPopupController.h"
#include "ui/popup/activation/EventActivationRequestService.h"
#include "ui/popup/events/CollectAllKeyPopupController.h"
#include "ui/popup/events/FieldNotClearedPopupController.h"
#include "ui/popup/portal/PortalOpenPopupController.h"
#include "ui/popup/shaftactivate/ShaftActivatePopupController.h"
#include "ui/popup/zoneunlock/IZoneUnlockPopupController.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/KeyResource.h"
#include "userdata/PersistentData.h"

namespace tobrins::field {
namespace {

using platform::task::Task;
using ui::popup::activateshafts::ActivateShaftsPopupProvider;
using ui::popup::activation::ActivationRequestService;
using ui::popup::activation::EventActivationRequestService;

// The topmost open zone as the test sets it.
class StandInZones final : public ZonesService {
public:
    platform::reactive::Observable<ZoneData> TopmostZone() const override { return Topmost; }

    // Public so that a test can move the zone halfway through; TopmostZone hands out this same
    // property, so SetValue reaches whoever follows it.
    platform::reactive::ReactiveProperty<ZoneData> Topmost{ZoneData::Default()};
};

// Which popups were asked for, in order, and what the reminder was given.
struct Shown {
    std::vector<std::string> popups;
    std::vector<std::shared_ptr<Entity>> entities;
    // Filled when the reminder controller is destroyed, not when it is shown, so it holds the data
    // once the request has let go of the controller.
    ActivateShaftsPopupProvider::ViewData reminder;
    // Empty until the field-not-cleared popup is asked for; calling it continues to the portal.
    std::function<void()> onTransit;
};

class RecordingReminderView final : public ActivateShaftsPopupProvider {};

// Serves the popups whose Show takes a single entity. Base is the controller type registered with
// the factory and Arg the entity class in its signature, while the name tells the popups apart in
// the record.
template <typename Base, typename Arg>
class RecordingEntityPopup final : public Base {
public:
    RecordingEntityPopup(Shown& shown, std::string name) : shown_(shown), name_(std::move(name)) {}
    Task<> Show(std::shared_ptr<Arg> entity) override {
        shown_.popups.push_back(name_);
        // Converted to the base Entity pointer, so one list holds shafts, gates and portals and
        // compares them by identity.
        shown_.entities.push_back(std::move(entity));
        return {};
    }

private:
    Shown& shown_;
    std::string name_;
};

// Show returns a pointer into this object, so the view lives no longer than its controller.
class RecordingReminder final : public ui::popup::activateshafts::IActivateShaftsPopupController {
public:
    explicit RecordingReminder(Shown& shown) : shown_(shown) {}
    Task<ActivateShaftsPopupProvider*> Show() override {
        shown_.popups.push_back("activate shafts");
        co_return &view_;
    }
    // The caller gets the view from Show and can fill it only afterwards, so Show itself has
    // nothing to record. The destructor is the last point where the values can be copied, before
    // view_ goes.
    ~RecordingReminder() override { shown_.reminder = view_.Value(); }

private:
    Shown& shown_;
    RecordingReminderView view_;
};

class RecordingCollectKeys final : public ui::popup::events::CollectAllKeyPopupController {
public:
    explicit RecordingCollectKeys(Shown& shown) : shown_(shown) {}
    Task<> Show() override {
        shown_.popups.push_back("collect keys");
        return {};
    }

private:
    Shown& shown_;
};

class RecordingFieldNotCleared final : public ui::popup::events::FieldNotClearedPopupController {
public:
    explicit RecordingFieldNotCleared(Shown& shown) : shown_(shown) {}
    Task<> Show(std::function<void()> onTransit) override {
        shown_.popups.push_back("field not cleared");
        // Kept rather than called, so a test can first check that the portal popup was not asked
        // for and then run the transit itself.
        shown_.onTransit = std::move(onTransit);
        return {};
    }

private:
    Shown& shown_;
};

// An overlay with an activate button the test clicks.
class ButtonOverlay final : public view::IEntityUiView, public view::IActivateButtonProvider {
public:
    bool IsDestroyed() const override { return false; }
    platform::reactive::Observable<platform::reactive::Unit> ActivateButtonClicks() const override {
        return clicks;
    }

    // Belongs to one overlay, so a click sent here reaches the subscribers of that overlay and no
    // others.
    platform::reactive::Subject<platform::reactive::Unit> clicks;
};

// Provider and proxy in one object: KeyResource returns the object itself, and the save calls do
// nothing because the record lives in memory.
class MemoryKeys final : public userdata::IKeyResourceProvider,
                         public userdata::IUserDataProxy<userdata::KeyResource> {
public:
    MemoryKeys() { Install(std::make_shared<userdata::KeyResource>()); }
    userdata::IUserDataProxy<userdata::KeyResource>& KeyResource() override { return *this; }
    userdata::KeyResource& ReadWrite() override { return *record_; }
    void SetReadWrite(userdata::KeyResource record) override {
        Install(std::make_shared<userdata::KeyResource>(std::move(record)));
    }
    const userdata::KeyResource::ReadOnly& ReadOnly() const override { return *view_; }
    void RequestSave() override {}
    void ForceSave() override {}
    void ForceIsDirty() override {}

private:
    // Replaces the record and its read-only view together, since the view is built from the shared
    // record and would otherwise stay with the previous one. A reference taken earlier from
    // ReadOnly ends with the old view.
    void Install(std::shared_ptr<userdata::KeyResource> record) {
        record_ = std::move(record);
        view_ = std::make_unique<userdata::KeyResource::ReadOnly>(record_);
    }

    std::shared_ptr<userdata::KeyResource> record_;
    std::unique_ptr<userdata::KeyResource::ReadOnly> view_;
};

// Same scheme as MemoryKeys, without the provider half. Edits through ReadWrite change the record
// in place and keep the view; SetReadWrite swaps both.
class MemoryPersistent final : public userdata::IUserDataProxy<userdata::PersistentData> {
public:
    MemoryPersistent() { Install(std::make_shared<userdata::PersistentData>()); }
    userdata::PersistentData& ReadWrite() override { return *record_; }
    void SetReadWrite(userdata::PersistentData record) override {
        Install(std::make_shared<userdata::PersistentData>(std::move(record)));
    }
    const userdata::PersistentData::ReadOnly& ReadOnly() const override { return *view_; }
    void RequestSave() override {}
    void ForceSave() override {}
    void ForceIsDirty() override {}

private:
    void Install(std::shared_ptr<userdata::PersistentData> record) {
        record_ = std::move(record);
        view_ = std::make_unique<userdata::PersistentData::ReadOnly>(record_);
    }

    std::shared_ptr<userdata::PersistentData> record_;
    std::unique_ptr<userdata::PersistentData::ReadOnly> view_;
};

// Puts a one-cell entity on the field. Position and cells are set before AddToField, so the field
// receives an entity that already has its place.
template <typename T>
std::shared_ptr<T> Place(Field& field, common::Int2 cell) {
    auto entity = std::make_shared<T>();
    entity->SetGridPosition(cell);
    entity->SetCells({cell});
    // EXPECT rather than ASSERT, because the fatal form returns void and cannot be used in a
    // function with a result. After a failure the entity is still returned and the test runs on.
    EXPECT_TRUE(field.AddToField(entity));
    return entity;
}

// Type and activation are set after the shaft has joined the field, which is enough for these
// tests because the request comes later.
std::shared_ptr<Shaft> PlaceShaft(Field& field, common::Int2 cell, bool activated,
                                  common::ShaftType type = common::ShaftType::First) {
    auto shaft = Place<Shaft>(field, cell);
    shaft->SetType(type);
    shaft->SetIsActivated(activated);
    return shaft;
}

// Both ends belong to the zone: with Zone(0, 4) a shaft on row 4 still counts as inside, one on
// row 7 does not.
ZoneData Zone(std::int32_t start, std::int32_t end) {
    ZoneData zone;
    zone.Start = start;
    zone.End = end;
    zone.IsUnlocked = true;
    return zone;
}

// Registers a recorder for the six popups the tests expect. The factory lambdas capture this and
// pass on shown_, so requests have to run while the fixture is alive.
class ActivationRequestTest : public ::testing::Test {
protected:
    ActivationRequestTest() {
        popupFactory_.Register<ui::popup::shaftactivate::ShaftActivatePopupController>([this] {
            return std::make_shared<
                RecordingEntityPopup<ui::popup::shaftactivate::ShaftActivatePopupController, Shaft>>(
                shown_, "shaft activation");
        });
        popupFactory_.Register<ui::popup::zoneunlock::IZoneUnlockPopupController>([this] {
            return std::make_shared<
                RecordingEntityPopup<ui::popup::zoneunlock::IZoneUnlockPopupController, Gate>>(shown_,
                                                                                               "zone unlock");
        });
        popupFactory_.Register<ui::popup::portal::PortalOpenPopupController>([this] {
            return std::make_shared<
                RecordingEntityPopup<ui::popup::portal::PortalOpenPopupController, Portal>>(shown_, "portal");
        });
        popupFactory_.Register<ui::popup::activateshafts::IActivateShaftsPopupController>(
            [this] { return std::make_shared<RecordingReminder>(shown_); });
        popupFactory_.Register<ui::popup::events::CollectAllKeyPopupController>(
            [this] { return std::make_shared<RecordingCollectKeys>(shown_); });
        popupFactory_.Register<ui::popup::events::FieldNotClearedPopupController>(
            [this] { return std::make_shared<RecordingFieldNotCleared>(shown_); });
        // The open zone spans rows 0 to 4; its gate stands on row 5.
        zones_.Topmost.SetValue(Zone(0, 4));
    }
    // The current event id is static and would carry over into later tests. This runs after the
    // derived destructor, so the service has been disposed by the time the id changes.
    ~ActivationRequestTest() override {
        events::EventsService::SetCurrentEventId(std::string(events::EventsService::MainEventId));
    }

    // An overlay for the entity, announced as the spawner does.
    std::shared_ptr<ButtonOverlay> OverlayOf(const std::shared_ptr<Entity>& entity) {
        auto overlay = std::make_shared<ButtonOverlay>();
        spawner_.Add(entity, overlay);
        return overlay;
    }

    // Resets the whole record, entities, reminder and transit included, then clicks a new overlay.
    // The result is a copy of the names; the rest stays in shown_ for further checks until the
    // next reset.
    std::vector<std::string> Tap(const std::shared_ptr<Entity>& entity) {
        shown_ = {};
        OverlayOf(entity)->clicks.OnNext({});
        return shown_.popups;
    }

    Field field_;
    view::EntityUiViewSpawner spawner_;
    StandInZones zones_;
    ui::popup::PopupControllerFactory popupFactory_;
    // Built from popupFactory_, so it must be declared after it. The registrations follow later,
    // in the constructor body.
    ui::popup::PopupController popups_{popupFactory_};
    // Zero-based: the portal reminder is expected to name level 6 for index 5.
    std::int32_t nextLevelIndex_ = 5;
    Shown shown_;
};

class MainActivationRequestTest : public ActivationRequestTest {
protected:
    MainActivationRequestTest() { service_.Initialize(); }
    ~MainActivationRequestTest() override { service_.Dispose(); }

    // As a member of the derived class it is built after the base parts it refers to and destroyed
    // before them.
    ActivationRequestService service_{field_, spawner_, zones_, [this] { return nextLevelIndex_; }, popups_};
};

// The shaft starts inactive to get its own popup. The gate still opens normally then, because its
// fill ratio has not been raised to full.
TEST_F(MainActivationRequestTest, EachActivateButtonOpensThePopupOfItsEntity) {
    const auto shaft = PlaceShaft(field_, {1, 1}, false);
    const auto gate = Place<Gate>(field_, {3, 5});
    const auto portal = Place<Portal>(field_, {5, 14});
    const auto coin = Place<Coin>(field_, {6, 1});

    EXPECT_EQ(Tap(shaft), std::vector<std::string>{"shaft activation"});
    EXPECT_EQ(shown_.entities, std::vector<std::shared_ptr<Entity>>{shaft});
    EXPECT_EQ(Tap(gate), std::vector<std::string>{"zone unlock"});
    EXPECT_EQ(shown_.entities, std::vector<std::shared_ptr<Entity>>{gate});
    // An inactive shaft would turn the portal request into the reminder.
    shaft->SetIsActivated(true);
    EXPECT_EQ(Tap(portal), std::vector<std::string>{"portal"});
    EXPECT_EQ(shown_.entities, std::vector<std::shared_ptr<Entity>>{portal});
    EXPECT_TRUE(Tap(coin).empty());

    shown_ = {};
    // A null entity must be ignored: the list below holds just the entry from the gate.
    service_.OnActivateButtonClicked(nullptr);
    service_.OnActivateButtonClicked(gate);
    EXPECT_EQ(shown_.popups, std::vector<std::string>{"zone unlock"});
}

// Checks the upper bound of the zone. The shaft on row 4 equals the zone's End and must hold back
// the full gate on row 5; once it is activated the same gate opens its unlock popup.
TEST_F(MainActivationRequestTest, AFullGateAsksForTheShaftsOfTheOpenZoneUpToItsTopRow) {
    // On the zone's last row, right below the gate.
    const auto shaft = PlaceShaft(field_, {1, 4}, false);
    const auto gate = Place<Gate>(field_, {3, 5});
    gate->SetFillRatio(1.0f);

    EXPECT_EQ(Tap(gate), std::vector<std::string>{"activate shafts"});
    EXPECT_EQ(shown_.reminder,
              (ActivateShaftsPopupProvider::ViewData{"GateUnlockPopup_ActivatePreviousShaftsHeader",
                                                     {},
                                                     "GateUnlockPopup_ActivatePreviousShaftsBody"}));

    shaft->SetIsActivated(true);
    EXPECT_EQ(Tap(gate), std::vector<std::string>{"zone unlock"});
}

// The inactive shaft on row 2 lies in the open zone, yet at a fill ratio of 0.5 it does not
// matter: the shaft check applies to a full gate.
TEST_F(MainActivationRequestTest, AGateStillBeingMinedShowsWhatItOpens) {
    PlaceShaft(field_, {1, 2}, false);
    const auto gate = Place<Gate>(field_, {3, 5});
    gate->SetFillRatio(0.5f);
    EXPECT_EQ(Tap(gate), std::vector<std::string>{"zone unlock"});
}

// Two inactive shafts that must not count: the smithy because of its type, although row 2 is
// inside the zone, and the other because row 7 is beyond End 4.
TEST_F(MainActivationRequestTest, OnlyShaftsOfTheOpenZoneAndNoSmithyHoldTheGateBack) {
    PlaceShaft(field_, {1, 2}, false, common::ShaftType::Smithy);
    PlaceShaft(field_, {1, 7}, false);  // above the gate, in the closed zone
    const auto gate = Place<Gate>(field_, {3, 5});
    gate->SetFillRatio(1.0f);
    EXPECT_EQ(Tap(gate), std::vector<std::string>{"zone unlock"});

    // The zone the service follows is the topmost one of the moment.
    zones_.Topmost.SetValue(Zone(0, 9));
    // With the zone now reaching row 9, the shaft on row 7 falls inside and holds the gate back.
    EXPECT_EQ(Tap(gate), std::vector<std::string>{"activate shafts"});
}

// Unlike the gate, the portal looks beyond the open zone: the inactive shaft on row 12 counts
// while the zone ends at row 4. The inactive smithy is passed over here too, as the second tap
// shows.
TEST_F(MainActivationRequestTest, ThePortalAsksForEveryShaftNamingTheNextLevel) {
    PlaceShaft(field_, {1, 1}, true);
    const auto inactive = PlaceShaft(field_, {2, 12}, false);
    PlaceShaft(field_, {3, 1}, false, common::ShaftType::Smithy);
    const auto portal = Place<Portal>(field_, {5, 14});

    EXPECT_EQ(Tap(portal), std::vector<std::string>{"activate shafts"});
    EXPECT_EQ(shown_.reminder, (ActivateShaftsPopupProvider::ViewData{"PortalOpenPopup_Title",
                                                                      {common::LocaleArgument(6)},
                                                                      "PortalOpenPopup_ActivateAllShafts"}));

    inactive->SetIsActivated(true);
    EXPECT_EQ(Tap(portal), std::vector<std::string>{"portal"});
}

// The overlay is announced while the service is live, so the test covers a subscription that
// already exists. The fixture destructor calls Dispose again, which therefore has to tolerate a
// second call.
TEST_F(MainActivationRequestTest, AfterDisposeTheButtonsAskNothing) {
    const auto shaft = PlaceShaft(field_, {1, 1}, false);
    const auto overlay = OverlayOf(shaft);
    service_.Dispose();
    shown_ = {};
    overlay->clicks.OnNext({});
    EXPECT_TRUE(shown_.popups.empty());
}

// Uses a controller with an empty factory, and a spawner of its own to stay apart from the
// fixture's service. Both kinds of request have to come back without a popup.
TEST_F(MainActivationRequestTest, APopupWithoutAFactoryIsSkipped) {
    ui::popup::PopupControllerFactory none;
    ui::popup::PopupController empty{none};
    view::EntityUiViewSpawner spawner;
    ActivationRequestService service(
        field_, spawner, zones_, [] { return 0; }, empty);
    service.Initialize();
    const auto gate = Place<Gate>(field_, {3, 5});
    gate->SetFillRatio(1.0f);
    PlaceShaft(field_, {1, 1}, false);
    shown_ = {};
    // Full gate plus inactive shaft leads to the reminder, the one popup whose Show yields a view;
    // the next call asks for a plain entity popup.
    service.OnActivateButtonClicked(gate);
    service.OnActivateButtonClicked(field_.GetAll<Shaft>().front());
    EXPECT_TRUE(shown_.popups.empty());
    service.Dispose();
}

// Level number 3 has four keys placed.
class FourKeysOnLevelThree final : public events::EventRewardConfigsProvider {
public:
    // Fills places 0 to 3, so the level asks for four keys. The table is keyed by level number,
    // not by the stored index.
    config::EventKeyRewards EventKeyRewards() const override {
        LevelKeyRewards keys;
        for (std::int32_t place = 0; place < 4; ++place) {
            keys.Set(place, config::EventRewardConfig{});
        }
        config::EventKeyRewards table;
        table.insert_or_assign(3, keys);
        return table;
    }
};

// Starts with the key condition met, four keys held of four placed, so a test has to take keys
// away to see the key popup.
class EventActivationRequestTest : public ActivationRequestTest {
protected:
    EventActivationRequestTest() {
        // The service member is constructed before this body runs, so event, level and keys are
        // set here ahead of Initialize.
        events::EventsService::SetCurrentEventId("desert_1");
        // Level index 2 is level number 3.
        persistent_.ReadWrite().Level = 2;
        keys_.ReadWrite().KeysByLevel.insert_or_assign(3, platform::numeric::BigInteger(4));
        service_.Initialize();
    }
    ~EventActivationRequestTest() override { service_.Dispose(); }

    MemoryKeys keys_;
    MemoryPersistent persistent_;
    FourKeysOnLevelThree eventRewards_;
    // Declared last because it takes the keys, the persistent data and the rewards above it.
    EventActivationRequestService service_{field_,  spawner_, zones_,      [this] { return nextLevelIndex_; },
                                           popups_, keys_,    persistent_, eventRewards_};
};

// The key check comes before the shaft check: with 3 of 4 keys the key popup wins although a shaft
// is inactive.
TEST_F(EventActivationRequestTest, ThePortalWaitsForEveryKeyOfTheLevelWhateverTheShafts) {
    const auto portal = Place<Portal>(field_, {5, 14});
    PlaceShaft(field_, {1, 1}, false);
    keys_.ReadWrite().KeysByLevel.insert_or_assign(3, platform::numeric::BigInteger(3));
    EXPECT_EQ(Tap(portal), std::vector<std::string>{"collect keys"});

    // A level without an entry counts as no keys collected.
    keys_.ReadWrite().KeysByLevel.clear();
    EXPECT_EQ(Tap(portal), std::vector<std::string>{"collect keys"});

    // Keys of another level do not count; a level without keys asks for none.
    keys_.ReadWrite().KeysByLevel.insert_or_assign(2, platform::numeric::BigInteger(9));
    // Index 4 is level number 5, which has no row in the reward table. The key check then passes
    // and the inactive shaft decides.
    persistent_.ReadWrite().Level = 4;
    EXPECT_EQ(Tap(portal), std::vector<std::string>{"activate shafts"});
}

// Keys, shaft and portal fill are all in order, so what is left on the field is the one thing that
// can stop the portal.
TEST_F(EventActivationRequestTest, ThePortalAsksToClearTheFieldAndItsTransitGoesOn) {
    struct Case {
        const char* what;
        std::function<void(Field&)> leave;
    };
    const Case cases[] = {
        {"a rock not mined",
         [](Field& field) {
             Place<Rock>(field, {7, 7});
         }},
        {"a coin on the floor",
         [](Field& field) {
             Place<Coin>(field, {7, 7});
         }},
    };
    // Field, spawner and service are new for each case, so the rock of the first does not reach
    // the second.
    for (const Case& left : cases) {
        SCOPED_TRACE(left.what);
        Field field;
        view::EntityUiViewSpawner spawner;
        EventActivationRequestService service(
            field, spawner, zones_, [] { return 0; }, popups_, keys_, persistent_, eventRewards_);
        service.Initialize();
        PlaceShaft(field, {1, 1}, true);
        const auto portal = Place<Portal>(field, {5, 14});
        portal->SetFillRatio(1.0f);
        left.leave(field);

        shown_ = {};
        service.OnActivateButtonClicked(portal);
        EXPECT_EQ(shown_.popups, std::vector<std::string>{"field not cleared"});
        // Fatal on purpose, since calling an empty std::function throws.
        ASSERT_TRUE(shown_.onTransit);
        shown_.onTransit();
        // The record was not cleared in between, so the first popup is still listed. The portal
        // follows although the leftover is still on the field.
        EXPECT_EQ(shown_.popups, (std::vector<std::string>{"field not cleared", "portal"}));
        service.Dispose();
    }
}

// First the event rule with every condition met, then the same service under the main event id,
// without another Initialize.
TEST_F(EventActivationRequestTest, AClearedFieldOpensThePortalAndOutsideAnEventTheMainRuleHolds) {
    PlaceShaft(field_, {1, 1}, true);
    const auto portal = Place<Portal>(field_, {5, 14});
    portal->SetFillRatio(1.0f);
    EXPECT_EQ(Tap(portal), std::vector<std::string>{"portal"});

    // A rock and missing keys would each stop the portal during an event. The main rule looks at
    // the shafts, and the single one is active.
    Place<Rock>(field_, {7, 7});
    keys_.ReadWrite().KeysByLevel.clear();
    events::EventsService::SetCurrentEventId(std::string(events::EventsService::MainEventId));
    EXPECT_EQ(Tap(portal), std::vector<std::string>{"portal"});
}

}  // namespace
}  // namespace tobrins::field
