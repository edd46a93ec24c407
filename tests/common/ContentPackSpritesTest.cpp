/*
 * Checks the shipped content pack against everything that refers to a picture by name. The fixture
 * loads the catalogue and keeps each composite sprite provider under its catalogue key. The tests
 * then gather names from five places: the providers' own tables, the configs and view tables,
 * constants and balance data, the C++ sources, and the interface frames. Most names are looked up
 * in every composite, and names tied to one event theme only in that theme's. Minimum counts keep
 * a test from passing because it found nothing to check.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ChestVisualType.h"
#include "common/Constants.h"
#include "common/RarityType.h"
#include "common/RarityTypeExtensions.h"
#include "common/SpriteProvider.h"
#include "common/SpriteProviderComposite.h"
#include "field/DecorationType.h"
#include "field/view/Marker.h"
#include "field/view/ShaftLevelUpButtonView.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetLoader.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reflect/Registry.h"
#include "ui/common/ViewSkin.h"
#include "ui/window/gamehud/BackToGameFieldButton.h"
#include "ui/window/gamehud/OfferwallIconHudView.h"

namespace tobrins::common {
namespace {

using platform::assets::AssetCatalogue;
using platform::assets::AssetEntry;
using platform::assets::AssetLoader;
using platform::json::Value;

// The default content pack of the source tree: every sprite name it or the game refers to is drawn
// and reaches a picture through the sprite providers of the modes that use it.
class ContentPackSpritesTest : public ::testing::Test {
protected:
    // The loader is made current and the catalogue loaded before any composite is read, since the
    // loop walks the catalogue and reads through the loader. A composite that could not be read is
    // stored as null, and the tests report it by its key.
    ContentPackSpritesTest() : root(std::filesystem::path(TOBRINS_SOURCE_DIR) / "content"), loader(root) {
        AssetLoader::SetCurrent(&loader);
        catalogue = AssetCatalogue::Load(root);
        for (const AssetEntry& entry : catalogue.Entries()) {
            if (entry.type == "SpriteProviderComposite") {
                composites[entry.key] = loader.ReadAsset<SpriteProviderComposite>(entry.key);
            }
        }
    }
    // Runs before the members are destroyed, so the current loader is unset while it still exists.
    ~ContentPackSpritesTest() override { AssetLoader::SetCurrent(nullptr); }

    // Parses the file directly and not through the asset loader, so a test can compare what the
    // loader built with what the file says.
    Value Document(const AssetEntry& entry) const {
        std::ifstream file(root / entry.file);
        std::stringstream text;
        text << file.rdbuf();
        return platform::json::Parse(text.str());
    }

    // Gives the first entry whose key ends in the text, or null if there is none, so callers must
    // check before use. The size comparison has to come first: for a key shorter than the ending,
    // the unsigned subtraction would wrap around.
    const AssetEntry* FindEnding(const std::string& ending) const {
        for (const AssetEntry& entry : catalogue.Entries()) {
            if (entry.key.size() >= ending.size() &&
                entry.key.compare(entry.key.size() - ending.size(), ending.size(), ending) == 0) {
                return &entry;
            }
        }
        return nullptr;
    }

    // A name used by every mode must resolve in every mode's composite.
    void ExpectInEveryMode(const std::string& name) const {
        for (const auto& [key, composite] : composites) {
            ASSERT_NE(composite, nullptr) << key;
            EXPECT_TRUE(composite->GetSpriteByKey(name).has_value()) << name << " is not drawn for " << key;
        }
    }

    // The loader is built from the root in the constructor's initialiser list, so the root must
    // stay declared before it.
    std::filesystem::path root;
    AssetLoader loader;
    AssetCatalogue catalogue;
    std::map<std::string, std::shared_ptr<SpriteProviderComposite>> composites;
};

// Takes the names from the raw document and asks the loaded provider for each, so a name whose
// picture cannot be found shows up together with the picture it points to.
TEST_F(ContentPackSpritesTest, EveryNameOfEverySpriteProviderHasItsPicture) {
    // Starts before the providers are read, so errors logged while reading them or looking up
    // sprites count as well.
    platform::log::ScopedLogCapture log;
    std::size_t names = 0;
    for (const AssetEntry& entry : catalogue.Entries()) {
        // The two provider types keep their name tables under different members; an entry of
        // another type has no table to check and is skipped.
        const char* member = entry.type == "BasicSpriteProvider"   ? "sprites"
                             : entry.type == "AtlasSpriteProvider" ? "mapping"
                                                                   : nullptr;
        if (member == nullptr) {
            continue;
        }
        SCOPED_TRACE(entry.key);
        const auto provider = loader.ReadAsset<SpriteProvider>(entry.key);
        ASSERT_NE(provider, nullptr);
        const Value document = Document(entry);
        const Value* mapping = document.Find(member);
        ASSERT_NE(mapping, nullptr);
        for (const auto& [name, sprite] : mapping->Members()) {
            ++names;
            EXPECT_TRUE(provider->GetSpriteByKey(name).has_value()) << name << " -> " << sprite.AsString();
        }
    }
    EXPECT_GT(names, 100u);
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), 0u);
    // Fixes the number of composites. The lookups in every mode loop over this map and would check
    // nothing if it were empty.
    EXPECT_EQ(composites.size(), 2u);
}

// Configs and view tables name icons in members such as "iconName"; a config of a live event's
// theme is shown with that theme's composite, every other one with all of them.
TEST_F(ContentPackSpritesTest, EveryIconTheConfigsAndViewTablesNameIsDrawn) {
    // Used with a full match and without regard to case: "iconName", "Sprite" and "imagekey"
    // count, while "iconNames" does not.
    const std::regex spriteMember("(icon|sprite|image)(name|key)?", std::regex::icase);
    const std::regex themeConfig("/events/([A-Za-z]+)/");
    std::size_t found = 0;
    for (const AssetEntry& entry : catalogue.Entries()) {
        const std::string file = entry.file.generic_string();
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. View tables are recognised by their folder, other documents by their type.
        const bool isTable = file.rfind("views/", 0) == 0 || file.rfind("bundles/", 0) == 0;
        if (entry.file.extension() != ".json" || (entry.type != "TextAsset" && !isTable)) {
            continue;
        }
        SCOPED_TRACE(entry.key);
        std::vector<const SpriteProviderComposite*> modes;
        std::smatch theme;
        if (std::regex_search(entry.key, theme, themeConfig)) {
            // The captured folder name becomes part of the composite's key: "/events/Abc/" leads
            // to "SpriteProviderComposite.Abc.asset". The check that follows is fatal because the
            // iterator is used right after it.
            const auto composite = composites.find("SpriteProviderComposite." + theme[1].str() + ".asset");
            ASSERT_NE(composite, composites.end()) << "no sprites for the theme " << theme[1];
            modes.push_back(composite->second.get());
        } else {
            for (const auto& [key, composite] : composites) {
                modes.push_back(composite.get());
            }
        }

        // A stack of values still to visit replaces recursion. Its pointers lead into the parsed
        // document, which is constant and lives until the walk is over.
        std::vector<const Value*> pending{};
        const Value document = Document(entry);
        pending.push_back(&document);
        while (!pending.empty()) {
            const Value* value = pending.back();
            pending.pop_back();
            if (value->IsArray()) {
                for (const Value& item : value->Items()) {
                    pending.push_back(&item);
                }
            } else if (value->IsObject()) {
                for (const auto& [member, child] : value->Members()) {
                    // An empty string names no picture and is not looked up. Only strings count
                    // here; an object or array under such a member is still visited through the
                    // push below.
                    if (child.IsString() && !child.AsString().empty() &&
                        std::regex_match(member, spriteMember)) {
                        ++found;
                        for (const SpriteProviderComposite* mode : modes) {
                            EXPECT_TRUE(mode->GetSpriteByKey(child.AsString()).has_value())
                                << member << ": " << child.AsString();
                        }
                    }
                    pending.push_back(&child);
                }
            }
        }
    }
    EXPECT_GT(found, 0u);
}

// The names the game builds itself, and the field's pictures of every level, shaft type, chest look
// and decoration the configs and levels can hold.
TEST_F(ContentPackSpritesTest, TheGamesOwnNamesAndEveryFieldPictureAreDrawnInEveryMode) {
    using Icons = Constants::IconNames;
    using Chest = Constants::ChestOpenPopupIconNames;
    using Cards = Constants::CardIconNames;
    // Collects first and looks up at the end. Being a set, it has a name that several sources
    // share looked up only once per mode.
    std::set<std::string> names;
    for (const std::string_view name : {Icons::Gem,
                                        Icons::Crystal,
                                        Icons::MysteryPage,
                                        Icons::Elixir,
                                        Icons::MainElixir,
                                        Icons::TimePotion,
                                        Icons::TimePotionInstant,
                                        Icons::RandomCard,
                                        Icons::NoAds,
                                        Icons::Coins,
                                        Icons::MainCoins,
                                        Icons::Keys,
                                        Icons::Crowns,
                                        Icons::Worker,
                                        Icons::Jettons,
                                        Icons::MainJettons,
                                        Icons::Scroll,
                                        Icons::MagicPoints,
                                        Icons::TemporaryNoAds,
                                        Icons::DoubleIncomeResource,
                                        Icons::Dynamite,
                                        Icons::Compass,
                                        Icons::TimePotion2,
                                        Icons::TimePotion3,
                                        Icons::Hammer,
                                        Chest::Gem,
                                        Chest::Elixir,
                                        Chest::TimePotion,
                                        Chest::TimePotionInstant,
                                        Chest::RandomCard,
                                        Chest::NoAds,
                                        Chest::Coins,
                                        Chest::Keys,
                                        Chest::Crowns,
                                        Chest::Jettons,
                                        Chest::MysteryPage,
                                        Chest::Scroll,
                                        Chest::Worker,
                                        Chest::Crystal,
                                        Chest::CollectAll,
                                        Cards::Common,
                                        Cards::Uncommon,
                                        Cards::Rare,
                                        Cards::Epic,
                                        Cards::Legendary,
                                        Cards::Mythical,
                                        Cards::Magical}) {
        names.emplace(name);
    }
    // The resources' own sprites; a live event shows its own variants of a few.
    for (const char* resource :
         {"magic", "mystery_page", "coin", "scroll", "ruby", "elixir", "jetton", "card_random", "crystal"}) {
        names.insert(std::string("resource_") + resource);
    }
    for (const auto& [key, composite] : composites) {
        // The variants for events are required of every composite but the main one, so they cannot
        // join the shared set, which must resolve everywhere.
        if (key != "SpriteProviderComposite.Main.asset") {
            for (const char* resource :
                 {"resource_coin_event", "resource_elixir_event", "resource_jetton_event"}) {
                EXPECT_TRUE(composite->GetSpriteByKey(resource).has_value()) << resource << " in " << key;
            }
        }
    }
    using platform::reflect::Registry;
    // Walks the registered members of the enum, so a new chest look is covered without a change
    // here. The field picture uses the member name directly, the two icons go through the key
    // builders.
    for (const auto& look : Registry::GetEnum<common::ChestVisualType>().Entries()) {
        const auto value = static_cast<common::ChestVisualType>(look.value);
        names.insert(Icons::Chest(value));
        names.insert(Icons::SmallChestIconKey(value));
        names.insert("field.rock_with.chest." + look.name);
    }
    for (const auto& decoration : Registry::GetEnum<field::DecorationType>().Entries()) {
        // The undefined value stands for no decoration and needs no picture.
        if (decoration.value != static_cast<std::int64_t>(field::DecorationType::Undefined)) {
            names.insert("field.decoration." + decoration.name);
        }
    }

    // Every level the balance gives tobrins, rocks and dynamite, and every shaft type it prices.
    const AssetEntry* health = FindEnding("main/DamageAndHealthConfig.json");
    ASSERT_NE(health, nullptr);
    const Value healthTable = Document(*health);
    // Each table holds one item per level, and the item count alone decides which pictures are
    // needed.
    for (const auto& [member, prefix] :
         std::map<std::string, std::string>{{"workerDamage", "field.tobrin.level_"},
                                            {"rockHealth", "field.rock.level_"},
                                            {"dynamiteDamage", "field.dynamite.level_"}}) {
        const Value* levels = healthTable.Find(member);
        ASSERT_NE(levels, nullptr) << member;
        ASSERT_FALSE(levels->Items().empty()) << member;
        // Levels count from 1 in the picture names: a table of three items needs level_1, level_2
        // and level_3, and no level_0.
        for (std::size_t level = 1; level <= levels->Items().size(); ++level) {
            names.insert(prefix + std::to_string(level));
        }
    }
    const AssetEntry* shafts = FindEnding("main/ShaftsConfig.json");
    ASSERT_NE(shafts, nullptr);
    const Value shaftTable = Document(*shafts);
    // The member names of the table are the shaft types; the configs themselves are not read.
    for (const auto& [type, config] : shaftTable.Members()) {
        names.insert("field.shaft." + type);
    }
    for (const char* field : {"field.smithy", "field.cannon", "field.gate", "field.gate.ready",
                              "field.portal", "field.portal.surprise", "field.barrel", "field.barrel.mystery",
                              "field.wizard", "field.cone", "field.cell", "field.highlight",
                              "field.rock_with.gem", "field.rock_with.elixir", "field.rock_with.crystal",
                              "field.rock_with.key", "field.rock_with.crown", "field.rock_with.coin"}) {
        names.insert(field);
    }

    // The HUD's badges and button icons.
    for (const auto& [icon, sprite] : field::view::Marker::DefaultIcons()) {
        names.insert(sprite.key);
    }
    for (const auto& [colour, sprite] : field::view::Marker::DefaultBackgrounds()) {
        names.insert(sprite.key);
    }
    for (const auto& [type, sprite] : ui::window::gamehud::OfferwallIconHudView::DefaultIcons()) {
        names.insert(sprite);
    }
    // The cards' portraits by their ids in the main and event card configs, and the pictures of
    // each rarity.
    for (const AssetEntry& entry : catalogue.Entries()) {
        const std::string file = entry.file.generic_string();
        // The compared ending has 16 characters. It matches the card configs in any folder, so
        // both main and event cards are taken, and the size check keeps the subtraction from
        // wrapping.
        if (file.size() >= 16 && file.compare(file.size() - 16, 16, "CardsConfig.json") == 0) {
            const Value cards = Document(entry);
            for (const auto& [card, config] : cards.Members()) {
                names.insert("card_icon_" + card);
            }
        }
    }
    // Steps through the numeric values with both ends included. This relies on the rarities having
    // consecutive values; a rarity added after the last one needs a new upper bound.
    for (auto rarity = static_cast<std::int32_t>(RarityType::Common);
         rarity <= static_cast<std::int32_t>(RarityType::Magical); ++rarity) {
        const auto value = static_cast<RarityType>(rarity);
        names.insert(RarityTypeExtensions::RarityCardTitleBackgroundKey(value));
        names.insert(RarityTypeExtensions::RandomCardIconName(value));
        names.insert(RarityTypeExtensions::RandomCardPreviewIconName(value));
    }
    names.insert(std::string(ui::window::gamehud::BackToGameFieldButton::IconSpriteName));
    names.insert("event_button_resource_icon");

    for (const std::string& name : names) {
        ExpectInEveryMode(name);
    }
}

// The pictures the views ask for by a name written in their code: the frames of the bare parts,
// the shafts' level-up button, and every literal name handed to a sprite lookup or a catalogue
// key written in the sources, so a name added to the code without its picture fails here.
TEST_F(ContentPackSpritesTest, EveryPictureTheCodeNamesIsInThePack) {
    std::set<std::string> names;
    for (const std::string& name : ui::common::ViewSkin::SpriteNames()) {
        names.insert(name);
    }
    // A default-made set carries the keys the button uses when nothing else is given, and those
    // are the ones checked.
    const field::view::ShaftLevelUpButtonView::Sprites levelUp;
    for (const platform::assets::Sprite* sprite :
         {&levelUp.notAvailable, &levelUp.available, &levelUp.notAvailableBar, &levelUp.availableBar,
          &levelUp.availableBonusLevelPossibleBar, &levelUp.notAvailableBonusLevelPossibleBar,
          &levelUp.availableBonusLevelCurrentBar, &levelUp.notAvailableBonusLevelCurrentBar}) {
        names.insert(sprite->key);
    }
    // Catches a literal that directly follows one of the three lookups, as in NamedSprite("a") or
    // SetSpriteByName(image, "a"); both give "a". The first argument of the last form may hold no
    // comma or parenthesis. A name passed in a variable is not seen.
    const std::regex byName(R"re((?:NamedSprite|SpriteNamed|SetSpriteByName\([^,()]+,)\s*\(?\s*"([^"]+)")re");
    // The whole literal must be a key: "ui.a.png" matches, but a path such as "x/a.png" does not,
    // because a slash is not among the allowed characters.
    const std::regex catalogueKey(R"re("([A-Za-z0-9_.\-]+\.png)")re");
    std::set<std::string> keys;
    // The sources are read from disk when the test runs, so it needs the source tree and not only
    // the built program.
    const std::filesystem::path sources = std::filesystem::path(TOBRINS_SOURCE_DIR) / "src";
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
        const auto extension = file.path().extension();
        if (!file.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        std::ifstream stream(file.path());
        std::stringstream text;
        text << stream.rdbuf();
        const std::string code = text.str();
        // Skips files early without losing a match: each of the three lookup names contains
        // "Sprite", and each catalogue key ends in .png and a quote. A new pattern above must fit
        // this filter or extend it.
        if (code.find("Sprite") == std::string::npos && code.find(".png\"") == std::string::npos) {
            continue;
        }
        // The match iterators refer to the text itself, so it has to be a named string that
        // outlives both loops. The default-made iterator marks the end.
        for (std::sregex_iterator match(code.begin(), code.end(), byName), end; match != end; ++match) {
            names.insert((*match)[1].str());
        }
        for (std::sregex_iterator match(code.begin(), code.end(), catalogueKey), end; match != end; ++match) {
            keys.insert((*match)[1].str());
        }
    }
    // More than 15 names are expected from the skin, the button and the sources together.
    EXPECT_GT(names.size(), 15u);
    for (const std::string& name : names) {
        ExpectInEveryMode(name);
    }
    std::set<std::string> catalogued;
    for (const AssetEntry& entry : catalogue.Entries()) {
        catalogued.insert(entry.key);
    }
    // Full keys are compared with the catalogue as they are, without a provider, whereas the names
    // above have to resolve in every composite.
    for (const std::string& key : keys) {
        EXPECT_TRUE(catalogued.contains(key)) << key << " is named in the code but not in the catalogue";
    }
}

// Buttons and panels stretch along a border; a frame without one would stretch its corners.
TEST_F(ContentPackSpritesTest, InterfaceFramesAreNineSliced) {
    std::size_t frames = 0;
    for (const AssetEntry& entry : catalogue.Entries()) {
        if (entry.type != "Sprite" || entry.key.rfind("ui.", 0) != 0) {
            continue;
        }
        ++frames;
        // Settings that are not an object give null, so a frame without settings and one without a
        // border end in the same message.
        const Value* border = entry.settings.IsObject() ? entry.settings.Find("border") : nullptr;
        ASSERT_NE(border, nullptr) << entry.key;
        ASSERT_TRUE(border->IsArray()) << entry.key;
        ASSERT_EQ(border->Items().size(), 4u) << entry.key;
        for (const Value& side : border->Items()) {
            // All four sides must be above zero; a side of 0 would leave that edge without a fixed
            // strip.
            EXPECT_TRUE(side.IsNumber() && side.AsDouble() > 0.0) << entry.key;
        }
        // The providers know a frame by its key without the file ending, so the last four
        // characters come off: "ui.a.png" is looked up as "ui.a".
        ExpectInEveryMode(entry.key.substr(0, entry.key.size() - std::string_view(".png").size()));
    }
    // Without a minimum, a changed key prefix would leave no frames to check and the test would
    // still pass.
    EXPECT_GE(frames, 5u);
}

}  // namespace
}  // namespace tobrins::common
