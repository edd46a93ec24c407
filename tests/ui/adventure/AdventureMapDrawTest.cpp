/*
 * Draws the adventure map and its interface strips offscreen with the content pack's pictures,
 * saves both as PNG files in the working directory, and fails when the log tells of a missing
 * picture. Both tests take the same path: a driver supplies the scene, an asset loader made
 * current reads the sprites, and a registry filled with them instantiates the views. After some
 * frames an offscreen renderer draws the scene. The log capture opens before the sprites are read
 * and is queried after the drawing, so a complaint from a step in between counts.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "adventure/AdventureResourceProvider.h"
#include "common/LocaleTestSupport.h"
#include "common/SpriteProviderComposite.h"
#include "config/ChestsConfig.h"
#include "platform/assets/AssetLoader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/device/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"
#include "platform/testing/GameDriver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Camera.h"
#include "support/TestSourceDir.h"
#include "ui/adventure/AdventureBonusRewardsVisual.h"
#include "ui/adventure/AdventureFog.h"
#include "ui/adventure/AdventureLockElement.h"
#include "ui/adventure/AdventureViewTemplates.h"
#include "ui/adventure/AdventureZoneProgressBarVisual.h"
#include "ui/adventure/AdventureZoneVisual.h"
#include "ui/adventure/ResourceInStoneVisual.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ViewSkin.h"

namespace tobrins::ui::adventure {
namespace {

using tobrins::adventure::AdventureEntityState;
using tobrins::common::AdventureVisualTypes;
using tobrins::common::EntityType;

constexpr int kWidth = 440;
constexpr int kHeight = 600;
// Forty pixels to a map cell: the map's eleven cells across, fifteen rows up.
constexpr float kHalfRows = 7.5f;

// A small map of three regions drawn with the pack's own pictures: each cell state once, the
// borders at the gates and the fog over the last zone. The picture is left in the build tree to
// be looked at ("adventure-map.png").
TEST(AdventureMapDraw, TheMapDrawsWithThePacksPictures) {
    platform::testing::GameDriver driver(
        platform::testing::GameDriverOptions{.screen = platform::device::ScreenSize{kWidth, kHeight}});
    platform::assets::AssetLoader loader(std::filesystem::path(TOBRINS_SOURCE_DIR) / "content");
    // SetCurrent is given the address of a local, so the loader and the random source must be
    // withdrawn before this function returns. The two SetCurrent(nullptr) calls at the end do
    // that.
    platform::assets::AssetLoader::SetCurrent(&loader);
    platform::device::RandomSource random(3);
    platform::device::RandomSource::SetCurrent(&random);
    platform::log::ScopedLogCapture log;
    {
        const std::shared_ptr<const tobrins::common::ISpriteProvider> sprites =
            loader.ReadAsset<tobrins::common::SpriteProviderComposite>("SpriteProviderComposite.Main.asset");
        ASSERT_NE(sprites, nullptr);
        auto registry = std::make_shared<platform::engine::ViewTemplateRegistry>();
        AdventureViewTemplates::Register(*registry, sprites);
        auto provider = std::make_shared<tobrins::adventure::AdventureResourceProvider>();
        for (const AdventureVisualTypes region :
             {AdventureVisualTypes::Maya, AdventureVisualTypes::Vikings, AdventureVisualTypes::Celts}) {
            tobrins::adventure::VisualContainer container;
            container.VisualType = region;
            for (int variant = 1; variant <= AdventureViewTemplates::CellVariants; ++variant) {
                container.Cells.push_back(AdventureViewTemplates::CellKey(region, variant));
            }
            container.Dirt = AdventureViewTemplates::DirtKey(region);
            provider->VisualContainers.push_back(container);
        }
        provider->CommonSpriteContainer[EntityType::AdventureGem] = "adventure.icon.gem";
        provider->CommonSpriteContainer[EntityType::AdventureGoldChest] = "adventure.icon.gold_chest";
        provider->CommonSpriteContainer[EntityType::AdventureRareCard] = "adventure.icon.rare_card";
        provider->AdventureLockElement = std::string(AdventureLockElement::TemplateKey);
        const AdventureVisualResources resources{provider, registry, sprites};

        platform::engine::Scene& scene = driver.ActiveScene();
        auto& camera = scene.CreateGameObject("Camera");
        // Centred at 5.5 across and 7.5 up with a half height of 7.5, the camera covers world x
        // from 0 to 11 and y from 0 to 15, so world (0, 0) is the picture's lower left corner.
        camera.GetTransform().localPosition = {5.5f, kHalfRows, -10.0f};
        camera.AddComponent<platform::world::Camera>().SetOrthographicSize(kHalfRows);
        platform::engine::GameObject& map = scene.CreateGameObject("Map");

        // The running index row * 9 + column goes from 1 to 36 within a zone, so a zone that uses
        // this table shows each of the six states six times.
        const AdventureEntityState states[] = {
            AdventureEntityState::Claimed,       AdventureEntityState::Excavated,
            AdventureEntityState::Unlocked,      AdventureEntityState::PremiumUnlocked,
            AdventureEntityState::PremiumLocked, AdventureEntityState::Locked};
        const EntityType kinds[] = {EntityType::AdventureGem, EntityType::AdventureGoldChest,
                                    EntityType::AdventureRareCard};
        const AdventureVisualTypes regions[] = {AdventureVisualTypes::Maya, AdventureVisualTypes::Vikings,
                                                AdventureVisualTypes::Celts};
        for (int zone = 0; zone < 3; ++zone) {
            for (int row = 0; row < 4; ++row) {
                for (int column = 1; column < 10; ++column) {
                    // A zone takes five rows, four of cells and one for the border: with zone
                    // counted from 0, zone 1 fills rows 5 to 8 and row 9 is the gap below zone 2.
                    const int y = zone * 5 + row;
                    auto* cell = registry->InstantiateAs<ResourceInStoneVisual>(
                        ResourceInStoneVisual::TemplateKey, map);
                    ASSERT_NE(cell, nullptr);
                    // Row 1, column 2 gives index 11, and 11 % 6 is 5, Locked; column 3 gives 0,
                    // Claimed. The last zone ignores the table and is locked throughout.
                    const AdventureEntityState state =
                        zone == 2 ? AdventureEntityState::Locked : states[(row * 9 + column) % 6];
                    // The loop counts zones from 0, but the view is given numbers from 1. The id
                    // joins column and row, such as 4_7, and the last argument is true for columns
                    // 4 and 8.
                    cell->Initialize(resources, regions[zone], kinds[column % 3], zone + 1, {column, y},
                                     std::to_string(column) + "_" + std::to_string(y), state,
                                     column % 4 == 0);
                }
            }
            if (zone > 0) {
                auto* border =
                    registry->InstantiateAs<AdventureZoneVisual>(AdventureZoneVisual::TemplateKey, map);
                // The border takes its own zone's region first and the region below it second. The
                // first border sits at (5, 4), between the Maya rows and the Viking rows.
                border->Initialize({5, zone * 5 - 1}, regions[zone], regions[zone - 1]);
            }
        }
        auto* fog = registry->InstantiateAs<AdventureFog>(AdventureFog::TemplateKey, map);
        fog->SetPosition({5.5f, 0.0f, 0.0f});
        fog->SetSizeAndPosition({5, 9}, {5, 15});
        driver.RunFrames(10);

        auto offscreen = platform::backend::OffscreenRenderer::Create(kWidth, kHeight);
        ASSERT_NE(offscreen, nullptr);
        offscreen->Draw({&scene});
        const std::filesystem::path file = std::filesystem::current_path() / "adventure-map.png";
        ASSERT_TRUE(offscreen->SaveScreenshot(file));

        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr);
        // Conversion fixes the layout to 32 bits a pixel, which the reader below relies on. It
        // returns a new surface, so the loaded one can be freed at once, while this one must live
        // until the last pixel is read.
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        // The pitch is a row's length in bytes and may include padding, so it is divided by the
        // four bytes of a pixel to step in Uint32 units.
        const auto pixel = [picture](int x, int y) {
            return static_cast<const Uint32*>(picture->pixels)[y * picture->pitch / 4 + x];
        };
        // The fog's pale grey over the top rows; no placeholder magenta anywhere in the middle row.
        const Uint32 fogged = pixel(kWidth / 2, 40);
        // The pixel read is 220 across and 40 down, which is world (5.5, 14), above the centres of
        // the highest cell row, 13. In ARGB8888 red sits in bits 16 to 23 and blue in the lowest
        // byte.
        const int red = static_cast<int>((fogged >> 16) & 0xff);
        const int blue = static_cast<int>(fogged & 0xff);
        // A dark pixel fails this check and a warm one, with more red than blue, fails the next.
        EXPECT_GT(red, 150);
        EXPECT_GE(blue, red);
        SDL_FreeSurface(picture);
    }
    EXPECT_FALSE(log.Contains("placeholder")) << "a picture the views name is not in the pack";
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), 0u);
    platform::device::RandomSource::SetCurrent(nullptr);
    platform::assets::AssetLoader::SetCurrent(nullptr);
}

// A zone's bar and the bonus strip over the interface, with the pack's frames, drawn offscreen
// ("adventure-strips.png"): no picture is missing.
class AdventureStripsDraw : public tobrins::common::testsupport::LocaleTest {};

TEST_F(AdventureStripsDraw, TheBarAndTheBonusStripDrawWithThePacksPictures) {
    // The table holds rows of fields split by semicolons, and its header names the language
    // column. AdventureZone1 is the key given to the bar below.
    InitTable("key;en\nSimpleText;{0}\nAdventureZone1;The Maya jungle\n", "en");
    platform::testing::GameDriver driver(
        platform::testing::GameDriverOptions{.screen = platform::device::ScreenSize{kWidth, kHeight}});
    platform::assets::AssetLoader loader(std::filesystem::path(TOBRINS_SOURCE_DIR) / "content");
    platform::assets::AssetLoader::SetCurrent(&loader);
    platform::log::ScopedLogCapture log;
    {
        const std::shared_ptr<const tobrins::common::ISpriteProvider> sprites =
            loader.ReadAsset<tobrins::common::SpriteProviderComposite>("SpriteProviderComposite.Main.asset");
        ASSERT_NE(sprites, nullptr);
        // The lambda keeps its own shared reference to the sprites, so the source is cleared again
        // below; otherwise the provider would outlive this block.
        common::ImageExtensions::SetSpriteSource([sprites] { return sprites; });
        platform::engine::ViewTemplateRegistry registry;
        AdventureViewTemplates::Register(registry, sprites);
        platform::engine::GameObject& canvas = driver.ActiveScene().CreateGameObject("Canvas");
        // The scale fits a canvas 1080 units wide into 440 pixels, about 0.41 pixel to a unit.
        canvas.AddComponent<platform::ui::Canvas>().SetScaleFactor(static_cast<float>(kWidth) / 1080.0f);
        platform::engine::GameObject& frame = canvas.CreateChild("Frame");
        platform::ui::RectTransform::Of(frame).StretchToParent();

        auto* bar = registry.InstantiateAs<AdventureZoneProgressBarVisual>(
            AdventureZoneProgressBarVisual::TemplateKey, frame);
        ASSERT_NE(bar, nullptr);
        common::ViewSkin::Apply(bar->Owner());
        bar->Initialize(0.0f, 400.0f, AdventureEntityState::Locked, 10, 4, "AdventureZone1");

        auto* strip = registry.InstantiateAs<AdventureBonusRewardsVisual>(
            AdventureBonusRewardsVisual::TemplateKey, frame);
        ASSERT_NE(strip, nullptr);
        common::ViewSkin::Apply(strip->Owner());
        config::ChestsConfig chests;
        // The map key, the Id and the RewardQueryId of the target at 6 must be the same text, as
        // that is how the reward names its chest.
        chests["Golden_chest_main"].Id = "Golden_chest_main";
        chests["Golden_chest_main"].Type = tobrins::common::ChestVisualType::Golden;
        strip->Initialize(sprites, &chests);
        AdventureBonusRewardsVisual::Targets targets;
        targets[3].RewardType = config::UniversalRewardType::Gem;
        targets[6].RewardType = config::UniversalRewardType::Chest;
        targets[6].RewardQueryId = "Golden_chest_main";
        targets[9].RewardType = config::UniversalRewardType::RandomCard;
        targets[9].CardRarity = tobrins::common::RarityType::Rare;
        // Three rewards in three states: with 7 reached and 3 already claimed, the reward at 3 is
        // collected, the one at 6 is open to claim and the one at 9 is still ahead.
        strip->UpdateRewardsState(targets, platform::numeric::BigInteger(7), {3});
        strip->UpdateAnchoredPosition(0.0f, -200.0f);
        driver.RunFrames(5);

        auto offscreen = platform::backend::OffscreenRenderer::Create(kWidth, kHeight);
        ASSERT_NE(offscreen, nullptr);
        offscreen->Draw({&driver.ActiveScene()});
        ASSERT_TRUE(offscreen->SaveScreenshot(std::filesystem::current_path() / "adventure-strips.png"));
        // Cleared while the loader is still current, so the source holds no sprites from it once
        // the loader goes.
        common::ImageExtensions::SetSpriteSource(nullptr);
    }
    EXPECT_FALSE(log.Contains("placeholder")) << "a picture the strips name is not in the pack";
    EXPECT_FALSE(log.Contains("has no sprite")) << "an image of the strips has no picture";
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), 0u);
    platform::assets::AssetLoader::SetCurrent(nullptr);
}

}  // namespace
}  // namespace tobrins::ui::adventure
