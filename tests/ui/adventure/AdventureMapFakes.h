#pragma once

#include <exception>
#include <stdexcept>

#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureProgressData.h"
#include "adventure/IAdventureMapSource.h"
#include "adventure/IAdventureProgressProvider.h"
#include "platform/task/Task.h"
#include "ui/MemoryRecordProxy.h"
#include "userdata/IAnrSupervisor.h"

// What the adventure map's services need around them in the tests: the map is the test's, the
// progress a record in memory, the saver never sees a stall.
namespace tobrins::ui::adventure::test_support {

class QuietAnr final : public userdata::IAnrSupervisor {
public:
    bool HadAnrRecently() const override { return false; }
    void PauseANRSupervisor() override {}
    void ResumeANRSupervisor() override {}
};

class NoAuthoredMaps final : public tobrins::adventure::IAdventureMapSource {
public:
    platform::task::Task<tobrins::adventure::AdventureLevelData> LoadAdventureLevelData(bool) const override {
        return platform::task::Task<tobrins::adventure::AdventureLevelData>::FromException(
            std::make_exception_ptr(std::logic_error("the map is the test's")));
    }
};

class MemoryProgress final : public tobrins::adventure::IAdventureProgressProvider {
public:
    userdata::IUserDataProxy<tobrins::adventure::AdventureProgressData>& AdventureProgress() override {
        return proxy;
    }
    tobrins::ui::testsupport::MemoryRecordProxy<tobrins::adventure::AdventureProgressData> proxy;
};

}  // namespace tobrins::ui::adventure::test_support
