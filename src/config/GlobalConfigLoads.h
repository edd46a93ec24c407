#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/TypeNames.h"
#include "config/ConfigType.h"
#include "config/ConfigUtility.h"
#include "config/IGlobalConfigSource.h"
#include "platform/task/Task.h"

namespace tobrins::config {

// The loads of one reload of the global configs. Each load fills its place in a set being built,
// in completion order; the set replaces the one in use only once every load is in, so a part of the
// set stages its loads here without knowing of the others. The single loads are type-erased: one
// routine serves the thirty of a reload.
class GlobalConfigLoads {
public:
    // `current`: the balance version the player plays; `upgrade`: the one the player moves to next.
    GlobalConfigLoads(const IGlobalConfigSource& current, const IGlobalConfigSource& upgrade)
        : current_(&current), upgrade_(&upgrade) {}

    const IGlobalConfigSource& Current() const { return *current_; }
    const IGlobalConfigSource& Upgrade() const { return *upgrade_; }

    // A config that must load; an empty document gives its defaults.
    template <typename T>
    void LoadInto(const IGlobalConfigSource& from, std::shared_ptr<T>& target) {
        Add(from, ConfigType::Of<T>(), &target, &AssignTo<T>, true, false);
    }

    // A config whose place may stay empty, as it came; `noException` gives the defaults for a
    // config that cannot be loaded.
    template <typename T>
    void LoadAsLoaded(const IGlobalConfigSource& from, std::shared_ptr<T>& target, bool noException) {
        Add(from, ConfigType::Of<T>(), &target, &AssignTo<T>, false, noException);
    }

    // One config per AB-test group (see ConfigUtility::CreateABTestConfigOfType); fails when the
    // source has no group variants of the config. No container gives an empty one.
    template <typename TContainer>
    void LoadPerGroup(const IGlobalConfigSource& from, std::shared_ptr<TContainer>& target) {
        loads_.push_back(StoreShared(PerGroup<TContainer>(from), target));
    }
    template <typename TContainer>
    void LoadPerGroup(const IGlobalConfigSource& from, TContainer& target) {
        loads_.push_back(StoreValue(PerGroup<TContainer>(from), target));
    }

    platform::task::Task<> AllLoaded();

private:
    using AssignConfig = void (*)(void* target, std::shared_ptr<void> config);

    template <typename T>
    static void AssignTo(void* target, std::shared_ptr<void> config) {
        *static_cast<std::shared_ptr<T>*>(target) = std::static_pointer_cast<T>(std::move(config));
    }

    // `orDefaults`: an empty document gives the config's defaults, else the place stays empty.
    void Add(const IGlobalConfigSource& from, const ConfigType& type, void* target, AssignConfig assign,
             bool orDefaults, bool noException);

    template <typename TContainer>
    static platform::task::Task<std::shared_ptr<TContainer>> PerGroup(const IGlobalConfigSource& from) {
        using Config = typename TContainer::mapped_type::element_type;
        const IGlobalConfigSource::GroupAssets* map = from.PerGroupAssets(typeid(Config));
        if (map == nullptr) {
            return platform::task::Task<std::shared_ptr<TContainer>>::FromException(std::make_exception_ptr(
                std::out_of_range("Has no AB test configs with type: " +
                                  common::TypeNames::ShortName(typeid(Config)) + " in " + from.Name())));
        }
        return ConfigUtility::CreateABTestConfigOfType<TContainer>([map] { return map; });
    }

    template <typename TContainer>
    static platform::task::Task<> StoreShared(platform::task::Task<std::shared_ptr<TContainer>> load,
                                              std::shared_ptr<TContainer>& target) {
        std::shared_ptr<TContainer> loaded = co_await std::move(load);
        target = loaded != nullptr ? std::move(loaded) : std::make_shared<TContainer>();
    }

    template <typename TContainer>
    static platform::task::Task<> StoreValue(platform::task::Task<std::shared_ptr<TContainer>> load,
                                             TContainer& target) {
        std::shared_ptr<TContainer> loaded = co_await std::move(load);
        target = loaded != nullptr ? std::move(*loaded) : TContainer();
    }

    const IGlobalConfigSource* current_;
    const IGlobalConfigSource* upgrade_;
    std::vector<platform::task::Task<>> loads_;
};

}  // namespace tobrins::config
