/*
 * Compares the names the adventure views build in code with the keys of the "sprites" object in
 * the provider's JSON, read from the source tree. One set holds the drawn names, the other the
 * view constants plus the names generated per region. The check runs one way: a drawn picture that
 * no view names passes.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/TestSourceDir.h"
#include "ui/adventure/AdventureBonusRewardItemVisual.h"
#include "ui/adventure/AdventureCell.h"
#include "ui/adventure/AdventureFog.h"
#include "ui/adventure/AdventureLockElement.h"
#include "ui/adventure/AdventureViewTemplates.h"
#include "ui/adventure/ResourceInStoneVisual.h"

namespace tobrins::ui::adventure {
namespace {

// Every picture the adventure views ask for by name is drawn into the pack's adventure provider.
TEST(AdventureSpritesContent, EveryPictureTheViewsNameIsInTheProvider) {
    const std::filesystem::path file = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content" / "sprites" /
                                       "providers" / "AdventureSprites.json";
    std::ifstream stream(file);
    // An unopened file ends the test here with its path shown, before the parser gets an empty
    // stream and throws.
    ASSERT_TRUE(stream.good()) << file;
    const nlohmann::json document = nlohmann::json::parse(stream);
    std::set<std::string> drawn;
    for (const auto& [name, sprite] : document.at("sprites").items()) {
        drawn.insert(name);
    }
    std::set<std::string> named{
        std::string(AdventureCell::OpenSprite), std::string(AdventureCell::OutlineSprite),
        std::string(AdventureLockElement::SpriteName), std::string(ResourceInStoneVisual::BubbleSprite),
        std::string(AdventureFog::SpriteName)};
    for (const tobrins::common::AdventureVisualTypes region : AdventureViewTemplates::AllVisualTypes()) {
        // Variants are numbered from 1 and CellVariants itself is included, so a count of 3 asks
        // for 1, 2 and 3.
        for (int variant = 1; variant <= AdventureViewTemplates::CellVariants; ++variant) {
            named.insert(AdventureViewTemplates::CellSprite(region, variant));
        }
        named.insert(AdventureViewTemplates::DirtSprite(region));
        named.insert(AdventureViewTemplates::BorderSprite(region, true));
        named.insert(AdventureViewTemplates::BorderSprite(region, false));
    }
    // EXPECT keeps the loop going, so one run lists all the missing names.
    for (const std::string& name : named) {
        EXPECT_TRUE(drawn.contains(name)) << name << " is not drawn";
    }
}

}  // namespace
}  // namespace tobrins::ui::adventure
