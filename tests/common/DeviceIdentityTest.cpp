/*
 * Checks answers that are read from the platform once and then kept: the device identifier, the
 * save directory and the list of installed packages. Each of these tests changes the source after
 * the first read and expects the earlier answer to stand. The identifier and the directory are
 * reached through static calls, so they outlive a single test, while the package list belongs to
 * its object.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/DeviceUniqueIdentifierManager.h"
#include "common/DirectoryConstants.h"
#include "common/InstalledPackagesExtension.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/TemporaryDirectory.h"

namespace tobrins::common {
namespace {

TEST(DeviceUniqueIdentifierManagerTest, ThePlatformIsAskedOnceAndItsIdKeptForTheRun) {
    platform::device::DeviceInfo device;
    device.SetDeviceUniqueIdentifier("5c1f0e2a-first");
    platform::device::DeviceInfo::SetCurrent(&device);
    // Forgets any identifier kept by an earlier test, which would otherwise be returned as the
    // first one.
    DeviceUniqueIdentifierManager::ResetForTests();

    const std::string first = DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier();
    device.SetDeviceUniqueIdentifier("9d3b7c4e-second");
    const std::string again = DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier();

    EXPECT_EQ(first, "5c1f0e2a-first");
    EXPECT_EQ(again, first);
    // Creating an identifier bypasses the kept one, which also proves that the device had really
    // changed its answer.
    EXPECT_EQ(DeviceUniqueIdentifierManager::CreateDeviceUniqueIdentifier(), "9d3b7c4e-second");

    DeviceUniqueIdentifierManager::ResetForTests();
    // The device is a local object, so the global pointer to it must be cleared before the test
    // returns.
    platform::device::DeviceInfo::SetCurrent(nullptr);
}

TEST(DirectoryConstantsTest, TheSaveDirectoryIsFixedAtItsFirstUse) {
    platform::device::test_support::TemporaryDirectory first;
    platform::device::test_support::TemporaryDirectory second;
    platform::device::DataDirectory::SetDirectory(first.Path());

    // This has to be the first use in the process and fall between the two directory changes,
    // since the first use fixes the path.
    const std::filesystem::path directory = common::DirectoryConstants::SaveDirectory();
    platform::device::DataDirectory::SetDirectory(second.Path());

    EXPECT_EQ(directory, first.Path());
    EXPECT_EQ(common::DirectoryConstants::SaveDirectory(), first.Path());
    EXPECT_STREQ(common::DirectoryConstants::CacheDirectory, "cacheData");
    platform::device::DataDirectory::SetDirectory({});
}

TEST(InstalledPackagesExtensionTest, AnswersFromTheListTakenAtTheFirstCall) {
    int queries = 0;
    std::vector<std::string> installed = {"com.other.app", InstalledPackagesExtension::kPartnerGamePackageId};
    // The list is captured by reference, so a second query would see the replacement made below
    // and raise the count.
    InstalledPackagesExtension packages([&] {
        ++queries;
        return installed;
    });

    EXPECT_TRUE(packages.IsPackageInstalled("com.other.app"));
    installed = {"com.installed.later"};
    EXPECT_FALSE(packages.IsPackageInstalled("com.installed.later"));
    // Still found although the replaced list no longer holds it, because the answer comes from the
    // first query.
    EXPECT_TRUE(packages.IsPartnerGameInstalled());
    EXPECT_EQ(queries, 1);
}

TEST(InstalledPackagesExtensionTest, ThisPlatformReportsNoPackages) {
    InstalledPackagesExtension packages;
    EXPECT_TRUE(InstalledPackagesExtension::GetPackageNames().empty());
    EXPECT_FALSE(packages.IsPackageInstalled("com.other.app"));
    EXPECT_FALSE(packages.IsPartnerGameInstalled());
}

}  // namespace
}  // namespace tobrins::common
