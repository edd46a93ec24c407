/*
 * Fixes the values other code relies on by name: the list of saved record files, the icon keys
 * built from a chest look, the platform key and the grid size. A change to the file list has to be
 * matched by the count and the positions checked here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/Constants.h"

namespace tobrins::common {
namespace {

using common::ChestVisualType;

TEST(ConstantsTest, UserDataFileNamesAreEveryRecordFileInDeclarationOrder) {
    std::vector<std::string> names = Constants::GetUserDataFilesName();
    ASSERT_EQ(names.size(), 59u);
    EXPECT_EQ(names.front(), "persistent.json");
    EXPECT_EQ(names[39], "blanceVersionData.json");
    EXPECT_EQ(names.back(), "rubyPromotion.json");
    // A set drops duplicates, so equal sizes mean that each name occurs once.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
        << "a file name repeats";
    // The suffix alone has five characters, so a longer name has something before it. A slash
    // would make it a path.
    EXPECT_TRUE(std::all_of(names.begin(), names.end(), [](const std::string& name) {
        return name.size() > 5 && name.ends_with(".json") && name.find('/') == std::string::npos;
    }));

    // Each call gives a list of its own.
    names.clear();
    EXPECT_EQ(Constants::GetUserDataFilesName().size(), 59u);
}

TEST(ConstantsTest, ChestKeysInsertTheLooksMemberName) {
    struct Row {
        ChestVisualType look;
        std::string image;
        std::string small;
    };
    // A value without a named member falls back to its number, so 12 gives "chest.img.12".
    const std::vector<Row> rows = {
        {ChestVisualType::Wooden, "chest.img.Wooden", "chest.small.Wooden"},
        {ChestVisualType::Golden, "chest.img.Golden", "chest.small.Golden"},
        {ChestVisualType::Mega, "chest.img.Mega", "chest.small.Mega"},
        {static_cast<ChestVisualType>(12), "chest.img.12", "chest.small.12"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Constants::IconNames::Chest(row.look), row.image);
        EXPECT_EQ(Constants::IconNames::SmallChestIconKey(row.look), row.small);
    }
}

TEST(ConstantsTest, PlatformKeyIsEmptyOnADesktop) {
#if !defined(__ANDROID__) && !defined(__APPLE__)
    EXPECT_EQ(Constants::Platforms::CurrentPlatformKey, "");
#endif
    EXPECT_EQ(Constants::Grid::MaxSize, (Int2{11, 16}));
    // The sum is taken per component: 16 rows become 18 and the 11 columns stay.
    EXPECT_EQ(Constants::Grid::MaxSize + Constants::Grid::WorldSizeOffset, (Int2{11, 18}));
}

}  // namespace
}  // namespace tobrins::common
