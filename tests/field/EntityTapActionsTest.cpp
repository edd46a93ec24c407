/*
 * Entities pushed into a click stream reach the action service, which pays, opens, removes or asks
 * for a popup depending on what was tapped. Recording fakes stand behind the giver, chests, piggy
 * bank, counter emitter, activation requests and popups, so a test taps and then compares what
 * they collected. Effects that bypass the fakes are read from the field, the global resources and
 * the mystery barrel history. An ads barrel needs a second step: its fake popup hands the test a
 * subject, and the barrel waits on the field until an answer is pushed through it.
 */
#include "field/taps/OnEntityClickedActionService.h"
#include "ui/popup/activation/EntityTapPopups.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakeTutorialState.h"
#include "common/ServerTime.h"
#include "common/ShaftType.h"
#include "field/EntityClasses.h"
#include "field/IActivationRequestService.h"
#include "field/IResourceEmitterSender.h"
#include "field/MysteryBarrelSpawner.h"
#include "field/SpawnWorld.h"
#include "meta/chests/ChestService.h"
#include "meta/cones/ConesRewardLineInfoProvider.h"
#include "meta/downtime/DowntimeService.h"
#include "meta/piggybank/PiggyBankService.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/reactive/Subject.h"
#include "state/GlobalUserDataContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/portal/PortalOpenPopupController.h"
#include "ui/popup/shaftactivate/ShaftActivatePopupController.h"
#include "ui/popup/watchad/WatchAdRewardController.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::field::test_support {
namespace {

using common::Int2;
using platform::numeric::BigInteger;

// Each payout becomes one string of kind, amount and source, so a single comparison checks the
// three together. An empty source still leaves the separating space, which is why seven coins read
// "soft 7 " with a space at the end.
class TapGiver final : public meta::rewards::ResourceGiver {
public:
    void GiveSoft(const userdata::ResourceGiverData& data) override {
        Record("soft", data.Amount, data.Source);
    }
    void GiveElixir(const userdata::ResourceGiverData& data) override {
        Record("elixir", data.Amount, data.Source);
    }
    void GiveHard(const userdata::ResourceGiverData& data) override {
        Record("hard", data.Amount, data.Source);
    }
    void GiveCones(const userdata::ConesGiverData& data) override {
        Record("cones", data.Amount, data.Source);
    }

    // Kept in call order and not cleared by the giver, so a test that loops over cases has to
    // empty it for each one.
    std::vector<std::string> payouts;

private:
    void Record(const char* kind, const BigInteger& amount, const std::string& source) {
        payouts.push_back(std::string(kind) + " " + amount.ToString() + " " + source);
    }
};

// The test sets whether chests may open; only the chest's id is kept from an opening, so the
// source and rewards passed along are not checked.
class TapChests final : public meta::chests::ChestService {
public:
    bool CanOpenChests() const override { return canOpen; }
    void AddResourcesAndShowPopup(const std::string& chestId, common::ChestSource,
                                  const std::optional<config::ChestRewards>&) override {
        opened.push_back(chestId);
    }
    std::vector<std::string> opened;
    bool canOpen = true;
};

// Counts calls rather than setting a flag, so a tap that adds gems twice fails the check too.
class TapPiggyBank final : public meta::piggybank::PiggyBankService {
public:
    void TryAddGems() override { ++gemsAdded; }
    int gemsAdded = 0;
};

class TapEmitter final : public IResourceEmitterSender {
public:
    void Send(const Resource& resource) override { sent.push_back(&resource); }
    // Raw pointers kept for comparing identity only. They don't own the resource, so an entry from
    // an earlier tap may outlive it and must not be dereferenced.
    std::vector<const Resource*> sent;
};

class TapActivations final : public IActivationRequestService {
public:
    void Initialize() override {}
    void Dispose() override {}
    void OnActivateButtonClicked(const std::shared_ptr<Entity>& entity) override {
        requested.push_back(entity);
    }
    std::vector<std::shared_ptr<Entity>> requested;
};

// The one record that the fake popups write to, since a controller made by the factory is out of
// the test's reach. The two ad lists grow together: adAnswers[i] answers the popup that was shown
// for adContents[i].
struct TapPopups {
    std::vector<std::shared_ptr<Entity>> portals;
    std::vector<std::shared_ptr<Entity>> shafts;
    std::vector<std::shared_ptr<Entity>> adContents;
    std::vector<std::shared_ptr<platform::reactive::Subject<bool>>> adAnswers;
};

class TapPortalPopup final : public ui::popup::portal::PortalOpenPopupController {
public:
    explicit TapPortalPopup(TapPopups& popups) : popups_(popups) {}
    // The task ends without waiting, so showing the popup leaves only its record behind and
    // activates nothing.
    platform::task::Task<> Show(std::shared_ptr<Portal> portal) override {
        popups_.portals.push_back(portal);
        co_return;
    }

private:
    TapPopups& popups_;
};

class TapShaftPopup final : public ui::popup::shaftactivate::ShaftActivatePopupController {
public:
    explicit TapShaftPopup(TapPopups& popups) : popups_(popups) {}
    platform::task::Task<> Show(std::shared_ptr<Shaft> shaft) override {
        popups_.shafts.push_back(shaft);
        co_return;
    }

private:
    TapPopups& popups_;
};

// Show finishes at once, but the answer stays open: the subject is also stored in the shared
// record, so a test can push true or false long after the popup was shown.
class TapAdPopup final : public ui::popup::watchad::WatchAdRewardController {
public:
    explicit TapAdPopup(TapPopups& popups) : popups_(popups) {}
    platform::task::Task<> Show(std::shared_ptr<Entity> content, config::UniversalRewardType) override {
        popups_.adContents.push_back(content);
        popups_.adAnswers.push_back(answer_);
        co_return;
    }
    platform::reactive::Observable<bool> AdShowedStream() const override { return *answer_; }

private:
    TapPopups& popups_;
    // One subject for each controller, so two popups open at the same time can be answered
    // separately and in either order.
    std::shared_ptr<platform::reactive::Subject<bool>> answer_ =
        std::make_shared<platform::reactive::Subject<bool>>();
};

// Overrides nothing; it exists because the spawner needs a downtime service to be constructed.
class NoDowntime final : public meta::downtime::DowntimeService {};

// Taps delivered to the action service on a level whose records were never loaded; the payouts
// through the giver are recorded, the rest lands in the records.
class EntityTapActionsTest : public SpawnWorld {
protected:
    // The factories build a new fake on each call and give it the fixture's popups_, so separate
    // popups still report to the same record. The global user data container is passed three times
    // because it fills three of the service's parameters.
    EntityTapActionsTest() {
        factory_.Register<ui::popup::portal::PortalOpenPopupController>(
            [this] { return std::make_shared<TapPortalPopup>(popups_); });
        factory_.Register<ui::popup::shaftactivate::ShaftActivatePopupController>(
            [this] { return std::make_shared<TapShaftPopup>(popups_); });
        factory_.Register<ui::popup::watchad::WatchAdRewardController>(
            [this] { return std::make_shared<TapAdPopup>(popups_); });
        actions_ = std::make_unique<field::taps::OnEntityClickedActionService>(
            clicks_.AsObservable(), *globalUserData_, *globalUserData_, *globalUserData_, field_, chests_,
            emitter_, activations_, ui::popup::activation::EntityTapPopups(popupController_), giver_,
            field::taps::OnEntityClickedActionService::Records{userData_->Persistent(),
                                                               userData_->MysteryBarrelData()},
            mysteryBarrels_, cones_, piggyBank_);
        actions_->Initialize();
        opened_ = actions_->MysteryBarrelOpened().Subscribe([this] { ++openedBarrels_; });
    }
    // The subscription ends before the service whose stream it listens to, and the service goes
    // before the fakes and the base class's field and records that it was built on.
    ~EntityTapActionsTest() override {
        opened_.Dispose();
        actions_.reset();
    }

    void Tap(const std::shared_ptr<Entity>& entity) { clicks_.OnNext(entity); }

    // Builds an entity without putting it on the field. The value reaches only classes derived
    // from Resource; the compile-time branch lets the same helper make a Worker or a Dynamite, for
    // which the 7 is ignored.
    template <typename T>
    std::shared_ptr<T> Make(std::int64_t value = 7) {
        auto entity = std::make_shared<T>();
        if constexpr (std::is_base_of_v<Resource, T>) {
            entity->SetValue(BigInteger(value));
        }
        return entity;
    }

    // Puts the barrel on the field but not its content, which is only attached to it. Content and
    // reward kind are set independently, so the caller has to pass a matching pair, such as a Coin
    // with UniversalRewardType::Coin.
    std::shared_ptr<MysteryBarrel> PlaceMystery(Int2 cell, balance::MysteryBarrelType type,
                                                std::shared_ptr<Entity> content,
                                                config::UniversalRewardType kind) {
        auto barrel = Place<MysteryBarrel>(cell);
        barrel->SetType(type);
        barrel->SetRewardType(kind);
        barrel->SetEntity(std::move(content));
        return barrel;
    }

    // Returns the live record, so each check sees the state after the latest tap; const keeps the
    // checks from changing it.
    const userdata::MysteryBarrelData& History() { return userData_->MysteryBarrelData().ReadWrite(); }

    TapGiver giver_;
    TapChests chests_;
    TapPiggyBank piggyBank_;
    TapEmitter emitter_;
    TapActivations activations_;
    TapPopups popups_;
    ui::popup::PopupControllerFactory factory_;
    // Built from factory_, so it has to stay declared below it.
    ui::popup::PopupController popupController_{factory_};
    meta::cones::ConesRewardLineInfoProvider cones_;
    FakeMysteryBarrelInfo info_;
    NoDowntime downtime_;
    test_support::FakeTutorialState tutorial_;
    // Members are built in declaration order, so info_, downtime_ and tutorial_ must stay above
    // the spawner, and the spawner above actions_, which is destroyed before it.
    MysteryBarrelSpawner mysteryBarrels_{userData_->MysteryBarrelData(),
                                         barrels_,
                                         *cannonInfo_,
                                         info_,
                                         downtime_,
                                         field_,
                                         tutorial_,
                                         zones_,
                                         rareItems_,
                                         spawnPositions_};
    platform::reactive::Subject<std::shared_ptr<Entity>> clicks_;
    std::unique_ptr<field::taps::OnEntityClickedActionService> actions_;
    platform::reactive::Disposable opened_;
    int openedBarrels_ = 0;
};

// Resources reach the player by two routes. Coins, elixir, gems and cones go through the giver and
// leave a payout string, while crowns, keys and crystals leave none and are looked up in the
// global records after the loop.
TEST_F(EntityTapActionsTest, ATappedResourceIsPaidSentToItsCounterAndTakenOff) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Resource>()> make;
        // Marks the resource as coming out of a barrel. A gem is still paid in full then, but the
        // piggy bank gets nothing for it.
        bool fromBarrel;
        std::string payout;  // through the giver, or empty
        bool fillsPiggyBank;
    };
    const Case cases[] = {
        {"coin", [this] { return std::shared_ptr<Resource>(Make<Coin>()); }, false, "soft 7 ", true},
        {"elixir", [this] { return std::shared_ptr<Resource>(Make<Elixir>()); }, false, "elixir 7 field",
         true},
        {"gem", [this] { return std::shared_ptr<Resource>(Make<Gem>()); }, false, "hard 7 field", true},
        {"gem out of a barrel", [this] { return std::shared_ptr<Resource>(Make<Gem>()); }, true,
         "hard 7 field", false},
        {"cone", [this] { return std::shared_ptr<Resource>(Make<Cone>()); }, false, "cones 7 field", false},
        {"crown", [this] { return std::shared_ptr<Resource>(Make<Crown>()); }, false, "", true},
        {"key", [this] { return std::shared_ptr<Resource>(Make<Key>()); }, false, "", true},
        {"crystal", [this] { return std::shared_ptr<Resource>(Make<Crystal>()); }, false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Payouts and the gem count restart for each case; the emitter's list keeps growing, so
        // only its last entry is compared below.
        giver_.payouts.clear();
        piggyBank_.gemsAdded = 0;
        const auto resource = c.make();
        // This resource isn't made through Place, so its position and the cells it occupies are
        // set by hand before it is added.
        resource->SetGridPosition({4, 8});
        resource->SetCells({{4, 8}});
        resource->SetIsBarrelSource(c.fromBarrel);
        ASSERT_TRUE(field_.AddToField(resource));

        Tap(resource);

        EXPECT_FALSE(field_.HasEntity(*resource));
        ASSERT_FALSE(emitter_.sent.empty());
        EXPECT_EQ(emitter_.sent.back(), resource.get());
        EXPECT_EQ(piggyBank_.gemsAdded, c.fillsPiggyBank ? 1 : 0);
        EXPECT_EQ(giver_.payouts,
                  c.payout.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.payout});
    }
    // Each of these three kinds is tapped once with a value of 7, so a payment made twice would
    // show here as 14.
    EXPECT_EQ(globalUserData_->CrownResource().ReadOnly().Value(), BigInteger(7));
    EXPECT_EQ(globalUserData_->KeyResource().ReadOnly().Value(), BigInteger(7));
    EXPECT_EQ(globalUserData_->CrystalReadOnly().Value(), BigInteger(7));
}

// A resource class no payout knows.
class TapOddResource final : public Coin {};

// The class derives from Coin, so a test for "is a Coin" would pay it 5 soft. The empty payouts
// require the exact class to decide. The missing payout must not stop the send to the emitter.
TEST_F(EntityTapActionsTest, AResourceOfAnUnknownKindIsPaidNothingAndStillSentOff) {
    const auto odd = std::make_shared<TapOddResource>();
    odd->SetValue(BigInteger(5));

    Tap(odd);

    EXPECT_TRUE(giver_.payouts.empty());
    ASSERT_EQ(emitter_.sent.size(), 1u);
    EXPECT_EQ(emitter_.sent.front(), odd.get());
}

// Opening puts the coin in the barrel's own cell, {5, 9}, and marks it as barrel-sourced. That
// mark explains the last check: the second tap pays "soft 3 " like any coin, yet adds nothing to
// the piggy bank.
TEST_F(EntityTapActionsTest, ABarrelOpensOnTheFirstTapAndItsResourceWaitsForASecond) {
    const auto barrel = Place<Barrel>({5, 9});
    const auto coin = Make<Coin>(3);
    barrel->SetEntity(coin);

    Tap(barrel);

    EXPECT_FALSE(field_.HasEntity(*barrel));
    ASSERT_TRUE(field_.HasEntity(*coin));
    EXPECT_EQ(coin->GridPosition(), (Int2{5, 9}));
    EXPECT_TRUE(coin->IsBarrelSource());
    EXPECT_TRUE(giver_.payouts.empty());

    Tap(coin);

    EXPECT_FALSE(field_.HasEntity(*coin));
    EXPECT_EQ(giver_.payouts, std::vector<std::string>{"soft 3 "});
    EXPECT_EQ(piggyBank_.gemsAdded, 0);
}

// A refused tap must leave the chest in place so that it can be tapped again later. The gem count
// is read once after both taps, so 1 means that only the successful opening added to the piggy
// bank.
TEST_F(EntityTapActionsTest, AChestOpensWhenChestsCanBePaidAndOtherwiseStays) {
    const auto chest = Place<Chest>({3, 7});
    chest->SetChestId("wooden");
    chests_.canOpen = false;

    Tap(chest);
    EXPECT_TRUE(field_.HasEntity(*chest));
    EXPECT_TRUE(chests_.opened.empty());

    chests_.canOpen = true;
    Tap(chest);
    EXPECT_FALSE(field_.HasEntity(*chest));
    EXPECT_EQ(chests_.opened, std::vector<std::string>{"wooden"});
    EXPECT_EQ(piggyBank_.gemsAdded, 1);
}

// Five entities are tapped in one pass and whole lists are compared, so an entity sent to the
// wrong place fails as well as one that is missed. The activated shaft and the smithy must appear
// in no list.
TEST_F(EntityTapActionsTest, GatesAskToBeActivatedAndPortalsAndShaftsOfferTheirPopupUntilFull) {
    const auto gate = Place<Gate>({2, 10});
    const auto portal = Place<Portal>({4, 12});
    const auto shaft = Place<Shaft>({6, 10});
    const auto activeShaft = Place<Shaft>({7, 10});
    activeShaft->SetIsActivated(true);
    const auto smithy = Place<Shaft>({8, 10});
    smithy->SetType(common::ShaftType::Smithy);

    for (const auto& entity :
         std::vector<std::shared_ptr<Entity>>{gate, portal, shaft, activeShaft, smithy}) {
        Tap(entity);
    }
    EXPECT_EQ(activations_.requested, std::vector<std::shared_ptr<Entity>>{gate});
    EXPECT_EQ(popups_.portals, std::vector<std::shared_ptr<Entity>>{portal});
    EXPECT_EQ(popups_.shafts, std::vector<std::shared_ptr<Entity>>{shaft});

    // At a fill ratio of 1 the same portal and shaft are tapped again, and the counts must stay at
    // the 1 left by the first pass.
    portal->SetFillRatio(1.0f);
    shaft->SetFillRatio(1.0f);
    Tap(portal);
    Tap(shaft);
    EXPECT_EQ(popups_.portals.size(), 1u);
    EXPECT_EQ(popups_.shafts.size(), 1u);
    // None of these taps may take anything off the field, whether it led to a request, a popup or
    // nothing.
    for (const auto& entity :
         std::vector<std::shared_ptr<Entity>>{gate, portal, shaft, activeShaft, smithy}) {
        EXPECT_TRUE(field_.HasEntity(*entity));
    }
}

// Unlike a plain barrel, this one needs a single tap: the coins are paid directly and never occupy
// the cell, which is free afterwards. The piggy bank gets nothing.
TEST_F(EntityTapActionsTest, ARegularMysteryBarrelPaysItsCoinsAtOnceAndIsRecorded) {
    // Moves the clock off its start, so the opening time and the history entry below must both
    // come from the moment of the tap.
    now_ = Start + 50;
    const auto coins = Make<Coin>(40);
    const auto barrel =
        PlaceMystery({5, 5}, balance::MysteryBarrelType::Regular, coins, config::UniversalRewardType::Coin);

    Tap(barrel);

    EXPECT_EQ(giver_.payouts, std::vector<std::string>{"soft 40 "});
    EXPECT_EQ(piggyBank_.gemsAdded, 0);
    EXPECT_TRUE(field_.IsFree({5, 5}));
    EXPECT_EQ(openedBarrels_, 1);
    EXPECT_EQ(History().LastMysteryBarrelOpenUtc, Start + 50);
    // Two histories record the same opening differently: this one keeps the reward's kind, the
    // regular one the time. The ads history must stay empty.
    EXPECT_EQ(History().OpenedNonAdMysteryBarrelHistory,
              std::vector<config::UniversalRewardType>{config::UniversalRewardType::Coin});
    EXPECT_EQ(History().OpenedRegularMysteryBarrelHistory, std::vector<std::int64_t>{Start + 50});
    EXPECT_TRUE(History().OpenedAdMysteryBarrelHistory.empty());
}

// Either answer removes the barrel and updates the last opening time. Only a watched ad puts the
// tobrin in the barrel's cell, raises the opened event and adds to the ads history.
TEST_F(EntityTapActionsTest, AnAdsMysteryBarrelOpensOnceItsPopupAnswers) {
    struct Case {
        const char* name;
        bool watched;
    };
    for (const Case c : {Case{"watched", true}, Case{"declined", false}}) {
        SCOPED_TRACE(c.name);
        // Assigned in place, so the fakes' references to it stay valid, and front() below belongs
        // to this round's popup.
        popups_ = {};
        openedBarrels_ = 0;
        // Gives each round its own time; otherwise the declined round could pass on the time
        // stored by the watched one.
        now_ += 10;
        userData_->MysteryBarrelData().ReadWrite().OpenedAdMysteryBarrelHistory.clear();
        const auto tobrin = Make<Worker>();
        const auto barrel = PlaceMystery({3, 4}, balance::MysteryBarrelType::Ads, tobrin,
                                         config::UniversalRewardType::Worker);

        Tap(barrel);
        ASSERT_EQ(popups_.adContents.size(), 1u);
        EXPECT_EQ(popups_.adContents.front(), tobrin);
        // Showing the popup alone must not open the barrel; it stays until the answer comes.
        EXPECT_TRUE(field_.HasEntity(*barrel));

        popups_.adAnswers.front()->OnNext(c.watched);
        // Only the first answer counts.
        popups_.adAnswers.front()->OnNext(c.watched);

        EXPECT_FALSE(field_.HasEntity(*barrel));
        EXPECT_EQ(History().LastMysteryBarrelOpenUtc, now_);
        EXPECT_EQ(field_.HasEntity(*tobrin), c.watched);
        EXPECT_EQ(openedBarrels_, c.watched ? 1 : 0);
        EXPECT_EQ(History().OpenedAdMysteryBarrelHistory.size(), c.watched ? 1u : 0u);
        if (c.watched) {
            EXPECT_EQ(tobrin->GridPosition(), (Int2{3, 4}));
            EXPECT_TRUE(tobrin->IsBarrelSource());
            // Frees cell {3, 4}, where the next round places its barrel.
            field_.RemoveFromField(tobrin, now_);
        }
    }
}

// Both popups are opened before either is answered, and the field changes in between. The service
// therefore has to look at the barrel when the answer arrives, not rely on what it saw at the tap.
TEST_F(EntityTapActionsTest, AnAdsBarrelAnswerUsesTheBarrelAsItIsThen) {
    const auto moved = PlaceMystery({3, 4}, balance::MysteryBarrelType::Ads, Make<Dynamite>(),
                                    config::UniversalRewardType::Dynamite);
    const auto removed = PlaceMystery({6, 4}, balance::MysteryBarrelType::Ads, Make<Coin>(9),
                                      config::UniversalRewardType::Coin);
    Tap(moved);
    Tap(removed);
    ASSERT_EQ(popups_.adAnswers.size(), 2u);

    // The dynamite must later appear at {4, 6}; a position remembered from the tap would put it at
    // {3, 4}.
    field_.MoveTo(moved, {4, 6});
    field_.RemoveFromField(removed, now_);
    // The second popup's answer comes first; neither drops the other.
    popups_.adAnswers[1]->OnNext(true);
    popups_.adAnswers[0]->OnNext(true);

    ASSERT_EQ(field_.GetAll<Dynamite>().size(), 1u);
    EXPECT_EQ(field_.GetAll<Dynamite>().front()->GridPosition(), (Int2{4, 6}));
    // The removed barrel's coins are not paid although its ad was watched. Of the two positive
    // answers, only the moved barrel's counts as an opening, hence the single event and history
    // entry below.
    EXPECT_TRUE(giver_.payouts.empty());
    EXPECT_EQ(openedBarrels_, 1);
    EXPECT_EQ(History().OpenedAdMysteryBarrelHistory.size(), 1u);
}

// The factory has no controllers registered, so no ad popup can be shown and no answer can follow.
// The tap must then leave the barrel and its opening time untouched, so the player doesn't lose
// the content.
TEST_F(EntityTapActionsTest, WithoutItsPopupAnAdsBarrelStaysOnTheField) {
    ui::popup::PopupControllerFactory empty;
    ui::popup::PopupController noPopups{empty};
    // A separate click stream keeps the fixture's own service, which does have popups, from
    // hearing this tap.
    platform::reactive::Subject<std::shared_ptr<Entity>> clicks;
    field::taps::OnEntityClickedActionService actions(
        clicks.AsObservable(), *globalUserData_, *globalUserData_, *globalUserData_, field_, chests_,
        emitter_, activations_, ui::popup::activation::EntityTapPopups(noPopups), giver_,
        field::taps::OnEntityClickedActionService::Records{userData_->Persistent(),
                                                           userData_->MysteryBarrelData()},
        mysteryBarrels_, cones_, piggyBank_);
    actions.Initialize();
    const auto barrel = PlaceMystery({3, 4}, balance::MysteryBarrelType::Ads, Make<Coin>(),
                                     config::UniversalRewardType::Coin);

    clicks.OnNext(barrel);

    EXPECT_TRUE(field_.HasEntity(*barrel));
    EXPECT_EQ(History().LastMysteryBarrelOpenUtc, 0);
}

}  // namespace
}  // namespace tobrins::field::test_support
