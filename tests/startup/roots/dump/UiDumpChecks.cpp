#include "startup/roots/UiDumpChecks.h"

#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "common/LocaleStorage.h"
#include "platform/backend/UiDump.h"
#include "platform/device/FileSystem.h"
#include "platform/engine/SceneManager.h"

namespace tobrins::startup::test_support {

using platform::device::ScreenSize;
using platform::json::Value;

const Value& Get(const Value& object, std::string_view key) {
    static const Value missing;
    const Value* found = object.IsObject() ? object.Find(key) : nullptr;
    return found != nullptr ? *found : missing;
}

// What the scenes show now, written by --ui-dump's writer into the file and read back.
Value DumpNow(platform::engine::SceneManager& scenes, ScreenSize screen, const std::filesystem::path& file) {
    std::vector<platform::engine::Scene*> drawn = scenes.LoadedScenes();
    drawn.push_back(&scenes.PersistentScene());
    EXPECT_TRUE(platform::backend::WriteUiDump(drawn, screen, file));
    const std::optional<std::string> text = platform::device::FileSystem::ReadAllText(file);
    return text.has_value() ? platform::json::Parse(*text) : Value();
}

// The string table's keys with their English texts ("key;en;..." after a header row).
std::map<std::string, std::string> StringTable(const std::filesystem::path& content) {
    std::map<std::string, std::string> table;
    std::ifstream file(content / "locale" / "Localisation.csv");
    std::string line;
    std::getline(file, line);
    while (std::getline(file, line)) {
        const auto keyEnd = line.find(';');
        if (keyEnd == std::string::npos || keyEnd == 0) {
            continue;
        }
        const auto textEnd = line.find(';', keyEnd + 1);
        table.emplace(
            line.substr(0, keyEnd),
            line.substr(keyEnd + 1, textEnd == std::string::npos ? std::string::npos : textEnd - keyEnd - 1));
    }
    return table;
}

std::string ScreenName(const ScreenSize& screen) {
    return std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

// The field's overlays stand over their cells and scroll away with the mine; they are the field's,
// not a screen's.
bool FollowsTheField(const std::string& path) {
    return path.find("/WorldUIRoot/") != std::string::npos;
}

bool Shown(const Value& element) {
    const Value& rect = Get(element, "rect");
    return Get(element, "alpha").AsDouble() > 0.01 && Get(rect, "width").AsDouble() > 0.5 &&
           Get(rect, "height").AsDouble() > 0.5;
}

std::string Describe(const Value& element) {
    const Value& rect = Get(element, "rect");
    std::ostringstream text;
    text << Get(element, "path").AsString() << " at (" << Get(rect, "x").AsDouble() << ", "
         << Get(rect, "y").AsDouble() << ") size " << Get(rect, "width").AsDouble() << " x "
         << Get(rect, "height").AsDouble();
    if (const Value* clip = element.Find("clip")) {
        text << " cut to (" << Get((*clip), "x").AsDouble() << ", " << Get((*clip), "y").AsDouble()
             << ") size " << Get((*clip), "width").AsDouble() << " x " << Get((*clip), "height").AsDouble();
    }
    return text.str();
}

// Every element that shows lies inside the area (the screen unless given), or inside the mask it
// is cut to.
void ExpectInside(const Value& dump, const ScreenSize& screen,
                  std::optional<platform::device::ScreenRect> area) {
    const platform::device::ScreenRect within = area.value_or(platform::device::ScreenRect{
        0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)});
    // Half a pixel of rounding on the edges.
    const double slack = 0.5;
    const Value& elements = Get(dump, "elements");
    ASSERT_TRUE(elements.IsArray());
    EXPECT_GT(elements.Size(), 0u);
    for (const Value& element : elements.Items()) {
        if (!Shown(element) || FollowsTheField(Get(element, "path").AsString())) {
            continue;
        }
        const Value& rect = Get(element, "rect");
        double left = Get(rect, "x").AsDouble();
        double bottom = Get(rect, "y").AsDouble();
        double right = left + Get(rect, "width").AsDouble();
        double top = bottom + Get(rect, "height").AsDouble();
        if (const Value* clip = element.Find("clip")) {
            left = std::max(left, Get(*clip, "x").AsDouble());
            bottom = std::max(bottom, Get(*clip, "y").AsDouble());
            right = std::min(right, Get(*clip, "x").AsDouble() + Get(*clip, "width").AsDouble());
            top = std::min(top, Get(*clip, "y").AsDouble() + Get(*clip, "height").AsDouble());
            if (right <= left || top <= bottom) {
                continue;
            }
        }
        EXPECT_TRUE(left >= within.x - slack && bottom >= within.y - slack &&
                    right <= within.XMax() + slack && top <= within.YMax() + slack)
            << Describe(element) << " is not inside (" << within.x << ", " << within.y << ") size "
            << within.width << " x " << within.height << " of the " << ScreenName(screen) << " screen";
    }
}

// Every image a player sees has its art: an image without a sprite draws as a flat box.
void ExpectEveryImageHasASprite(const Value& dump) {
    for (const Value& element : Get(dump, "elements").Items()) {
        if (Get(element, "kind").AsString() == "image" && Shown(element)) {
            EXPECT_TRUE(Get(element, "sprite").IsString())
                << Describe(element) << " is drawn without a sprite";
        }
    }
}

// Every text a player sees is resolved: no string-table key (table: key to English text) and no
// unfilled parameter.
void ExpectEveryTextResolved(const Value& dump, const std::map<std::string, std::string>& table) {
    // A key's shape: words joined by dots or underscores, or run together in capitals, no spaces.
    static const std::regex keyShape(
        "[A-Za-z][A-Za-z0-9]*([._][A-Za-z0-9]+)+|[A-Z][a-z0-9]+([A-Z][a-z0-9]+)+");
    static const std::regex parameter("\\{[0-9]+\\}");
    for (const Value& element : Get(dump, "elements").Items()) {
        if (Get(element, "kind").AsString() != "text" || !Shown(element)) {
            continue;
        }
        const std::string& text = Get(element, "text").AsString();
        // A word that is its own English text ("Common") is no key left unresolved.
        const auto entry = table.find(text);
        const bool isKey = entry != table.end() ? entry->second != text : std::regex_match(text, keyShape);
        EXPECT_FALSE(isKey) << Describe(element) << " shows the key \"" << text << "\"";
        // What the string table shows for a text that was given no key at all.
        EXPECT_NE(text, tobrins::common::LocaleStorage::UndefinedKey)
            << Describe(element) << " was given no key";
        EXPECT_FALSE(std::regex_search(text, parameter))
            << Describe(element) << " shows an unfilled parameter: \"" << text << "\"";
    }
}

}  // namespace tobrins::startup::test_support
