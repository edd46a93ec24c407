#include <filesystem>

#include <gtest/gtest.h>

#include "platform/assets/AssetCatalogue.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::assets {
namespace {

// The default content pack of the source tree: its catalogue reads without a complaint and every
// entry's file is there.
TEST(ContentPackTest, EveryEntryOfTheDefaultCatalogueHasItsFile) {
    const std::filesystem::path root = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content";
    log::ScopedLogCapture log;
    const AssetCatalogue catalogue = AssetCatalogue::Load(root);
    EXPECT_EQ(log.Count(log::LogLevel::Error), 0u);
    ASSERT_FALSE(catalogue.Empty());
    for (const AssetEntry& entry : catalogue.Entries()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(root / entry.file))
            << entry.key << " names " << entry.file << ", which is missing";
    }
}

}  // namespace
}  // namespace tobrins::platform::assets
