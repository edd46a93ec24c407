/*
 * Lays out the storage mini-game's field with no game behind it and checks what ends up on screen
 * at four screen sizes. DrawField builds the view from its templates, sets crates, prizes and the
 * jettons strip by hand, and remembers each crate in elements_. The test then runs frames,
 * collects the drawn elements as a flat list and searches it for images without a sprite,
 * untranslated keys and unfilled parameters. Two more states of the strip get the same bounds and
 * text checks. The log capture opened before the start is read at the very end.
 */
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MiniGameViewsFixture.h"
#include "common/UILocale.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/backend/UiDump.h"
#include "platform/engine/Instantiate.h"
#include "platform/json/Json.h"
#include "platform/log/LogMessage.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "startup/roots/UiDumpChecks.h"
#include "ui/window/minigames/MiniGameJettonsSection.h"
#include "ui/window/minigames/storage/StorageFieldElementView.h"
#include "ui/window/minigames/storage/StorageImageRewardView.h"
#include "ui/window/minigames/storage/StorageMiniGameVisualisation.h"
#include "ui/window/minigames/storage/StorageUltimatePrizeElementView.h"

namespace tobrins::ui::window::minigames {
namespace {

using platform::device::ScreenSize;
using storage::StorageFieldElementView;

// The screens the popup layout tests lay views out at.
const ScreenSize kStorageDrawScreens[] = {{540, 960}, {720, 1280}, {1080, 1920}, {546, 972}};

// Maps the first column of a semicolon-separated table to its second. A row "key;text;other" gives
// key -> text, and "key;text" works too, because a missing second semicolon makes substr take the
// whole rest. Rows without a semicolon are skipped, and a repeated key keeps its last row.
std::map<std::string, std::string> StorageDrawEnglish(const std::string& csv) {
    std::map<std::string, std::string> texts;
    std::istringstream lines(csv);
    std::string line;
    while (std::getline(lines, line)) {
        const auto key = line.find(';');
        if (key != std::string::npos) {
            const std::string rest = line.substr(key + 1);
            texts.insert_or_assign(line.substr(0, key), rest.substr(0, rest.find(';')));
        }
    }
    return texts;
}

// The storage game as a visit draws it: a 4 by 3 field of crates, some open with their prizes
// (pictures and a dynamite), the ultimate prize waiting, the jettons strip with its free reward.
class StorageMiniGameDraw : public testsupport::MiniGameViewsTest,
                            public ::testing::WithParamInterface<ScreenSize> {
protected:
    // One crate to draw open: its column x and row y, the template of its prize, and the parameter
    // for its info label. The icon matters just for templates that carry a StorageImageRewardView.
    struct Opened {
        int x;
        int y;
        const char* prizeTemplate;
        const char* icon;
        const char* info;
    };

    // Fills the fixture's frame and returns the view, which lives in the scene and not in the
    // caller. Each entry of opened must name a cell inside the 4 by 3 field, since the crate is
    // looked up with at(), which throws for an unknown cell.
    storage::StorageMiniGameVisualisation& DrawField(const std::vector<Opened>& opened) {
        platform::engine::GameObject* root =
            templates_.Instantiate(storage::StorageMiniGameVisualisation::TemplateKey, *frame_);
        EXPECT_NE(root, nullptr);
        auto& visualisation = *root->GetComponent<storage::StorageMiniGameVisualisation>();
        visualisation.GridLayout()->SetConstraintCount(4);
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 3; ++y) {
                // Crates are created column by column: (0,0), (0,1), (0,2), then (1,0). The
                // position checks at the end of the test use these same pairs as keys.
                auto* element = platform::engine::Instantiate(*visualisation.ElementView(),
                                                              *visualisation.ElementsRoot()->Owner());
                element->SetCoordinates(x, y);
                elements_[{x, y}] = element;
            }
        }
        for (const Opened& open : opened) {
            StorageFieldElementView& element = *elements_.at({open.x, open.y});
            // Opening is done by hand here: the closed picture goes off, the prize holder and the
            // glow go on. With four crates opened this way the test expects 12 - 4 = 8 closed
            // ones.
            element.NotOpenedImage()->SetActive(false);
            element.RewardDummy()->SetActive(true);
            element.GivenEffect()->SetActive(true);
            // The prize becomes a child of the crate's RewardRoot, which is how the test later
            // recognises it by its path.
            platform::engine::GameObject* prize =
                templates_.Instantiate(open.prizeTemplate, *element.RewardRoot()->Owner());
            // A prize template without this component, such as one that brings its own picture, is
            // left as it was instantiated.
            if (auto* image = prize->GetComponent<storage::StorageImageRewardView>()) {
                image->SetIcon(open.icon);
            }
            element.Info()->Owner().SetActive(true);
            element.Info()->SetParams({open.info});
        }
        storage::StorageUltimatePrizeElementView& ultimate = *visualisation.UltimatePrizeElementView();
        // The ultimate prize is put into its waiting state: not ticked, not taken, and with no
        // button for a new field.
        ultimate.Checkmark()->SetActive(false);
        ultimate.TakenSection()->SetActive(false);
        ultimate.ActiveNewFieldButton()->Owner().SetActive(false);
        platform::engine::GameObject* prize =
            templates_.Instantiate("StorageImageRewardView", *ultimate.RewardRoot()->Owner());
        prize->GetComponent<storage::StorageImageRewardView>()->SetIcon("chest.img.Golden");
        ultimate.PrizeInfoLabel()->SetParams({""});

        MiniGameJettonsSection& section = *visualisation.Section();
        // The strip starts with the free reward available and all 3 of its 3 ad rewards left.
        section.SetValue({.HasFree = true,
                          .HasAds = true,
                          .RemainingAdsRewardCount = 3,
                          .JettonsReward = 5,
                          .MaxAdsRewardCount = 3,
                          .IsAdLoaded = true,
                          .HasNoAds = false});
        section.SetJettonsCount("12");
        section.SetJettonsCost("1");
        // 3 * 3600 + 120 seconds is 3 hours 2 minutes, and the ad countdown is 10 minutes. Both
        // are set once here; the later states of the strip change its value without setting the
        // countdowns again.
        section.SetTimeUntilNextFreeJettons(std::chrono::seconds(3 * 3600 + 120));
        section.SetTimeUntilNextAdReward(std::chrono::seconds(600));
        // The skin is applied last, when the crates, the prizes and the ultimate prize already
        // hang under the frame.
        ui::common::ViewSkin::Apply(*frame_);
        return visualisation;
    }

    // Crates by (column, row). The pointers do not own anything; the crates belong to the scene.
    std::map<std::pair<int, int>, StorageFieldElementView*> elements_;
};

TEST_P(StorageMiniGameDraw, TheFieldShowsInsideTheScreenWithItsPicturesAndTexts) {
    const ScreenSize screen = GetParam();
    // Capturing starts before the fixture does, so messages logged while the view is being built
    // are checked as well.
    platform::log::ScopedLogCapture log;
    Start(screen);
    DrawField({{0, 0, "StorageImageRewardView", "storage_mini_game_reward_Coin", "x350"},
               {1, 1, "StorageDynamiteRewardView", "", ""},
               {2, 0, "StorageImageRewardView", "storage_mini_game_reward_Gem", "x2"},
               {3, 2, "StorageImageRewardView", "chest.img.Wooden", "Wooden chest"}});
    driver_->RunFrames(5);
    // One screen size is enough for a picture, and limiting it to the 720 run keeps the other
    // sizes from writing over the same file in the working directory.
    if (screen.width == 720) {
        auto offscreen = platform::backend::OffscreenRenderer::Create(screen.width, screen.height);
        ASSERT_NE(offscreen, nullptr);
        offscreen->Draw({&driver_->ActiveScene()});
        ASSERT_TRUE(offscreen->SaveScreenshot(std::filesystem::current_path() / "storage-mini-game.png"));
    }

    const std::vector<platform::backend::UiElement> elements =
        platform::backend::CollectUiElements({&driver_->ActiveScene()});
    startup::test_support::ExpectInside(
        platform::json::Parse(platform::backend::UiDumpJson(elements, screen)), screen);
    const auto table = StorageDrawEnglish(tableText_);
    // Matches a format placeholder that was left in a text, such as {0} or {12}.
    const std::regex parameter("\\{[0-9]+\\}");
    int crates = 0;
    for (const platform::backend::UiElement& element : elements) {
        // Elements that are practically transparent or have no area cannot be seen, so a missing
        // picture or a raw key on them is no failure.
        if (element.alpha <= 0.01f || element.rect.width <= 0.5f || element.rect.height <= 0.5f) {
            continue;
        }
        if (element.kind == platform::backend::DrawKind::Image) {
            EXPECT_TRUE(element.sprite.has_value()) << element.path << " is drawn without a picture";
            crates += element.path.ends_with("/Crate") ? 1 : 0;
        } else if (element.kind == platform::backend::DrawKind::Text) {
            // A text fails when it equals a key whose translation differs from it. Texts that are
            // no key, such as the count "12", pass, and so does a key translated as itself.
            const auto entry = table.find(element.text);
            EXPECT_TRUE(entry == table.end() || entry->second == element.text)
                << element.path << " shows the key \"" << element.text << "\"";
            EXPECT_FALSE(std::regex_search(element.text, parameter))
                << element.path << " shows an unfilled parameter: \"" << element.text << "\"";
        }
    }
    // Twelve crates, four of them open, each open one with its prize's picture filling the crate.
    EXPECT_EQ(crates, 8);
    // This pass goes over the whole list again without the visibility filter. Each image under a
    // RewardRoot counts, so the total of 4 means one image for each opened crate.
    int prizes = 0;
    for (const platform::backend::UiElement& element : elements) {
        if (element.path.find("/Elements/Element/RewardRoot/") != std::string::npos &&
            element.kind == platform::backend::DrawKind::Image) {
            ++prizes;
            // The picture must be wider than a tenth of the screen, for example more than 72 on
            // the 720 wide one, which catches a prize that was left at a tiny size.
            EXPECT_GT(element.rect.width, static_cast<float>(screen.width) * 0.1f) << element.path;
        }
    }
    EXPECT_EQ(prizes, 4);
    // The crates stand in their columns: [i][j] in column i, row j from the top.
    const auto centre = [&](int x, int y) {
        // This hands back the crate's whole screen rectangle. The checks below compare the x and y
        // of these rectangles with each other.
        return platform::ui::RectTransform::Of(elements_.at({x, y})->Owner()).ScreenRect();
    };
    EXPECT_LT(centre(0, 0).x, centre(1, 0).x);
    EXPECT_FLOAT_EQ(centre(0, 0).x, centre(0, 2).x);
    // Screen y grows upwards, so row 0 being above row 1 means a larger y.
    EXPECT_GT(centre(0, 0).y, centre(0, 1).y);
    // The strip's other states: no reward left (the countdowns show), and an ad reward without an ad.
    MiniGameJettonsSection& section = *frame_->FindChild("StorageMiniGameVisualisation/JettonsSection")
                                           ->GetComponent<MiniGameJettonsSection>();
    // Fields not named here keep the defaults of ViewData, among them IsAdLoaded. The first state
    // has 2 of 3 ad rewards left, the second has neither a free nor an ad reward.
    const MiniGameJettonsSection::ViewData states[] = {{.HasFree = false,
                                                        .HasAds = true,
                                                        .RemainingAdsRewardCount = 2,
                                                        .JettonsReward = 5,
                                                        .MaxAdsRewardCount = 3},
                                                       {.HasFree = false,
                                                        .HasAds = false,
                                                        .RemainingAdsRewardCount = 0,
                                                        .JettonsReward = 5,
                                                        .MaxAdsRewardCount = 3}};
    for (const MiniGameJettonsSection::ViewData& state : states) {
        section.SetValue(state);
        // The elements have to be collected anew for each state, after frames have run with the
        // new value.
        driver_->RunFrames(2);
        const std::vector<platform::backend::UiElement> shown =
            platform::backend::CollectUiElements({&driver_->ActiveScene()});
        startup::test_support::ExpectInside(
            platform::json::Parse(platform::backend::UiDumpJson(shown, screen)), screen);
        for (const platform::backend::UiElement& element : shown) {
            if (element.kind == platform::backend::DrawKind::Text && element.alpha > 0.01f) {
                EXPECT_FALSE(std::regex_search(element.text, parameter))
                    << element.path << ": " << element.text;
                // The count is tested first because at() throws for a text that is not in the
                // table.
                EXPECT_EQ(table.count(element.text) != 0 && table.at(element.text) != element.text, false)
                    << element.path << " shows the key \"" << element.text << "\"";
            }
        }
    }
    // The loop has ended on its second state, so this picture shows the strip with no rewards
    // left.
    if (screen.width == 720) {
        auto offscreen = platform::backend::OffscreenRenderer::Create(screen.width, screen.height);
        ASSERT_NE(offscreen, nullptr);
        offscreen->Draw({&driver_->ActiveScene()});
        ASSERT_TRUE(
            offscreen->SaveScreenshot(std::filesystem::current_path() / "storage-mini-game-no-rewards.png"));
    }
    // Read after all drawing, so the log covers both the first layout and the changed states of
    // the strip.
    for (const platform::log::LogMessage& message : log.Messages()) {
        EXPECT_EQ(message.text.find("placeholder"), std::string::npos) << message.text;
    }
    EXPECT_FALSE(log.Contains("not in the string table"));
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Screens, StorageMiniGameDraw, ::testing::ValuesIn(kStorageDrawScreens),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             // Names each run by its size, such as 720x1280. GoogleTest accepts
                             // just letters, digits and underscores here, hence the plain x.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace tobrins::ui::window::minigames
