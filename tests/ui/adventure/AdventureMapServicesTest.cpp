/*
 * Checks the services behind the adventure map on a hand-made map of three zones: the environment
 * manager that builds and updates the views, the bonus service, the tap service and the camera
 * controller. The base fixture holds the fakes, the level data and the view templates; its Build
 * puts a map into the level controller, then creates the mode container and the environment over
 * it. The tap and camera fixtures extend it and build the map before starting their own service.
 * Tests call the services or push events into them, then read the outcome from views, records or
 * noted calls.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "AdventureMapFakes.h"

#include "adventure/AdventureBonusRewardsConfig.h"
#include "adventure/AdventureBonusRewardsService.h"
#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureProgressData.h"
#include "adventure/AdventureResourceProvider.h"
#include "adventure/AdventureZoneConfigs.h"
#include "adventure/IAdventureConfigs.h"
#include "adventure/IAdventureMapSource.h"
#include "adventure/IAdventureProgressProvider.h"
#include "adventure/IAdventureRewardSystem.h"
#include "adventure/IAdventureZoneInfoProvider.h"
#include "adventure/IBonusRewardClickHandler.h"
#include "field/view/IAdventureCamera.h"
#include "field/view/InputEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/reactive/Subject.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Physics.h"
#include "platform/world/Ray.h"
#include "platform/world/SpriteRenderer.h"
#include "ui/MemoryRecordProxy.h"
#include "ui/WidgetsFixture.h"
#include "ui/adventure/AdventureBonusRewardItemVisual.h"
#include "ui/adventure/AdventureBonusRewardsVisual.h"
#include "ui/adventure/AdventureCameraAndScrollController.h"
#include "ui/adventure/AdventureEntityClickService.h"
#include "ui/adventure/AdventureEnvironmentManager.h"
#include "ui/adventure/AdventureModeContainer.h"
#include "ui/adventure/AdventureViewTemplates.h"
#include "ui/adventure/AdventureZoneProgressBarVisual.h"
#include "ui/adventure/AdventureZoneVisual.h"
#include "ui/adventure/ResourceInStoneVisual.h"
#include "ui/common/SlicedFilledImage.h"
#include "userdata/CompassResource.h"
#include "userdata/IAnrSupervisor.h"
#include "userdata/ICompassResourceProvider.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::ui::adventure {
namespace {

namespace adv = tobrins::adventure;
using adv::AdventureEntityState;
using platform::engine::GameObject;
using tobrins::common::AdventureVisualTypes;
using tobrins::common::Int2;

class MapZoneInfo final : public adv::IAdventureZoneInfoProvider {
public:
    // Zones count from 1 and zone n opens at 10 * (n - 1): 0, 10 and 20 for the three zones here.
    // The progress bar test relies on the 10 and the 20. A zone below 1 would wrap round to a huge
    // unsigned value.
    std::optional<std::uint64_t> GetZoneUnlockValue(std::int32_t zone) const override {
        return static_cast<std::uint64_t>(10 * (zone - 1));
    }
    AdventureVisualTypes GetVisualType(std::int32_t zone) const override {
        return zone == 2 ? AdventureVisualTypes::Vikings : AdventureVisualTypes::Maya;
    }
    platform::json::OrderedMap<std::int32_t, adv::AdventureZoneInfo> GetZonesInfo() const override {
        return {};
    }
};

// The services here are expected to need the zone configs alone, so a call to either of the other
// two throws and fails the test instead of handing out an empty config.
class MapConfigs final : public adv::IAdventureConfigs {
public:
    const adv::AdventureRewardsConfig& AdventureRewardsConfig() const override {
        throw std::logic_error("none");
    }
    const adv::AdventurePremiumPassesConfig& AdventurePremiumPassesConfig() const override {
        throw std::logic_error("none");
    }
    // The adv:: qualifier is needed, since inside this class the bare name means the method. A
    // reference to the member is returned, so entries the fixture adds to zones are seen by its
    // callers.
    const adv::AdventureZoneConfigs& AdventureZoneConfigs() const override { return zones; }
    adv::AdventureZoneConfigs zones;
};

// Records the calls in order as short texts, such as "adventure 5,0", "glide 5,6" and "main", so a
// test can compare a whole sequence at once.
class MapCamera final : public field::view::IAdventureCamera {
public:
    void SwitchToAdventureMode(Int2 cell) override { calls.push_back("adventure " + Text(cell)); }
    void SwitchToMainMode() override { calls.push_back("main"); }
    platform::task::Task<> MoveCameraToGridPositionAsync(Int2 cell,
                                                         platform::task::CancellationToken token) override {
        calls.push_back("glide " + Text(cell));
        lastToken = token;
        return glide->Task();
    }
    static std::string Text(Int2 cell) { return std::to_string(cell.x) + "," + std::to_string(cell.y); }

    std::vector<std::string> calls;
    platform::task::CancellationToken lastToken;
    // No test completes this source, so a glide stays pending once begun. That leaves one in
    // flight when the controller is disposed.
    std::unique_ptr<platform::task::TaskCompletionSource<>> glide =
        std::make_unique<platform::task::TaskCompletionSource<>>();
};

class MapBonusClicks final : public adv::IBonusRewardClickHandler {
public:
    void OnBonusRewardClicked(std::int32_t threshold) override { clicked.push_back(threshold); }
    std::vector<std::int32_t> clicked;
};

// Three zones of the map's 11 columns: gates at (5, 0), (5, 6) and (5, 12); each zone's cells on the
// two rows above its gate, the top cell on row 16. Zone 1 is open; each zone has a decoration, and
// zone 3's is of a kind its theme does not draw.
adv::AdventureLevelData ThreeZones() {
    adv::AdventureLevelData map;
    map.FieldSize = {11, 18};
    for (std::int32_t zone = 1; zone <= 3; ++zone) {
        // Gate rows are 0, 6 and 12, so zone 2 has the cells 4_7 and 6_8, and zone 3 has 4_13 and
        // 6_14.
        const std::int32_t gateRow = 6 * (zone - 1);
        adv::AdventureLevelData::ZoneCells cells;
        for (const Int2 position : {Int2{4, gateRow + 1}, Int2{6, gateRow + 2}}) {
            adv::AdventureEntity cell;
            cell.EntityType = tobrins::common::EntityType::AdventureGem;
            cell.GridPosition = position;
            cell.Cells = {position};
            cell.State = zone == 1 ? AdventureEntityState::Unlocked : AdventureEntityState::Locked;
            // The key comes from the cell's own LocalId, so the position must be set before this
            // line; for (4, 7) it is 4_7, the id by which the tests look the cell up.
            cells.insert_or_assign(cell.LocalId(), cell);
        }
        // The extra cell makes row 16 the highest, which decides how far the last platform
        // reaches, and brings the map to seven cells.
        if (zone == 3) {
            adv::AdventureEntity top;
            top.GridPosition = {3, 16};
            top.Cells = {top.GridPosition};
            cells.insert_or_assign(top.LocalId(), top);
        }
        map.ZoneEntities.insert_or_assign(zone, std::move(cells));
        adv::BaseAdventureEntity gate;
        gate.GridPosition = {5, gateRow};
        gate.State = zone == 1 ? AdventureEntityState::Unlocked : AdventureEntityState::Locked;
        map.ZoneGates.insert_or_assign(zone, gate);
        adv::AdventureDecorationEntity decoration;
        decoration.GridPosition = {1, gateRow + 1};
        decoration.DecorationType =
            zone == 3 ? adv::AdventureDecorationType::Deco_2_1_3 : adv::AdventureDecorationType::Deco_1_1_1;
        map.Decorations.insert_or_assign(zone, std::vector<adv::AdventureDecorationEntity>{decoration});
    }
    return map;
}

class AdventureMapServicesTest : public testsupport::WidgetsTest {
protected:
    AdventureMapServicesTest() {
        auto provider = std::make_shared<adv::AdventureResourceProvider>();
        for (const AdventureVisualTypes theme : {AdventureVisualTypes::Maya, AdventureVisualTypes::Vikings}) {
            adv::VisualContainer look;
            look.VisualType = theme;
            look.Cells = {AdventureViewTemplates::CellKey(theme, 1)};
            look.Dirt = AdventureViewTemplates::DirtKey(theme);
            look.PlatformSprite = "platform." + AdventureViewTemplates::RegionName(theme);
            // Both themes know this one decoration kind. A decoration of another kind has no
            // template to be made from and so gets no view.
            look.Decorations.insert_or_assign(adv::AdventureDecorationType::Deco_1_1_1, "MapDecoration");
            provider->VisualContainers.push_back(look);
        }
        auto templates = std::make_shared<platform::engine::ViewTemplateRegistry>();
        AdventureViewTemplates::Register(*templates, sprites_);
        // The collider gives the tap tests something under the pointer that can be hit but is not
        // a cell.
        templates->Register("MapDecoration", [](GameObject& root) {
            root.AddComponent<platform::world::BoxCollider>(platform::engine::Vector3::Zero(),
                                                            platform::engine::Vector3::One());
        });
        resources_ = AdventureVisualResources{provider, templates, sprites_};
        for (std::int32_t zone = 1; zone <= 3; ++zone) {
            adv::AdventureZoneVisualConfig config;
            config.ZoneNumber = zone;
            config.VisualType = zone == 2 ? AdventureVisualTypes::Vikings : AdventureVisualTypes::Maya;
            config.LocalizationKey = "Zone" + std::to_string(zone);
            configs_.zones.insert_or_assign(zone, config);
        }
        world_ = &scenes_->PersistentScene().CreateGameObject("World");
        uiRoot_ = &canvas_->CreateChild("AdventureModeRoot");
    }

    // Builds the environment over the given map and runs one frame. A second call replaces the
    // mode and the environment, so the returned reference, and views taken from it, must not be
    // used after that.
    AdventureEnvironmentManager& Build(adv::AdventureLevelData map = ThreeZones()) {
        environment_.reset();  // it holds the mode's objects
        levels_.SetLevelData(std::move(map));
        mode_ = std::make_unique<AdventureModeContainer>(*world_, *resources_.Templates,
                                                         resources_.Provider->AdventureFog);
        environment_ = std::make_unique<AdventureEnvironmentManager>(AdventureEnvironmentManager::Services{
            resources_, levels_, zoneInfo_, progress_, configs_, *mode_, *uiRoot_,
            [](const platform::engine::Vector3& world) {
                // The projection is plain: 100 interface units to a world unit, with world x going
                // across and world z going up, as the map lies on the ground.
                return platform::ui::Vector2{world.x * 100.0f, world.z * 100.0f};
            },
            &cameraMoved_, nullptr});
        environment_->Initialize();
        RunFrames(1);
        return *environment_;
    }

    // Order matters here. Members are initialised from top to bottom, so anr_ must come before the
    // saver, and maps_, saver_ and progress_ before the level controller. Destruction runs the
    // other way, so the environment goes before the mode and the services it was built with.
    test_support::QuietAnr anr_;
    userdata::UserDataSaver saver_{anr_};
    test_support::NoAuthoredMaps maps_;
    test_support::MemoryProgress progress_;
    adv::AdventureLevelDataController levels_{maps_, saver_, progress_};
    MapZoneInfo zoneInfo_;
    MapConfigs configs_;
    AdventureVisualResources resources_;
    platform::reactive::Event<> cameraMoved_;
    GameObject* world_ = nullptr;
    GameObject* uiRoot_ = nullptr;
    std::unique_ptr<AdventureModeContainer> mode_;
    std::unique_ptr<AdventureEnvironmentManager> environment_;
};

TEST_F(AdventureMapServicesTest, TheMapGetsItsCellsGatesAboveTheFirstZoneAndDecorationsItsThemesDraw) {
    auto& environment = Build();

    EXPECT_EQ(environment.CellViewCount(), 7U);
    for (std::int32_t zone = 1; zone <= 3; ++zone) {
        ASSERT_NE(environment.ZoneContainer(zone), nullptr);
        EXPECT_EQ(environment.ZoneContainer(zone)->Name(), "Zone-" + std::to_string(zone));
    }
    const ResourceInStoneVisual* cell = environment.CellView(2, "4_7");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->ZoneIndex(), 2);
    EXPECT_EQ(cell->State(), AdventureEntityState::Locked);
    // A cell hangs two levels below the objects container, so moving that container carries the
    // cells along.
    EXPECT_EQ(&cell->Owner().Parent()->Parent()->GetTransform(), &mode_->ObjectsContainer()->GetTransform());

    // A gate view stands between two zones, so the first zone has none although the level data
    // lists its gate.
    EXPECT_EQ(environment.GateView(1), nullptr);
    EXPECT_NE(environment.GateView(2), nullptr);
    EXPECT_NE(environment.GateView(3), nullptr);

    ASSERT_NE(environment.DecorationView(1, "1_1"), nullptr);
    const platform::engine::Vector3 place =
        environment.DecorationView(1, "1_1")->GetTransform().localPosition;
    // Cell (1, 1) is placed by its centre, half a unit in from its corner.
    EXPECT_FLOAT_EQ(place.x, 1.5f);
    EXPECT_FLOAT_EQ(place.y, 1.5f);
    EXPECT_EQ(environment.DecorationView(3, "1_13"), nullptr);  // its theme has no such decoration
}

TEST_F(AdventureMapServicesTest, PlatformsStandUnderEveryZoneAndReachTheNextGateOrFarAboveTheTop) {
    auto& environment = Build();

    // A row's centre is at its number plus 0.5. Zone 1 starts at 0.5 - 2.5 = -2 and reaches 6.5 +
    // 0.1 = 6.6, a height of 8.6; zone 2 runs on from there to 12.6. Zone 3 is 16.5 + 50 - 12.5 =
    // 54 high and starts at 12.6, so it ends at 66.6.
    struct Expected {
        std::int32_t zone;
        float start;
        float height;
        const char* sprite;
    };
    // The first starts 2.5 below its gate's centre, the others 0.1 above; a middle one reaches 0.1
    // past the next gate's centre; the last 50 past the top cell's centre, from its own gate's.
    for (const Expected& e :
         {Expected{1, -2.0f, 8.6f, "platform.maya"}, Expected{2, 6.6f, 6.0f, "platform.vikings"},
          Expected{3, 12.6f, 54.0f, "platform.maya"}}) {
        SCOPED_TRACE(e.zone);
        const GameObject* platform = environment.Platform(e.zone);
        ASSERT_NE(platform, nullptr);
        EXPECT_FLOAT_EQ(platform->GetTransform().localPosition.x, 5.5f);
        EXPECT_NEAR(platform->GetTransform().localPosition.y, e.start, 1e-4);
        const platform::world::SpriteRenderer* sprite = environment.PlatformSprite(e.zone);
        ASSERT_NE(sprite, nullptr);
        EXPECT_NEAR(AdventureEnvironmentManager::DrawnHeight(*sprite), e.height, 1e-4);
        EXPECT_EQ(sprite->SpriteKey(), e.sprite);
    }
}

TEST_F(AdventureMapServicesTest, ClosedZonesGetProgressBarsOfTheWholeMapsCountThatFollowTheCamera) {
    // The count is written before Build, since the bars take their first value while the
    // environment is set up.
    progress_.proxy.ReadWrite().ExcavatedObjectCount = 12;
    auto& environment = Build();

    EXPECT_EQ(environment.ProgressBar(1), nullptr);  // its gate is open
    AdventureZoneProgressBarVisual* second = environment.ProgressBar(2);
    AdventureZoneProgressBarVisual* third = environment.ProgressBar(3);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(second->UnlockValue(), 10U);
    EXPECT_FLOAT_EQ(second->ProgressBar()->FillAmount(), 1.0f);  // 12 of 10 is a full bar
    EXPECT_FLOAT_EQ(third->ProgressBar()->FillAmount(), 12.0f / 20.0f);

    environment.UpdateExcavatedObjectsCount(15);
    EXPECT_FLOAT_EQ(third->ProgressBar()->FillAmount(), 15.0f / 20.0f);

    // The position is copied before the move. Shifting the container changes where the gate lies
    // in the world, as seen by the projection, and the event tells the bar to work out its place
    // again; one unit in x comes out as 100 in the interface.
    const platform::ui::Vector2 before = second->RectTransform().AnchoredPosition();
    mode_->ObjectsContainer()->GetTransform().localPosition.x += 1.0f;
    cameraMoved_.Invoke();
    EXPECT_NEAR(second->RectTransform().AnchoredPosition().x, before.x + 100.0f, 1e-3);
}

TEST_F(AdventureMapServicesTest, StateChangesReachTheirCellAndTeardownEmptiesEverything) {
    auto& environment = Build();
    environment.UpdateEntityState(1, "4_1", AdventureEntityState::Claimed);
    environment.UpdateEntityState(9, "4_1", AdventureEntityState::Claimed);  // no such view: nothing
    FinishAnimations();
    EXPECT_EQ(environment.CellView(1, "4_1")->State(), AdventureEntityState::Claimed);

    // A claim's finish runs on over frames after the call: the raised cell comes back down.
    ResourceInStoneVisual* open = environment.CellView(1, "6_2");
    ASSERT_NE(open, nullptr);
    FinishAnimations();
    // Without this check the zero below would prove little, since a cell that had not been raised
    // would pass it too.
    ASSERT_GT(open->GeneralRoot()->GetTransform().localPosition.y, 0.0f);
    environment.FinishClaimingEntity(1, "6_2");
    RunFrames(60);
    EXPECT_FLOAT_EQ(open->GeneralRoot()->GetTransform().localPosition.y, 0.0f);

    MapBonusClicks clicks;
    environment.InitializeBonusRewardsVisual(clicks);
    EXPECT_NE(environment.BonusRewardsVisual(), nullptr);

    // One frame runs between Dispose and the checks, so removal of objects that waits for the
    // frame loop has happened before the children are counted.
    environment.Dispose();
    RunFrames(1);
    EXPECT_EQ(environment.CellViewCount(), 0U);
    EXPECT_EQ(environment.Platform(1), nullptr);
    EXPECT_EQ(environment.ProgressBar(2), nullptr);
    EXPECT_EQ(environment.BonusRewardsVisual(), nullptr);
    EXPECT_TRUE(mode_->ObjectsContainer()->Children().size() <= 2U);  // the two fogs stay with the mode
}

// The map lies on the field's ground, where the shared camera looks: a ray from above through the
// ground point of a cell's centre meets that cell's view while the cell takes taps.
TEST_F(AdventureMapServicesTest, ARayFromAboveThroughACellsGroundCentreMeetsItsView) {
    auto& environment = Build();
    const platform::world::Physics physics(*scenes_);
    // Map columns run along world x and map rows along world z, so cell (4, 1) is aimed at from
    // (4.5, 10, 1.5). The result is null when nothing is hit, and also when the first collider hit
    // belongs to something other than a cell.
    const auto hitAt = [&physics](Int2 cell) -> const ResourceInStoneVisual* {
        const platform::engine::Vector3 above{static_cast<float>(cell.x) + 0.5f, 10.0f,
                                              static_cast<float>(cell.y) + 0.5f};
        const auto hits =
            physics.Raycast(platform::world::Ray(above, {0.0f, -1.0f, 0.0f}), {.maxDistance = 100.0f});
        return hits.empty() ? nullptr : hits.front().collider->Owner().GetComponent<ResourceInStoneVisual>();
    };
    EXPECT_EQ(hitAt({4, 1}), environment.CellView(1, "4_1"));
    EXPECT_EQ(hitAt({6, 2}), environment.CellView(1, "6_2"));
    EXPECT_EQ(hitAt({6, 8}), nullptr);  // locked: no tap target
    // No frame runs between this change and the next ray, so the tap target must be there as soon
    // as the state is set.
    environment.UpdateEntityState(2, "6_8", AdventureEntityState::Unlocked);
    EXPECT_EQ(hitAt({6, 8}), environment.CellView(2, "6_8"));
}

// The bonus service behind the environment's strip: a press on the one ready reward pays it, and
// the strip then shows it collected.
class MapBonusCompasses final : public userdata::ICompassResourceProvider {
public:
    userdata::IUserDataProxy<userdata::CompassResource>& CompassResource() override { return compasses; }
    tobrins::ui::testsupport::MemoryRecordProxy<userdata::CompassResource> compasses;
};

TEST_F(AdventureMapServicesTest, APressOnTheStripsReadyRewardIsPaidByTheBonusService) {
    adv::AdventureLevelData cleared = ThreeZones();
    for (auto& [zone, gate] : cleared.ZoneGates) {
        gate.State = AdventureEntityState::Unlocked;
    }
    // GetAllZoneEntities gives pointers to the cells inside the map, so this loop changes the map
    // itself. It has to run before the map is moved into Build.
    for (adv::AdventureEntity* cell : cleared.GetAllZoneEntities()) {
        cell->State = AdventureEntityState::Claimed;
    }
    auto& environment = Build(std::move(cleared));
    MapBonusCompasses records;
    test_support::CreditingRewardSystem rewards;
    // The starting balance is set before the service is initialised, and the later rise to 104 is
    // measured from it: a gain of 4 passes the threshold 3 but not 6, so one reward is ready.
    records.compasses.ReadWrite().SetValue(100);
    adv::AdventureBonusRewardsConfig ladder;
    for (const std::int32_t threshold : {3, 6, 9}) {
        tobrins::config::ContentConfig reward;
        reward.Amount = "1";
        ladder.insert_or_assign(threshold, reward);
    }
    platform::reactive::Subject<platform::reactive::Unit> dataChanged;
    // The service is wired to the environment and to the locals above, so they must exist first
    // and outlive its use. Its Initialize is also what brings the strip into being, which is why
    // the strip is fetched after that call.
    adv::AdventureBonusRewardsService bonus(adv::AdventureBonusRewardsService::Services{
        levels_, progress_, records, ladder, 3, environment, rewards, dataChanged.AsObservable()});
    bonus.Initialize();
    AdventureBonusRewardsVisual* strip = environment.BonusRewardsVisual();
    ASSERT_NE(strip, nullptr);
    records.compasses.ReadWrite().ResetWithRedraw(104);
    RunFrames(1);
    ASSERT_EQ(strip->BonusRewards().size(), 3U);

    // Presses whatever is ready without naming it. The payment count of 1 below then also shows
    // that no second reward was open.
    for (AdventureBonusRewardItemVisual* item : strip->BonusRewards()) {
        if (item->Button()->Interactable()) {
            item->Button()->Press();
        }
    }
    RunFrames(1);
    EXPECT_EQ(rewards.paid, 1);
    // Claims are stored by threshold, so the set holds 3 and not the reward's place in the strip.
    EXPECT_EQ(progress_.proxy.ReadOnly().BonusRewardsData().ClaimedRewards, (std::set<std::int32_t>{3}));
    EXPECT_EQ(strip->BonusRewards().front()->State(), AdventureBonusRewardState::Collected);
    bonus.Dispose();
}

// Taps: a pointer down arms, a drag disarms, the release picks what is under it.
class AdventureMapClicksTest : public AdventureMapServicesTest {
protected:
    // The base fixture and this class's members are ready before this body runs, so Build can be
    // called here. The colliders belong to the map built now, and another Build would leave the
    // pointers behind.
    AdventureMapClicksTest() {
        auto& environment = Build();
        cellA_ = environment.CellView(1, "4_1")->Owner().GetComponent<platform::world::Collider>();
        cellB_ = environment.CellView(2, "6_8")->Owner().GetComponent<platform::world::Collider>();
        decoration_ = environment.DecorationView(1, "1_1")->GetComponent<platform::world::Collider>();
        clicks_.Initialize();
        clicks_.EntityClickedStream()
            .Subscribe([this](const adv::EntityInfo& info) {
                reported_.push_back(std::to_string(info.ZoneIndex) + " " + info.LocalId);
            })
            .AddTo(subscriptions_);
    }
    // What lies under the pointer is set before the event goes out, because the service may ask
    // for it while handling the event.
    void Press(platform::world::Collider* under) {
        under_ = under;
        events_.OnPointerDown(platform::ui::PointerEventData{});
    }
    void Drag() { events_.OnBeginDrag(platform::ui::PointerEventData{}); }
    void Release(platform::world::Collider* under) {
        under_ = under;
        events_.OnPointerUp(platform::ui::PointerEventData{});
    }

    field::view::InputEvents events_;
    platform::world::Collider* under_ = nullptr;
    // The picker ignores the pointer's position and returns what the test last put in under_, so
    // no camera or ray takes part. events_ has to be declared above, as the service is built from
    // it.
    AdventureEntityClickService clicks_{events_, [this](platform::ui::Vector2) { return under_; }};
    platform::world::Collider* cellA_ = nullptr;
    platform::world::Collider* cellB_ = nullptr;
    platform::world::Collider* decoration_ = nullptr;
    std::vector<std::string> reported_;
    // Declared last, so it is destroyed first, and the subscription that writes to reported_ ends
    // while that vector still exists.
    platform::reactive::CompositeDisposable subscriptions_;
};

TEST_F(AdventureMapClicksTest, OnlyATapThatEndsOnACellReportsIt) {
    ASSERT_NE(cellA_, nullptr);
    ASSERT_NE(cellB_, nullptr);
    ASSERT_NE(decoration_, nullptr);

    Press(cellA_);
    Drag();
    Release(cellA_);
    EXPECT_TRUE(reported_.empty()) << "a drag is a scroll";

    // The button is still not armed: the drag dropped the earlier press, and the release that
    // followed it did not bring it back.
    Release(cellA_);
    EXPECT_TRUE(reported_.empty()) << "a release without a press";

    Press(decoration_);
    Release(decoration_);
    Press(cellA_);
    Release(nullptr);
    EXPECT_TRUE(reported_.empty()) << "a decoration or nothing";

    Press(cellA_);
    // The place of the release decides, not that of the press: pressed on 4_1 in zone 1, reported
    // as 6_8 in zone 2.
    Release(cellB_);  // a locked cell of another zone is reported too: the rules decide
    EXPECT_EQ(reported_, (std::vector<std::string>{"2 6_8"}));
    EXPECT_EQ((adv::EntityInfo{2, "6_8"}).ToString(), "EntityInfo { ZoneIndex = 2, LocalId = 6_8 }");

    // A press made while disabled must leave nothing armed; otherwise the release after enabling
    // would report 4_1 and raise the count to 2.
    clicks_.SetIsEnabled(false);
    Press(cellA_);
    Release(cellA_);
    clicks_.SetIsEnabled(true);
    Release(cellA_);
    EXPECT_EQ(reported_.size(), 1U) << "a disabled tap is dropped with its press";

    clicks_.Dispose();
    Press(cellA_);
    Release(cellA_);
    EXPECT_EQ(reported_.size(), 1U);
}

class AdventureMapCameraTest : public AdventureMapServicesTest {
protected:
    // Builds the map, wires the controller to the fake camera and the three subjects, and starts
    // it. bonusActive is captured by value, so the lambda stays valid after this method returns.
    AdventureCameraAndScrollController& Start(bool bonusActive) {
        Build();
        controller_ =
            std::make_unique<AdventureCameraAndScrollController>(AdventureCameraAndScrollController::Services{
                camera_, levels_, [bonusActive] { return bonusActive; }, bonusActivated_.AsObservable(),
                zoneUnlocked_.AsObservable(), regionSelected_.AsObservable()});
        controller_->Initialize();
        return *controller_;
    }

    MapCamera camera_;
    platform::reactive::Subject<platform::reactive::Unit> bonusActivated_;
    platform::reactive::Subject<std::int32_t> zoneUnlocked_;
    platform::reactive::Subject<std::int32_t> regionSelected_;
    std::unique_ptr<AdventureCameraAndScrollController> controller_;
};

TEST_F(AdventureMapCameraTest, TheCameraStartsAtTheBonusCellWhileTheBonusIsOnElseAtTheLastOpenGate) {
    Start(true);
    EXPECT_EQ(camera_.calls,
              (std::vector<std::string>{"adventure " + MapCamera::Text(levels_.BonusRewardsGridPosition())}));
    // The first controller is ended before the list is cleared, so calls it makes on its way out
    // do not count towards the second run. It must also be gone before Start builds a new map.
    controller_.reset();

    camera_.calls.clear();
    Start(false);
    EXPECT_EQ(camera_.calls, (std::vector<std::string>{"adventure 5,0"}));
}

TEST_F(AdventureMapCameraTest, ItGlidesToOpenedAndPickedZonesAndToTheBonusAndGivesTheCameraBack) {
    Start(false);
    // No glide completes here, so each later request arrives while the one before is still
    // pending; an unfinished glide must not hold back the next target.
    zoneUnlocked_.OnNext(2);
    regionSelected_.OnNext(3);
    regionSelected_.OnNext(7);  // no such gate
    bonusActivated_.OnNext({});
    EXPECT_EQ(camera_.calls,
              (std::vector<std::string>{"adventure 5,0", "glide 5,6", "glide 5,12",
                                        "glide " + MapCamera::Text(levels_.BonusRewardsGridPosition())}));

    controller_->Dispose();
    // The token is that of the bonus glide, the last of the three, which is still pending at this
    // point.
    EXPECT_TRUE(camera_.lastToken.IsCancellationRequested()) << "leaving stops the glide";
    EXPECT_EQ(camera_.calls.back(), "main");
    // Disposing twice must hand the camera back once, which the count of "main" at the end checks.
    controller_->Dispose();
    zoneUnlocked_.OnNext(3);
    EXPECT_EQ(std::count(camera_.calls.begin(), camera_.calls.end(), "main"), 1);
}

}  // namespace
}  // namespace tobrins::ui::adventure
