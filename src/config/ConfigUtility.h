#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "config/ConfigType.h"
#include "platform/assets/AssetLoadError.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/TextAsset.h"
#include "platform/json/DocumentScope.h"
#include "platform/json/Json.h"
#include "platform/reflect/ValueType.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Task.h"

namespace tobrins::platform::log {
class WarningCounter;
}  // namespace tobrins::platform::log

namespace tobrins::config {

// Turns a reference to a config's text asset into the config object. Every load reads the asset
// afresh and lets go of it as soon as its text is parsed, so only the parsed configs stay in memory.
//
// Three policies:
// - CreateConfigOfType(reference): fails with "Addressable loading error. Type: ..." when the asset
//   cannot be loaded or its text cannot be parsed;
// - CreateConfigOfTypeNoException(reference): any failure gives a default config (logged);
// - CreateConfigOfType(function, noException): no config at all when the function gives no
//   reference or one whose key names no asset; otherwise one of the two above.
// An empty document gives no config (nullptr), under every policy.
class ConfigUtility {
public:
    using TextReference = platform::assets::AssetReference<platform::assets::TextAsset>;
    // A reference without a key stands for "no reference".
    using ReferenceFunction = std::function<TextReference()>;

    // The type-erased loads every typed one below goes through; the config is a T of `type`.
    static platform::task::Task<std::shared_ptr<void>> CreateConfig(TextReference reference, ConfigType type,
                                                                    bool noException);
    static platform::task::Task<std::shared_ptr<void>> CreateConfig(const ReferenceFunction& getReference,
                                                                    ConfigType type, bool noException);

    template <typename T>
    static platform::task::Task<std::shared_ptr<T>> CreateConfigOfType(TextReference reference) {
        return Typed<T>(CreateConfig(std::move(reference), ConfigType::Of<T>(), false));
    }

    template <typename T>
    static platform::task::Task<std::shared_ptr<T>> CreateConfigOfTypeNoException(TextReference reference) {
        static_assert(std::is_default_constructible_v<T>, "the fallback config is made by T's constructor");
        return Typed<T>(CreateConfig(std::move(reference), ConfigType::Of<T>(), true));
    }

    // Nothing is loaded, and no config results, when the function gives no reference or one whose
    // key the content catalogue does not know.
    template <typename T>
    static platform::task::Task<std::shared_ptr<T>> CreateConfigOfType(const ReferenceFunction& getReference,
                                                                       bool noException) {
        return Typed<T>(CreateConfig(getReference, ConfigType::Of<T>(), noException));
    }

    // The typed view of an erased load.
    template <typename T>
    static platform::task::Task<std::shared_ptr<T>> Typed(platform::task::Task<std::shared_ptr<void>> load) {
        co_return std::static_pointer_cast<T>(co_await std::move(load));
    }

    // One config per AB-test group. `getMap` gives a pointer to a map from group to reference
    // (nullptr: no container). The groups load one after another in the map's order, each with the
    // failing policy; a group without a usable reference gets an entry without config. The first
    // failure fails the whole container.
    //
    // TContainer is a map from group to std::shared_ptr<config> built empty by its constructor.
    template <typename TContainer, typename GetMap>
    static platform::task::Task<std::shared_ptr<TContainer>> CreateABTestConfigOfType(GetMap getMap) {
        using Config = typename TContainer::mapped_type::element_type;
        const auto* map = getMap();
        if (map == nullptr) {
            co_return nullptr;
        }
        // The references share their state with the provider's, so copies are cheap; taking them
        // first keeps the walk safe from whatever happens to the map while a group loads.
        std::vector<std::pair<typename TContainer::key_type, TextReference>> entries;
        for (const auto& entry : *map) {
            entries.emplace_back(entry.first, entry.second);
        }
        auto container = std::make_shared<TContainer>();
        for (auto& entry : entries) {
            // Named, not temporaries of the await: the compiler mishandles temporaries with
            // destructors inside a co_await expression.
            const ReferenceFunction getReference = [reference = entry.second] { return reference; };
            platform::task::Task<std::shared_ptr<Config>> load =
                CreateConfigOfType<Config>(getReference, false);
            std::shared_ptr<Config> config = co_await std::move(load);
            container->insert_or_assign(entry.first, std::move(config));
        }
        co_return container;
    }

    // The config read from a document by the config reading rules; nullptr for an empty document
    // (blank text or null). Malformed text throws platform::json::JsonError.
    // A member that nothing reads is warned about: in a config it is most often a misspelt or stale key.
    static std::shared_ptr<void> Parse(std::string_view text, const ConfigType& type);
    template <typename T>
    static std::shared_ptr<T> Parse(std::string_view text) {
        return std::static_pointer_cast<T>(Parse(text, ConfigType::Of<T>()));
    }

    // The same for a document of the content pack: every message of the read names the file, the
    // place in it and the asset key, and an empty document is logged as one. The warnings of the
    // read are counted: a read with any ends with one line saying how many, and WarningCount(key)
    // tells them to the caller.
    static std::shared_ptr<void> Parse(std::string_view text, std::string_view file, std::string_view key,
                                       const ConfigType& type);
    template <typename T>
    static std::shared_ptr<T> Parse(std::string_view text, std::string_view file, std::string_view key) {
        return std::static_pointer_cast<T>(Parse(text, file, key, ConfigType::Of<T>()));
    }

    // How many warnings (and worse) the latest read of the content document with this asset key
    // raised, whether it succeeded or not; 0 for a document never read.
    static std::size_t WarningCount(std::string_view key);

    // The namespace path and the class name joined by points, as messages name a config type:
    // "tobrins.config.ABTestConfigs".
    template <typename T>
    static std::string FullTypeName() {
        return FullTypeName(typeid(T), platform::reflect::ValueTypeOf<T>());
    }
    static std::string FullTypeName(const ConfigType& type) { return FullTypeName(*type.id, *type.valueType); }
    static std::string FullTypeName(const std::type_info& type,
                                    const platform::reflect::ValueType& valueType);

    static std::string DeserializingErrorText(std::string_view assetName, std::string_view typeName,
                                              std::string_view parserError);
    static std::string LoadingErrorText(std::string_view typeName, std::string_view innerError);

private:
    // Loads the text asset, parses it and releases it again, whatever the outcome.
    static platform::task::Task<std::shared_ptr<void>> LoadAndParse(TextReference reference, ConfigType type,
                                                                    std::string typeName);
    static platform::task::Task<std::shared_ptr<void>> CreateConfigOrFail(TextReference reference,
                                                                          ConfigType type);
    static platform::task::Task<std::shared_ptr<void>> CreateConfigOrDefault(TextReference reference,
                                                                             ConfigType type);

    static void LogDefaultUsed(std::string_view typeName, std::string_view key, std::string_view error);
    static void LogMissingDocument(std::string_view typeName, std::string_view key);
    // Inside the document's scope, so that the line names it.
    static void LogEmptyDocument(std::string_view typeName);
    // Keeps the count for WarningCount and logs it when there were any; inside the document's scope.
    static void NoteWarnings(std::string_view key, std::string_view typeName,
                             const platform::log::WarningCounter& warnings);
};

}  // namespace tobrins::config
