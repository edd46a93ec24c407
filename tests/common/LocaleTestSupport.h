#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "common/Locale.h"
#include "common/LocaleCsvParser.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/device/Preferences.h"

namespace tobrins::common::testsupport {

// A directory of its own for the test's preferences file, removed after the store is gone.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tobrins-locale-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Preferences, device and string tables of the test's own; the device speaks American English
// unless a test says otherwise.
class LocaleTest : public ::testing::Test {
protected:
    LocaleTest() {
        platform::device::Preferences::SetCurrent(&preferences);
        platform::device::DeviceInfo::SetCurrent(&device);
        SetDeviceLocale("en_US.UTF-8");
        Locale::ClearInstance();
    }
    ~LocaleTest() override {
        Locale::ClearInstance();
        platform::device::DeviceInfo::SetCurrent(nullptr);
        platform::device::Preferences::SetCurrent(nullptr);
    }

    void SetDeviceLocale(std::string_view posixLocale) {
        device.SetLanguage(platform::device::DeviceLanguage::Parse(posixLocale));
    }
    std::string SavedLocale() const { return preferences.GetString("currentLocale"); }

    // Makes the table current with the language given (saved as the player's choice first).
    static Locale& InitTable(std::string_view csv, std::string_view code) {
        platform::device::Preferences::Current().SetString("currentLocale", code);
        Locale::Init(LocaleCsvParser::ParseLocaleData(csv));
        return *Locale::Instance();
    }

    ScratchDirectory directory;
    platform::device::Preferences preferences{directory.Path() / "preferences.json"};
    platform::device::DeviceInfo device{&preferences};
};

}  // namespace tobrins::common::testsupport
