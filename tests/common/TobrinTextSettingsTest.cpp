/*
 * Checks the name hash used as a registry key, and the load that fills a text registry with a
 * sprite sheet, materials and fonts. The settings receive a loader function that turns an asset
 * key into a task yielding the asset's name. The tests replace it with one whose tasks are already
 * finished or failed, so loading needs no frames.
 */
#include "common/TobrinTextSettings.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/ScopedLogCapture.h"

namespace tobrins::common {
namespace {

TEST(TobrinTextSettingsTest, TheHashIgnoresLetterCaseAndWrapsIn32Bits) {
    const struct {
        const char* name;
        std::int32_t hash;
    } cases[] = {
        {"", 0}, {"a", 65}, {"A", 65}, {"ab", 2083}, {"LiberationSans SDF", -1056003213},
    };
    // For "ab", 65 * 33 is 2145, and an xor with 66, the code of B, gives 2083. Long names pass 32
    // bits and may turn negative.
    for (const auto& c : cases) {
        EXPECT_EQ(TobrinTextSettings::GetHashCode(c.name), c.hash) << c.name;
    }
}

TEST(TobrinTextSettingsTest, LoadsTheSheetTheMaterialsAndTheFontsOnceEach) {
    TextRendererRegistry registry;
    std::vector<std::string> loaded;
    const std::map<std::string, std::string> names{
        {"sheet.asset", "Emoji"}, {"outline.mat", "Outline"}, {"outline-copy.mat", "OUTLINE"}, {"serif.font", "Serif"}};
    TobrinTextSettings settings(registry, [&](const std::string& key) {
        loaded.push_back(key);
        // An unlisted key makes at() throw, so asking for default.font would fail the test.
        return platform::task::Task<std::string>::FromResult(names.at(key));
    });
    settings.DefaultFontAsset = "default.font";
    settings.DefaultSpriteSheet = "sheet.asset";
    settings.FontMaterials = {"outline.mat", "outline-copy.mat"};
    settings.FontAssets = {"serif.font"};
    platform::log::ScopedLogCapture log;
    settings.LoadAddressableResources().GetResult();
    // Both materials are loaded although their names differ in case alone: the hash is taken from
    // the name, which the load supplies.
    EXPECT_EQ(loaded, (std::vector<std::string>{"sheet.asset", "outline.mat", "outline-copy.mat", "serif.font"}));
    EXPECT_EQ(registry.DefaultSpriteSheet(), "Emoji");
    EXPECT_EQ(registry.MaterialCount(), 1u) << "a material whose name hash is registered is not added again";
    EXPECT_TRUE(registry.HasMaterial(TobrinTextSettings::GetHashCode("Outline")));
    EXPECT_TRUE(registry.HasFont(TobrinTextSettings::GetHashCode("Serif")));
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), 0u);
}

TEST(TobrinTextSettingsTest, AnotherVersionIsLoggedAndAFailingLoadFailsTheTask) {
    TextRendererRegistry registry;
    TobrinTextSettings settings(registry, [](const std::string& key) {
        return platform::task::Task<std::string>::FromException(std::make_exception_ptr(std::runtime_error(key)));
    });
    settings.Version = "1.3.0";
    settings.FontAssets = {"missing.font"};
    platform::log::ScopedLogCapture log;
    // The version mismatch is logged but does not stop the load, which goes on to the failing
    // font. GetResult rethrows the loader's exception.
    EXPECT_THROW(settings.LoadAddressableResources().GetResult(), std::runtime_error);
    EXPECT_TRUE(log.Contains("unexpected version 1.3.0", platform::log::LogLevel::Error));
    EXPECT_EQ(registry.FontCount(), 0u);
}

}  // namespace
}  // namespace tobrins::common
