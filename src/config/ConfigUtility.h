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

#include "platform/assets/AssetLoadError.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/TextAsset.h"
#include "platform/json/DocumentScope.h"
#include "platform/json/Json.h"
#include "platform/json/UnreadMemberWarnings.h"
#include "platform/log/WarningCounter.h"
#include "platform/reflect/ValueType.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Task.h"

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

    template <typename T>
    static platform::task::Task<std::shared_ptr<T>> CreateConfigOfType(TextReference reference) {
        const std::string typeName = FullTypeName<T>();
        try {
            platform::task::Task<std::shared_ptr<T>> load = LoadAndParse<T>(std::move(reference), typeName);
            co_return co_await std::move(load);
        } catch (const platform::task::OperationCanceledException&) {
            throw;
        } catch (const std::exception& error) {
            throw std::runtime_error(LoadingErrorText(typeName, error.what()));
        }
    }

    template <typename T>
    static platform::task::Task<std::shared_ptr<T>> CreateConfigOfTypeNoException(TextReference reference) {
        static_assert(std::is_default_constructible_v<T>, "the fallback config is made by T's constructor");
        const std::string typeName = FullTypeName<T>();
        const std::string key = reference.RuntimeKey();
        try {
            platform::task::Task<std::shared_ptr<T>> load = LoadAndParse<T>(std::move(reference), typeName);
            co_return co_await std::move(load);
        } catch (const platform::task::OperationCanceledException&) {
            throw;
        } catch (const std::exception& error) {
            LogDefaultUsed(typeName, key, error.what());
        }
        co_return std::make_shared<T>();
    }

    // Nothing is loaded, and no config results, when the function gives no reference or one whose
    // key the content catalogue does not know.
    template <typename T>
    static platform::task::Task<std::shared_ptr<T>> CreateConfigOfType(const ReferenceFunction& getReference,
                                                                       bool noException) {
        TextReference reference;
        try {
            if (getReference) {
                reference = getReference();
            }
        } catch (...) {
            return platform::task::Task<std::shared_ptr<T>>::FromException(std::current_exception());
        }
        if (!reference.HasKey()) {
            return platform::task::Task<std::shared_ptr<T>>::FromResult(nullptr);
        }
        if (!reference.RuntimeKeyIsValid()) {
            // A provider that names a document the pack lacks is a broken pack, not an absent
            // config: its users would run on an empty config without anyone knowing why.
            LogMissingDocument(FullTypeName<T>(), reference.RuntimeKey());
            return platform::task::Task<std::shared_ptr<T>>::FromResult(nullptr);
        }
        return noException ? CreateConfigOfTypeNoException<T>(std::move(reference))
                           : CreateConfigOfType<T>(std::move(reference));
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
    // (blank text or null). Malformed text throws platform::json::JsonError. A member that nothing
    // reads is warned about: in a config it is most often a misspelt or stale key.
    template <typename T>
    static std::shared_ptr<T> Parse(std::string_view text) {
        std::optional<platform::json::Value> document = platform::json::JsonParser::ParseDocument(text);
        if (!document || document->IsNull()) {
            return nullptr;
        }
        auto config = std::make_shared<T>();
        const platform::json::UnreadMemberWarnings unreadMembers;
        platform::json::PopulateObject(*document, *config);
        return config;
    }

    // The same for a document of the content pack: every message of the read names the file, the
    // place in it and the asset key, and an empty document is logged as one. The warnings of the
    // read are counted: a read with any ends with one line saying how many, and WarningCount(key)
    // tells them to the caller.
    template <typename T>
    static std::shared_ptr<T> Parse(std::string_view text, std::string_view file, std::string_view key) {
        const platform::json::DocumentScope scope(file, text, key);
        const platform::log::WarningCounter warnings;
        std::shared_ptr<T> config;
        try {
            config = Parse<T>(text);
        } catch (...) {
            NoteWarnings(key, FullTypeName<T>(), warnings);
            throw;
        }
        if (config == nullptr) {
            LogEmptyDocument(FullTypeName<T>());
        }
        NoteWarnings(key, FullTypeName<T>(), warnings);
        return config;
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
    static std::string FullTypeName(const std::type_info& type,
                                    const platform::reflect::ValueType& valueType);

    static std::string DeserializingErrorText(std::string_view assetName, std::string_view typeName,
                                              std::string_view parserError);
    static std::string LoadingErrorText(std::string_view typeName, std::string_view innerError);

private:
    // Loads the text asset, parses it and releases it again, whatever the outcome.
    template <typename T>
    static platform::task::Task<std::shared_ptr<T>> LoadAndParse(TextReference reference,
                                                                 std::string typeName) {
        auto handle = reference.LoadAssetAsync();
        std::shared_ptr<platform::assets::TextAsset> asset;
        try {
            asset = co_await handle.Completion();
        } catch (...) {
            handle.Release();
            throw;
        }
        if (asset == nullptr) {
            handle.Release();
            throw platform::assets::AssetLoadError("The text asset \"" + reference.RuntimeKey() +
                                                   "\" gave no text");
        }
        std::shared_ptr<T> config;
        std::string parseError;
        bool parsed = false;
        try {
            config = Parse<T>(asset->Text, asset->File, reference.RuntimeKey());
            parsed = true;
        } catch (const std::exception& error) {
            parseError = error.what();
        }
        handle.Release();
        if (!parsed) {
            throw std::runtime_error(DeserializingErrorText(asset->Name, typeName, parseError));
        }
        co_return config;
    }

    static void LogDefaultUsed(std::string_view typeName, std::string_view key, std::string_view error);
    static void LogMissingDocument(std::string_view typeName, std::string_view key);
    // Inside the document's scope, so that the line names it.
    static void LogEmptyDocument(std::string_view typeName);
    // Keeps the count for WarningCount and logs it when there were any; inside the document's scope.
    static void NoteWarnings(std::string_view key, std::string_view typeName,
                             const platform::log::WarningCounter& warnings);
};

}  // namespace tobrins::config
