/*
 * Prepares a headless scene in which the storage mini-game's views can be built with real texts
 * and sprites. Start loads the content, installs the global loader and sprite source, registers
 * the templates and leaves a stretched frame under a scaled canvas; a test then instantiates views
 * in that frame and advances the driver. The destructor takes the scene down before it clears the
 * globals.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "common/LocaleTestSupport.h"
#include "common/SpriteProviderComposite.h"
#include "platform/assets/AssetLoader.h"
#include "platform/device/FileSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/testing/GameDriver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ViewSkin.h"
#include "ui/window/minigames/storage/StorageMiniGameViewTemplates.h"

namespace tobrins::ui::window::minigames::testsupport {

// A headless game driver at a screen, with the pack's texts and sprites, a canvas scaled like the
// interface's (1080 units across) and the storage game's templates registered.
class MiniGameViewsTest : public tobrins::common::testsupport::LocaleTest {
protected:
    // Must run once before any other member is used, since the loader, driver and frame are null
    // until then. An ASSERT here returns from Start alone; when a fixture's constructor made the
    // call, googletest then skips the test body.
    void Start(platform::device::ScreenSize screen) {
        const auto table = platform::device::FileSystem::ReadAllText(
            std::filesystem::path(TOBRINS_SOURCE_DIR) / "content" / "locale" / "Localisation.csv");
        ASSERT_TRUE(table.has_value());
        InitTable(*table, "en");
        tableText_ = *table;
        loader_ = std::make_unique<platform::assets::AssetLoader>(std::filesystem::path(TOBRINS_SOURCE_DIR) /
                                                                  "content");
        platform::assets::AssetLoader::SetCurrent(loader_.get());
        sprites_ = loader_->ReadAsset<tobrins::common::SpriteProviderComposite>(
            "SpriteProviderComposite.Main.asset");
        ASSERT_NE(sprites_, nullptr);
        // The copy has the interface type the source must return, and the lambda's capture of it
        // keeps the sprites alive until the source is cleared.
        const std::shared_ptr<const tobrins::common::ISpriteProvider> sprites = sprites_;
        ui::common::ImageExtensions::SetSpriteSource([sprites] { return sprites; });
        storage::StorageMiniGameViewTemplates::Register(templates_);
        driver_ = std::make_unique<platform::testing::GameDriver>(
            platform::testing::GameDriverOptions{.screen = screen});
        platform::engine::GameObject& canvas = driver_->ActiveScene().CreateGameObject("Canvas");
        // On a screen 720 wide the factor is 720 / 1080, about 0.667, so 1080 interface units span
        // the whole width.
        canvas.AddComponent<platform::ui::Canvas>().SetScaleFactor(static_cast<float>(screen.width) /
                                                                   1080.0f);
        canvas.AddComponent<platform::ui::GraphicRaycaster>();
        frame_ = &canvas.CreateChild("Frame");
        platform::ui::RectTransform::Of(*frame_).StretchToParent();
    }

    // The driver goes first because its scene holds views that may still ask for sprites or
    // assets. The globals are cleared before loader_ is destroyed, so they never point at a dead
    // loader.
    ~MiniGameViewsTest() override {
        driver_.reset();
        ui::common::ImageExtensions::SetSpriteSource(nullptr);
        platform::assets::AssetLoader::SetCurrent(nullptr);
    }

    std::string tableText_;
    std::unique_ptr<platform::assets::AssetLoader> loader_;
    std::shared_ptr<const tobrins::common::SpriteProviderComposite> sprites_;
    platform::engine::ViewTemplateRegistry templates_;
    std::unique_ptr<platform::testing::GameDriver> driver_;
    // Borrowed from the driver's scene, so it is valid only while driver_ is alive.
    platform::engine::GameObject* frame_ = nullptr;
};

}  // namespace tobrins::ui::window::minigames::testsupport
