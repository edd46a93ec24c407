#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/device/AtomicFile.h"
#include "platform/device/FileSystem.h"
#include "platform/device/Preferences.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::device {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
protected:
    void TearDown() override { AtomicFile::SetFaultInjector({}); }

    fs::path Broken(int index = 0) const {
        fs::path path = file_;
        path += index == 0 ? std::string(".broken") : ".broken." + std::to_string(index);
        return path;
    }

    test_support::TemporaryDirectory directory_;
    fs::path file_ = directory_ / "preferences.json";
};

TEST_F(PreferencesTest, ValuesSurviveARoundTripThroughTheFile) {
    const float tenth = 0.1f;
    {
        Preferences preferences(file_);
        preferences.SetString("currentLocale", "ru");
        preferences.SetString("unicode", "\xd0\xbf\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \"quoted\"\n");
        preferences.SetString("empty", "");
        preferences.SetInt("min", std::numeric_limits<std::int32_t>::min());
        preferences.SetInt("max", std::numeric_limits<std::int32_t>::max());
        preferences.SetFloat("tenth", tenth);
        preferences.SetFloat("negative", -12345.678f);
        ASSERT_TRUE(preferences.Save());
        EXPECT_FALSE(preferences.HasUnsavedChanges());
    }
    Preferences reloaded(file_);
    EXPECT_EQ(reloaded.GetString("currentLocale"), "ru");
    EXPECT_EQ(reloaded.GetString("unicode"), "\xd0\xbf\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \"quoted\"\n");
    EXPECT_TRUE(reloaded.HasKey("empty"));
    EXPECT_EQ(reloaded.GetString("empty", "default"), "");
    EXPECT_EQ(reloaded.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reloaded.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(reloaded.GetFloat("tenth"), tenth);  // bit-exact, not merely close
    EXPECT_EQ(reloaded.GetFloat("negative"), -12345.678f);
    EXPECT_FALSE(reloaded.HasUnsavedChanges());
}

TEST_F(PreferencesTest, EachKeyHoldsOneTypeAndOtherTypesReadAsTheirDefault) {
    Preferences preferences(file_);
    preferences.SetInt("key", 7);
    EXPECT_EQ(preferences.GetString("key", "none"), "none");
    EXPECT_EQ(preferences.GetFloat("key", 2.5f), 2.5f);
    EXPECT_EQ(preferences.GetInt("missing", -1), -1);

    preferences.SetString("key", "text");
    EXPECT_EQ(preferences.GetInt("key", -1), -1);
    EXPECT_EQ(preferences.GetString("key"), "text");
    ASSERT_TRUE(preferences.Save());

    Preferences reloaded(file_);
    EXPECT_EQ(reloaded.GetString("key"), "text");
    EXPECT_EQ(reloaded.GetInt("key", -1), -1);
}

TEST_F(PreferencesTest, ChangesAreWrittenWhenDestroyedAndOnlyWhenThereAreAny) {
    {
        Preferences untouched(file_);
        EXPECT_EQ(untouched.GetInt("x"), 0);
        untouched.DeleteKey("x");
        untouched.DeleteAll();
    }
    EXPECT_FALSE(FileSystem::Exists(file_));

    {
        Preferences preferences(file_);
        preferences.SetInt("a", 1);
        preferences.SetInt("b", 2);
        preferences.SetInt("c", 3);
    }
    {
        Preferences preferences(file_);
        EXPECT_EQ(preferences.GetInt("b"), 2);
        preferences.DeleteKey("b");
    }
    {
        Preferences preferences(file_);
        EXPECT_FALSE(preferences.HasKey("b"));
        EXPECT_EQ(preferences.GetInt("c"), 3);
        preferences.DeleteAll();
    }
    Preferences emptied(file_);
    EXPECT_FALSE(emptied.HasKey("a"));
    EXPECT_FALSE(emptied.HasKey("c"));
}

TEST_F(PreferencesTest, BrokenFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::vector<std::string> brokenTexts = {
        "", "{\"ints\":{\"a\":1}", "null", "[1,2]", "\"text\"", "not json at all", std::string("\0\0\0", 3)};
    for (const auto& text : brokenTexts) {
        SCOPED_TRACE(::testing::PrintToString(text));
        FileSystem::DeleteFile(Broken());
        ASSERT_TRUE(FileSystem::WriteAllText(file_, text));

        log::ScopedLogCapture capture;
        Preferences preferences(file_);
        EXPECT_FALSE(preferences.HasKey("a"));
        EXPECT_TRUE(capture.Contains(Broken().string(), log::LogLevel::Warning));
        EXPECT_EQ(FileSystem::ReadAllText(Broken()), text);

        preferences.SetInt("fresh", 1);
        ASSERT_TRUE(preferences.Save());
        EXPECT_EQ(Preferences(file_).GetInt("fresh"), 1);
        EXPECT_EQ(FileSystem::ReadAllText(Broken()), text);
    }
}

TEST_F(PreferencesTest, AnEarlierBrokenCopyIsNeverOverwritten) {
    log::ScopedLogCapture capture;
    ASSERT_TRUE(FileSystem::WriteAllText(file_, "first broken"));
    { Preferences preferences(file_); }
    ASSERT_TRUE(FileSystem::WriteAllText(file_, "second broken"));
    { Preferences preferences(file_); }

    EXPECT_EQ(FileSystem::ReadAllText(Broken()), "first broken");
    EXPECT_EQ(FileSystem::ReadAllText(Broken(1)), "second broken");
}

TEST_F(PreferencesTest, BadEntriesAreDroppedGoodOnesKeptAndTheOriginalCopiedAside) {
    const std::string text = R"({
        "ints": {"good": 5, "text": "x", "fraction": 1.5, "huge": 5000000000, "hugeUnsigned": 18446744073709551615,
                 "negative": -3},
        "floats": {"whole": 2, "half": 0.5, "tooBig": 1e300, "flag": true},
        "strings": {"name": "tobrin", "number": 3},
        "unknownSection": 1
    })";
    ASSERT_TRUE(FileSystem::WriteAllText(file_, text));

    log::ScopedLogCapture capture;
    Preferences preferences(file_);

    EXPECT_EQ(preferences.GetInt("good"), 5);
    EXPECT_EQ(preferences.GetInt("negative"), -3);
    EXPECT_EQ(preferences.GetFloat("whole"), 2.0f);
    EXPECT_EQ(preferences.GetFloat("half"), 0.5f);
    EXPECT_EQ(preferences.GetString("name"), "tobrin");
    for (const char* dropped : {"text", "fraction", "huge", "hugeUnsigned", "tooBig", "flag", "number"}) {
        EXPECT_FALSE(preferences.HasKey(dropped)) << dropped;
        EXPECT_TRUE(capture.Contains(std::string("\"") + dropped + "\"", log::LogLevel::Warning)) << dropped;
    }
    EXPECT_EQ(FileSystem::ReadAllText(Broken()), text);
    EXPECT_EQ(FileSystem::ReadAllText(file_), text);
}

TEST_F(PreferencesTest, FailedSaveKeepsTheOldFileAndTheChangesForTheNextTry) {
    Preferences preferences(file_);
    preferences.SetString("currentLocale", "en");
    ASSERT_TRUE(preferences.Save());

    preferences.SetString("currentLocale", "de");
    AtomicFile::SetFaultInjector([](AtomicFile::Step step, std::size_t) {
        return step == AtomicFile::Step::Write ? std::make_error_code(std::errc::no_space_on_device)
                                               : std::error_code{};
    });
    {
        log::ScopedLogCapture capture;
        EXPECT_FALSE(preferences.Save());
    }
    EXPECT_TRUE(preferences.HasUnsavedChanges());
    EXPECT_EQ(Preferences(file_).GetString("currentLocale"), "en");

    AtomicFile::SetFaultInjector({});
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(Preferences(file_).GetString("currentLocale"), "de");
}

TEST_F(PreferencesTest, NonFiniteFloatsAreRefused) {
    Preferences preferences(file_);
    preferences.SetFloat("speed", 1.5f);
    log::ScopedLogCapture capture;
    for (const float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()}) {
        preferences.SetFloat("speed", bad);
        EXPECT_EQ(preferences.GetFloat("speed"), 1.5f);
    }
    EXPECT_EQ(capture.Count(log::LogLevel::Warning), 3u);
}

TEST_F(PreferencesTest, CurrentCanBeSwappedAndRestored) {
    Preferences replacement(file_);
    Preferences::SetCurrent(&replacement);
    Preferences::Current().SetInt("seen", 1);
    Preferences::SetCurrent(nullptr);
    EXPECT_EQ(replacement.GetInt("seen"), 1);
}

}  // namespace
}  // namespace tobrins::platform::device
