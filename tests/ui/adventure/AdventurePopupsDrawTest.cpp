/*
 * Renders the adventure's popups and HUD panels with the real content directory and checks what
 * ends up on the screen. The test body loads the string table and the sprites, sets them as the
 * process-wide sources, and hands one build function after another to Draw. Draw sets up a fresh
 * scene for each, lets it run, collects the resulting UI elements and checks their place, picture
 * and text. Messages logged along the way are captured and judged at the end. The global sources
 * point at locals of the test body, so they are reset before those go away.
 */
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventurePremiumPassPopupViewData.h"
#include "common/LocaleTestSupport.h"
#include "common/SpriteProviderComposite.h"
#include "platform/assets/AssetLoader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/backend/UiDump.h"
#include "platform/device/FileSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/json/Json.h"
#include "platform/log/LogMessage.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/testing/GameDriver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "startup/roots/UiDumpChecks.h"
#include "support/TestSourceDir.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ViewSkin.h"
#include "ui/popup/adventure/AdventureCompassInfoPopupProvider.h"
#include "ui/popup/adventure/AdventureIntroTutorialPopupProvider.h"
#include "ui/popup/adventure/AdventurePremiumPassInfoPopupProvider.h"
#include "ui/popup/adventure/AdventurePremiumPassPopupProvider.h"
#include "ui/window/adventure/AdventureHudBottomPanel.h"
#include "ui/window/adventure/AdventureHudPremiumPassPanel.h"

namespace tobrins::ui::popup::adventure {
namespace {

using platform::device::ScreenSize;

// The screens the interface is checked at.
const ScreenSize kScreens[] = {{540, 960}, {720, 1280}, {648, 1152}, {1080, 1920}, {546, 972}};

// The adventure's popups and HUD panels with the pack's texts and pictures, at each screen: every
// element inside the screen, every image with its picture, every text resolved (no key, no unfilled
// parameter). At 720x1280 each is also drawn ("adventure-<name>.png" in the test's directory).
class AdventurePopupsDraw : public tobrins::common::testsupport::LocaleTest,
                            public ::testing::WithParamInterface<ScreenSize> {
protected:
    // A view to check: the name appears in failure traces and in the image's file name, and build
    // fills the frame that Draw has prepared.
    struct Picture {
        const char* name;
        std::function<void(platform::engine::GameObject& frame)> build;
    };

    void Draw(const Picture& picture, const std::map<std::string, std::string>& table) {
        const ScreenSize screen = GetParam();
        // A new driver for each picture keeps elements of one popup out of the checks of the next.
        platform::testing::GameDriver driver(platform::testing::GameDriverOptions{.screen = screen});
        platform::engine::GameObject& canvas = driver.ActiveScene().CreateGameObject("Canvas");
        // Layouts are measured in units of a 1080 wide screen, so a width of 540 is drawn at 0.5
        // and 648 at 0.6.
        canvas.AddComponent<platform::ui::Canvas>().SetScaleFactor(static_cast<float>(screen.width) /
                                                                   1080.0f);
        platform::engine::GameObject& frame = canvas.CreateChild("Frame");
        platform::ui::RectTransform::Of(frame).StretchToParent();
        picture.build(frame);
        // The skin works on what already hangs under the frame, so it has to follow the build.
        common::ViewSkin::Apply(frame);
        driver.RunFrames(5);

        const std::vector<platform::backend::UiElement> elements =
            platform::backend::CollectUiElements({&driver.ActiveScene()});
        // The check takes the dump in its JSON form, hence the round trip through text. It gets
        // the whole list, including the elements that the loop below passes over.
        startup::test_support::ExpectInside(
            platform::json::Parse(platform::backend::UiDumpJson(elements, screen)), screen);
        // Matches numbered parameters such as "{0}" or "{12}", the form in which the string table
        // marks the places to fill.
        const std::regex parameter("\\{[0-9]+\\}");
        for (const platform::backend::UiElement& element : elements) {
            // Elements that are practically transparent, or no more than half a unit wide or high,
            // show the player nothing and may lack a picture or a final text.
            if (element.alpha <= 0.01f || element.rect.width <= 0.5f || element.rect.height <= 0.5f) {
                continue;
            }
            if (element.kind == platform::backend::DrawKind::Image) {
                EXPECT_TRUE(element.sprite.has_value()) << element.path << " is drawn without a picture";
            } else if (element.kind == platform::backend::DrawKind::Text) {
                // A word that is its own English text ("Common") is no key left unresolved.
                const auto entry = table.find(element.text);
                // A text passes if it is no key at all or if its translation is the same word;
                // "GemReward" on the screen fails when the table has other words for it.
                EXPECT_TRUE(entry == table.end() || entry->second == element.text)
                    << element.path << " shows the key \"" << element.text << "\"";
                EXPECT_FALSE(std::regex_search(element.text, parameter))
                    << element.path << " shows an unfilled parameter: \"" << element.text << "\"";
            }
        }
        // The file name carries no screen size, so drawing at a single width keeps the runs from
        // overwriting each other's images.
        if (screen.width == 720) {
            auto offscreen = platform::backend::OffscreenRenderer::Create(screen.width, screen.height);
            // A failed assertion leaves Draw alone; the caller's loop still goes on to the next
            // picture.
            ASSERT_NE(offscreen, nullptr);
            offscreen->Draw({&driver.ActiveScene()});
            ASSERT_TRUE(offscreen->SaveScreenshot(std::filesystem::current_path() /
                                                  ("adventure-" + std::string(picture.name) + ".png")));
        }
    }
};

// The string table's English texts by key.
std::map<std::string, std::string> English(const std::string& csv) {
    std::map<std::string, std::string> texts;
    std::istringstream lines(csv);
    std::string line;
    while (std::getline(lines, line)) {
        const auto key = line.find(';');
        // A line without a separator has no text column and is skipped.
        if (key == std::string::npos) {
            continue;
        }
        std::string text = line.substr(key + 1);
        // A quoted text may hold ';' itself.
        if (!text.empty() && text.front() == '"') {
            // Cuts between the opening quote and the next one: from "a;b" in quotes the closing
            // quote is found at 4, and 4 - 1 = 3 characters remain, a;b.
            text = text.substr(1, text.find('"', 1) - 1);
        } else {
            // Drops the columns after the English one; without a further separator the rest of the
            // line is taken.
            text = text.substr(0, text.find(';'));
        }
        // A key that occurs twice keeps its later text.
        texts.insert_or_assign(line.substr(0, key), text);
    }
    return texts;
}

// Makes a popup directly, without a controller. The root gets its own full-size object first, and
// View::Build must attach the View component to it, since the result is dereferenced here.
template <typename View>
View& Popup(platform::engine::GameObject& frame) {
    platform::engine::GameObject& root = frame.CreateChild(std::string(View::ViewType));
    platform::ui::RectTransform::Of(root).StretchToParent();
    View::Build(root);
    return *root.GetComponent<View>();
}

TEST_P(AdventurePopupsDraw, ThePopupsAndPanelsShowInsideTheScreenWithTheirPicturesAndTexts) {
    const auto table = platform::device::FileSystem::ReadAllText(std::filesystem::path(TOBRINS_SOURCE_DIR) /
                                                                 "content" / "locale" / "Localisation.csv");
    ASSERT_TRUE(table.has_value());
    InitTable(*table, "en");
    platform::assets::AssetLoader loader(std::filesystem::path(TOBRINS_SOURCE_DIR) / "content");
    platform::assets::AssetLoader::SetCurrent(&loader);
    // Capturing starts before the sprites are read, so complaints from loading count as well as
    // those from drawing.
    platform::log::ScopedLogCapture log;
    {
        const std::shared_ptr<const tobrins::common::ISpriteProvider> sprites =
            loader.ReadAsset<tobrins::common::SpriteProviderComposite>("SpriteProviderComposite.Main.asset");
        ASSERT_NE(sprites, nullptr);
        // The lambda shares ownership of the sprites and keeps them alive until the source is
        // cleared after the loop.
        common::ImageExtensions::SetSpriteSource([sprites] { return sprites; });

        const Picture pictures[] = {
            {"pass-popup",
             [](platform::engine::GameObject& frame) {
                 // One pass without rewards and one with two, the pair that the popup accepts as
                 // sellable.
                 Popup<AdventurePremiumPassPopupProvider>(frame).Show(
                     tobrins::adventure::AdventurePremiumPassPopupViewData{
                         "AdventureZone2",
                         "adventure.ticket.vikings",
                         {{"adventure_pass_2", 2, "$2.99", {}},
                          {"adventure_pass_plus_2",
                           2,
                           "$5.99",
                           {{"game.header-panel.icon.gem", "200"}, {"compassIcon", "1"}}}}});
             }},
            {"compass-popup",
             [](platform::engine::GameObject& frame) { Popup<AdventureCompassInfoPopupProvider>(frame); }},
            {"intro-popup",
             [](platform::engine::GameObject& frame) {
                 Popup<AdventureIntroTutorialPopupProvider>(frame).SetClaimCount(35);
             }},
            {"pass-info-popup",
             [](platform::engine::GameObject& frame) {
                 // The chest row leaves its icon empty and names a chest type instead; the other
                 // rows do the reverse.
                 Popup<AdventurePremiumPassInfoPopupProvider>(frame).SetValue(
                     {{{60, "game.header-panel.icon.gem", std::nullopt, "GemReward"},
                       {2, "", tobrins::common::ChestVisualType::Wooden, "ChestNameWooden"},
                       {4, "card_rarity_resource_icon_common", std::nullopt, "Common"},
                       {1, "time_potion", std::nullopt, "Shop.Slot.Name.4"}},
                      "AdventureZone2",
                      tobrins::common::AdventureVisualTypes::Vikings});
             }},
            {"hud-panels",
             [](platform::engine::GameObject& frame) {
                 window::adventure::AdventureHudPremiumPassPanel::Build(frame).Set(
                     {"AdventureZone2", "3/12", true, "adventure.ticket.vikings"});
                 window::adventure::AdventureHudBottomPanel::Build(frame).SetValue({true, 3, false});
             }},
        };
        for (const Picture& picture : pictures) {
            SCOPED_TRACE(picture.name);
            Draw(picture, English(*table));
        }
        // Releases the last hold on the sprites while the loader that read them still exists.
        common::ImageExtensions::SetSpriteSource(nullptr);
    }
    for (const platform::log::LogMessage& message : log.Messages()) {
        EXPECT_EQ(message.text.find("placeholder"), std::string::npos) << message.text;
    }
    EXPECT_FALSE(log.Contains("not in the string table")) << "a text key the popups name is not in the table";
    // An error logged by any of the pictures fails the run, even if the elements themselves looked
    // right.
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), 0u);
    platform::assets::AssetLoader::SetCurrent(nullptr);
}

// Each screen becomes its own test, with a suffix such as "720x1280" that shows at once which size
// failed.
INSTANTIATE_TEST_SUITE_P(Screens, AdventurePopupsDraw, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace tobrins::ui::popup::adventure
