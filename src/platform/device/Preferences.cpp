/*
 * Keeps typed settings in a map that is filled from one JSON file and written back as a whole. The
 * constructor runs Load; setters and deletions change only the map and raise dirty_, which Save
 * lowers once the write has succeeded. Load raises savingBlocked_ when it could not preserve a
 * damaged original, and from then on Save refuses to write changes for the life of the object.
 */
#include "platform/device/Preferences.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/device/AtomicFile.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/FileSystem.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::device {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The section a key sits in records its type, so a float 3 and an int 3 stay distinct in the file.
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";

const log::FeatureLog& PreferencesLog() {
    static const log::FeatureLog log("Preferences");
    return log;
}

// The first of "<name>.broken", "<name>.broken.1", ... that is free, so an older copy is never replaced.
fs::path FreeAsidePath(const fs::path& file) {
    fs::path candidate = file;
    candidate += ".broken";
    for (int index = 1; FileSystem::Exists(candidate); ++index) {
        // Restarting from the plain name keeps suffixes from piling up as ".broken.broken.1".
        candidate = file;
        candidate += ".broken." + std::to_string(index);
    }
    return candidate;
}

// Unsigned is tested first because is_number_integer is also true for unsigned values, and a huge
// one read as int64 would wrap. 2147483648 is one past the maximum and gives nullopt, as does 5.0,
// which JSON parses as a float.
std::optional<std::int32_t> ToInt(const json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return static_cast<std::int32_t>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(number);
        }
    }
    return std::nullopt;
}

// Whole numbers are accepted too, so 3 loads as 3.0f. The range is checked before the cast, since
// narrowing a double beyond float's range, such as 1e39, is undefined.
std::optional<float> ToFloat(const json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const auto number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

// Not owned: whoever calls SetCurrent keeps the store alive while it is set. Null selects the
// default store.
Preferences* currentPreferences = nullptr;

}  // namespace

Preferences::Preferences(fs::path file) : file_(std::move(file)) {
    Load();
}

// Save's result cannot be reported from here, so a caller who must know about a failed write calls
// Save beforehand.
Preferences::~Preferences() {
    if (dirty_) {
        Save();
    }
}

void Preferences::Load() {
    if (!FileSystem::Exists(file_)) {
        return;
    }
    const auto text = FileSystem::ReadAllText(file_);
    // With exceptions off, bad JSON parses to a discarded value. Unreadable text is given the same
    // value, so the one is_object check below catches both, along with valid JSON of another shape
    // such as [1].
    json document = text ? json::parse(*text, nullptr, false) : json(json::value_t::discarded);

    if (!document.is_object()) {
        const fs::path aside = FreeAsidePath(file_);
        if (FileSystem::Move(file_, aside)) {
            PreferencesLog().Warning("{} is not a valid preferences file; kept it as {} and starting empty",
                                     file_.string(), aside.string());
        } else {
            savingBlocked_ = true;
            PreferencesLog().Error(
                "{} is not a valid preferences file and could not be kept aside; starting empty and "
                "leaving it untouched",
                file_.string());
        }
        return;
    }

    int dropped = 0;
    // Shared by the three sections: convert returns an empty optional for a value that does not
    // fit, which drops that entry only. A missing section is not an error.
    const auto readSection = [&](const char* section, auto convert) {
        const auto it = document.find(section);
        if (it == document.end()) {
            return;
        }
        if (!it->is_object()) {
            PreferencesLog().Warning("{}: \"{}\" is not an object; its values are dropped", file_.string(),
                                     section);
            // Counts as one drop however much the section held; any count above zero triggers the
            // copy below.
            ++dropped;
            return;
        }
        for (const auto& [key, value] : it->items()) {
            if (auto converted = convert(value)) {
                values_.insert_or_assign(key, Value(std::move(*converted)));
            } else {
                PreferencesLog().Warning("{}: \"{}\" in \"{}\" holds {}; dropped", file_.string(), key,
                                         section, value.dump());
                ++dropped;
            }
        }
    };
    // The order matters for a key found in several sections, because insert_or_assign lets the
    // later one win: "a" as 1 in ints and "x" in strings ends up as "x".
    readSection(kInts, ToInt);
    readSection(kFloats, ToFloat);
    readSection(kStrings, [](const json& value) {
        return value.is_string() ? std::optional<std::string>(value.get<std::string>()) : std::nullopt;
    });

    if (dropped > 0) {
        // The next save rewrites the file without the bad entries, so the original goes aside first.
        const fs::path aside = FreeAsidePath(file_);
        std::error_code error;
        // Copied rather than moved, because the good entries are on disk only in this file until
        // the next Save. The error_code overload reports failure without throwing out of the
        // constructor.
        fs::copy_file(file_, aside, error);
        if (error) {
            savingBlocked_ = true;
            PreferencesLog().Error("could not copy {} to {} ({}); leaving the file untouched", file_.string(),
                                   aside.string(), error.message());
        } else {
            PreferencesLog().Warning("kept the original of {} as {}", file_.string(), aside.string());
        }
    }
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    // The map's std::less<> allows lookup by string_view without building a std::string.
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (const auto* value = std::get_if<std::string>(&it->second)) {
            return *value;
        }
    }
    return std::string(defaultValue);
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (const auto* value = std::get_if<std::int32_t>(&it->second)) {
            return *value;
        }
    }
    return defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (const auto* value = std::get_if<float>(&it->second)) {
            return *value;
        }
    }
    return defaultValue;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // Beyond JSON's limits, NaN never equals itself, so Set would see a change on every call.
    if (!std::isfinite(value)) {
        PreferencesLog().Warning("refused a non-finite value for \"{}\"; the previous value is kept", key);
        return;
    }
    Set(key, value);
}

// Storing an equal value leaves dirty_ alone and so causes no write. Variants compare the type as
// well: replacing int 1 with float 1.0 counts as a change.
void Preferences::Set(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        return;
    }
    dirty_ = true;
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

void Preferences::DeleteAll() {
    if (!values_.empty()) {
        values_.clear();
        dirty_ = true;
    }
}

std::string Preferences::Serialize() const {
    // All three sections are written even when empty.
    json document = {{kInts, json::object()}, {kFloats, json::object()}, {kStrings, json::object()}};
    for (const auto& [key, value] : values_) {
        // The key is captured through an initializer because C++17 lambdas cannot capture a
        // structured binding directly. A type added to Value would fall into the last branch,
        // meant for strings, unless it gets its own.
        std::visit(
            [&document, &key = key](const auto& typed) {
                using T = std::decay_t<decltype(typed)>;
                if constexpr (std::is_same_v<T, std::int32_t>) {
                    document[kInts][key] = typed;
                } else if constexpr (std::is_same_v<T, float>) {
                    // Widened exactly; the shortest text that reads back to this double reads back to the
                    // float.
                    document[kFloats][key] = static_cast<double>(typed);
                } else {
                    document[kStrings][key] = typed;
                }
            },
            value);
    }
    // Text that is not valid UTF-8 cannot be stored in JSON; its bad bytes become U+FFFD rather
    // than failing the whole save.
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool Preferences::Save() {
    // Checked before the block, so a blocked store without changes still reports success.
    if (!dirty_) {
        return true;
    }
    if (savingBlocked_) {
        PreferencesLog().Error("not saving {}: it holds data that could not be kept aside", file_.string());
        return false;
    }
    // A bare file name has no parent path, and then there is no directory to create.
    if (file_.has_parent_path() && !FileSystem::CreateDirectories(file_.parent_path())) {
        return false;
    }
    if (!AtomicFile::Write(file_, Serialize())) {
        return false;
    }
    // Reached only after a successful write; the earlier returns leave the changes pending.
    dirty_ = false;
    return true;
}

Preferences& Preferences::Current() {
    // Tested first, so the default store is not built while a replacement is set.
    if (currentPreferences != nullptr) {
        return *currentPreferences;
    }
    // The logger is set up first so that it outlives the default store, whose destructor may log.
    static_cast<void>(log::Logger::Filter());
    static const auto defaultPreferences =
        std::make_unique<Preferences>(DataDirectory::Directory() / FileName);
    return *defaultPreferences;
}

void Preferences::SetCurrent(Preferences* preferences) {
    currentPreferences = preferences;
}

}  // namespace tobrins::platform::device
