/*
 * Builds a reload service over real records and fake loaders, and records what it does for the
 * tests to check. The constructor wires the service and subscribes to its streams, Begin starts
 * one kind of reload, and the callbacks fill the vectors and the counter that StreamEvents adds
 * up. The fakes and the scene loader write to one shared journal, so their relative order can be
 * compared.
 */
#include "ReloadServiceTestSupport.h"

#include "ItemKindsTestSupport.h"
#include "userdata/PersistentData.h"
#include "userdata/StatisticsData.h"

namespace tobrins::startup::test_support {

const char* NameOf(ReloadKind kind) {
    switch (kind) {
        case ReloadKind::Event:
            return "Event";
        case ReloadKind::WholeGame:
            return "WholeGame";
        case ReloadKind::StartUp:
            return "StartUp";
        case ReloadKind::Version:
            return "Version";
    }
    return "";
}

ReloadServiceTest::ReloadServiceTest() {
    StartUp();
    installTime_.Initialize().GetResult();
    scene_.journal = &reloads_;
    itemConfigs_.ReplaceConfigs(test_support::ItemKinds());
    // Built here rather than as a plain member because it takes the records and the filled item
    // configs; the reload service below dereferences it, so it must come first.
    sync_.emplace(*global_, itemConfigs_);
    reload_.emplace(addressables_, nullptr, approve_, globalConfigs_, *global_, balanceVersions_, *sync_,
                    abTests_, modeConfigs_, configs_, *mode_, installTime_, levels_, eventConfigs_, saver_,
                    scene_);
    // Keeps the shared pointer itself, so a test can check that both streams hand out the same
    // object.
    subscriptions_.push_back(reload_->BeforeEventReloadStream().Subscribe(
        [this](const std::shared_ptr<const EventReloadData>& data) { before_.push_back(data); }));
    subscriptions_.push_back(reload_->AfterEventReloadStream().Subscribe(
        [this](const std::shared_ptr<const EventReloadData>& data) { after_.push_back(data); }));
    subscriptions_.push_back(reload_->BeforeWholeGameReloadStream().Subscribe(
        [this](bool value) { wholeGame_.push_back(value); }));
    subscriptions_.push_back(reload_->AfterBalanceVersionChangedStream().Subscribe(
        [this](platform::reactive::Unit) { ++versionChanges_; }));
}
ReloadServiceTest::~ReloadServiceTest() {
    // The callbacks write to members declared after subscriptions_, which are destroyed before it,
    // so they are cut off first.
    for (auto& subscription : subscriptions_) {
        subscription.Dispose();
    }
    reload_.reset();
}

platform::task::Task<> ReloadServiceTest::Begin(ReloadKind kind) {
    switch (kind) {
        case ReloadKind::Event:
            return reload_->ReloadWithEventId("Event5", common::EventType::Desert);
        case ReloadKind::WholeGame:
            return reload_->ReloadWholeGame();
        case ReloadKind::StartUp:
            return reload_->ReloadGameOnStart();
        case ReloadKind::Version:
            return reload_->VersionUpgradeReload();
    }
    return {};
}

std::shared_ptr<userdata::StatisticsData> ReloadServiceTest::GlobalRecord() const {
    std::shared_ptr<userdata::StatisticsData> record;
    global_->TryGetData(record);
    return record;
}
std::shared_ptr<userdata::PersistentData> ReloadServiceTest::ModeRecord() const {
    std::shared_ptr<userdata::PersistentData> record;
    mode_->TryGetData(record);
    return record;
}

// A whole-game reload that announces true and then false counts as 2, as does an event switch with
// one before and one after.
std::size_t ReloadServiceTest::StreamEvents() const {
    return before_.size() + after_.size() + wholeGame_.size() + static_cast<std::size_t>(versionChanges_);
}

}  // namespace tobrins::startup::test_support
