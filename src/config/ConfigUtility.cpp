/*
 * Runs a load in layers: CreateConfig picks the policy, CreateConfigOrFail or
 * CreateConfigOrDefault handles the errors, LoadAndParse holds the asset handle, and the two Parse
 * functions turn text into an object. Failures travel up as exceptions, gaining context on the
 * way, until a policy rethrows them or replaces them with defaults. An empty document is no
 * failure and travels as nullptr. The one shared state is the table of warning counts by asset
 * key, which NoteWarnings writes and WarningCount reads.
 */
#include "config/ConfigUtility.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <string>

#include <fmt/format.h>

#include "platform/json/JsonParser.h"
#include "platform/json/UnreadMemberWarnings.h"
#include "platform/log/Logger.h"
#include "platform/log/WarningCounter.h"

namespace tobrins::config {
namespace {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If
    // demangling fails, the raw type name is returned.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string Dotted(std::string_view scoped) {
    std::string dotted;
    dotted.reserve(scoped.size());
    for (std::size_t i = 0; i < scoped.size(); ++i) {
        // Only a pair of colons becomes a point: "a::b" gives "a.b", while a single or trailing
        // colon is copied as it is.
        if (scoped[i] == ':' && i + 1 < scoped.size() && scoped[i + 1] == ':') {
            dotted.push_back('.');
            ++i;
        } else {
            dotted.push_back(scoped[i]);
        }
    }
    return dotted;
}

// Configs are read on the main thread, as every load runs there.
std::map<std::string, std::size_t, std::less<>>& WarningCounts() {
    // std::less<> lets WarningCount search with a string_view without building a string first.
    static std::map<std::string, std::size_t, std::less<>> counts;
    return counts;
}

}  // namespace

using platform::task::Task;

Task<std::shared_ptr<void>> ConfigUtility::CreateConfig(TextReference reference, ConfigType type,
                                                        bool noException) {
    return noException ? CreateConfigOrDefault(std::move(reference), type)
                       : CreateConfigOrFail(std::move(reference), type);
}

Task<std::shared_ptr<void>> ConfigUtility::CreateConfig(const ReferenceFunction& getReference, ConfigType type,
                                                        bool noException) {
    TextReference reference;
    try {
        if (getReference) {
            reference = getReference();
        }
    } catch (...) {
        // This function is no coroutine, so an exception would leave at the call itself; wrapping
        // it delivers it when the task is awaited. noException does not turn it into defaults.
        return Task<std::shared_ptr<void>>::FromException(std::current_exception());
    }
    // An empty function leaves the default-made reference and ends here too. This return and the
    // next give nullptr even with noException set: defaults are for a load that was started and
    // failed.
    if (!reference.HasKey()) {
        return Task<std::shared_ptr<void>>::FromResult(nullptr);
    }
    if (!reference.RuntimeKeyIsValid()) {
        // A provider that names a document the pack lacks is a broken pack, not an absent
        // config: its users would run on an empty config without anyone knowing why.
        LogMissingDocument(FullTypeName(type), reference.RuntimeKey());
        return Task<std::shared_ptr<void>>::FromResult(nullptr);
    }
    return CreateConfig(std::move(reference), type, noException);
}

Task<std::shared_ptr<void>> ConfigUtility::CreateConfigOrFail(TextReference reference, ConfigType type) {
    const std::string typeName = FullTypeName(type);
    try {
        Task<std::shared_ptr<void>> load = LoadAndParse(std::move(reference), type, typeName);
        // Awaited inside the try so that a failure of the load reaches the handlers below.
        co_return co_await std::move(load);
    } catch (const platform::task::OperationCanceledException&) {
        // Cancellation passes on as itself; the handler below would otherwise be free to reword it
        // as a loading error.
        throw;
    } catch (const std::exception& error) {
        throw std::runtime_error(LoadingErrorText(typeName, error.what()));
    }
}

Task<std::shared_ptr<void>> ConfigUtility::CreateConfigOrDefault(TextReference reference, ConfigType type) {
    const std::string typeName = FullTypeName(type);
    // Copied before the reference is moved into the load, because the log in the handler still
    // needs the key.
    const std::string key = reference.RuntimeKey();
    try {
        Task<std::shared_ptr<void>> load = LoadAndParse(std::move(reference), type, typeName);
        co_return co_await std::move(load);
    } catch (const platform::task::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        LogDefaultUsed(typeName, key, error.what());
    }
    // Reached only after a logged failure. An empty document has already returned its nullptr
    // above and gets no defaults.
    co_return type.makeDefault();
}

Task<std::shared_ptr<void>> ConfigUtility::LoadAndParse(TextReference reference, ConfigType type,
                                                        std::string typeName) {
    auto handle = reference.LoadAssetAsync();
    std::shared_ptr<platform::assets::TextAsset> asset;
    try {
        asset = co_await handle.Completion();
    } catch (...) {
        // A load that fails, or completes without an asset, still holds a handle, so both paths
        // release it before throwing.
        handle.Release();
        throw;
    }
    if (asset == nullptr) {
        handle.Release();
        throw platform::assets::AssetLoadError("The text asset \"" + reference.RuntimeKey() + "\" gave no text");
    }
    std::shared_ptr<void> config;
    std::string parseError;
    bool parsed = false;
    // The parse error is kept as text so that the handle is released first and the exception
    // thrown afterwards. The local `asset` pointer outlives the release, and the error text takes
    // the asset's name from it.
    try {
        config = Parse(asset->Text, asset->File, reference.RuntimeKey(), type);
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

std::shared_ptr<void> ConfigUtility::Parse(std::string_view text, const ConfigType& type) {
    std::optional<platform::json::Value> document = platform::json::JsonParser::ParseDocument(text);
    // Blank text gives no document and the text "null" gives a null value; both count as empty.
    // "{}" is neither, so it yields a config.
    if (!document || document->IsNull()) {
        return nullptr;
    }
    // The document is read over an object that already holds the type's defaults.
    std::shared_ptr<void> config = type.makeDefault();
    // Named so that it lives through the populate call; an unnamed temporary would be gone before
    // any member is read.
    const platform::json::UnreadMemberWarnings unreadMembers;
    platform::json::PopulateErased(*document, config.get(), *type.valueType);
    return config;
}

std::shared_ptr<void> ConfigUtility::Parse(std::string_view text, std::string_view file, std::string_view key,
                                           const ConfigType& type) {
    // Must outlive both NoteWarnings calls and LogEmptyDocument, which ask DocumentScope for the
    // current document.
    const platform::json::DocumentScope scope(file, text, key);
    const platform::log::WarningCounter warnings;
    std::shared_ptr<void> config;
    try {
        config = Parse(text, type);
    } catch (...) {
        // A failed read records its count too, before the exception goes on to the caller.
        NoteWarnings(key, FullTypeName(type), warnings);
        throw;
    }
    if (config == nullptr) {
        // Logged ahead of NoteWarnings, so that this warning comes before the count is taken.
        LogEmptyDocument(FullTypeName(type));
    }
    NoteWarnings(key, FullTypeName(type), warnings);
    return config;
}

std::string ConfigUtility::FullTypeName(const std::type_info& type,
                                        const platform::reflect::ValueType& valueType) {
    const std::string demangled = Demangled(type);
    const auto templateStart = demangled.find('<');
    // The search stops at the template's "<", so scopes inside the arguments are ignored:
    // "a::Map<int, b::C>" splits after "a", not after "b". Without a "<" the position is npos and
    // the whole name is searched.
    const auto lastScope = demangled.rfind("::", templateStart);
    const std::string space =
        lastScope == std::string::npos ? std::string() : Dotted(demangled.substr(0, lastScope));
    const auto kind = valueType.Kind();
    std::string name;
    if (kind == platform::reflect::TypeKind::Object || kind == platform::reflect::TypeKind::Enum) {
        name = valueType.Name();  // the registered name
    } else if (templateStart == std::string::npos) {
        // A class of our own that is a map or a list underneath keeps its own name.
        name = lastScope == std::string::npos ? demangled : demangled.substr(lastScope + 2);
    } else {
        name = valueType.Name();  // "Map<string,EventConfig>" reads better than the template's spelling
    }
    // A type outside any namespace gets its bare name, without a leading point.
    return space.empty() ? name : space + "." + name;
}

std::string ConfigUtility::DeserializingErrorText(std::string_view assetName, std::string_view typeName,
                                                  std::string_view parserError) {
    return fmt::format("Error when deserializing asset <color=red>{0}</color> to type {1}\n{2}", assetName,
                       typeName, parserError);
}

// Under the failing policy this wraps the text of DeserializingErrorText, so a malformed document
// reports three parts: the loading error with the type, the deserializing error with the asset,
// then the parser's own message.
std::string ConfigUtility::LoadingErrorText(std::string_view typeName, std::string_view innerError) {
    return fmt::format("Addressable loading error. Type: {0}\n{1}", typeName, innerError);
}

void ConfigUtility::LogMissingDocument(std::string_view typeName, std::string_view key) {
    platform::log::Logger::Error(
        "Configs> The reference \"{}\" for {} names no document of the content pack; no {} is loaded", key,
        typeName, typeName);
}

void ConfigUtility::LogEmptyDocument(std::string_view typeName) {
    platform::log::Logger::Warning("Configs> {} is empty; no {} is read from it",
                                   platform::json::DocumentScope::CurrentDocument(), typeName);
}

void ConfigUtility::NoteWarnings(std::string_view key, std::string_view typeName,
                                 const platform::log::WarningCounter& warnings) {
    // Stored even when zero, so a later read without warnings replaces the count of an earlier
    // one.
    WarningCounts().insert_or_assign(std::string(key), warnings.Count());
    if (warnings.Count() > 0) {
        platform::log::Logger::Log("Configs> {}: {} read with {} {}",
                                   platform::json::DocumentScope::CurrentDocument(), typeName,
                                   warnings.Count(), warnings.Count() == 1 ? "warning" : "warnings");
    }
}

std::size_t ConfigUtility::WarningCount(std::string_view key) {
    const auto& counts = WarningCounts();
    const auto entry = counts.find(key);
    // 0 therefore means either never read or read without a warning.
    return entry != counts.end() ? entry->second : 0;
}

void ConfigUtility::LogDefaultUsed(std::string_view typeName, std::string_view key, std::string_view error) {
    platform::log::Logger::Error(
        "Configs> {} from \"{}\" could not be loaded; its defaults are used instead: {}", typeName, key,
        error);
}

}  // namespace tobrins::config
