/*
 * Checks lookups between enum values and their text: entries keep declaration order, an exact
 * spelling beats one that differs in case, and unknown input gives a null pointer or nullopt.
 */
#include "platform/reflect/EnumInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/reflect/ReflectFixtures.h"
#include "platform/reflect/Registry.h"

namespace tobrins::platform::reflect {
namespace {

using testing::Rarity;

TEST(EnumInfoTest, NamesValuesInDeclarationOrder) {
    const EnumInfo& info = Registry::GetEnum<Rarity>();
    EXPECT_EQ(info.Name(), "Rarity");
    // The fixture also declares an alias, which must not count as a fourth entry.
    ASSERT_EQ(info.Entries().size(), 3u);
    EXPECT_EQ(info.Entries()[2].name, "Epic");
    EXPECT_EQ(info.Entries()[2].value, 2);
    ASSERT_NE(info.NameOf(1), nullptr);
    EXPECT_EQ(*info.NameOf(1), "Rare");
    EXPECT_EQ(info.NameOf(9), nullptr);
}

TEST(EnumInfoTest, ReadsNamesAndAliasesIgnoringCase) {
    const EnumInfo& info = Registry::GetEnum<Rarity>();
    struct Case {
        const char* text;
        std::optional<std::int64_t> expected;
    };
    // "Legendary" is an alias and reads as 2, like Epic. Digits are not parsed, so "1" is unknown
    // although Rare has that value.
    for (const Case& c :
         {Case{"Rare", 1}, Case{"rare", 1}, Case{"EPIC", 2}, Case{"Legendary", 2}, Case{"legendary", 2},
          Case{"Mythic", std::nullopt}, Case{"", std::nullopt}, Case{"1", std::nullopt}}) {
        EXPECT_EQ(info.ValueOf(c.text), c.expected) << c.text;
    }
}

enum class Twice { Lower = 0, Upper = 1 };
void Describe(EnumBuilder<Twice>& type) {
    type.Name("Twice").Value("value", Twice::Lower).Value("Value", Twice::Upper);
}

TEST(EnumInfoTest, AnExactMatchWinsOverOneIgnoringCase) {
    const EnumInfo& info = Registry::GetEnum<Twice>();
    EXPECT_EQ(info.ValueOf("Value"), 1);
    EXPECT_EQ(info.ValueOf("value"), 0);
    // Matches neither spelling exactly, so the first declared of the two candidates wins, which is
    // 0.
    EXPECT_EQ(info.ValueOf("VALUE"), 0);
}

}  // namespace
}  // namespace tobrins::platform::reflect
