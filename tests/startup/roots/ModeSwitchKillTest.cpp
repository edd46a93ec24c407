#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "platform/device/SmallFileSystem.h"
#include "platform/numeric/BigInteger.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/UserDataContainer.h"
#include "userdata/SaveJournal.h"

namespace tobrins::startup {
namespace {

using platform::device::test_support::SmallFileSystem;
using platform::numeric::BigInteger;

constexpr std::int64_t SavedCoins = 4242;
constexpr std::int64_t NewCoins = 7777;

class ModeSwitchKillTest : public test_support::RootsFixture {
protected:
    state::UserDataContainer& Mode() const { return root_->Records().UserDataContainer(); }

    bool SwitchDone(const platform::task::Task<>& reload) const {
        return reload.IsCompleted() && GameReady() && !root_->Reload().ReloadService().IsReloading();
    }

    // The child's part: plays, saves, fills the disk, switches mode with unsaved progress, gets its
    // disk back, and switches again. The parent hears when that last switch has begun. The default
    // pack has no event that can be played (no rotation, no event levels), so both switches go
    // into the main game: the whole switch all the same, its save and lock, the records' reload and
    // the scene's.
    [[noreturn]] void PlayInChild(const SmallFileSystem& disk, int signal) {
        // What the child logged goes to its error stream, where the test run shows it.
        const auto fail = [this](int code) {
            for (const auto& message : log_.Messages()) {
                std::fprintf(stderr, "child: %s\n", message.text.c_str());
            }
            ::_exit(code);
        };
        Boot();
        if (!RunUntil([this] { return GameReady(); })) {
            fail(10);
        }
        Mode().SoftResource().SetValue(BigInteger(SavedCoins));
        Mode().ForceSave();

        disk.Fill();
        Mode().SoftResource().SetValue(BigInteger(NewCoins));
        platform::task::Task<> first =
            root_->Reload().ReloadService().ReloadWithEventId("Main", common::EventType::Main);
        if (!RunUntil([&] { return SwitchDone(first); }, 2000)) {
            fail(11);
        }
        disk.Free();

        platform::task::Task<> second =
            root_->Reload().ReloadService().ReloadWithEventId("Main", common::EventType::Main);
        const char begun = 'k';
        if (::write(signal, &begun, 1) != 1) {
            fail(12);
        }
        RunUntil([&] { return SwitchDone(second); }, 2000);
        // Waits for the kill, which ends the switch wherever it is.
        for (;;) {
            ::pause();
        }
    }

    static std::optional<platform::json::Value> ReadWhole(const std::filesystem::path& path) {
        const std::optional<std::string> text = platform::device::FileSystem::ReadAllText(path);
        if (!text) {
            return std::nullopt;
        }
        try {
            return platform::json::Parse(*text);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
};

// The game is killed during a switch of mode after its disk was full: what it could not write
// before the disk filled up is not lost, and every file it left is whole.
TEST_F(ModeSwitchKillTest, KilledDuringASwitchAfterAFullDiskTheProgressIsThere) {
    const std::filesystem::path mountPoint = save_ / "disk";
    const SmallFileSystem disk(mountPoint);
    if (!disk.Mounted()) {
        GTEST_SKIP() << "no small file system can be mounted here (" << disk.Problem()
                     << "); the test needs to run as root";
    }
    const std::filesystem::path data = mountPoint / "data";
    std::filesystem::create_directories(data);
    userdata::UserDataSaver::SetSaveDirectoryForTests(data);

    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        PlayInChild(disk, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);

    const test_support::KilledChild killed = test_support::KillWhenReached(child, pipeEnds[0], 300);
    ASSERT_TRUE(killed.Reached) << "the child did not get to the second switch (exit " << killed.ExitCode
                                << ")";
    SCOPED_TRACE("killed " + std::to_string(killed.DelayMs) + " ms into the second switch");

    // As the next start finds them once it has replayed the save journal.
    userdata::SaveJournal::Recover(data);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (entry.path().extension() == ".json") {
            EXPECT_TRUE(ReadWhole(entry.path()).has_value()) << entry.path() << " is not whole";
        }
    }
    const std::optional<platform::json::Value> resources = ReadWhole(data / "Main" / "resource.json");
    ASSERT_TRUE(resources.has_value());
    EXPECT_EQ(resources->Find("soft")->Find("value")->AsInt64(), NewCoins);

    // The next start goes on from there.
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    EXPECT_EQ(Mode().SoftResource().Value(), BigInteger(NewCoins));
    EXPECT_FALSE(Mode().FirstEnter().ReadOnly().IsFirstEnter());
    // While the small file system is still there.
    scenes->Shutdown();
    ProjectContext::SetInstance(nullptr);
}

}  // namespace
}  // namespace tobrins::startup
