/*
 * Carries out a group of config loads as one reload. Stage records what to load and how to store
 * it, Start begins the loads, AllLoaded waits for them and Commit stores the results. Each entry
 * shares a result slot with its load, and targets are written only in Commit, so AllLoaded has to
 * finish first.
 */
#include "config/ConfigReloadSet.h"

#include <algorithm>

#include "config/IConfigChooser.h"
#include "platform/reflect/ValueType.h"
#include "platform/task/WhenAll.h"

namespace tobrins::config {
namespace {

// Holds the slot by value, so it lives until the load ends.
platform::task::Task<> StoreLoaded(platform::task::Task<std::shared_ptr<void>> load,
                                   std::shared_ptr<std::shared_ptr<void>> loaded) {
    *loaded = co_await std::move(load);
}

}  // namespace

void ConfigReloadSet::Stage(int order, const ConfigType& type, CommitLoaded commit, std::string configId,
                            Choice choice) {
    staged_.push_back(Staged{order, type, std::move(configId), choice, std::move(commit),
                             std::make_shared<std::shared_ptr<void>>()});
}

void ConfigReloadSet::Stage(int order, const ConfigType& type, void* target, std::string configId) {
    // The target is kept as a raw pointer, so it must stay valid until Commit.
    Stage(
        order, type,
        [target, valueType = type.valueType](void* config) { valueType->MoveAssign(target, config); },
        std::move(configId));
}

void ConfigReloadSet::Start(const IConfigChooser& chooser) {
    // Entries of equal order keep their staging order: orders 2, 1, 2 become 1, 2, 2. Commit
    // follows the same sequence.
    std::stable_sort(staged_.begin(), staged_.end(),
                     [](const Staged& left, const Staged& right) { return left.order < right.order; });
    loads_.reserve(staged_.size());
    for (const Staged& staged : staged_) {
        platform::task::Task<std::shared_ptr<void>> load =
            staged.choice == Choice::OrDefaults ? chooser.CreateConfigOrDefault(staged.type, staged.configId)
                                                : chooser.CreateConfig(staged.type, staged.configId);
        loads_.push_back(StoreLoaded(std::move(load), staged.loaded));
    }
}

platform::task::Task<> ConfigReloadSet::AllLoaded() {
    // Gives the loads away, so call it once after Start.
    return platform::task::WhenAll(std::move(loads_));
}

void ConfigReloadSet::Commit() {
    for (const Staged& staged : staged_) {
        // An empty document holds the config's defaults.
        const std::shared_ptr<void> config =
            *staged.loaded != nullptr ? *staged.loaded : staged.type.makeDefault();
        staged.commit(config.get());
    }
}

}  // namespace tobrins::config
