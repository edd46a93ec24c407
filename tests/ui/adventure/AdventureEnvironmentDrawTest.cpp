/*
 * Builds the adventure map from packed content, wires the environment, fog, click and logic
 * objects around it, then checks a rendered picture and the effect of one tap. The level data
 * moves into a controller that the views, fog and rules share, while small fakes answer for
 * records, popups and rewards. A press goes from the driver through the input listener and a
 * physics raycast to the click service, whose stream the test watches while the logic manager
 * applies the rules. The asset loader and random source are static current objects, set before the
 * inner scope and cleared after it, so they outlast everything built inside.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdventureMapFakes.h"

#include "adventure/AdventureFogService.h"
#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventureLogicManager.h"
#include "adventure/AdventurePremiumPassesConfigNew.h"
#include "adventure/AdventureProgressData.h"
#include "adventure/AdventureResourceProvider.h"
#include "adventure/AdventureRewardsConfigNew.h"
#include "adventure/AdventureRewardsManager.h"
#include "adventure/AdventureZoneConfigs.h"
#include "adventure/IAdventureBonusRewardsEnvironment.h"
#include "adventure/IAdventureConfigs.h"
#include "adventure/IAdventureMapSource.h"
#include "adventure/IAdventurePopups.h"
#include "adventure/IAdventureProgressProvider.h"
#include "adventure/IAdventureRewardSystem.h"
#include "adventure/IAdventureZoneInfoProvider.h"
#include "adventure/IBonusRewardClickHandler.h"
#include "common/GlobalSerializerSettings.h"
#include "common/SpriteProviderComposite.h"
#include "field/view/InputEventsListener.h"
#include "platform/assets/AssetLoader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/device/RandomSource.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/testing/GameDriver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Camera.h"
#include "platform/world/Physics.h"
#include "support/TestSourceDir.h"
#include "ui/MemoryRecordProxy.h"
#include "ui/adventure/AdventureEntityClickService.h"
#include "ui/adventure/AdventureEnvironmentManager.h"
#include "ui/adventure/AdventureMapTemplates.h"
#include "ui/adventure/AdventureModeContainer.h"
#include "ui/adventure/AdventureViewTemplates.h"
#include "userdata/CompassResource.h"
#include "userdata/ICompassResourceProvider.h"
#include "userdata/IUserDataSaving.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::ui::adventure {
namespace {

namespace adv = tobrins::adventure;
using adv::AdventureEntityState;

// The driver's screen, the offscreen picture and the pixel scan share this size, so one set of
// pixel coordinates serves them all.
constexpr int kMapWidth = 330;
constexpr int kMapHeight = 720;
// The map's 24 rows and a row of room on either side.
constexpr float kMapHalfRows = 13.0f;

// Reads a whole file in binary mode, so the bytes reach the parser unchanged. A file that cannot
// be opened gives an empty string, with no error raised here.
std::string PackText(const std::string& relative) {
    std::ifstream in(std::filesystem::path(TOBRINS_SOURCE_DIR) / "content" / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The pack's old-map configs answer the themes, requirements, rewards and passes.
class DrawConfigs final : public adv::IAdventureConfigs, public adv::IAdventureZoneInfoProvider {
public:
    // The getters hand out references to members, so this object must outlive its users; the test
    // declares it ahead of the environment, rewards and logic objects.
    const adv::AdventureRewardsConfig& AdventureRewardsConfig() const override { return rewards; }
    const adv::AdventurePremiumPassesConfig& AdventurePremiumPassesConfig() const override { return passes; }
    const adv::AdventureZoneConfigs& AdventureZoneConfigs() const override { return zones; }
    // An unknown zone gives no value at all, so it cannot be mistaken for a zone that requires
    // zero obstacles.
    std::optional<std::uint64_t> GetZoneUnlockValue(std::int32_t zone) const override {
        const auto* config = zones.Query(zone);
        return config != nullptr ? std::optional<std::uint64_t>(config->ObstaclesCountRequirement)
                                 : std::nullopt;
    }
    // The return type has no empty value, so an unknown zone is answered with Maya.
    tobrins::common::AdventureVisualTypes GetVisualType(std::int32_t zone) const override {
        const auto* config = zones.Query(zone);
        return config != nullptr ? config->VisualType : tobrins::common::AdventureVisualTypes::Maya;
    }
    platform::json::OrderedMap<std::int32_t, adv::AdventureZoneInfo> GetZonesInfo() const override {
        return {};
    }
    adv::AdventureZoneConfigs zones;
    // Read as the new map's types, which share the old ones' form.
    adv::AdventureRewardsConfigNew rewards;
    adv::AdventurePremiumPassesConfigNew passes;
};

class DrawBonusClicks final : public adv::IBonusRewardClickHandler {
public:
    // The test's only tap lands on a cell, so presses on bonus rewards need no answer.
    void OnBonusRewardClicked(std::int32_t) override {}
};

// One object plays three roles and therefore fills four places in the logic manager's services.
// Only the compass record keeps state; requests to save or to show a popup do nothing.
class DrawRecords final : public userdata::IUserDataSaving,
                          public userdata::ICompassResourceProvider,
                          public adv::IAdventurePopups {
public:
    void RequestSave() override {}
    void ForceSave() override {}
    userdata::IUserDataProxy<userdata::CompassResource>& CompassResource() override { return compasses; }
    void ShowPremiumPassPopup() override {}
    tobrins::ui::testsupport::MemoryRecordProxy<userdata::CompassResource> compasses;
};

// The pack's five-zone map with the pack's content asset and pictures, seen from above as the
// field's camera sees it in the adventure: the first zone open with its cells in every state, the
// fogs over the closed zones. A press on an open cell comes out of the click service as that cell.
// The picture is left in the build tree ("adventure-five-zones.png").
TEST(AdventureEnvironmentDraw, TheFiveZoneMapIsDrawnAndATapOnAnOpenCellReachesTheRules) {
    // Comes first, since the scene, input router and physics used below all belong to it.
    platform::testing::GameDriver driver(
        platform::testing::GameDriverOptions{.screen = platform::device::ScreenSize{kMapWidth, kMapHeight}});
    platform::assets::AssetLoader loader(std::filesystem::path(TOBRINS_SOURCE_DIR) / "content");
    platform::assets::AssetLoader::SetCurrent(&loader);
    platform::device::RandomSource random(5);
    platform::device::RandomSource::SetCurrent(&random);
    // Capturing starts before any content is loaded and is read after the inner scope has closed,
    // so messages from loading and teardown count too.
    platform::log::ScopedLogCapture log;
    {
        const std::shared_ptr<const tobrins::common::ISpriteProvider> sprites =
            loader.ReadAsset<tobrins::common::SpriteProviderComposite>("SpriteProviderComposite.Main.asset");
        ASSERT_NE(sprites, nullptr);
        const auto provider =
            loader.ReadAsset<adv::AdventureResourceProvider>("AdventureResourceProvider.asset");
        ASSERT_NE(provider, nullptr);
        auto templates = std::make_shared<platform::engine::ViewTemplateRegistry>();
        // Both template sets go into one registry, which the mode container and the environment
        // share.
        AdventureViewTemplates::Register(*templates, sprites);
        AdventureMapTemplates::Register(*templates, sprites);

        adv::AdventureLevelData map;
        platform::json::PopulateObject(PackText("levels/AdventureLevel.json"), map,
                                       tobrins::common::GlobalSerializerSettings::WithType());
        ASSERT_EQ(map.ZoneGates.size(), 5U);
        // Only the first gate is opened here; the other four keep the state the level file gives
        // them.
        map.ZoneGates.begin()->second.State = AdventureEntityState::Unlocked;
        const AdventureEntityState states[] = {AdventureEntityState::Unlocked, AdventureEntityState::Claimed,
                                               AdventureEntityState::Excavated,
                                               AdventureEntityState::PremiumLocked};
        std::int32_t index = 0;
        for (auto& [id, cell] : map.ZoneEntities.begin()->second) {
            // The states repeat in steps of four: cells 0, 4 and 8 become Unlocked, 1 and 5
            // Claimed, 2 and 6 Excavated, 3 and 7 PremiumLocked. Cell 0 has to stay Unlocked,
            // because the tap further down presses it.
            cell.State = states[index++ % 4];
        }
        DrawConfigs configs;
        platform::json::PopulateObject(PackText("configs/1.0/global/AdventureZoneConfigs.json"),
                                       configs.zones);
        platform::json::PopulateObject(PackText("configs/1.0/global/AdventureRewardsConfig.json"),
                                       configs.rewards);
        platform::json::PopulateObject(PackText("configs/1.0/global/AdventurePremiumPassesConfig.json"),
                                       configs.passes);
        test_support::MemoryProgress progress;
        progress.proxy.ReadWrite().ExcavatedObjectCount = 7;
        const platform::device::test_support::TemporaryDirectory saves;
        // The save directory is a static setting, pointed at the temporary one before the saver is
        // built.
        userdata::UserDataSaver::SetSaveDirectoryForTests(saves.Path());
        test_support::QuietAnr anr;
        userdata::UserDataSaver saver(anr);
        test_support::NoAuthoredMaps maps;
        adv::AdventureLevelDataController levels(maps, saver, progress);
        // The map is moved away here, so from now on the level must be read through
        // levels.LevelData().
        levels.SetLevelData(std::move(map));

        platform::engine::Scene& scene = driver.ActiveScene();
        auto& cameraObject = scene.CreateGameObject("Camera");
        // From a height of 20 the camera looks straight down, which makes x and z the ground axes.
        // Centred on z = 12 with 13 units to either side, it covers z from -1 to 25.
        cameraObject.GetTransform().localPosition = {5.5f, 20.0f, 12.0f};
        cameraObject.GetTransform().localRotation = {90.0f, 0.0f, 0.0f};
        auto& camera = cameraObject.AddComponent<platform::world::Camera>();
        // Orthographic size is half the visible height, so 26 units fill 720 pixels, about 27.7
        // pixels a unit, and the 330 pixels of width show about 11.9 units.
        camera.SetOrthographicSize(kMapHalfRows);
        platform::engine::GameObject& world = scene.CreateGameObject("World");
        // The world UI: a screen canvas at the reference width's scale, its adventure root over the screen.
        platform::engine::GameObject& canvas = scene.CreateGameObject("WorldUI");
        // The interface is laid out 1080 units wide, so fitting it into 330 pixels takes a scale
        // of about 0.306.
        canvas.AddComponent<platform::ui::Canvas>().SetScaleFactor(static_cast<float>(kMapWidth) / 1080.0f);
        platform::engine::GameObject& uiRoot = canvas.CreateChild("AdventureModeRoot");
        platform::ui::RectTransform::Of(uiRoot).StretchToParent();
        // Goes from world to screen pixels and from there to a point local to the adventure root,
        // with the origin as the answer when no local point is found. The camera and root are
        // captured by reference and must outlive the environment.
        const auto toUi = [&camera, &uiRoot](const platform::engine::Vector3& world) {
            const platform::engine::Vector3 screen = camera.WorldToScreenPoint(world);
            return platform::ui::RectTransform::Of(uiRoot)
                .ScreenPointToLocal({screen.x, screen.y})
                .value_or(platform::ui::Vector2{});
        };

        // The container comes before the fog service and the environment, since the first takes
        // its two fog objects and the second the container itself.
        AdventureModeContainer mode(world, *templates, provider->AdventureFog);
        adv::AdventureFogService fog(levels, mode.TransparentFog(), mode.OpaqueFog());
        // The configs object appears twice because it serves both as the configs and as the source
        // of zone information.
        AdventureEnvironmentManager environment(AdventureEnvironmentManager::Services{
            AdventureVisualResources{provider, templates, sprites}, levels, configs, progress, configs, mode,
            uiRoot, toUi, nullptr, nullptr});
        environment.Initialize();
        DrawBonusClicks bonusClicks;
        environment.InitializeBonusRewardsVisual(bonusClicks);
        adv::IAdventureBonusRewardsEnvironment::Targets page;
        for (const std::int32_t threshold : {10, 20, 30}) {
            page.insert_or_assign(threshold, tobrins::config::ContentConfig{});
        }
        // The value 15 lies between the first two thresholds, so the page is drawn with targets on
        // both sides of it.
        environment.UpdateBonusRewardsState(page, 15, {10});
        fog.UpdateFog();
        field::view::InputEventsListener listener(&driver.Router());
        // Turns a screen point into the collider under it, or null when the ray meets nothing. The
        // reach of 100 units is ample for a camera 20 units above the ground.
        AdventureEntityClickService clicks(listener.Events(), [&](platform::ui::Vector2 point) {
            const auto hits = driver.Physics().Raycast(camera.ScreenPointToRay({point.x, point.y, 0.0f}),
                                                       {.maxDistance = 100.0f});
            return hits.empty() ? nullptr : hits.front().collider;
        });
        test_support::CreditingRewardSystem rewardSystem;
        DrawRecords records;
        records.compasses.ReadWrite().SetValue(5);
        adv::AdventureRewardsManager rewards(rewardSystem, configs, progress);
        adv::AdventureLogicManager logic(
            adv::AdventureLogicManager::Services{environment, fog, clicks, records, records, records,
                                                 progress, rewards, configs, levels, saver, records});
        // Both are initialized only after the environment has been initialized and the fog
        // updated.
        clicks.Initialize();
        logic.Initialize(0);
        // Declared before the subscriptions, so it is destroyed after them and the handler never
        // writes to a dead list.
        std::vector<adv::EntityInfo> tapped;
        platform::reactive::CompositeDisposable subscriptions;
        clicks.EntityClickedStream()
            .Subscribe([&](const adv::EntityInfo& info) { tapped.push_back(info); })
            .AddTo(subscriptions);
        driver.RunFrames(10);
        // The count takes in the entities of every zone, so cells in closed zones must have views
        // as well.
        EXPECT_EQ(environment.CellViewCount(), levels.LevelData().GetAllZoneEntities().size());

        // The picture is taken before the press, so it shows the cell states as set above.
        auto offscreen = platform::backend::OffscreenRenderer::Create(kMapWidth, kMapHeight);
        ASSERT_NE(offscreen, nullptr);
        offscreen->Draw({&scene});
        const std::filesystem::path file = std::filesystem::current_path() / "adventure-five-zones.png";
        ASSERT_TRUE(offscreen->SaveScreenshot(file));

        // The first open cell of zone 1, pressed where the camera shows it.
        const auto& [firstId, first] = *levels.LevelData().ZoneEntities.begin()->second.begin();
        ASSERT_EQ(first.State, AdventureEntityState::Unlocked);
        // The press aims at the centre of the cell, with the grid's y becoming world z: a cell at
        // {2, 5} is pressed at {2.5, 0, 5.5}.
        const platform::engine::Vector3 screen =
            camera.WorldToScreenPoint({static_cast<float>(first.GridPosition.x) + 0.5f, 0.0f,
                                       static_cast<float>(first.GridPosition.y) + 0.5f});
        EXPECT_TRUE(driver.ClickAt({screen.x, screen.y}).ok);
        driver.RunFrames(2);
        // Exactly one event is wanted: none would mean the ray missed the cell, two that one press
        // was reported twice.
        ASSERT_EQ(tapped.size(), 1U);
        const std::int32_t firstZone = levels.LevelData().ZoneEntities.begin()->first;
        EXPECT_EQ(tapped.front().ZoneIndex, firstZone);
        EXPECT_EQ(tapped.front().LocalId, firstId);
        // The rules took the tap: a compass spent, the cell dug and paid.
        driver.RunSeconds(2.0);
        // The record started at 5, so a single excavation leaves 4.
        EXPECT_EQ(records.compasses.ReadOnly().Value(), 4);
        EXPECT_EQ(rewardSystem.paid, 1);
        EXPECT_EQ(levels.LevelData().TryGetEntity(firstZone, firstId)->State, AdventureEntityState::Claimed);
        // The view took the excavation; the claim ends with its finishing routine, not a state of its own.
        EXPECT_EQ(environment.CellView(firstZone, firstId)->State(), AdventureEntityState::Excavated);

        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr);
        // In ARGB8888 each pixel is one 32-bit value with red, green and blue in its lower three
        // bytes, which the reads and shifts below rely on.
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        const auto pixel = [picture](int x, int y) {
            // The pitch is a row's length in bytes, including padding, so a quarter of it counts
            // pixels. For 330 unpadded pixels it is 1320, and row 2 starts at index 2 * 1320 / 4 =
            // 660.
            return static_cast<const Uint32*>(picture->pixels)[y * picture->pitch / 4 + x];
        };
        // Nothing drawn as the placeholder's magenta along the middle column.
        for (int y = 0; y < kMapHeight; y += 4) {
            // Every fourth row is sampled at x = 165, which makes 180 pixels in all.
            const Uint32 colour = pixel(kMapWidth / 2, y);
            // The limits accept near matches as well as pure magenta: 255, 0, 255 counts, while a
            // red of 200 does not.
            const bool magenta =
                ((colour >> 16) & 0xff) > 240 && ((colour >> 8) & 0xff) < 20 && (colour & 0xff) > 240;
            EXPECT_FALSE(magenta) << "row " << y;
        }
        SDL_FreeSurface(picture);
        // Taken down in the reverse of their setup: the rules first, then the clicks they listen
        // to, then the views they act on.
        logic.Dispose();
        clicks.Dispose();
        environment.Dispose();
        // Reset while the temporary directory object still exists, so the static path does not
        // outlive it.
        userdata::UserDataSaver::SetSaveDirectoryForTests({});
    }
    EXPECT_FALSE(log.Contains("placeholder")) << "a picture the map names is not in the pack";
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), 0u);
    // The static pointers are cleared before the local loader and random source are destroyed at
    // the end of the test.
    platform::device::RandomSource::SetCurrent(nullptr);
    platform::assets::AssetLoader::SetCurrent(nullptr);
}

}  // namespace
}  // namespace tobrins::ui::adventure
