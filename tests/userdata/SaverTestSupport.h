#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/AnrManager.h"
#include "common/ErrorData.h"
#include "common/ErrorReporter.h"
#include "common/GlobalSerializerSettings.h"
#include "events/EventsService.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/DebugLog.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/task/FrameLoopFixture.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataReadOnly.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata::test_support {

// A record of the current mode, with a list its constructor fills and a view.
class ModeSample final : public SavedRecord, public IMigratable {
public:
    class ReadOnly;

    std::int32_t Level = 0;
    std::string Name = "fresh";
    // Not empty before a load, so a reader that appended to the list instead of replacing it would
    // leave the 7 in front of the loaded values.
    std::vector<std::int32_t> Seeds{7};
    std::string Blob;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::EventDirectoryPath(); }
    std::string FileName() const override { return "sample.json"; }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }
    std::int32_t Version() const override { return 0; }

    // The defaulted parameter makes this a template, so its body is compiled only where Describe
    // is used, and callers need not write an argument.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ModeSample>& type) {
        // Name alone is registered without a third argument, and Version comes from a getter
        // instead of a stored member, so the sample covers these forms too.
        type.Name("ModeSample")
            .Field("Level", &ModeSample::Level, "level")
            .Field("Name", &ModeSample::Name)
            .Field("Seeds", &ModeSample::Seeds, "seeds")
            .Field("Blob", &ModeSample::Blob, "blob")
            .Property("Version", [](const ModeSample& record) { return record.Version(); });
    }
};

class ModeSample::ReadOnly : public UserDataReadOnly<ModeSample> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    std::int32_t Level() const { return Data().Level; }
    const std::string& Name() const { return Data().Name; }
};

// A record of all modes, without a view of its own, in a file of a given name.
class GlobalSample final : public SavedRecord {
public:
    std::int32_t Count = 0;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override { return fileName; }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GlobalSample>& type) {
        type.Name("GlobalSample").Field("Count", &GlobalSample::Count, "count");
    }

    // Read at each FileName() call, so a test can point the same record at another file by
    // assigning it.
    std::string fileName = "global.json";
};

class FakeAnrManager final : public analytics::AnrManager {
public:
    bool HadAnrRecently() const override { return hadAnrRecently; }
    void PauseANRSupervisor() override { ++pauses; }
    void ResumeANRSupervisor() override { ++resumes; }

    bool hadAnrRecently = false;
    int pauses = 0;
    int resumes = 0;
};

class CapturingReporter final : public common::ErrorReporter {
public:
    // Keeps a copy, so a report can still be inspected after the caller's error object is gone.
    void ReportError(common::ErrorData& error) override { reports.push_back(error); }

    bool HasGroup(const std::string& group) const {
        for (const common::ErrorData& report : reports) {
            if (report.Group == group) {
                return true;
            }
        }
        return false;
    }

    std::vector<common::ErrorData> reports;
};

// A saver over a fresh save directory, in the main game, on a frame clock of the test's own. The
// debug lines are on, so a test sees each file the saver looked for.
class SaverFixture : public platform::task::FrameLoopFixture {
protected:
    // The members, saver_ among them, are built before this body runs; the settings apply to what
    // the saver does afterwards.
    SaverFixture() {
        platform::log::DebugLog::SetEnabled(true);
        UserDataSaver::SetSaveDirectoryForTests(directory_.Path());
        events::EventsService::SetCurrentEventId("Main");
        common::ErrorReporter::SetCurrent(&reporter_);
    }
    // Runs before the members are destroyed, so reporter_ is unregistered while it still exists.
    // Clearing the fault injector covers a test that stopped before doing so itself.
    ~SaverFixture() override {
        platform::device::AtomicFile::SetFaultInjector({});
        common::ErrorReporter::SetCurrent(nullptr);
        events::EventsService::SetCurrentEventId("Main");
        UserDataSaver::SetSaveDirectoryForTests({});
        platform::log::DebugLog::SetEnabled(false);
    }

    std::filesystem::path Root() const { return directory_.Path(); }
    std::filesystem::path MainFile(const std::string& name) const { return directory_ / "Main" / name; }

    static std::optional<std::string> Read(const std::filesystem::path& path) {
        return platform::device::FileSystem::ReadAllText(path);
    }

    // ASSERT_TRUE needs a void function and leaves only this helper: after a failed write the
    // calling test goes on, marked as failed.
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(platform::device::FileSystem::WriteAllText(path, text));
    }

    // One tick of the saver's timer.
    void Tick() { RunFrame(UserDataSaverTimer::TickSeconds); }

    platform::log::ScopedLogCapture log_;
    platform::device::test_support::TemporaryDirectory directory_;
    CapturingReporter reporter_;
    FakeAnrManager anr_;
    // Declared last because it is built from anr_; being destroyed first, it never outlives the
    // manager, the reporter or the directory.
    UserDataSaver saver_{anr_};
};

}  // namespace tobrins::userdata::test_support
