#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>

#include <fmt/format.h>

#include "common/TypeNames.h"
#include "config/AbTestGroup.h"
#include "config/ConfigUtility.h"
#include "config/IConfigGroupProvider.h"
#include "platform/log/Logger.h"
#include "platform/task/Task.h"

namespace tobrins::config {

// The base of the containers that pick a config's variant from a nested provider (a
// MappedNestedAssetObject<AbTestGroup, std::string, TextAsset>) by the player's AB-test group and
// a config id. The derived container sets ConfigProvider before each of its loads.
template <typename TProvider>
class ConfigContainerBase {
public:
    explicit ConfigContainerBase(const IConfigGroupProvider& configGroupProvider)
        : configGroupProvider_(&configGroupProvider) {}
    virtual ~ConfigContainerBase() = default;
    ConfigContainerBase(const ConfigContainerBase&) = delete;
    ConfigContainerBase& operator=(const ConfigContainerBase&) = delete;

    // The provider the loads choose from; empty before the first reload.
    const std::shared_ptr<TProvider>& ConfigProvider() const { return configProvider_; }

    // Loads the variant of T for the player's group and the id (empty for most configs). The
    // choice happens now: a provider without T's name or map entry, or without a variant for the
    // group and for group A, throws std::out_of_range before any task exists. A missing variant
    // for the group alone is logged and group A's is taken. The task fails when the load does.
    template <typename T>
    platform::task::Task<std::shared_ptr<T>> CreateConfigOfType(const std::string& configId = {}) const {
        return ConfigUtility::Typed<T>(CreateConfig(ConfigType::Of<T>(), configId));
    }

    // The same choice, but never fails: any failure gives a default T (and an error log).
    template <typename T>
    platform::task::Task<std::shared_ptr<T>> CreateConfigOfTypeAndHandleException(
        const std::string& configId = {}) const {
        return ConfigUtility::Typed<T>(CreateConfigOrDefault(ConfigType::Of<T>(), configId));
    }

    // The type-erased forms of the two above; the config is a T of `type`.
    platform::task::Task<std::shared_ptr<void>> CreateConfig(const ConfigType& type,
                                                             const std::string& configId = {}) const {
        ConfigUtility::TextReference reference = ChooseReference(*type.id, configId);
        return ConfigUtility::CreateConfig([reference] { return reference; }, type, false);
    }

    platform::task::Task<std::shared_ptr<void>> CreateConfigOrDefault(
        const ConfigType& type, const std::string& configId = {}) const {
        try {
            ConfigUtility::TextReference reference = ChooseReference(*type.id, configId);
            return ConfigUtility::CreateConfig([reference] { return reference; }, type, true);
        } catch (const std::exception& error) {
            platform::log::Logger::Error("Configs> {} cannot be chosen; its defaults are used instead: {}",
                                         common::TypeNames::ShortName(*type.id), error.what());
        }
        return platform::task::Task<std::shared_ptr<void>>::FromResult(type.makeDefault());
    }

protected:
    // A container not bound to the content (one that only holds defaults): it has no group lookup,
    // so every choice fails.
    ConfigContainerBase() = default;

    void SetConfigProvider(std::shared_ptr<TProvider> provider) { configProvider_ = std::move(provider); }
    // Only for a container bound to the content.
    const IConfigGroupProvider& GroupProvider() const { return *configGroupProvider_; }

private:
    ConfigUtility::TextReference ChooseReference(const std::type_info& type,
                                                 const std::string& configId) const {
        const std::string typeName = common::TypeNames::ShortName(type);
        if (configProvider_ == nullptr || configGroupProvider_ == nullptr) {
            throw std::out_of_range("Has no config provider to choose config with type: " + typeName);
        }
        const TProvider& provider = *configProvider_;
        const std::string& providerName = provider.Name;
        const auto name = provider.NameMapping.find(std::type_index(type));
        if (name == provider.NameMapping.end()) {
            throw std::out_of_range("Has no name for config with type: " + typeName + " in " + providerName);
        }
        const auto entry = provider.Map.find(std::type_index(type));
        if (entry == provider.Map.end() || entry->second == nullptr) {
            throw std::out_of_range("Has no configs with type: " + typeName + " in " + providerName);
        }
        const AbTestGroup group = configGroupProvider_->GetAbTestGroupForConfig(name->second);
        ConfigUtility::TextReference reference;
        if (entry->second->TryGetAssetReference(group, configId, reference)) {
            return reference;
        }
        platform::log::Logger::Error(
            "{}{}",
            fmt::format("Has no target group: {0} id: {1} -  for config: {2} in {3}. ", ToString(group),
                        configId, typeName, providerName),
            fmt::format("Try get default group {0}", ToString(AbTestGroup::A)));
        if (entry->second->TryGetAssetReference(AbTestGroup::A, configId, reference)) {
            return reference;
        }
        throw std::out_of_range(fmt::format("Has no default group: {0} id: {1} -  for config: {2} in {3}.",
                                            ToString(AbTestGroup::A), configId, typeName, providerName));
    }

    const IConfigGroupProvider* configGroupProvider_ = nullptr;
    std::shared_ptr<TProvider> configProvider_;
};

}  // namespace tobrins::config
