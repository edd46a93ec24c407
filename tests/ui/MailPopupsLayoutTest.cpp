/*
 * Opens the mail list and the single letter popup with real strings and sprites at a range of
 * screen sizes and checks the result. The fixture points the process-wide clock, device, asset
 * loader and sprite source at its own objects and clears them again when it ends. Check does the
 * work: for each screen and each state it opens the popup, fills it, applies the skin, runs
 * frames, dumps the scene and examines the dump, then closes the popup. The states are small
 * functions that call the provider's fill method, with letters made by Letter and Rewards.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PopupLayoutSupport.h"
#include "UiFrameworkFixture.h"
#include "balance/UniversalRewardTypeExtensions.h"
#include "common/ServerTime.h"
#include "common/SpriteProviderComposite.h"
#include "config/ChestExtensions.h"
#include "config/UniversalRewardType.h"
#include "platform/assets/AssetLoader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/TemporaryDirectory.h"
#include "startup/roots/UiDumpChecks.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ViewSkin.h"
#include "ui/mail/LetterView.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/mail/LetterPopupProvider.h"
#include "ui/popup/mail/MailPopupProvider.h"

namespace tobrins::ui::popup::mail {
namespace {

using platform::device::ScreenSize;

// A fixed present, in seconds; letters expire relative to it, so their countdowns are the same on
// each run.
constexpr std::int64_t kMailLayoutNow = 1'760'000'000;

// The mail popups at the screen sizes players have, with the pack's strings and art: every element
// inside the screen, every picture with its sprite, every text resolved.
class MailPopupsLayoutTest : public testsupport::UiFrameworkTest {
protected:
    MailPopupsLayoutTest() {
        tobrins::common::ServerTime::SetCurrentUtcSource([] { return kMailLayoutNow; });
        const std::filesystem::path content = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content";
        std::ifstream file(content / "locale" / "Localisation.csv");
        std::stringstream text;
        text << file.rdbuf();
        InitTable(text.str(), "en");
        // The strings are read a second time as a plain map, which the text check is given; the
        // table loaded above is the one the views show.
        strings_ = startup::test_support::StringTable(content);
        platform::device::DeviceInfo::SetCurrent(&device_);
        platform::assets::AssetLoader::SetCurrent(&loader_);
        sprites_ =
            loader_.ReadAsset<tobrins::common::SpriteProviderComposite>("SpriteProviderComposite.Main.asset");
        // The lambda holds its own shared pointer to the sprites, so they live on at least until
        // the source is replaced.
        common::ImageExtensions::SetSpriteSource([sprites = sprites_] { return sprites; });
        testsupport::RegisterPopupView<MailPopupProvider>(templates_, table_);
        testsupport::RegisterPopupView<LetterPopupProvider>(templates_, table_);
    }
    ~MailPopupsLayoutTest() override {
        // The order counts: the popups go first, while the clock, loader and device they may still
        // use are set. The global pointers must be cleared too, because they point at members of
        // this fixture and would dangle in the next test.
        popups_.Dispose();
        common::ImageExtensions::SetSpriteSource(nullptr);
        platform::assets::AssetLoader::SetCurrent(nullptr);
        platform::device::DeviceInfo::SetCurrent(nullptr);
        tobrins::common::ServerTime::SetCurrentUtcSource({});
    }

    template <typename View>
    using State = std::function<void(View&)>;

    // Opens the popup again for each pair of screen and state, so three states mean three openings
    // per screen. The trace names the popup, size and state of a failure, which the shared checks
    // alone could not tell.
    template <typename View>
    void Check(const char* name, const std::vector<State<View>>& states) {
        for (const ScreenSize screen : testsupport::kLayoutScreens) {
            for (std::size_t index = 0; index < states.size(); ++index) {
                SCOPED_TRACE(std::string(name) + " at " + std::to_string(screen.width) + "x" +
                             std::to_string(screen.height) + ", state " + std::to_string(index));
                // The size is set before the popup is shown, so that it opens at this size.
                device_.SetScreenSize(screen);
                popups_.ShowPopupOfType<View>().Forget();
                FinishAnimations();
                View* view = nullptr;
                ASSERT_TRUE(popups_.TryGetPopupOfType(view));
                states[index](*view);
                // The skin comes after the state, because filling can add rows or tiles that need
                // their sprites too.
                ui::common::ViewSkin::Apply(view->Owner());
                // Frames are run before the dump so that layout and animations can settle on the
                // filled content.
                RunFrames(40);
                const platform::json::Value dump =
                    startup::test_support::DumpNow(*scenes_, screen, directory_.Path() / "dump.json");
                startup::test_support::ExpectInside(dump, screen);
                startup::test_support::ExpectEveryImageHasASprite(dump);
                startup::test_support::ExpectEveryTextResolved(dump, strings_);
                SavePicture(screen, std::string(name) + "-" + std::to_string(index));
                popups_.CloseAllPopups();
                FinishAnimations();
            }
        }
    }

    // At 720x1280, a picture for a person to look at, when TOBRINS_SCREENS_DIR names a directory.
    void SavePicture(const ScreenSize& screen, const std::string& name) {
        const char* directory = std::getenv("TOBRINS_SCREENS_DIR");
        if (directory == nullptr || screen.width != 720) {
            return;
        }
        auto offscreen = platform::backend::OffscreenRenderer::Create(screen.width, screen.height);
        // An ASSERT returns from this function alone, so Check goes on to close the popup and try
        // the next state.
        ASSERT_NE(offscreen, nullptr);
        offscreen->Draw({&scenes_->PersistentScene()});
        EXPECT_TRUE(offscreen->SaveScreenshot(std::filesystem::path(directory) / (name + ".png")));
    }

    static ui::mail::LetterView Letter(const char* id, const char* title, std::int64_t left, bool read) {
        ui::mail::LetterView view;
        view.Id = id;
        view.Title = title;
        view.Body = "Thank you for playing! Here is a small present for the miners of your mine.";
        // A negative time left makes the letter already expired: -5 puts the end five seconds in
        // the past.
        view.OverdueTimestamp = kMailLayoutNow + left;
        view.IsWasRead = read;
        view.LetterIcon = "gift_icon";
        return view;
    }
    static std::vector<ui::mail::LetterRewardView> Rewards() {
        using Names = balance::UniversalRewardTypeExtensions;
        ui::mail::LetterRewardView gems{Names::ToName(config::UniversalRewardType::Gem).value_or(""),
                                        "1.5K",
                                        "mail_reward_background_4",
                                        Names::ToIconName(config::UniversalRewardType::Gem).value_or(""),
                                        tobrins::common::ChestVisualType::Wooden,
                                        config::UniversalRewardType::Gem};
        ui::mail::LetterRewardView potion{
            Names::ToName(config::UniversalRewardType::TimePotion).value_or(""),
            "1h",
            "mail_reward_background_2",
            Names::ToIconName(config::UniversalRewardType::TimePotion).value_or(""),
            tobrins::common::ChestVisualType::Wooden,
            config::UniversalRewardType::TimePotion};
        ui::mail::LetterRewardView chest{
            config::ChestExtensions::GetNameToken(tobrins::common::ChestVisualType::Wooden),
            "",
            "mail_reward_background_1",
            "",
            tobrins::common::ChestVisualType::Wooden,
            config::UniversalRewardType::Chest};
        // A resource with a short amount, one with a duration and a chest with neither amount nor
        // icon, so the three tiles differ in the parts they fill.
        return {gems, potion, chest};
    }

    platform::device::DeviceInfo device_;
    platform::assets::AssetLoader loader_{std::filesystem::path(TOBRINS_SOURCE_DIR) / "content"};
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites_;
    platform::device::test_support::TemporaryDirectory directory_;
    std::map<std::string, std::string> strings_;
    PopupControllerFactory factory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
};

TEST_F(MailPopupsLayoutTest, TheMailPopupFitsEmptyAndWithLetters) {
    Check<MailPopupProvider>(
        "mail",
        {[](MailPopupProvider& view) { view.FillLetters({}); },
         [](MailPopupProvider& view) {
             // Four kinds of row: 30 hours left (108000 seconds), five minutes left, expired five
             // seconds ago, and read with a day left.
             view.FillLetters({Letter("a", "Welcome to the mine", 3600 * 30, false),
                               Letter("b", "Compensation", 300, false), Letter("c", "News", -5, false),
                               Letter("d", "An old letter", 86400, true)});
         }});
}

TEST_F(MailPopupsLayoutTest, TheLetterPopupFitsWithAndWithoutRewards) {
    Check<LetterPopupProvider>(
        "letter",
        {[](LetterPopupProvider& view) {
             ui::mail::LetterView letter = Letter("a", "A present", 3600, false);
             letter.LetterRewards = Rewards();
             view.FillLetter(letter);
         },
         [](LetterPopupProvider& view) { view.FillLetter(Letter("b", "News", 3600, false)); },
         [](LetterPopupProvider& view) { view.FillLetter(Letter("c", "Read before", 3600, true)); }});
}

}  // namespace
}  // namespace tobrins::ui::popup::mail
