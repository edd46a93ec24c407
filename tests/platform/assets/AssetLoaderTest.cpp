/*
 * Runs the loader over a temporary pack and checks completion, reference counts, failures, loads
 * by label and the end of the loader itself. A request returns a handle at once, and the tests run
 * a frame before they read its outcome. Releasing a handle gives back the reference it holds, and
 * the asset is dropped with the last one. Entries are added before Loader(), because that call
 * writes the catalogue that the new loader works from.
 */
#include "platform/assets/AssetLoader.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/LocalContentDelivery.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TestContentPack.h"
#include "platform/assets/TextAsset.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/FrameLoopFixture.h"
#include "platform/task/Task.h"

namespace tobrins::platform::assets {
namespace {

using test_support::PngBytes;
using test_support::TestContentPack;

// The error a failed load ends with, or "" when it did not fail.
template <typename T>
std::string FailureOf(const AsyncOperationHandle<T>& handle) {
    if (handle.Status() != AsyncOperationStatus::Failed) {
        return "";
    }
    // GetResult throws the error that the load ended with. The prefix put before an
    // InvalidKeyError lets a test tell a wrong key or type from a file that could not be used, by
    // comparing text alone.
    auto completion = handle.Completion();
    try {
        (void)completion.GetResult();
    } catch (const InvalidKeyError& error) {
        return std::string("invalid key: ") + error.what();
    } catch (const AssetLoadError& error) {
        return error.what();
    }
    // Reached when GetResult does not throw. An exception of some other type is not caught above
    // and leaves the function.
    return "another error";
}

class AssetLoaderTest : public task::FrameLoopFixture {
protected:
    AssetLoaderTest() {
        // "coin" carries the label "texts" although it is a Sprite, so that loading by label has
        // something to filter out. "broken.png" has a file, but its content is no picture.
        pack.Add("greeting", "TextAsset", "hello", {"texts"})
            .Add("farewell", "TextAsset", "bye", {"texts"})
            .Add("coin", "Sprite", PngBytes(32, 16), {"texts"})
            .Add("broken.png", "Sprite", "not a picture");
        // AddEntry writes no file, so this key is found with the right type and the load fails at
        // reading.
        pack.AddEntry(json::Parse(R"({"key": "gone", "type": "TextAsset", "file": "assets/never-written"})"));
    }

    TestContentPack pack;
};

TEST_F(AssetLoaderTest, CompletesOnTheMainLoopWithTheAsset) {
    AssetLoader& loader = pack.Loader();
    auto handle = loader.LoadAssetAsync<TextAsset>("greeting");
    EXPECT_FALSE(handle.IsDone());
    RunFrame();
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(handle.Result()->Text, "hello");
    EXPECT_EQ(handle.Result()->Name, "greeting");
}

TEST_F(AssetLoaderTest, CountsReferencesAndDropsTheAssetWithTheLastOne) {
    AssetLoader& loader = pack.Loader();
    // Both requests are made before the frame. They end with the same object, but each holds a
    // reference of its own, hence the count of 2.
    auto first = loader.LoadAssetAsync<TextAsset>("greeting");
    auto second = loader.LoadAssetAsync<TextAsset>("greeting");
    RunFrame();
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(loader.ReferenceCount("greeting"), 2u);

    // Holding the first object keeps its memory in use after the loader drops it. Without that,
    // the newly read asset might get the same address and the comparison below would prove
    // nothing.
    const std::shared_ptr<TextAsset> kept = first.Result();
    first.Release();
    first.Release();  // a second release through the same operation counts nothing
    EXPECT_EQ(loader.ReferenceCount("greeting"), 1u);
    EXPECT_TRUE(loader.IsLoaded("greeting"));
    second.Release();
    EXPECT_EQ(loader.ReferenceCount("greeting"), 0u);
    EXPECT_FALSE(loader.IsLoaded("greeting"));

    auto again = loader.LoadAssetAsync<TextAsset>("greeting");
    RunFrame();
    EXPECT_NE(again.Result(), kept);  // read from its file anew
    EXPECT_EQ(again.Result()->Text, "hello");
}

TEST_F(AssetLoaderTest, ReleasedBeforeItCompletedNeverCompletes) {
    AssetLoader& loader = pack.Loader();
    auto handle = loader.LoadAssetAsync<TextAsset>("greeting");
    // The only reference is given back while the load is pending. The frame that would have
    // completed it then leaves the handle undone, neither succeeded nor failed.
    handle.Release();
    RunFrame();
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(loader.ReferenceCount("greeting"), 0u);
    EXPECT_FALSE(loader.IsLoaded("greeting"));
}

TEST_F(AssetLoaderTest, FailuresCompleteTheHandleWithTheReason) {
    struct Case {
        const char* key;
        const char* failure;
    };
    // The order of checks shows in the texts: an empty or unknown key and a wrong type are key
    // errors, while "gone" passes those and fails at its file. Each text is searched for as a
    // fragment.
    const Case cases[] = {
        {"nothing", "invalid key: No asset with the key \"nothing\" is in the catalogue test-pack"},
        {"coin", "invalid key: The asset \"coin\" is a Sprite, not a TextAsset"},
        {"", "invalid key: An asset was asked for with an empty key"},
        {"gone", "cannot be read"},
    };
    AssetLoader& loader = pack.Loader();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto handle = loader.LoadAssetAsync<TextAsset>(c.key);
        RunFrame();
        EXPECT_NE(FailureOf(handle).find(c.failure), std::string::npos) << FailureOf(handle);
        handle.Release();
    }
}

TEST_F(AssetLoaderTest, SpritesTakeTheirSizeFromThePictureAndTheirSettingsFromTheEntry) {
    // Names the file that Add already wrote for "coin". Both sprites thus share a 32 by 16
    // picture, and they differ only by key and settings.
    pack.AddEntry(json::Parse(R"({"key": "panel", "type": "Sprite", "file": "assets/coin",
                                  "settings": {"pixelsPerUnit": 64, "border": [1, 2, 3, 4]}})"));
    AssetLoader& loader = pack.Loader();
    auto coin = loader.LoadAssetAsync<assets::Sprite>("coin");
    auto panel = loader.LoadAssetAsync<assets::Sprite>("panel");
    auto broken = loader.LoadAssetAsync<assets::Sprite>("broken.png");
    RunFrame();
    // An entry without settings gets no border and 100 pixels per unit.
    EXPECT_EQ(*coin.Result(), (assets::Sprite{"coin", 32.0f, 16.0f, {}, 100.0f}));
    EXPECT_EQ(*panel.Result(), (assets::Sprite{"panel", 32.0f, 16.0f, {1.0f, 2.0f, 3.0f, 4.0f}, 64.0f}));
    EXPECT_NE(FailureOf(broken).find("is no PNG image"), std::string::npos);
}

TEST_F(AssetLoaderTest, LoadsByLabelTheAssetsOfTheTypeInCatalogueOrder) {
    AssetLoader& loader = pack.Loader();
    // Three entries have the label, but "coin" is not a TextAsset, so two remain, in the order in
    // which they were added.
    auto texts = loader.LoadAssetsAsync<TextAsset>("texts");
    auto none = loader.LoadAssetsAsync<TextAsset>("nothing");
    RunFrame();
    ASSERT_EQ(texts.Status(), AsyncOperationStatus::Succeeded);
    ASSERT_EQ(texts.Result()->size(), 2u);
    EXPECT_EQ(texts.Result()->at(0)->Text, "hello");
    EXPECT_EQ(texts.Result()->at(1)->Text, "bye");
    EXPECT_EQ(loader.ReferenceCount("greeting"), 1u);
    // Each asset of the list is counted under its own key, and this one release gives all of them
    // back.
    texts.Release();
    EXPECT_EQ(loader.ReferenceCount("greeting"), 0u);
    EXPECT_EQ(loader.ReferenceCount("farewell"), 0u);
    // A label that matches nothing is a failure, not a success with an empty list.
    EXPECT_NE(FailureOf(none).find("No asset of the type TextAsset has the label \"nothing\""),
              std::string::npos);
}

TEST_F(AssetLoaderTest, IsLocatedChecksKeyAndType) {
    AssetLoader& loader = pack.Loader();
    // No load and no frame is needed for the answer, and a key of another type counts as not
    // located.
    EXPECT_TRUE(loader.IsLocated<TextAsset>("greeting"));
    EXPECT_FALSE(loader.IsLocated<TextAsset>("coin"));
    EXPECT_TRUE(loader.IsLocated<assets::Sprite>("coin"));
    EXPECT_FALSE(loader.IsLocated<TextAsset>("nothing"));
}

TEST_F(AssetLoaderTest, ALoaderThatGoesAwayFailsItsPendingLoads) {
    // The loader is built by hand because the test has to destroy it while the pack lives on; one
    // made by pack.Loader() would belong to the pack. The catalogue must therefore be written here
    // first.
    pack.WriteCatalogue();
    auto loader = std::make_unique<AssetLoader>(pack.Root());
    auto handle = loader->LoadAssetAsync<TextAsset>("greeting");
    // The load is still pending at this point. Its handle outlives the loader and must end as
    // failed instead of waiting forever.
    loader.reset();
    RunFrame();
    EXPECT_NE(FailureOf(handle).find("went away"), std::string::npos);
    handle.Release();  // harmless once the loader is gone
}

TEST_F(AssetLoaderTest, TheLocalContentSystemHasNoRemoteCatalogue) {
    AssetLoader& loader = pack.Loader();
    LocalContentDelivery delivery(loader);
    const std::vector<CatalogueLocation> locations = delivery.CatalogueLocations();
    ASSERT_EQ(locations.size(), 1u);
    for (const std::string& key : locations[0].keys) {
        EXPECT_NE(key, ContentDelivery::RemoteHashKey);
    }
    // The answer is complete as soon as the call returns, without a frame, and it lists no
    // updates.
    auto updates = delivery.CheckForCatalogueUpdates();
    ASSERT_TRUE(updates.IsCompleted());
    EXPECT_TRUE(updates.GetResult().empty());
}

}  // namespace
}  // namespace tobrins::platform::assets
