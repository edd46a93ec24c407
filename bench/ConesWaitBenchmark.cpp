// The cones line's per-second pass while the line's time is over and reached rewards wait for
// their claim: each second checks the line again, and finds nothing to credit, save or redraw.
// The counters say how many redraws and save requests a pass made (both should stay 0).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "common/ServerTime.h"
#include "config/ConesConfig.h"
#include "config/EventsConfig.h"
#include "events/EventState.h"
#include "meta/cones/ConesRewardsManager.h"
#include "meta/cones/EventsTimerForConesGenerator.h"
#include "meta/cones/IConesOnField.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "userdata/AbTestData.h"
#include "userdata/ConeResource.h"
#include "userdata/ConesUserData.h"
#include "userdata/IAnrSupervisor.h"
#include "userdata/IConeResourceProvider.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::bench {
namespace {

using platform::numeric::BigInteger;

// Stands in for the supervisor the saver needs: it reports no recent ANR, and pausing or resuming
// does nothing.
class NoAnr final : public userdata::IAnrSupervisor {
public:
    bool HadAnrRecently() const override { return false; }
    void PauseANRSupervisor() override {}
    void ResumeANRSupervisor() override {}
};

// A field with its level loaded and no cones on it: clearing it returns zero.
class EmptyField final : public meta::cones::IConesOnField {
public:
    bool IsLevelLoaded() const override { return true; }
    BigInteger RemoveAllCones() override { return BigInteger(0); }
};

// Keeps the cone balance as a public member, so the benchmark can set it directly while the
// manager reaches the same proxy through the interface.
class Cones final : public userdata::IConeResourceProvider {
public:
    explicit Cones(userdata::UserDataSaver& saver) : proxy(saver) {}
    userdata::IUserDataProxy<userdata::ConeResource>& ConeResource() override { return proxy; }
    userdata::UserDataProxy<userdata::ConeResource> proxy;
};

// The benchmark library may call this function several times while it settles on an iteration
// count; each call builds the whole setup again and takes it down at the end.
void BM_ConesWaitForReachedRewards(benchmark::State& state) {
    const std::int64_t start = 1'760'000'000;
    std::int64_t now = start;
    // The source captures now by reference, so a plain assignment to now later moves the clock
    // without installing a new source.
    common::ServerTime::SetCurrentUtcSource([&now] { return now; });
    userdata::UserDataSaver::SetSaveDirectoryForTests(std::filesystem::temp_directory_path() /
                                                      "tobrins-bench-cones");

    config::ConesConfig config;
    config.StartLevel = 1;
    config.EndLevel = 1000;
    config::ConesLineOfAwards line;
    line.Id = "a";
    // Thirty rewards at 10, 20 and so on up to 300 cones. The 150 cones set below reach rewards 1
    // to 15 and leave 16 to 30 out of reach.
    for (std::int32_t number = 1; number <= 30; ++number) {
        config::ConesRewardConfig reward;
        reward.RewardType = config::UniversalRewardType::Gem;
        reward.Amount = "1";
        reward.RewardNumber = number;
        reward.ConesAmount = number * 10;
        line.RewardsConfig.Set(number, reward);
    }
    // The line is copied into the config, so its rewards have to be filled in before this.
    config.Lines.insert_or_assign("a", line);
    config::EventsConfig events;

    NoAnr anr;
    userdata::UserDataSaver saver(anr);
    userdata::UserDataProxy<userdata::ConesUserData> conesData(saver);
    userdata::UserDataProxy<userdata::AbTestData> abTests(saver);
    Cones cones(saver);
    EmptyField field;
    platform::reactive::ReactiveProperty<events::EventState> eventState{events::EventState::ReadyToPlay};
    platform::reactive::Subject<platform::reactive::Unit> seconds;

    meta::cones::EventsTimerForConesGenerator gaps(
        {[&events] { return &events; }, [&] { return eventState.Value(); }});
    gaps.Initialize();
    meta::cones::ConesRewardsManager::Services services;
    // The services hold addresses of locals and lambdas that refer to locals. These are declared
    // before the manager, so they are destroyed after it.
    services.ConesData = &conesData;
    services.Cones = &cones;
    services.AbTests = &abTests;
    services.Config = [&config] { return &config; };
    services.PremiumConfigs = [] { return nullptr; };
    // Has to lie between StartLevel and EndLevel of the config, here 1 and 1000.
    services.PlayerLevel = [] { return 5; };
    services.IsMainMode = [] { return true; };
    services.IsReloading = [] { return false; };
    services.SecondPassed = seconds.AsObservable();
    services.EventState = [&] { return eventState.Value(); };
    services.EventStateUpdated = eventState;
    services.Gaps = &gaps;
    services.Field = &field;
    meta::cones::ConesRewardsManager manager(std::move(services));
    std::int64_t redraws = 0;
    platform::reactive::CompositeDisposable subscriptions;
    subscriptions.Add(manager.Redraw().Subscribe([&redraws] { ++redraws; }));
    manager.Initialize();

    // Half the rewards reached, none claimed, the line's time over; the first pass enters the wait.
    cones.proxy.ReadWrite().ResetWithRedraw(BigInteger(150));
    // The clock now reads 1760172801 and stands still from here on, so each pass of the timed loop
    // sees the same second.
    now = start + 172800 + 1;
    seconds.OnNext({});
    // Both counts start afresh after the first pass, so what the setup and the entry into the wait
    // caused stays out of the counters.
    saver.CleanBuffer();
    redraws = 0;

    for (auto _ : state) {
        seconds.OnNext({});
    }
    // Plain counters are reported as totals of the loop, not per iteration: a single redraw in a
    // million passes would still show as 1.
    state.counters["redraws"] = static_cast<double>(redraws);
    state.counters["saveRequests"] = static_cast<double>(saver.BufferedPaths().size());
    // Shows which path was timed: 1 means the manager was still waiting after the last pass, 0
    // that the loop measured something else.
    state.counters["waiting"] = manager.IsWaitState() ? 1 : 0;

    subscriptions.Clear();
    manager.Dispose();
    // The installed source refers to the local now, so it must be replaced before this function
    // returns, or the next reader of the time would follow a dangling reference.
    common::ServerTime::SetCurrentUtcSource({});
    userdata::UserDataSaver::SetSaveDirectoryForTests({});
}

BENCHMARK(BM_ConesWaitForReachedRewards);

}  // namespace
}  // namespace tobrins::bench
