/*
 * Writes the visible interface of a small scene to a JSON file and checks what can be read back.
 * The fixture builds one panel with a label and a bar inside its mask, plus an inactive object and
 * a fully transparent group that must not appear. Dump sends the scene through the real file and
 * the JSON parser, and the two free helpers look up elements and numbers in the result. Layout is
 * set in canvas units while the dump is in screen pixels, so expected numbers are half of those
 * set in the fixture.
 */
#include "platform/backend/UiDump.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/json/Json.h"
#include "platform/testing/GameDriver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tobrins::platform::backend {
namespace {

using engine::GameObject;

// Finds an element by its full path from the root object, or gives null when there is none. The
// result points into the dump, so the dump must be kept in a variable for as long as the element
// is used.
const json::Value* ElementAt(const json::Value& dump, const std::string& path) {
    const json::Value* elements = dump.Find("elements");
    if (elements == nullptr) {
        return nullptr;
    }
    for (const json::Value& element : elements->Items()) {
        if (element.Find("path")->AsString() == path) {
            return &element;
        }
    }
    return nullptr;
}

// Reads a number two levels down, such as the width in "rect". Neither lookup is checked, and Find
// gives null for an absent key, so assert first that an optional part such as "clip" is there.
double Number(const json::Value& object, const char* first, const char* second) {
    return object.Find(first)->Find(second)->AsDouble();
}

// A 400 by 800 screen under a canvas at half scale: canvas units are two to a pixel.
class UiDumpTest : public ::testing::Test {
protected:
    UiDumpTest() {
        driver.Device().SetScreenSize({400, 800});
        GameObject& root = driver.ActiveScene().CreateGameObject("Root");
        root.AddComponent<ui::Canvas>(&driver.Device()).SetScaleFactor(0.5f);
        GameObject& panel = root.CreateChild("Panel");
        auto& panelRect = ui::RectTransform::Of(panel);
        // With anchors and pivot at the lower-left corner, the anchored position is the panel's
        // own corner and the size delta its full size, which keeps the expected pixels easy to
        // work out.
        panelRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        panelRect.SetPivot({0.0f, 0.0f});
        panelRect.SetSizeDelta({200.0f, 100.0f});
        panelRect.SetAnchoredPosition({20.0f, 40.0f});
        assets::Sprite sprite;
        sprite.key = "ui.panel.png";
        sprite.width = 10.0f;
        sprite.height = 10.0f;
        panel.AddComponent<ui::Image>().SetSprite(sprite);
        panel.AddComponent<ui::RectMask>();

        GameObject& label = panel.CreateChild("Label");
        ui::RectTransform::Of(label).StretchToParent();
        label.AddComponent<ui::Text>().SetText("<color=#ff0000>Level</color> 3");

        // Wider than the mask: it is cut to the panel.
        GameObject& bar = panel.CreateChild("Bar");
        auto& barRect = ui::RectTransform::Of(bar);
        barRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        barRect.SetPivot({0.0f, 0.0f});
        barRect.SetSizeDelta({400.0f, 20.0f});
        // No sprite is set here, and the half alpha comes from the colour; the dump has to report
        // both.
        bar.AddComponent<ui::Image>().SetColor(ui::Color{1.0f, 1.0f, 1.0f, 0.5f});

        GameObject& hidden = root.CreateChild("Hidden");
        hidden.AddComponent<ui::Image>();
        hidden.SetActive(false);
        GameObject& faded = root.CreateChild("Faded");
        // The alpha sits on the parent while the text below it is active and opaque in itself, so
        // leaving it out requires the group's alpha to be applied to its children.
        faded.AddComponent<ui::CanvasGroup>().SetAlpha(0.0f);
        faded.CreateChild("Inside").AddComponent<ui::Text>().SetText("gone");
        driver.RunFrames(1);
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. If the file
    // cannot be read, the text "null" is parsed instead, so the caller gets a JSON null.
    json::Value Dump() {
        const std::filesystem::path file = directory.Path() / "dump.json";
        EXPECT_TRUE(WriteUiDump({&driver.ActiveScene()}, driver.Device().Screen(), file));
        return json::Parse(device::FileSystem::ReadAllText(file).value_or("null"));
    }

    testing::GameDriver driver;
    device::test_support::TemporaryDirectory directory;
};

TEST_F(UiDumpTest, WritesWhatShowsInScreenPixelsWithItsSpriteTextAndMask) {
    const json::Value dump = Dump();
    EXPECT_EQ(dump.Find("screen")->Find("width")->AsInt64(), 400);
    EXPECT_EQ(dump.Find("screen")->Find("height")->AsInt64(), 800);
    // The three are Panel, Label and Bar. Root has only a canvas and draws nothing itself, so it
    // gets no element either.
    ASSERT_EQ(dump.Find("elements")->Size(), 3u) << "the inactive and the faded-out parts are left out";

    const json::Value* panel = ElementAt(dump, "Root/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Find("kind")->AsString(), "image");
    EXPECT_EQ(panel->Find("sprite")->AsString(), "ui.panel.png");
    // Position 20, 40 and size 200 by 100 in canvas units become 10, 20 and 100 by 50 pixels at
    // half scale. The y of 20 is counted from the bottom of the screen.
    EXPECT_DOUBLE_EQ(Number(*panel, "rect", "x"), 10.0);
    EXPECT_DOUBLE_EQ(Number(*panel, "rect", "y"), 20.0);
    EXPECT_DOUBLE_EQ(Number(*panel, "rect", "width"), 100.0);
    EXPECT_DOUBLE_EQ(Number(*panel, "rect", "height"), 50.0);

    const json::Value* label = ElementAt(dump, "Root/Panel/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Find("kind")->AsString(), "text");
    EXPECT_EQ(label->Find("text")->AsString(), "Level 3") << "the characters that show, without the tags";
    // A text has no sprite key at all, whereas an image without a sprite, like the bar below, has
    // the key with a null value.
    EXPECT_EQ(label->Find("sprite"), nullptr);

    const json::Value* bar = ElementAt(dump, "Root/Panel/Bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->Find("sprite")->IsNull()) << "an image drawn without a sprite says so";
    // The rect stays uncut, 400 units or 200 pixels wide; what the mask leaves of it is reported
    // separately in "clip".
    EXPECT_DOUBLE_EQ(Number(*bar, "rect", "width"), 200.0);
    ASSERT_NE(bar->Find("clip"), nullptr);
    EXPECT_DOUBLE_EQ(Number(*bar, "clip", "width"), 100.0) << "cut to the panel's mask";
    EXPECT_DOUBLE_EQ(bar->Find("alpha")->AsDouble(), 0.5);
}

TEST_F(UiDumpTest, AnUnwritableFileIsRefused) {
    // The directories in this path were not created, and the writer is expected to report failure
    // rather than create them.
    EXPECT_FALSE(WriteUiDump({&driver.ActiveScene()}, driver.Device().Screen(),
                             directory.Path() / "missing" / "dir" / "dump.json"));
}

}  // namespace
}  // namespace tobrins::platform::backend
