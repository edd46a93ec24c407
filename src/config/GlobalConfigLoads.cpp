/*
 * Builds the type-erased load tasks of a reload; each awaits its source, then writes through a raw
 * target pointer that must stay valid until the task of AllLoaded completes.
 */
#include "config/GlobalConfigLoads.h"

#include "platform/task/WhenAll.h"

namespace tobrins::config {
namespace {

// `type` is taken by value, so the suspended coroutine keeps its own copy after the caller's
// reference has ended.
platform::task::Task<> Store(platform::task::Task<std::shared_ptr<void>> load, ConfigType type, void* target,
                             void (*assign)(void*, std::shared_ptr<void>), bool orDefaults) {
    std::shared_ptr<void> config = co_await std::move(load);
    if (config == nullptr && orDefaults) {
        config = type.makeDefault();
    }
    assign(target, std::move(config));
}

}  // namespace

void GlobalConfigLoads::Add(const IGlobalConfigSource& from, const ConfigType& type, void* target,
                            AssignConfig assign, bool orDefaults, bool noException) {
    loads_.push_back(Store(from.Load(type, noException), type, target, assign, orDefaults));
}

platform::task::Task<> GlobalConfigLoads::AllLoaded() {
    return platform::task::WhenAll(std::move(loads_));
}

}  // namespace tobrins::config
