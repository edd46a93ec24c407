#pragma once

#include <memory>

#include "startup/roots/project/GlobalService.h"

namespace tobrins::meta::dailyvisits {
class DailyVisitService;
}  // namespace tobrins::meta::dailyvisits
namespace tobrins::userdata {
class ProgressRestoreService;
}  // namespace tobrins::userdata

namespace tobrins::startup {

class CurrentDayService;
class HardResourceValueLoader;
class HiddenMagicPointsMigrationService;
class KeysMigrate;
class MigrateRareItems;
class ProjectContext;

// The start-up's work on the saved progress: its migrations, the current day, the daily visits,
// the hard resource's value and the restore of a prepared progress.
class MigrationsModule final {
public:
    explicit MigrationsModule(ProjectContext& ctx);
    ~MigrationsModule();
    MigrationsModule(const MigrationsModule&) = delete;
    MigrationsModule& operator=(const MigrationsModule&) = delete;

    void BindMigrations();
    // The current day, the keys' migration, the hard resource's value and the progress restore.
    void BindProgressServices();

    startup::MigrateRareItems& MigrateRareItems() const {
        return GlobalService(migrateRareItems_, "MigrateRareItems");
    }
    startup::HiddenMagicPointsMigrationService& HiddenMagicPointsMigrationService() const {
        return GlobalService(hiddenMagicPointsMigrationService_, "HiddenMagicPointsMigrationService");
    }
    startup::CurrentDayService& CurrentDayService() const {
        return GlobalService(currentDayService_, "CurrentDayService");
    }
    meta::dailyvisits::DailyVisitService& DailyVisitService() const {
        return GlobalService(dailyVisitService_, "DailyVisitService");
    }
    startup::KeysMigrate& KeysMigrate() const { return GlobalService(keysMigrate_, "KeysMigrate"); }
    startup::HardResourceValueLoader& HardResourceValueLoader() const {
        return GlobalService(hardResourceValueLoader_, "HardResourceValueLoader");
    }
    userdata::ProgressRestoreService& ProgressRestoreService() const {
        return GlobalService(progressRestoreService_, "ProgressRestoreService");
    }

private:
    friend class ProjectContext;

    ProjectContext& ctx_;

    // The root releases these in its one order across the modules (ProjectContext::ReleaseServices).
    std::unique_ptr<startup::MigrateRareItems> migrateRareItems_;
    std::unique_ptr<startup::CurrentDayService> currentDayService_;
    std::unique_ptr<meta::dailyvisits::DailyVisitService> dailyVisitService_;
    std::unique_ptr<startup::KeysMigrate> keysMigrate_;
    std::unique_ptr<startup::HardResourceValueLoader> hardResourceValueLoader_;
    std::unique_ptr<userdata::ProgressRestoreService> progressRestoreService_;
    std::unique_ptr<startup::HiddenMagicPointsMigrationService> hiddenMagicPointsMigrationService_;
};

}  // namespace tobrins::startup
