#pragma once

// What the interface-dump tests check of a dump: the helpers shared by the headless tests at each
// screen size and the tests in a real window.
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/device/DeviceInfo.h"
#include "platform/json/Json.h"

namespace tobrins::platform::engine {
class SceneManager;
}

namespace tobrins::platform::device {
inline void PrintTo(const ScreenSize& screen, std::ostream* out) {
    *out << screen.width << "x" << screen.height;
}
}  // namespace tobrins::platform::device

namespace tobrins::startup::test_support {

using platform::device::ScreenSize;
using platform::json::Value;

const Value& Get(const Value& object, std::string_view key);

// What the scenes show now, written by --ui-dump's writer into the file and read back.
Value DumpNow(platform::engine::SceneManager& scenes, ScreenSize screen, const std::filesystem::path& file);

// The string table's keys with their English texts ("key;en;..." after a header row).
std::map<std::string, std::string> StringTable(const std::filesystem::path& content);

std::string ScreenName(const ScreenSize& screen);

// The field's overlays stand over their cells and scroll away with the mine; they are the field's,
// not a screen's.
bool FollowsTheField(const std::string& path);

bool Shown(const Value& element);

std::string Describe(const Value& element);

// Every element that shows lies inside the area (the screen unless given), or inside the mask it
// is cut to.
void ExpectInside(const Value& dump, const ScreenSize& screen,
                  std::optional<platform::device::ScreenRect> area = {});

// Every image a player sees has its art: an image without a sprite draws as a flat box.
void ExpectEveryImageHasASprite(const Value& dump);

// Every text a player sees is resolved: no string-table key (table: key to English text) and no
// unfilled parameter.
void ExpectEveryTextResolved(const Value& dump, const std::map<std::string, std::string>& table);

}  // namespace tobrins::startup::test_support
