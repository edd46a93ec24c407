/*
 * Checks how a proxy hands out its record and when changes to it reach the file. ReadWrite,
 * ForceIsDirty and SetReadWrite mark the record as dirty, RequestSave and ForceSave pass it to the
 * saver, and ReadOnly gives a view that marks nothing. A load puts a new record in place instead
 * of refilling the old one, so earlier views stay valid and unchanged.
 */
#include "userdata/UserDataProxy.h"

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SaverTestSupport.h"
#include "platform/device/FileSystem.h"

namespace tobrins::userdata {
namespace {

using platform::device::FileSystem;
using test_support::GlobalSample;
using test_support::ModeSample;

class UserDataProxyTest : public test_support::SaverFixture {
protected:
    void Load() { proxy_.LoadAsync().GetResult(); }

    // The saver belongs to the base class, so it is built before the proxy that uses it and
    // destroyed after it.
    UserDataProxy<ModeSample> proxy_{saver_};
};

TEST_F(UserDataProxyTest, NewProxyHoldsACleanDefaultRecordThatARequestDoesNotWrite) {
    EXPECT_EQ(proxy_.ReadOnly().Level(), 0);
    EXPECT_EQ(proxy_.ReadOnly().Name(), "fresh");
    EXPECT_FALSE(proxy_.SaveData()->IsDirty());

    // The new record is not dirty, so even a forced save has nothing to write and the file of
    // defaults is not made.
    proxy_.ForceSave();
    EXPECT_FALSE(FileSystem::Exists(MainFile("sample.json")));
}

TEST_F(UserDataProxyTest, EveryWayOfMarkingTheRecordLeadsToAWrite) {
    const struct {
        const char* name;
        void (*mark)(UserDataProxy<ModeSample>&);
    } ways[] = {
        {"ReadWrite only to read", [](UserDataProxy<ModeSample>& proxy) { (void)proxy.ReadWrite().Level; }},
        {"ForceIsDirty", [](UserDataProxy<ModeSample>& proxy) { proxy.ForceIsDirty(); }},
        {"SetReadWrite", [](UserDataProxy<ModeSample>& proxy) { proxy.SetReadWrite(ModeSample{}); }},
    };
    for (const auto& way : ways) {
        // Removing the file first makes its existence below proof of this round's write and not of
        // an earlier one.
        std::filesystem::remove(MainFile("sample.json"));
        way.mark(proxy_);
        EXPECT_TRUE(proxy_.SaveData()->IsDirty()) << way.name;
        proxy_.ForceSave();
        EXPECT_TRUE(FileSystem::Exists(MainFile("sample.json"))) << way.name;
        EXPECT_FALSE(proxy_.SaveData()->IsDirty()) << way.name;
    }
}

TEST_F(UserDataProxyTest, ChangesBeforeTheTickAreWrittenAsTheyAreAtTheTick) {
    saver_.Initialize();
    proxy_.ReadWrite().Level = 1;
    proxy_.RequestSave();
    // This change comes after the request and is written all the same: the saver holds on to the
    // record and turns it into text at the tick.
    proxy_.ReadWrite().Level = 2;
    Tick();
    EXPECT_NE(Read(MainFile("sample.json")).value_or("").find(R"("level":2)"), std::string::npos);
}

TEST_F(UserDataProxyTest, ARecordSetInPlaceOfTheOldOneIsTheOneWritten) {
    // This reference belongs to the record that is replaced below and must not be used after
    // SetReadWrite.
    ModeSample& old = proxy_.ReadWrite();
    old.Level = 1;
    proxy_.RequestSave();

    ModeSample replacement;
    replacement.Level = 9;
    proxy_.SetReadWrite(std::move(replacement));
    EXPECT_EQ(proxy_.ReadOnly().Level(), 9);
    // The old record with level 1 is still buffered for the same file, and this request has to
    // take its place.
    proxy_.RequestSave();
    proxy_.ForceSave();

    EXPECT_NE(Read(MainFile("sample.json")).value_or("").find(R"("level":9)"), std::string::npos);
}

TEST_F(UserDataProxyTest, LoadReplacesRecordAndViewWhileOldViewsKeepTheirRecord) {
    Write(MainFile("sample.json"), R"({"level":3,"Name":"first"})");
    Load();
    const ModeSample::ReadOnly before = proxy_.ReadOnly();
    // Two views over the same record are equal; after the next load they differ.
    EXPECT_EQ(before, proxy_.ReadOnly());

    Write(MainFile("sample.json"), R"({"level":4,"Name":"second"})");
    Load();

    EXPECT_EQ(before.Level(), 3);
    EXPECT_EQ(before.Name(), "first");
    EXPECT_EQ(proxy_.ReadOnly().Level(), 4);
    EXPECT_FALSE(before == proxy_.ReadOnly());
    EXPECT_FALSE(proxy_.SaveData()->IsDirty());
    EXPECT_NE(proxy_.ReadOnly().ToString().find(R"("level":4)"), std::string::npos);
    EXPECT_NE(proxy_.ReadOnly().ToString().find("ModeSample::ReadOnly"), std::string::npos);
}

TEST_F(UserDataProxyTest, FailedLoadKeepsTheRecord) {
    proxy_.ReadWrite().Level = 6;
    // A directory with the file's name makes the read fail with an error, which is different from
    // a missing file.
    std::filesystem::create_directories(MainFile("sample.json"));

    platform::task::Task<> load = proxy_.LoadAsync();
    ASSERT_TRUE(load.IsCompleted());
    // The failure is held in the finished task and thrown here, not by LoadAsync itself.
    EXPECT_ANY_THROW(load.GetResult());
    EXPECT_EQ(proxy_.ReadOnly().Level(), 6);
}

TEST_F(UserDataProxyTest, RecordWithoutAViewIsItsOwnReadOnlyFace) {
    UserDataProxy<GlobalSample> proxy{saver_};
    proxy.ReadWrite().Count = 2;
    // GlobalSample has no view type of its own, so ReadOnly returns the record itself as const.
    const GlobalSample& view = proxy.ReadOnly();
    EXPECT_EQ(view.Count, 2);
    proxy.ForceSave();
    EXPECT_EQ(Read(Root() / "global.json"), R"({"count":2})");
}

}  // namespace
}  // namespace tobrins::userdata
