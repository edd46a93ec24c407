/*
 * Checks how AddressablesManagementService decides whether a build may update its catalogues, and
 * how a start-up run ends. A fake content system gives preset answers and counts the requests,
 * while a temporary directory holds the runtime info file. Each run must end in one EndLoadRecord,
 * with failures carried inside it. The last tests cover AddressablesCacheCleaner, which clears the
 * caches once and remembers that through a saved record.
 */
#include "common/AddressablesManagementService.h"

#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/DataDirectory.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/Task.h"
#include "userdata/AddreassablesCacheData.h"
#include "userdata/AddressablesCacheCleaner.h"

namespace tobrins::common {
namespace {

using platform::assets::CatalogueLocation;
using platform::assets::ContentDelivery;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using platform::task::Task;
using userdata::AddreassablesCacheData;
using userdata::AddressablesCacheCleaner;

class FakeConnection final : public IInternetReachability {
public:
    explicit FakeConnection(bool online) : online_(online) {}
    bool IsInternetReachable() const override { return online_; }

private:
    bool online_;
};

// A content system whose answers the test sets, and which notes what it was asked.
class FakeContentDelivery final : public ContentDelivery {
public:
    std::optional<std::vector<CatalogueLocation>> locations;  // none: the settings cannot be read
    std::vector<std::string> updates;
    bool checkFails = false;
    bool updateFails = false;

    int checks = 0;
    std::vector<std::vector<std::string>> updated;
    int downloadCacheClears = 0;
    int bundleCacheCleans = 0;

    // Throwing is how the service learns that the build's settings cannot be read, which sends it
    // on to the runtime info file.
    std::vector<CatalogueLocation> CatalogueLocations() const override {
        if (!locations) {
            throw std::runtime_error("no runtime settings");
        }
        return *locations;
    }
    Task<std::vector<std::string>> CheckForCatalogueUpdates() override {
        ++checks;
        if (checkFails) {
            // The failure travels in the returned task and is not thrown by the call, as with a
            // request that fails later.
            return Task<std::vector<std::string>>::FromException(
                std::make_exception_ptr(std::runtime_error("catalogue server answered 503")));
        }
        return Task<std::vector<std::string>>::FromResult(updates);
    }
    Task<> UpdateCatalogues(std::vector<std::string> ids) override {
        // Noted before the failure is decided, so a failed update still shows which catalogues
        // were asked for.
        updated.push_back(std::move(ids));
        if (updateFails) {
            return Task<>::FromException(std::make_exception_ptr(std::runtime_error("disk full")));
        }
        return Task<>::FromResult();
    }
    void ClearDownloadCache() override { ++downloadCacheClears; }
    Task<> CleanBundleCache() override {
        ++bundleCacheCleans;
        return Task<>::FromResult();
    }
};

// The two builds differ only in the remote hash key among the catalogue's keys, and that key is
// what marks a build as remote.
const std::vector<CatalogueLocation> kLocalBuild{{"catalogue.json", {"MainCatalogue"}}};
const std::vector<CatalogueLocation> kRemoteBuild{
    {"catalogue.json", {"MainCatalogue", std::string(ContentDelivery::RemoteHashKey)}}};

class AddressablesManagementServiceTest : public ::testing::Test {
protected:
    // Returns void because ASSERT_TRUE needs it. A failed write leaves only this helper, not the
    // calling test.
    void WriteRuntimeInfo(const std::string& text) const {
        ASSERT_TRUE(
            platform::device::FileSystem::WriteAllText(resources / "addressablesRuntimeInfo.json", text));
    }

    platform::device::test_support::TemporaryDirectory resources;
    FakeContentDelivery delivery;
};

TEST_F(AddressablesManagementServiceTest, TheBuildIsAskedFirstThenItsRuntimeInfoElseRemoteIsAssumed) {
    struct Case {
        const char* name;
        std::optional<std::vector<CatalogueLocation>> locations;
        const char* runtimeInfo;  // nullptr: no file
        bool remote;
        const char* logged;
    };
    // In the first row the file says remote, yet the readable local catalogue wins. The file
    // counts only when the locations cannot be read, and if it is missing or broken as well, the
    // answer is true. The flag's spelling is the one the service reads: the row that says local
    // would otherwise come out as true.
    const Case cases[] = {
        {"local catalogue", kLocalBuild, R"({"IsRemoteFuncionalEnabled": true})", false,
         "Addressables> Is Remote Catalog Build: false"},
        {"remote catalogue", kRemoteBuild, nullptr, true, "Addressables> Is Remote Catalog Build: true"},
        {"runtime info says local", std::nullopt, R"({"IsRemoteFuncionalEnabled": false})", false,
         "Addressables> Build Runtime Info Data: {\"IsRemoteFuncionalEnabled\":false}"},
        {"runtime info says remote", std::nullopt, R"({"IsRemoteFuncionalEnabled": true})", true,
         "Addressables> Build Runtime Info Data:"},
        {"nothing readable", std::nullopt, nullptr, true, "RETURNING TRUE"},
        {"broken runtime info", std::nullopt, "{ broken", true, "RETURNING TRUE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one directory, so a file left by the previous row would answer for this
        // one.
        platform::device::FileSystem::DeleteFile(resources / "addressablesRuntimeInfo.json");
        if (c.runtimeInfo != nullptr) {
            WriteRuntimeInfo(c.runtimeInfo);
        }
        delivery.locations = c.locations;
        FakeConnection online(true);
        // Opened before the service is built, so lines logged during construction are captured
        // too.
        ScopedLogCapture log;
        const AddressablesManagementService service(online, delivery, resources.Path());
        EXPECT_EQ(service.IsRemoteUpdateEnabledByBuild(), c.remote);
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }
}

TEST_F(AddressablesManagementServiceTest, EachRunEndsWithOneRecordOfWhatHappened) {
    struct Case {
        const char* name;
        bool disableLoadingRemotes;
        bool remoteBuild;
        bool online;
        std::vector<std::string> updates;
        bool checkFails;
        bool updateFails;
        std::string_view reason;
        bool withError;
        int updateEvents;
    };
    // The rows follow the order of the checks: the remote switch, the build, the connection, the
    // check for updates, then the update itself. The first obstacle names the reason, so the
    // offline row with the switch set reports the switch and not the missing internet. The update
    // event is expected even when the update fails, so it doesn't mean success.
    const Case cases[] = {
        {"disabled remotely, even offline",
         true,
         true,
         false,
         {"main"},
         false,
         false,
         EndLoadRecord::RemoteCheckDisabledByFirebase,
         false,
         0},
        {"local build",
         false,
         false,
         true,
         {"main"},
         false,
         false,
         EndLoadRecord::RemoteCheckDisabledByBuild,
         false,
         0},
        {"offline", false, true, false, {"main"}, false, false, EndLoadRecord::NoInternet, false, 0},
        {"check fails",
         false,
         true,
         true,
         {},
         true,
         false,
         EndLoadRecord::CannotCheckCatalogForUpdates,
         true,
         0},
        {"nothing new", false, true, true, {}, false, false, EndLoadRecord::NoUpdates, false, 0},
        {"update fails",
         false,
         true,
         true,
         {"main", "events"},
         false,
         true,
         EndLoadRecord::CannotUpdateCatalogs,
         true,
         1},
        {"updated",
         false,
         true,
         true,
         {"main", "events"},
         false,
         false,
         EndLoadRecord::UpdateCompleted,
         false,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeContentDelivery fake;
        // The locations are always given here, so the runtime info file plays no part.
        fake.locations = c.remoteBuild ? kRemoteBuild : kLocalBuild;
        fake.updates = c.updates;
        fake.checkFails = c.checkFails;
        fake.updateFails = c.updateFails;
        FakeConnection connection(c.online);
        AddressablesManagementService service(connection, fake, resources.Path());

        int starts = 0;
        int updates = 0;
        std::vector<EndLoadRecord> ends;
        // Subscribed before Initialize, because the whole run takes place inside that call.
        auto a = service.OnStartLoad().Subscribe([&](const auto&) { ++starts; });
        auto b = service.OnUpdate().Subscribe([&](const auto&) { ++updates; });
        auto d = service.OnEndLoad().Subscribe([&](const EndLoadRecord& record) { ends.push_back(record); });

        auto run = service.Initialize(c.disableLoadingRemotes);
        // The fake's tasks are complete when they are returned, so the run has nothing to wait for
        // and needs no scheduler.
        ASSERT_TRUE(run.IsCompleted());
        // Would rethrow an error that escaped the run. Failed checks and updates must be reported
        // in the record instead.
        run.GetResult();
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(updates, c.updateEvents);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].Reason, c.reason);
        EXPECT_EQ(ends[0].Exception != nullptr, c.withError);
        if (c.updateEvents > 0) {
            ASSERT_EQ(fake.updated.size(), 1u);
            EXPECT_EQ(fake.updated[0], c.updates);  // exactly the changed catalogues
        } else {
            EXPECT_TRUE(fake.updated.empty());
        }
        // The callbacks hold references to this row's counters, so they are detached before those
        // go out of scope.
        a.Dispose();
        b.Dispose();
        d.Dispose();
    }
}

TEST_F(AddressablesManagementServiceTest, TheRecordReadsAsItsNameAndMembers) {
    // Without an exception its value is empty, which leaves two spaces before the closing brace.
    EXPECT_EQ((EndLoadRecord{"No updates", nullptr}.ToString()),
              "EndLoadRecord { Reason = No updates, Exception =  }");
    const EndLoadRecord failed{"Cannot update catalogs",
                               std::make_exception_ptr(std::runtime_error("disk full"))};
    // Only parts of the text are compared, so the exact wording around the exception's message is
    // left open.
    EXPECT_NE(failed.ToString().find("Reason = Cannot update catalogs, Exception = "), std::string::npos);
    EXPECT_NE(failed.ToString().find("disk full"), std::string::npos);
    EXPECT_EQ(failed, failed);
    // The reason is the same, so the exception alone makes the records differ.
    EXPECT_NE(failed, (EndLoadRecord{"Cannot update catalogs", nullptr}));
}

// The record store in memory: one record per file name, as the saver keeps them.
class MemorySaver {
public:
    template <typename R>
    Task<std::unique_ptr<R>> Load(const R& record) {
        // The first request for a name finds a null entry, which is filled with a default record,
        // as on a first launch.
        auto& stored = files[record.FileName()];
        if (stored == nullptr) {
            stored = std::make_shared<R>();
        }
        // The caller gets a copy, so its changes reach the store only through RequestSave.
        return Task<std::unique_ptr<R>>::FromResult(
            std::make_unique<R>(*std::static_pointer_cast<R>(stored)));
    }
    template <typename R>
    void RequestSave(const std::shared_ptr<R>& record) {
        // An unchanged record is ignored, so the saves counter shows real changes only.
        if (record->IsDirty()) {
            files[record->FileName()] = record;
            ++saves;
        }
    }

    // The type is erased, so a record must be cast back to the type it was stored as under that
    // name.
    std::map<std::string, std::shared_ptr<void>> files;
    int saves = 0;
};

// The first run clears both caches and saves the record with ClearRequired off. The second loads
// that record and does nothing, so all the counts stay at 1.
TEST_F(AddressablesManagementServiceTest, TheCacheIsClearedOnceAndThatIsRemembered) {
    MemorySaver saver;
    AddressablesCacheCleaner<MemorySaver> cleaner(saver, delivery);
    {
        // The inner scope ends this capture before the second one opens, so the last check cannot
        // find the first run's line.
        ScopedLogCapture log;
        auto first = cleaner.Initialize();
        ASSERT_TRUE(first.IsCompleted());
        first.GetResult();
        EXPECT_TRUE(log.Contains("Addressables> Cache is cleared"));
    }
    EXPECT_EQ(delivery.downloadCacheClears, 1);
    EXPECT_EQ(delivery.bundleCacheCleans, 1);
    EXPECT_EQ(saver.saves, 1);
    const auto saved =
        std::static_pointer_cast<AddreassablesCacheData>(saver.files.at("addressablesCache.json"));
    EXPECT_FALSE(saved->ClearRequired);

    ScopedLogCapture log;
    auto second = cleaner.Initialize();
    second.GetResult();
    EXPECT_EQ(delivery.downloadCacheClears, 1);
    EXPECT_EQ(delivery.bundleCacheCleans, 1);
    EXPECT_EQ(saver.saves, 1);
    EXPECT_FALSE(log.Contains("Cache is cleared"));
}

TEST_F(AddressablesManagementServiceTest, TheCacheRecordIsInTheSaveDirectoryUnderItsKey) {
    // The data directory is a process-wide setting. It is reset at the end because the temporary
    // directory goes away with the fixture.
    platform::device::DataDirectory::SetDirectory(resources.Path());
    const AddreassablesCacheData record;
    EXPECT_EQ(record.DirectoryPath(), platform::device::DataDirectory::Directory());
    EXPECT_EQ(record.FileName(), "addressablesCache.json");
    // On by default, so a device with no saved record gets its caches cleared once.
    EXPECT_TRUE(record.ClearRequired);
    // The member is written in camel case, and this is the name that saved files are read back by.
    EXPECT_EQ(platform::json::ToJson(record, record.SerializerSettings()), R"({"clearRequired":true})");
    platform::device::DataDirectory::SetDirectory({});
}

}  // namespace
}  // namespace tobrins::common
