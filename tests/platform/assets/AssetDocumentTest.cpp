/*
 * Loads JSON documents into small asset types and checks how fields that refer to other assets are
 * filled. An AssetDependency is read together with the document that names it, whereas an
 * AssetReference holds a key until its own LoadAssetAsync is called. Entries go into the pack
 * first; Loader() then writes the catalogue and installs the current loader, which the Load helper
 * uses. Results are looked at after RunFrame, because a load is completed by the loop.
 */
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/assets/AssetDependency.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/TestContentPack.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/FrameLoopFixture.h"

namespace tobrins::platform::assets {
namespace {

using log::LogLevel;
using log::ScopedLogCapture;
using test_support::PngBytes;
using test_support::TestContentPack;

// AssetTypeName is the same word as the type in the catalogue entries, and Describe ties the JSON
// member "value" to the field, so the document {"value": 7} gives a Value of 7.
struct Leaf : DataAsset {
    static constexpr std::string_view AssetTypeName = "Leaf";
    int Value = 0;

    static void Describe(reflect::TypeBuilder<Leaf>& type) {
        type.Name("Leaf").Base<DataAsset>().Field("Value", &Leaf::Value, "value");
    }
};

// Has both kinds of reference side by side, and a map of direct ones to show that they are also
// resolved inside a container. `loadedCalls` is left out of Describe, so it is no part of the
// document and changes through the hook.
struct Holder : DataAsset {
    static constexpr std::string_view AssetTypeName = "Holder";
    AssetReference<Leaf> Lazy;
    AssetDependency<Leaf> Direct;
    std::map<std::string, AssetDependency<assets::Sprite>> Icons;
    int loadedCalls = 0;

    // Counts instead of setting a flag, so that a test can tell one call from two.
    void OnAssetLoaded() { ++loadedCalls; }

    static void Describe(reflect::TypeBuilder<Holder>& type) {
        type.Name("Holder")
            .Base<DataAsset>()
            .Field("Lazy", &Holder::Lazy, "lazy")
            .Field("Direct", &Holder::Direct, "direct")
            .Field("Icons", &Holder::Icons, "icons");
    }
};

// Refers to its own type, which lets a document name itself as its direct reference.
struct Chain : DataAsset {
    static constexpr std::string_view AssetTypeName = "Chain";
    AssetDependency<Chain> Next;

    static void Describe(reflect::TypeBuilder<Chain>& type) {
        type.Name("Chain").Base<DataAsset>().Field("Next", &Chain::Next, "next");
    }
};

class AssetDocumentTest : public task::FrameLoopFixture {
protected:
    // The two documents get file names that differ from their keys, because the tests expect Name
    // to come from the file: "leaves/Leaf7.json" gives "Leaf7", not "leaf.asset".
    AssetDocumentTest() {
        pack.Add("leaf.asset", "Leaf", R"({"value": 7})", {}, "leaves/Leaf7.json")
            .Add("coin", "Sprite", PngBytes(8, 8))
            .Add("holder.asset", "Holder",
                 R"({"lazy": "leaf.asset", "direct": "leaf.asset", "icons": {"coin": "coin"}})", {},
                 "holders/MainHolder.json");
    }

    template <typename T>
    std::shared_ptr<T> Load(const std::string& key) {
        // Needs a current loader, so a test calls Loader() on a pack before this. One frame is
        // enough here even for a document with direct references, as those are read within the
        // same load.
        auto handle = AssetLoader::Current().LoadAssetAsync<T>(key);
        RunFrame();
        return handle.Result();
    }

    TestContentPack pack;
};

TEST_F(AssetDocumentTest, ReadsDirectReferencesWithTheDocumentAndLazyOnesOnlyByKey) {
    pack.Loader();
    const std::shared_ptr<Holder> holder = Load<Holder>("holder.asset");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Name, "MainHolder");
    EXPECT_EQ(holder->loadedCalls, 1);
    ASSERT_TRUE(holder->Direct);
    EXPECT_EQ(holder->Direct->Value, 7);
    EXPECT_EQ(holder->Direct->Name, "Leaf7");
    ASSERT_TRUE(holder->Icons.at("coin"));
    EXPECT_EQ(holder->Icons.at("coin")->width, 8.0f);

    // The lazy one has only its key until it is loaded; its load is counted like any other.
    EXPECT_EQ(holder->Lazy.RuntimeKey(), "leaf.asset");
    EXPECT_TRUE(holder->Lazy.RuntimeKeyIsValid());
    EXPECT_EQ(holder->Lazy.Asset(), nullptr);
    // Direct already holds a Leaf read from this very key, yet the loader does not report the key
    // as loaded: reading a direct reference does not enter it in the loader's own record.
    EXPECT_FALSE(AssetLoader::Current().IsLoaded("leaf.asset"));
}

TEST_F(AssetDocumentTest, AReferenceLoadsOnceAndCopiesShareIt) {
    pack.Loader();
    const std::shared_ptr<Holder> holder = Load<Holder>("holder.asset");
    const AssetReference<Leaf> copy = holder->Lazy;
    // Both requests are made before the frame, one through the original and one through the copy.
    // The count of 1 shows that they share a single load, unlike two requests made to the loader
    // itself.
    auto first = holder->Lazy.LoadAssetAsync();
    auto second = copy.LoadAssetAsync();
    RunFrame();
    EXPECT_EQ(AssetLoader::Current().ReferenceCount("leaf.asset"), 1u);
    ASSERT_NE(copy.Asset(), nullptr);
    EXPECT_EQ(copy.Asset()->Value, 7);
    EXPECT_TRUE(copy.SameAs(holder->Lazy));

    // One release through the copy is enough, although LoadAssetAsync was called twice, and the
    // original loses its asset with it.
    copy.ReleaseAsset();
    EXPECT_FALSE(holder->Lazy.IsValid());
    EXPECT_EQ(holder->Lazy.Asset(), nullptr);
    EXPECT_EQ(AssetLoader::Current().ReferenceCount("leaf.asset"), 0u);
}

TEST_F(AssetDocumentTest, AReferenceWithoutKeyFailsAtOnce) {
    pack.Loader();
    const AssetReference<Leaf> none;
    EXPECT_FALSE(none.RuntimeKeyIsValid());
    // No frame runs between the request and the check, so the failure has to be there when the
    // call returns. A loader is installed, which leaves the missing key as the cause.
    auto handle = none.LoadAssetAsync();
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    auto completion = handle.Completion();
    EXPECT_THROW((void)completion.GetResult(), InvalidKeyError);
}

// Bad references inside a good document: each is logged, the document loads with the reference empty.
TEST_F(AssetDocumentTest, ABadDirectReferenceIsLoggedAndLeftEmpty) {
    struct Case {
        const char* name;
        const char* document;
        const char* logged;
    };
    const Case cases[] = {
        {"missing asset", R"({"direct": "nowhere.asset"})",
         "refers to \"nowhere.asset\", which cannot be read"},
        {"another type", R"({"direct": "coin"})", "is a Sprite, not a Leaf"},
        {"not a key", R"({"direct": 12})", "not an asset key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own "doc" entry and so its own pack. The fixture's pack builds no
        // loader in this test, so the current loader that this pack clears when it is destroyed is
        // its own.
        TestContentPack local;
        // "coin" is a real entry, so the second case is turned down for its type and not because
        // the key is unknown.
        local.Add("coin", "Sprite", PngBytes(4, 4)).Add("doc", "Holder", c.document);
        local.Loader();
        ScopedLogCapture log;
        const std::shared_ptr<Holder> holder = Load<Holder>("doc");
        ASSERT_NE(holder, nullptr);
        EXPECT_FALSE(holder->Direct);
        EXPECT_TRUE(log.Contains(c.logged, LogLevel::Error));
    }
}

TEST_F(AssetDocumentTest, ContentThatRefersToItselfStopsWithAnError) {
    // The document names its own key as a direct reference, so following such references without a
    // stop would never end. The load must still give a Chain, with the error in the log.
    pack.Add("loop.asset", "Chain", R"({"next": "loop.asset"})");
    pack.Loader();
    ScopedLogCapture log;
    const std::shared_ptr<Chain> chain = Load<Chain>("loop.asset");
    ASSERT_NE(chain, nullptr);
    EXPECT_TRUE(log.Contains("the content refers to itself", LogLevel::Error));
}

TEST_F(AssetDocumentTest, ADocumentThatIsNoObjectFailsItsLoad) {
    // The first document is valid JSON with an array as its root, the second is not JSON at all.
    // Key and type are right in both, so the error is an AssetLoadError and not an
    // InvalidKeyError.
    pack.Add("bad.asset", "Leaf", "[1, 2]").Add("worse.asset", "Leaf", "{ nope");
    pack.Loader();
    for (const char* key : {"bad.asset", "worse.asset"}) {
        SCOPED_TRACE(key);
        auto handle = AssetLoader::Current().LoadAssetAsync<Leaf>(key);
        RunFrame();
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
        auto completion = handle.Completion();
        EXPECT_THROW((void)completion.GetResult(), AssetLoadError);
    }
}

TEST_F(AssetDocumentTest, AnAtlasHandsOutItsSpritesByTheirNamesInside) {
    // "gold" is the name inside the atlas and "coin" the key it stands for. "lost" names a key
    // without an entry, which must not keep the atlas from loading.
    pack.Add("atlas.asset", "SpriteAtlas", R"({"sprites": {"gold": "coin", "lost": "nothing"}})");
    pack.Loader();
    ScopedLogCapture log;
    const std::shared_ptr<SpriteAtlas> atlas = Load<SpriteAtlas>("atlas.asset");
    ASSERT_NE(atlas, nullptr);
    ASSERT_TRUE(atlas->GetSprite("gold").has_value());
    EXPECT_EQ(atlas->GetSprite("gold")->key, "coin");
    EXPECT_FALSE(atlas->GetSprite("lost").has_value());
    // The sprite's own key does not work as a name here; lookup goes by the names the atlas gives.
    EXPECT_FALSE(atlas->GetSprite("coin").has_value());
}

}  // namespace
}  // namespace tobrins::platform::assets
