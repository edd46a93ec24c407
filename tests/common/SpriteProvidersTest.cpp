/*
 * Loads sprite providers from a content pack built in memory and checks how names turn into
 * sprites. A basic provider maps a name to a sprite file, an atlas provider maps it to a name
 * inside an atlas, and a composite asks its providers in their listed order. Loading is
 * asynchronous, so the tests request an asset, run a frame and only then read the result.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "common/AtlasSpriteProvider.h"
#include "common/BasicSpriteProvider.h"
#include "common/SpriteProvider.h"
#include "common/SpriteProviderComposite.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TestContentPack.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/FrameLoopFixture.h"

namespace tobrins::common {
namespace {

using platform::assets::AssetLoader;
using platform::assets::test_support::PngBytes;
using platform::assets::test_support::TestContentPack;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

class SpriteProvidersTest : public platform::task::FrameLoopFixture {
protected:
    SpriteProvidersTest() {
        // The pack is arranged for the edge cases: "coin" is in both Event.asset and Main.asset,
        // with different files, and "card_lost" is mapped to a sprite that the atlas does not
        // contain.
        pack.Add("coin.png", "Sprite", PngBytes(16, 16))
            .Add("coin_event.png", "Sprite", PngBytes(20, 20))
            .Add("gem.png", "Sprite", PngBytes(8, 8))
            .Add("rare.png", "Sprite", PngBytes(12, 12))
            .Add("Event.asset", "BasicSpriteProvider", R"({"sprites": {"coin": "coin_event.png"}})")
            .Add("Main.asset", "BasicSpriteProvider",
                 R"({"sprites": {"coin": "coin.png", "gem": "gem.png"}})")
            .Add("Rarity.atlas", "SpriteAtlas", R"({"sprites": {"rare": "rare.png"}})")
            .Add("Rarity.asset", "AtlasSpriteProvider",
                 R"({"atlas": "Rarity.atlas", "mapping": {"card_rare": "rare", "card_lost": "lost"}})")
            .Add("Composite.asset", "SpriteProviderComposite",
                 R"({"spriteProviders": ["Event.asset", "Main.asset", "Rarity.asset"]})");
        // Comes after the last entry has been added; the tests then reach the loader through
        // AssetLoader::Current().
        pack.Loader();
    }

    // The frame run between request and result gives the load its chance to finish. Callers check
    // the pointer for null before they use it.
    std::shared_ptr<SpriteProviderComposite> LoadComposite() {
        auto handle = AssetLoader::Current().LoadAssetAsync<SpriteProviderComposite>("Composite.asset");
        RunFrame();
        return handle.Result();
    }

    TestContentPack pack;
};

// The composite lists Event, Main, Rarity. "coin" therefore gives coin_event.png although Main has
// it too, while "card_rare" falls through to the atlas, where its mapping leads to "rare" and so
// to rare.png.
TEST_F(SpriteProvidersTest, TheFirstProviderThatHasTheNameAnswers) {
    const auto composite = LoadComposite();
    ASSERT_NE(composite, nullptr);
    struct Case {
        const char* name;
        std::optional<std::string> key;
    };
    const Case cases[] = {
        {"coin", "coin_event.png"},  // both the event and the main provider have it
        {"gem", "gem.png"},
        {"card_rare", "rare.png"},
        {"unknown", std::nullopt},
    };
    ScopedLogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<platform::assets::Sprite> sprite = composite->GetSpriteByKey(c.name);
        EXPECT_EQ(composite->HasSprite(c.name), c.key.has_value());
        // Stops the test on a mismatch, so that below a found sprite also means an expected key
        // that can be read.
        ASSERT_EQ(sprite.has_value(), c.key.has_value());
        if (sprite) {
            EXPECT_EQ(sprite->key, *c.key);
        }
    }
    // An unknown name is an ordinary miss and logs no error, unlike the empty name in the next
    // test.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SpriteProvidersTest, AnEmptyNameIsLoggedAndGivesNothing) {
    const auto composite = LoadComposite();
    ScopedLogCapture log;
    EXPECT_FALSE(composite->GetSpriteByKey("").has_value());
    EXPECT_TRUE(log.Contains("Invalid sprite name provided", LogLevel::Error));
}

// HasSprite answers from the mapping alone. "card_lost" is mapped, so it is reported as present,
// yet the atlas has no "lost" and no sprite comes back. Callers must check the result of
// GetSpriteByKey even after HasSprite was true.
TEST_F(SpriteProvidersTest, AnAtlasNameItDoesNotKnowOrLacksGivesNothing) {
    auto handle = AssetLoader::Current().LoadAssetAsync<SpriteProvider>("Rarity.asset");
    RunFrame();
    const auto atlas = std::dynamic_pointer_cast<AtlasSpriteProvider>(handle.Result());
    ASSERT_NE(atlas, nullptr);
    EXPECT_FALSE(atlas->HasSprite("gem"));
    EXPECT_FALSE(atlas->GetSpriteByKey("gem").has_value());
    EXPECT_TRUE(atlas->HasSprite("card_lost"));
    EXPECT_FALSE(atlas->GetSpriteByKey("card_lost").has_value());
}

// Basic and atlas providers can be requested through the base type and keep their own class. A
// composite cannot: the same key that loads as SpriteProviderComposite fails here, and an atlas
// provider is not located as a basic one.
TEST_F(SpriteProvidersTest, ASpriteProviderLoadsAsItsOwnKind) {
    auto basic = AssetLoader::Current().LoadAssetAsync<SpriteProvider>("Main.asset");
    auto composite = AssetLoader::Current().LoadAssetAsync<SpriteProvider>("Composite.asset");
    RunFrame();
    EXPECT_NE(std::dynamic_pointer_cast<BasicSpriteProvider>(basic.Result()), nullptr);
    EXPECT_EQ(composite.Status(), platform::assets::AsyncOperationStatus::Failed);
    EXPECT_FALSE(AssetLoader::Current().IsLocated<BasicSpriteProvider>("Rarity.asset"));
    auto failure = composite.Completion();
    // The failure is kept in the operation and is thrown only when the result is asked for.
    EXPECT_THROW((void)failure.GetResult(), platform::assets::InvalidKeyError);
}

}  // namespace
}  // namespace tobrins::common
