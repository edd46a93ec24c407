/*
 * Builds the drive's scene, dresses it with pictures and compares what it shows with the pack's
 * catalogue. The scene has to be made first, because dressing works on the parts that creation
 * returns. The test then walks the sprite renderers under the level builder, gathers their keys in
 * a set, and finally looks at the builder's item templates.
 */
#include "vudovorav/view/VudovoravSceneDressing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "DriveTestSupport.h"
#include "config/VudovoravCollectorResourceType.h"
#include "platform/engine/GameObject.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "vudovorav/VudovoravLevelBuilder.h"
#include "vudovorav/VudovoravSceneTemplates.h"

namespace tobrins::vudovorav::view {
namespace {

using Kind = config::VudovoravCollectorResourceType;

// The sprite keys of the pack's catalogue.
std::string Catalogue() {
    // If the catalogue cannot be opened the result is an empty string, so the key lookups in the
    // test fail instead of passing unnoticed.
    std::ifstream file(std::filesystem::path(TOBRINS_SOURCE_DIR) / "content" / "catalogue.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class VudovoravSceneDressingTest : public testing::DriveTest {};

// Every part of the drive's scene shows a picture the pack holds, each item kind has its own look,
// and the pictures leave the templates' bodies as they were.
TEST_F(VudovoravSceneDressingTest, EveryPartShowsAPictureOfThePack) {
    const VudovoravScene made = CreateVudovoravScene(Scene());
    ASSERT_NE(made.Builder, nullptr);
    DressVudovoravScene(made);
    EXPECT_FLOAT_EQ(made.Camera->OrthographicSize(), 3.2f);

    const std::string catalogue = Catalogue();
    std::set<std::string> shown;
    for (auto* renderer :
         made.Builder->Owner().GetComponentsInChildren<platform::world::SpriteRenderer>(true)) {
        // Asserted, not expected, because the next line reads the sprite's key.
        ASSERT_TRUE(renderer->HasSprite()) << renderer->Owner().Name();
        const std::string key = renderer->Sprite().key;
        shown.insert(key);
        // The quotes and the ".png" make this a whole-name match: "vudovorav.car" is not satisfied
        // by a longer name that merely contains it.
        EXPECT_NE(catalogue.find("\"" + key + ".png\""), std::string::npos) << key << " is not in the pack";
    }
    for (const char* part : {"vudovorav.track", "vudovorav.wall", "vudovorav.car", "vudovorav.collector",
                             "vudovorav.upgrade", "vudovorav.vault", "vudovorav.item.coin"}) {
        EXPECT_TRUE(shown.contains(part)) << part;
    }

    const VudovoravItemTemplates& items = made.Builder->Items;
    for (const Kind kind : {Kind::MegaCoins, Kind::Rubies, Kind::CommonRunes, Kind::Books, Kind::TimeBoost,
                            Kind::SpeedBoost, Kind::MagnetBoost}) {
        const platform::engine::GameObject* look = items[kind];
        ASSERT_NE(look, nullptr);
        // A kind without its own template would come back as Default, as Coins does below, so
        // being different proves that the kind has its own look.
        EXPECT_NE(look, items.Default) << static_cast<int>(kind);
        EXPECT_FALSE(look->ActiveSelf()) << "an item template stays switched off";
        EXPECT_NE(look->FindChild("Art"), nullptr);
    }
    EXPECT_EQ(items[Kind::Coins], items.Default);
}

}  // namespace
}  // namespace tobrins::vudovorav::view
