#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "platform/device/DeviceInfo.h"
#include "platform/json/Value.h"
#include "startup/roots/UiDumpChecks.h"

// Parts of an interface dump, for checks of one popup's own layout.
namespace tobrins::ui::testsupport {

// The phones' screens and the windows a desktop opens, as the game's screen checks have them.
inline constexpr platform::device::ScreenSize kPlayerScreens[] = {
    {540, 960}, {720, 1280}, {648, 1152}, {1080, 1920}, {546, 972}};

// The rectangle (or, with key "clip", the mask) of the first element whose path ends so.
inline platform::device::ScreenRect DumpRectOf(const platform::json::Value& dump, std::string_view pathEnd,
                                               const char* key = "rect") {
    using startup::test_support::Get;
    for (const platform::json::Value& element : Get(dump, "elements").Items()) {
        if (Get(element, "path").AsString().ends_with(pathEnd)) {
            const platform::json::Value& rect = Get(element, key);
            return {static_cast<float>(Get(rect, "x").AsDouble()),
                    static_cast<float>(Get(rect, "y").AsDouble()),
                    static_cast<float>(Get(rect, "width").AsDouble()),
                    static_cast<float>(Get(rect, "height").AsDouble())};
        }
    }
    ADD_FAILURE() << "the dump has no element at " << pathEnd;
    return {};
}

// A dump of the elements whose path holds the fragment.
inline platform::json::Value DumpPart(const platform::json::Value& dump, std::string_view fragment) {
    using startup::test_support::Get;
    platform::json::Value elements = platform::json::Value::MakeArray();
    for (const platform::json::Value& element : Get(dump, "elements").Items()) {
        if (Get(element, "path").AsString().find(fragment) != std::string::npos) {
            elements.Push(element);
        }
    }
    platform::json::Value part = platform::json::Value::MakeObject();
    part.Append("elements", std::move(elements));
    return part;
}

}  // namespace tobrins::ui::testsupport
