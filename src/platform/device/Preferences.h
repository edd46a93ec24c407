#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tobrins::platform::device {

// The platform's key-value store for small settings (the chosen language, the device id, the
// analytics client's bookkeeping). Values live in memory and go to one JSON file on Save, and
// when the store is destroyed with unsaved changes. Each key holds one value of one type; a
// getter asked for another type gets its default, and a setter of another type replaces it.
class Preferences {
public:
    // Loads the file when it exists. A file that cannot be read is kept aside as
    // "<name>.broken" (never overwritten) and the store starts empty; entries of the wrong type
    // are dropped from memory, with the original file copied aside the same way.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, std::int32_t value);
    // JSON has no infinities or NaN, so such a value is refused with a warning.
    void SetFloat(std::string_view key, float value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file atomically when something changed since the last write. False when the
    // write failed; the changes stay pending and the next Save tries again.
    bool Save();

    bool HasUnsavedChanges() const { return dirty_; }
    const std::filesystem::path& File() const { return file_; }

    // The file name of the store the game uses, in the data directory.
    static constexpr const char* FileName = "preferences.json";

    // The store the game uses: "preferences.json" in the data directory as it is at the first
    // call (the app sets the directory before). SetCurrent swaps it (tests); nullptr restores the default.
    static Preferences& Current();
    static void SetCurrent(Preferences* preferences);

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    void Load();
    void Set(std::string_view key, Value value);
    std::string Serialize() const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    // Set when a broken file could not be put aside: writing would then destroy it.
    bool savingBlocked_ = false;
};

}  // namespace tobrins::platform::device
