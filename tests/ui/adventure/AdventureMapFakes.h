#pragma once

#include <exception>
#include <functional>
#include <stdexcept>

#include "adventure/AdventureLevelData.h"
#include "adventure/AdventureProgressData.h"
#include "adventure/IAdventureMapSource.h"
#include "adventure/IAdventureProgressProvider.h"
#include "adventure/IAdventureRewardSystem.h"
#include "platform/task/Task.h"
#include "ui/MemoryRecordProxy.h"
#include "userdata/IAnrSupervisor.h"

// What the adventure map's services need around them in the tests: the map is the test's, the
// progress a record in memory, the saver never sees a stall, rewards are credited at once.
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

// Credits every reward at once, without a popup.
class CreditingRewardSystem final : public tobrins::adventure::IAdventureRewardSystem {
public:
    platform::numeric::BigInteger GetValue(const meta::rewards::UniversalRewardConfig&, bool) const override {
        return 1;
    }
    platform::numeric::BigInteger GetLevel(const meta::rewards::UniversalRewardConfig&) const override {
        return 1;
    }
    platform::task::Task<> GiveRewardAsync(meta::rewards::UniversalRewardConfig,
                                           std::function<void()> onRewardIssued) override {
        ++paid;
        onRewardIssued();
        co_return;
    }
    int paid = 0;
};

}  // namespace tobrins::ui::adventure::test_support
