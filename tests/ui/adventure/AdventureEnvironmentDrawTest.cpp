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
#include "adventure/AdventureProgressData.h"
#include "adventure/AdventureResourceProvider.h"
#include "adventure/AdventureZoneConfigs.h"
#include "adventure/IAdventureConfigs.h"
#include "adventure/IAdventureMapSource.h"
#include "adventure/IAdventureProgressProvider.h"
#include "adventure/IAdventureZoneInfoProvider.h"
#include "common/GlobalSerializerSettings.h"
#include "common/SpriteProviderComposite.h"
#include "field/view/InputEventsListener.h"
#include "platform/assets/AssetLoader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/device/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/testing/GameDriver.h"
#include "platform/world/Camera.h"
#include "platform/world/Physics.h"
#include "support/TestSourceDir.h"
#include "ui/MemoryRecordProxy.h"
#include "ui/adventure/AdventureEntityClickService.h"
#include "ui/adventure/AdventureEnvironmentManager.h"
#include "ui/adventure/AdventureMapTemplates.h"
#include "ui/adventure/AdventureModeContainer.h"
#include "ui/adventure/AdventureViewTemplates.h"
#include "userdata/IAnrSupervisor.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::ui::adventure {
namespace {

namespace adv = tobrins::adventure;
using adv::AdventureEntityState;

constexpr int kMapWidth = 330;
constexpr int kMapHeight = 720;
// The map's 24 rows and a row of room on either side.
constexpr float kMapHalfRows = 13.0f;

std::string PackText(const std::string& relative) {
    std::ifstream in(std::filesystem::path(TOBRINS_SOURCE_DIR) / "content" / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The pack's zone configs answer the themes and requirements.
class DrawConfigs final : public adv::IAdventureConfigs, public adv::IAdventureZoneInfoProvider {
public:
    const adv::AdventureRewardsConfig& AdventureRewardsConfig() const override {
        throw std::logic_error("none");
    }
    const adv::AdventurePremiumPassesConfig& AdventurePremiumPassesConfig() const override {
        throw std::logic_error("none");
    }
    const adv::AdventureZoneConfigs& AdventureZoneConfigs() const override { return zones; }
    std::optional<std::uint64_t> GetZoneUnlockValue(std::int32_t zone) const override {
        const auto* config = zones.Query(zone);
        return config != nullptr ? std::optional<std::uint64_t>(config->ObstaclesCountRequirement)
                                 : std::nullopt;
    }
    tobrins::common::AdventureVisualTypes GetVisualType(std::int32_t zone) const override {
        const auto* config = zones.Query(zone);
        return config != nullptr ? config->VisualType : tobrins::common::AdventureVisualTypes::Maya;
    }
    platform::json::OrderedMap<std::int32_t, adv::AdventureZoneInfo> GetZonesInfo() const override {
        return {};
    }
    adv::AdventureZoneConfigs zones;
};

// The pack's five-zone map with the pack's content asset and pictures, seen from above as the
// field's camera sees it in the adventure: the first zone open with its cells in every state, the
// fogs over the closed zones. A press on an open cell comes out of the click service as that cell.
// The picture is left in the build tree ("adventure-five-zones.png").
TEST(AdventureEnvironmentDraw, TheFiveZoneMapIsDrawnAndATapOnAnOpenCellNamesIt) {
    platform::testing::GameDriver driver(
        platform::testing::GameDriverOptions{.screen = platform::device::ScreenSize{kMapWidth, kMapHeight}});
    platform::assets::AssetLoader loader(std::filesystem::path(TOBRINS_SOURCE_DIR) / "content");
    platform::assets::AssetLoader::SetCurrent(&loader);
    platform::device::RandomSource random(5);
    platform::device::RandomSource::SetCurrent(&random);
    platform::log::ScopedLogCapture log;
    {
        const std::shared_ptr<const tobrins::common::ISpriteProvider> sprites =
            loader.ReadAsset<tobrins::common::SpriteProviderComposite>("SpriteProviderComposite.Main.asset");
        ASSERT_NE(sprites, nullptr);
        const auto provider =
            loader.ReadAsset<adv::AdventureResourceProvider>("AdventureResourceProvider.asset");
        ASSERT_NE(provider, nullptr);
        auto templates = std::make_shared<platform::engine::ViewTemplateRegistry>();
        AdventureViewTemplates::Register(*templates, sprites);
        AdventureMapTemplates::Register(*templates, sprites);

        adv::AdventureLevelData map;
        platform::json::PopulateObject(PackText("levels/AdventureLevel.json"), map,
                                       tobrins::common::GlobalSerializerSettings::WithType());
        ASSERT_EQ(map.ZoneGates.size(), 5U);
        map.ZoneGates.begin()->second.State = AdventureEntityState::Unlocked;
        const AdventureEntityState states[] = {AdventureEntityState::Unlocked, AdventureEntityState::Claimed,
                                               AdventureEntityState::Excavated,
                                               AdventureEntityState::PremiumLocked};
        std::int32_t index = 0;
        for (auto& [id, cell] : map.ZoneEntities.begin()->second) {
            cell.State = states[index++ % 4];
        }
        DrawConfigs configs;
        platform::json::PopulateObject(PackText("configs/1.0/global/AdventureZoneConfigs.json"),
                                       configs.zones);
        test_support::MemoryProgress progress;
        progress.proxy.ReadWrite().ExcavatedObjectCount = 7;
        test_support::QuietAnr anr;
        userdata::UserDataSaver saver(anr);
        test_support::NoAuthoredMaps maps;
        adv::AdventureLevelDataController levels(maps, saver, progress);
        levels.SetLevelData(std::move(map));

        platform::engine::Scene& scene = driver.ActiveScene();
        auto& cameraObject = scene.CreateGameObject("Camera");
        cameraObject.GetTransform().localPosition = {5.5f, 20.0f, 12.0f};
        cameraObject.GetTransform().localRotation = {90.0f, 0.0f, 0.0f};
        auto& camera = cameraObject.AddComponent<platform::world::Camera>();
        camera.SetOrthographicSize(kMapHalfRows);
        platform::engine::GameObject& world = scene.CreateGameObject("World");
        platform::engine::GameObject& uiRoot = scene.CreateGameObject("AdventureModeRoot");

        AdventureModeContainer mode(world, *templates, provider->AdventureFog);
        adv::AdventureFogService fog(levels, mode.TransparentFog(), mode.OpaqueFog());
        AdventureEnvironmentManager environment(AdventureEnvironmentManager::Services{
            AdventureVisualResources{provider, templates, sprites}, levels, configs, progress, configs, mode,
            uiRoot, nullptr, nullptr, nullptr});
        environment.Initialize();
        fog.UpdateFog();
        field::view::InputEventsListener listener(&driver.Router());
        AdventureEntityClickService clicks(listener.Events(), [&](platform::ui::Vector2 point) {
            const auto hits = driver.Physics().Raycast(camera.ScreenPointToRay({point.x, point.y, 0.0f}),
                                                       {.maxDistance = 100.0f});
            return hits.empty() ? nullptr : hits.front().collider;
        });
        clicks.Initialize();
        std::vector<adv::EntityInfo> tapped;
        platform::reactive::CompositeDisposable subscriptions;
        clicks.EntityClickedStream()
            .Subscribe([&](const adv::EntityInfo& info) { tapped.push_back(info); })
            .AddTo(subscriptions);
        driver.RunFrames(10);
        EXPECT_EQ(environment.CellViewCount(), levels.LevelData().GetAllZoneEntities().size());

        auto offscreen = platform::backend::OffscreenRenderer::Create(kMapWidth, kMapHeight);
        ASSERT_NE(offscreen, nullptr);
        offscreen->Draw({&scene});
        const std::filesystem::path file = std::filesystem::current_path() / "adventure-five-zones.png";
        ASSERT_TRUE(offscreen->SaveScreenshot(file));

        // The first open cell of zone 1, pressed where the camera shows it.
        const auto& [firstId, first] = *levels.LevelData().ZoneEntities.begin()->second.begin();
        ASSERT_EQ(first.State, AdventureEntityState::Unlocked);
        const platform::engine::Vector3 screen =
            camera.WorldToScreenPoint({static_cast<float>(first.GridPosition.x) + 0.5f, 0.0f,
                                       static_cast<float>(first.GridPosition.y) + 0.5f});
        EXPECT_TRUE(driver.ClickAt({screen.x, screen.y}).ok);
        driver.RunFrames(2);
        ASSERT_EQ(tapped.size(), 1U);
        EXPECT_EQ(tapped.front().ZoneIndex, levels.LevelData().ZoneEntities.begin()->first);
        EXPECT_EQ(tapped.front().LocalId, firstId);

        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        const auto pixel = [picture](int x, int y) {
            return static_cast<const Uint32*>(picture->pixels)[y * picture->pitch / 4 + x];
        };
        // Nothing drawn as the placeholder's magenta along the middle column.
        for (int y = 0; y < kMapHeight; y += 4) {
            const Uint32 colour = pixel(kMapWidth / 2, y);
            const bool magenta =
                ((colour >> 16) & 0xff) > 240 && ((colour >> 8) & 0xff) < 20 && (colour & 0xff) > 240;
            EXPECT_FALSE(magenta) << "row " << y;
        }
        SDL_FreeSurface(picture);
        clicks.Dispose();
        environment.Dispose();
    }
    EXPECT_FALSE(log.Contains("placeholder")) << "a picture the map names is not in the pack";
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), 0u);
    for (const auto& message : log.Messages()) {
        if (message.level >= platform::log::LogLevel::Warning) {
            ADD_FAILURE() << message.text;
        }
    }
    platform::device::RandomSource::SetCurrent(nullptr);
    platform::assets::AssetLoader::SetCurrent(nullptr);
}

}  // namespace
}  // namespace tobrins::ui::adventure
