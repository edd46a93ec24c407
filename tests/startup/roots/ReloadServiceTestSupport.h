#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/EventType.h"
#include "common/IAsyncInitializable.h"
#include "common/IReloadable.h"
#include "common/InitialArguments.h"
#include "config/IModeConfigReloadable.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "startup/ApproveService.h"
#include "startup/roots/EventReloadData.h"
#include "startup/roots/GlobalUserDataSyncHelper.h"
#include "startup/roots/ReloadService.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "state/GlobalConfigContainer.h"
#include "userdata/ContainerTestSupport.h"
#include "userdata/InstallTimeService.h"

namespace tobrins::userdata {
class PersistentData;
class StatisticsData;
}  // namespace tobrins::userdata

namespace tobrins::startup::test_support {

// Stands for the load of the game scene: each load waits until the test lets it finish (or fail).
class FakeSceneLoader final : public common::IAsyncInitializable<common::InitialArguments> {
public:
    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments>) override {
        ++loads;
        if (journal != nullptr) {
            journal->push_back("scene load");
        }
        pending.emplace();
        return pending->Task();
    }

    void Finish() { pending->TrySetResult(); }
    void Fail() { pending->TrySetException(std::make_exception_ptr(std::runtime_error("scene is broken"))); }

    int loads = 0;
    std::vector<std::string>* journal = nullptr;
    std::optional<platform::task::TaskCompletionSource<>> pending;
};

// Stands for a config container or another reloadable service: each reload is noted in the journal
// under the service's name (with the mode it was asked for), and succeeds unless told to fail.
class FakeReloadable final : public common::IReloadable, public config::IModeConfigReloadable {
public:
    FakeReloadable(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}

    platform::task::Task<> Reload() override { return Note(name_, fail); }
    platform::task::Task<> Reload(common::EventType eventType) override {
        const bool main = eventType == common::EventType::Main;
        return Note(name_ + (main ? " (Main)" : " (event)"), fail || (failEvents && !main));
    }

    bool fail = false;
    // Only the reloads asked for an event fail.
    bool failEvents = false;

private:
    platform::task::Task<> Note(std::string entry, bool failing) {
        journal_.push_back(std::move(entry));
        if (failing) {
            return platform::task::Task<>::FromException(
                std::make_exception_ptr(std::runtime_error(name_ + " is broken")));
        }
        return platform::task::Task<>::FromResult();
    }

    std::string name_;
    std::vector<std::string>& journal_;
};

// The kinds of reload, for the tests that run every kind.
enum class ReloadKind { Event, WholeGame, StartUp, Version };

const char* NameOf(ReloadKind kind);

// The reload service over real records in a fresh save directory, with the scene load faked.
class ReloadServiceTest : public userdata::test_support::ContainerFixture {
protected:
    ReloadServiceTest();
    ~ReloadServiceTest() override;

    platform::task::Task<> Begin(ReloadKind kind);

    std::shared_ptr<userdata::StatisticsData> GlobalRecord() const;
    std::shared_ptr<userdata::PersistentData> ModeRecord() const;

    std::size_t StreamEvents() const;

    userdata::InstallTimeService installTime_{saver_};
    ApproveService approve_;
    state::AddressablesConfigsService addressableConfigs_;
    state::AddressablesService addressables_{nullptr, addressableConfigs_};
    FakeSceneLoader scene_;
    // What the fakes below were asked to reload, in order, with the scene loads among them.
    std::vector<std::string> reloads_;
    FakeReloadable globalConfigs_{"global configs", reloads_};
    FakeReloadable balanceVersions_{"balance versions", reloads_};
    FakeReloadable abTests_{"AB tests", reloads_};
    FakeReloadable modeConfigs_{"mode configs", reloads_};
    FakeReloadable levels_{"levels", reloads_};
    FakeReloadable eventConfigs_{"event configs", reloads_};
    // The global configs as the item check reads them.
    state::GlobalConfigContainer itemConfigs_;
    std::optional<GlobalUserDataSyncHelper> sync_;
    std::optional<ReloadService> reload_;

    std::vector<platform::reactive::Disposable> subscriptions_;
    std::vector<std::shared_ptr<const EventReloadData>> before_;
    std::vector<std::shared_ptr<const EventReloadData>> after_;
    std::vector<bool> wholeGame_;
    int versionChanges_ = 0;
};

}  // namespace tobrins::startup::test_support
