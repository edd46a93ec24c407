/*
 * Parses small JSON catalogues and checks what remains of them: the entries in their written
 * order, lookup by key and by label, and the locator built from them. Parse takes the text itself
 * plus a name for it, while Load reads from a pack directory. In the cases here both still return
 * a catalogue when the input is bad, so a problem shows as an error in the captured log and as
 * entries that are absent.
 */
#include "platform/assets/AssetCatalogue.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::assets {
namespace {

using log::LogLevel;
using log::ScopedLogCapture;

TEST(AssetCatalogueTest, ReadsEntriesInOrderWithLabelsAndSettings) {
    const AssetCatalogue catalogue = AssetCatalogue::Parse(R"({
        "id": "pack",
        "assets": [
            {"key": "b.asset", "type": "TextAsset", "file": "texts/b.txt", "labels": ["mode:Main", "texts"]},
            {"key": "icon", "type": "Sprite", "file": "sprites/icon.png", "settings": {"pixelsPerUnit": 50}},
            {"key": "a.asset", "type": "TextAsset", "file": "texts/a.txt", "labels": ["texts"]}
        ]})",
                                                           "test");
    EXPECT_EQ(catalogue.Id(), "pack");
    ASSERT_EQ(catalogue.Size(), 3u);
    // The keys are deliberately not in alphabetical order: "b.asset" is written before "a.asset",
    // so a catalogue that sorted its entries would fail here and in the label check below.
    EXPECT_EQ(catalogue.Entries()[0].key, "b.asset");
    ASSERT_NE(catalogue.Find("icon"), nullptr);
    EXPECT_EQ(catalogue.Find("icon")->file, std::filesystem::path("sprites/icon.png"));
    EXPECT_EQ(catalogue.Find("icon")->settings.Find("pixelsPerUnit")->AsInt64(), 50);
    EXPECT_EQ(catalogue.Find("missing"), nullptr);

    const std::vector<const AssetEntry*> texts = catalogue.WithLabel("texts");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->key, "b.asset");
    EXPECT_EQ(texts[1]->key, "a.asset");
    EXPECT_EQ(catalogue.Locator().id, "pack");
    EXPECT_EQ(catalogue.Locator().keys, (std::vector<std::string>{"b.asset", "icon", "a.asset"}));
}

// Each bad entry is logged and left out, and the good entry beside it stays usable.
TEST(AssetCatalogueTest, LeavesOutBadEntries) {
    // `entry` is raw JSON text put into the assets array as it stands, and `logged` is a fragment
    // of the message expected at error level.
    struct Case {
        const char* name;
        const char* entry;
        const char* logged;
    };
    const Case cases[] = {
        {"no key", R"({"type": "TextAsset", "file": "x.txt"})", "has no key or no type"},
        {"no type", R"({"key": "x", "file": "x.txt"})", "has no key or no type"},
        {"no file", R"({"key": "x", "type": "TextAsset"})", "not a path inside the content pack"},
        {"absolute file", R"({"key": "x", "type": "TextAsset", "file": "/etc/passwd"})",
         "not a path inside the content pack"},
        {"file outside the pack", R"({"key": "x", "type": "TextAsset", "file": "texts/../../secret"})",
         "not a path inside the content pack"},
        {"key given twice", R"({"key": "good", "type": "TextAsset", "file": "other.txt"})", "given twice"},
        {"not an object", R"("x")", "is not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so that a message from an earlier case cannot satisfy this
        // one.
        ScopedLogCapture log;
        // The good entry comes first. In the "given twice" case the bad entry is therefore the
        // second one with the key "good", and the checks for one entry and for "good.txt" show
        // that the first is kept.
        const AssetCatalogue catalogue = AssetCatalogue::Parse(
            std::string(R"({"assets": [{"key": "good", "type": "TextAsset", "file": "good.txt"}, )") +
                c.entry + "]}",
            "test");
        EXPECT_EQ(catalogue.Size(), 1u);
        ASSERT_NE(catalogue.Find("good"), nullptr);
        EXPECT_EQ(catalogue.Find("good")->file, std::filesystem::path("good.txt"));
        EXPECT_TRUE(log.Contains(c.logged, LogLevel::Error));
    }
}

TEST(AssetCatalogueTest, MissingOrBrokenCatalogueIsAnErrorAndEmpty) {
    const device::test_support::TemporaryDirectory directory;
    {
        // Nothing was written to the directory, so there is no catalogue to find. The block ends
        // this capture before the loop below opens its own.
        ScopedLogCapture log;
        EXPECT_TRUE(AssetCatalogue::Load(directory.Path()).Empty());
        EXPECT_TRUE(log.Contains("cannot be read; no asset can be loaded", LogLevel::Error));
    }
    // Three different ways to be unusable: text that is not JSON, JSON whose root is an array, and
    // an object whose "assets" is a number.
    for (const char* text : {"{ not json", "[1, 2]", R"({"assets": 3})"}) {
        SCOPED_TRACE(text);
        ScopedLogCapture log;
        EXPECT_TRUE(AssetCatalogue::Parse(text, "broken").Empty());
        EXPECT_TRUE(log.Contains("no asset can be loaded", LogLevel::Error));
    }
}

}  // namespace
}  // namespace tobrins::platform::assets
