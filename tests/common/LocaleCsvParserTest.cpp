#include "common/LocaleCsvParser.h"

#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "common/CsvReader.h"
#include "common/LocaleStorage.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::common {
namespace {

using Fields = std::vector<std::string>;

TEST(CsvReaderTest, SplitsLinesAtSemicolons) {
    struct Case {
        std::string line;
        Fields fields;
    };
    const std::vector<Case> cases = {
        {"key;en;ru", {"key", "en", "ru"}},
        {"key,en,ru", {"key", "", "en", "", "ru"}},  // a comma ends a field and adds an empty one
        {"a;", {"a"}},                               // no empty last field
        {"", {}},
        {"a;;b", {"a", "", "b"}},
        {"a;b\r", {"a", "b", ""}},                          // a carriage return kept in the line
        {"\"x;y, z\";w", {"x;y, z", "w"}},                  // separators inside quotes
        {"\"say \"\"hi\"\"\";w", {"say \"\"hi\"\"", "w"}},  // doubled quotes stay doubled here
        {"\"open;w", {"\"open", "w"}},                      // a quote that never closes is text
        {"\"\";w", {"\"\"", "w"}},                          // empty quotes are text as well
        {"\"ab\"\"", {"ab", "\""}},                         // the closing quote is the last that can close
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvReader::SplitCsvLine(c.line), c.fields) << ::testing::PrintToString(c.line);
    }
}

TEST(CsvReaderTest, GridIsAsWideAsTheLongestLineWithOneExtraRow) {
    const CsvReader::Grid grid = CsvReader::SplitCsvGrid("a;b;c\n\"q\"\"x\"\nd");
    ASSERT_EQ(grid.size(), 4U);
    EXPECT_EQ(grid[0], (Fields{"a", "b", "c"}));
    EXPECT_EQ(grid[1], (Fields{"q\"x", "", ""}));
    EXPECT_EQ(grid[2], (Fields{"d", "", ""}));
    EXPECT_EQ(grid[3], (Fields{"", "", ""}));
}

TEST(CsvReaderTest, DeleteCommentsDropsTheFirstColumnAndEmptyFields) {
    EXPECT_EQ(CsvReader::DeleteComments("note;a;;b\r\n\r\nskip;\"c;d\"\r\nalone"),
              "\"a\",\"b\"\r\n\"c;d\"\r\n");
}

TEST(CsvReaderTest, DebugOutputLeavesOutTheLastRowAndColumn) {
    platform::log::ScopedLogCapture log;
    CsvReader::DebugOutputGrid(CsvReader::SplitCsvGrid("a;b;c\nd;e;f"));
    ASSERT_EQ(log.Messages().size(), 1U);
    EXPECT_EQ(log.Messages().front().text, "a|b|\nd|e|\n");
}

TEST(LocaleCsvParserTest, BuildsOneColumnPerNamedLanguage) {
    const LocaleData data = LocaleCsvParser::ParseLocaleData(
        "key,en;ru\r\n"
        "Two,  line\\none  ;\"строка\\nдве\"\r\n"
        "Short,only\r\n");
    EXPECT_EQ(data.Name, "Localisation");
    ASSERT_EQ(data.Locales.size(), 2U);  // the comma's empty column has no language
    EXPECT_EQ(data.Locales[0].Code, "en");
    EXPECT_EQ(data.Locales[1].Code, "ru");
    for (const LocaleData::Locale& locale : data.Locales) {
        EXPECT_EQ(locale.LocalizedStrings.size(), data.KeyHashes.size());
    }
    LocaleStorage storage{LocaleData(data)};
    storage.SetCurrentLocaleCode("en");
    EXPECT_EQ(storage["Two"], "line\none");
    EXPECT_EQ(storage["Short"], "only");
    storage.SetCurrentLocaleCode("ru");
    EXPECT_EQ(storage["Two"], "строка\nдве");
    EXPECT_EQ(storage["Short"], "Short");  // absent cell
}

TEST(LocaleCsvParserTest, EmptyTextHasNoLanguages) {
    const LocaleData data = LocaleCsvParser::ParseLocaleData("");
    EXPECT_TRUE(data.Locales.empty());
}

// The table the game ships: every row has a key and one cell per language (a comma outside
// quotes would add a column), every English and Russian text is there, and no two keys share a hash.
TEST(LocaleCsvParserTest, ShippedTableIsComplete) {
    std::ifstream file(std::string(TOBRINS_SOURCE_DIR) + "/content/locale/Localisation.csv",
                       std::ios::binary);
    ASSERT_TRUE(file) << "content/locale/Localisation.csv";
    std::stringstream text;
    text << file.rdbuf();
    const CsvReader::Grid grid = CsvReader::SplitCsvGrid(text.str());
    ASSERT_GE(grid.size(), 2U);
    EXPECT_EQ(grid[0], (Fields{"key", "en", "ru"}));
    std::set<std::int32_t> hashes;
    std::istringstream lines(text.str());
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        const Fields fields = CsvReader::SplitCsvLine(line);
        ASSERT_EQ(fields.size(), 3U) << line;
        EXPECT_FALSE(fields[1].empty()) << line;
        EXPECT_FALSE(fields[2].empty()) << line;
        EXPECT_TRUE(hashes.insert(LocaleData::KeyHash(fields[0])).second) << "hash shared by " << fields[0];
    }
    const LocaleData data = LocaleCsvParser::ParseLocaleData(text.str());
    LocaleStorage storage{LocaleData(data)};
    storage.SetCurrentLocaleCode("en");
    EXPECT_EQ(storage["SimpleDays"], "d");
    EXPECT_EQ(storage["WheelGem"], "{0} %%count,0,gem,gems%%");
}

}  // namespace
}  // namespace tobrins::common
