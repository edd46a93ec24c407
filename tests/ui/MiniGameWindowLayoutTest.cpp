/*
 * Opens the mini-game window at a range of screen sizes and checks the drawn result: positions,
 * sprites, texts and the header's place above the field. The fixture points the global device,
 * loader, sprite source and template finishing step at its own objects, reads the pack's config
 * and bundle, and starts the game through the host. The test opens some crates and, for each size,
 * sets the screen, shows the window, feeds the jettons strip, dumps the scene and closes the
 * window by its button. Collaborators are wired by pointers and lambdas over the fixture, so the
 * order of its members matters.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "MemoryRecordProxy.h"
#include "PopupLayoutSupport.h"
#include "UiFrameworkFixture.h"
#include "analytics/IAnalytics.h"
#include "analytics/MiniGameEvents.h"
#include "balance/ILocaleInfo.h"
#include "balance/IStorageMiniGameFormulaInfo.h"
#include "balance/IUniversalRewardFormulaInfo.h"
#include "balance/MiniGameData.h"
#include "common/Constants.h"
#include "common/Locale.h"
#include "common/SpriteProviderComposite.h"
#include "config/ChestExtensions.h"
#include "meta/StorageMiniGameConfig.h"
#include "meta/minigames/StorageMiniGameBundle.h"
#include "minigames/MiniGameJettonsSectionController.h"
#include "minigames/MiniGameService.h"
#include "minigames/storage/StorageMiniGame.h"
#include "platform/assets/AssetLoader.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateFinishing.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "startup/roots/UiDumpChecks.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ViewSkin.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/minigames/MiniGameJettonsSection.h"
#include "ui/window/minigames/MiniGameWindowController.h"
#include "ui/window/minigames/MiniGameWindowProvider.h"
#include "ui/window/minigames/storage/StorageMiniGameViewTemplates.h"
#include "ui/window/minigames/storage/StorageMiniGameVisualisationFactory.h"
#include "userdata/IJettonsResourceProvider.h"
#include "userdata/JettonResource.h"

namespace tobrins::ui::window::minigames {
namespace {

using platform::device::ScreenSize;
using platform::numeric::BigInteger;

// The three accessors share one resource, so an amount set through the public field is the amount
// that the game, the section controller and the redraw stream see.
class MiniGameLayoutJettons final : public userdata::IJettonsResourceProvider {
public:
    userdata::JettonResource& JettonResource() override { return jettons; }
    const userdata::JettonResource& JettonReadOnly() const override { return jettons; }
    const userdata::JettonResource& JettonsCountOfMainMode() const override { return jettons; }
    userdata::JettonResource jettons;
};

// Every prize equally likely, the ultimate prize never drawn, every amount 3.
class MiniGameLayoutFormulas final : public balance::IStorageMiniGameFormulaInfo,
                                     public balance::IUniversalRewardFormulaInfo {
public:
    ChanceFunction ParseUltimatePrizeDropChance(const std::string&) const override {
        // The formula text from the config is ignored, so the draw does not change when the pack's
        // chances are tuned.
        return [](float, float) { return 0.0f; };
    }
    ChanceFunction ParseDropChance(const std::string&) const override {
        return [](float, float) { return 1.0f; };
    }
    std::function<BigInteger()> ParseResourceValueFormula(const std::string&) const override {
        return [] { return BigInteger(3); };
    }
    std::function<std::int32_t()> ParseWorkerLevelFormula(const std::string&) const override {
        return [] { return 1; };
    }
};

// Echoes the key as the text. It is given to the jettons section's controller; the game's own
// texts go through the pack's table in MakeGame instead.
class MiniGameLayoutLocale final : public balance::ILocaleInfo {
public:
    std::string GetKey(std::string_view key) const override { return std::string(key); }
    std::string GetValue(std::string_view key) const override { return std::string(key); }
    std::string GetValue(std::string_view key, const tobrins::common::LocaleArguments&) const override {
        return std::string(key);
    }
};

// Knows two chest ids. For another id the callbacks in MakeGame answer with an empty name token
// and icon key.
std::optional<tobrins::common::ChestVisualType> MiniGameLayoutChest(const std::string& id) {
    if (id == "golden_chest") {
        return tobrins::common::ChestVisualType::Golden;
    }
    if (id == "wooden_chest") {
        return tobrins::common::ChestVisualType::Wooden;
    }
    return std::nullopt;
}

// The mini-game window opened by its controller with the storage game of the pack's config drawn
// in it, at the screen sizes players have: every element inside the screen, every picture with its
// sprite, every text resolved. Views are finished with the pack's skin as the game's are.
class MiniGameWindowLayoutTest : public testsupport::UiFrameworkTest {
protected:
    MiniGameWindowLayoutTest() {
        const std::filesystem::path content = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content";
        std::ifstream file(content / "locale" / "Localisation.csv");
        std::stringstream text;
        text << file.rdbuf();
        InitTable(text.str(), "en");
        // The string table is read a second time in another form: InitTable serves the views, and
        // this copy serves the check of the dumped texts.
        strings_ = startup::test_support::StringTable(content);
        platform::device::DeviceInfo::SetCurrent(&device_);
        platform::assets::AssetLoader::SetCurrent(&loader_);
        sprites_ =
            loader_.ReadAsset<tobrins::common::SpriteProviderComposite>("SpriteProviderComposite.Main.asset");
        // The lambda keeps its own shared pointer to the provider, so the source does not depend
        // on the fixture's member. The destructor still removes it, so that it does not reach the
        // next test.
        common::ImageExtensions::SetSpriteSource([sprites = sprites_] { return sprites; });
        // Set before the window's template is registered and before a view is made, so the views
        // made later get the skin.
        platform::engine::SetViewTemplateFinishingStep(&common::ViewSkin::Apply);
        testsupport::RegisterPopupView<MiniGameWindowProvider>(templates_, table_);
        // The game's own views have a registry apart from the window's; visualisations_ is built
        // on this one.
        storage::StorageMiniGameViewTemplates::Register(storageTemplates_);
        bundle_ = loader_.ReadAsset<meta::minigames::StorageMiniGameBundle>("StorageMiniGameBundle.asset");
        // The config must be in place before StartMiniGame, since MakeGame passes its address on
        // to the game.
        config_ = PackConfig();
        jettons_.jettons.SetValue(BigInteger(12));
        windows_.Initialize();
        auto started = host_.StartMiniGame(tobrins::common::MiniGameType::Storage);
        RunFrames(2);
        // A constructor cannot hold a gtest ASSERT, so a start that is still pending is recorded
        // as a failure and the test body runs on.
        EXPECT_TRUE(started.IsCompleted());
    }
    ~MiniGameWindowLayoutTest() override {
        // The popups and windows go first, while the loader, sprites and device are still the
        // current ones. The global pointers are cleared after that, before the members they point
        // to are destroyed.
        popups_.Dispose();
        windows_.Dispose();
        platform::engine::SetViewTemplateFinishingStep({});
        common::ImageExtensions::SetSpriteSource(nullptr);
        platform::assets::AssetLoader::SetCurrent(nullptr);
        platform::device::DeviceInfo::SetCurrent(nullptr);
    }

    static meta::StorageMiniGameConfig PackConfig() {
        std::ifstream file(std::filesystem::path(TOBRINS_SOURCE_DIR) / "content" / "configs" / "1.0" /
                           "main" / "StorageMiniGameConfig.json");
        std::stringstream text;
        text << file.rdbuf();
        const std::optional<meta::StorageMiniGameConfig> config =
            platform::json::FromJson<meta::StorageMiniGameConfig>(text.str());
        if (!config.has_value()) {
            // ASSERT cannot be used in a function that returns a value, so the failure is recorded
            // here and a default config lets the caller go on.
            ADD_FAILURE() << "the pack's storage game config does not read";
            return {};
        }
        return *config;
    }

    std::unique_ptr<tobrins::minigames::IMiniGame> MakeGame() {
        tobrins::minigames::storage::StorageMiniGameServices services;
        // The game gets plain pointers to the fixture's members, which must stay alive and in
        // place for as long as it does.
        services.MiniGameRecord = &record_;
        services.Config = &config_;
        services.Jettons = &jettons_;
        services.StorageFormulas = &formulas_;
        services.RewardFormulas = &formulas_;
        // Steps through the prizes so the open crates show different ones.
        services.Random = [this] {
            // Adds 0.37 and drops the whole part, which keeps the value from 0 up to but not
            // including 1: starting at 0.0 the draws are about 0.37, 0.74, 0.11, 0.48 and so on.
            // The sequence is the same for each new fixture, so the field can be reproduced.
            roll_ = roll_ + 0.37 - static_cast<double>(static_cast<int>(roll_ + 0.37));
            return roll_;
        };
        services.ChestNameToken = [](const std::string& id) {
            const auto type = MiniGameLayoutChest(id);
            return type ? config::ChestExtensions::GetNameToken(*type) : std::string();
        };
        services.ChestIconKey = [](const std::string& id) {
            const auto type = MiniGameLayoutChest(id);
            return type ? tobrins::common::Constants::IconNames::Chest(*type) : std::string();
        };
        services.Localise = [](std::string_view key, const std::string& argument) {
            const tobrins::common::Locale* locale = tobrins::common::Locale::Instance();
            // Without a current locale the key itself is the answer. With one, an empty argument
            // picks the plain lookup; otherwise the argument goes in as the single locale
            // argument.
            if (locale == nullptr) {
                return std::string(key);
            }
            return argument.empty() ? locale->GetLocale(key)
                                    : locale->GetLocale(key, tobrins::common::LocaleArguments{
                                                                 tobrins::common::LocaleArgument(argument)});
        };
        return std::make_unique<tobrins::minigames::storage::StorageMiniGame>(std::move(services));
    }

    std::shared_ptr<MiniGameWindowController> MakeController() {
        // The HUD's panels are not open in this test: the window goes on without them.
        MiniGameWindowController::HudPanels panels;
        // Both tasks finish with a null window and without waiting, so they do not hold up Show().
        panels.resourceWindow = []() -> platform::task::Task<BaseWindow*> { co_return nullptr; };
        panels.bottomPanel = []() -> platform::task::Task<BaseWindow*> { co_return nullptr; };
        return std::make_shared<MiniGameWindowController>(windows_, host_, events_, section_, popups_,
                                                          std::move(panels));
    }

    // At 720x1280, a picture for a person to look at, when TOBRINS_SCREENS_DIR names a directory.
    void SavePicture(const ScreenSize& screen, const std::string& name) {
        const char* directory = std::getenv("TOBRINS_SCREENS_DIR");
        // The variable is null when it is not set, and then nothing is rendered, so an ordinary
        // run needs no offscreen renderer.
        if (directory == nullptr || screen.width != 720) {
            return;
        }
        auto offscreen = platform::backend::OffscreenRenderer::Create(screen.width, screen.height);
        // A failed ASSERT leaves this helper, not the test, so the window is still closed and the
        // other sizes still run.
        ASSERT_NE(offscreen, nullptr);
        offscreen->Draw({&scenes_->PersistentScene()});
        EXPECT_TRUE(offscreen->SaveScreenshot(std::filesystem::path(directory) / (name + ".png")));
    }

    // Runs while section_ is being initialised, so jettons_ has to be declared before section_.
    tobrins::minigames::JettonsViewServices SectionServices() {
        tobrins::minigames::JettonsViewServices services;
        services.Jettons = &jettons_;
        return services;
    }

    platform::device::DeviceInfo device_;
    platform::assets::AssetLoader loader_{std::filesystem::path(TOBRINS_SOURCE_DIR) / "content"};
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites_;
    platform::device::test_support::TemporaryDirectory directory_;
    std::map<std::string, std::string> strings_;
    platform::engine::ViewTemplateRegistry storageTemplates_;
    std::shared_ptr<const meta::minigames::StorageMiniGameBundle> bundle_;
    meta::StorageMiniGameConfig config_;
    MiniGameLayoutJettons jettons_;
    MiniGameLayoutFormulas formulas_;
    MiniGameLayoutLocale locale_;
    double roll_ = 0.0;
    testsupport::MemoryRecordProxy<balance::MiniGameData> record_;
    WindowControllerFactory windowFactory_;
    // The lookup goes through a lambda, so templates registered later, in the constructor body,
    // can still be found.
    WindowController windows_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                              windowFactory_};
    popup::PopupControllerFactory popupFactory_;
    popup::PopupController popups_{roots_, blocker_,
                                   [this](std::string_view type) { return TemplateOf(type); }, popupFactory_};
    analytics::NullAnalytics analytics_;
    analytics::MiniGameEvents events_{analytics_};
    tobrins::minigames::MiniGameJettonsSectionController section_{SectionServices(), locale_, true};
    // bundle_ is still null when this member is built, so the factory gets a function that reads
    // it at the time of the call instead of the pointer itself.
    storage::StorageMiniGameVisualisationFactory visualisations_{
        {storageTemplates_, [this] { return bundle_; },
         [this] { return jettons_.JettonReadOnly().RedrawStream(); }, nullptr}};
    // Declared last so that it is destroyed first: it receives the game, and the game points at
    // record_, config_, jettons_ and formulas_ above.
    tobrins::minigames::MiniGameService host_{
        record_, [this](tobrins::common::MiniGameType) { return MakeGame(); }, section_, &visualisations_};
};

// The window with its header over the field: some crates open with their prizes, the others
// closed, the ultimate prize waiting and the jettons strip with its free reward. The window is
// opened anew at each size, as a player opens it again and again.
TEST_F(MiniGameWindowLayoutTest, TheWindowAndItsFieldFitAtEverySize) {
    ASSERT_NE(bundle_, nullptr) << "the pack has no storage game bundle";
    // The host hands out the general interface, while the crates are opened on the concrete
    // storage game.
    auto* game = dynamic_cast<tobrins::minigames::storage::StorageMiniGame*>(host_.MiniGame());
    ASSERT_NE(game, nullptr);
    for (const tobrins::common::Int2 crate : {tobrins::common::Int2{0, 0}, tobrins::common::Int2{1, 1},
                                              tobrins::common::Int2{2, 0}, tobrins::common::Int2{3, 2}}) {
        // Opened before the first window exists, so that window has to draw these crates from the
        // game's state and not in answer to a press.
        game->OpenElementAt(crate);
    }
    for (const ScreenSize screen : ui::testsupport::kLayoutScreens) {
        SCOPED_TRACE("mini-game window at " + startup::test_support::ScreenName(screen));
        // The size is set before the controller and its window are made, so the layout starts from
        // it instead of being resized later.
        device_.SetScreenSize(screen);
        auto controller = MakeController();
        auto shown = controller->Show();
        RunFrames(200);
        // The 200 frames must be enough for the opening to finish; if they are not, the test stops
        // here before it reads a half-opened window.
        ASSERT_TRUE(shown.IsCompleted());
        MiniGameWindowProvider* window = controller->Window();
        ASSERT_NE(window, nullptr);
        platform::engine::GameObject* drawn =
            window->Owner().FindChild("MiniGameVisualisationRoot/StorageMiniGameVisualisation");
        ASSERT_NE(drawn, nullptr) << "the game is not drawn in its place";
        MiniGameJettonsSection* strip =
            drawn->FindChild("JettonsSection")->GetComponent<MiniGameJettonsSection>();
        ASSERT_NE(strip, nullptr);
        // The strip is filled directly, with a free reward of 5 jettons and 3 of 3 rewarded ads
        // left, so no ads service is needed to bring it into this state.
        strip->SetValue({.HasFree = true,
                         .HasAds = true,
                         .RemainingAdsRewardCount = 3,
                         .JettonsReward = 5,
                         .MaxAdsRewardCount = 3,
                         .IsAdLoaded = true,
                         .HasNoAds = false});
        // The counter and the price come through the section's controller on a jettons change.
        jettons_.jettons.IncrementWithRedraw(BigInteger(1), false);
        // The amount is not reset between sizes: each pass raises it by one more on top of the
        // pass before. The frames give the strip time to show the change before the dump.
        RunFrames(60);

        // The same file name is used at each size, so a dump on disk belongs to the latest pass.
        const platform::json::Value dump =
            startup::test_support::DumpNow(*scenes_, screen, directory_.Path() / "dump.json");
        startup::test_support::ExpectInside(dump, screen);
        startup::test_support::ExpectEveryImageHasASprite(dump);
        startup::test_support::ExpectEveryTextResolved(dump, strings_);
        // The info button shows its sign, not a bare button frame.
        bool signSeen = false;
        for (const platform::json::Value& element : startup::test_support::Get(dump, "elements").Items()) {
            // The element is matched by the end of its path, so the parts above the header do not
            // matter. The loop does not break: if several elements match, the last one decides,
            // and if none does the flag stays false.
            if (startup::test_support::Get(element, "path").AsString().ends_with("Header/InfoButton/Label")) {
                signSeen = startup::test_support::Shown(element) &&
                           startup::test_support::Get(element, "text").AsString() == "?";
            }
        }
        EXPECT_TRUE(signSeen);
        // The header stays above the field.
        const platform::ui::Rect header =
            platform::ui::RectTransform::Of(*window->Owner().FindChild("Header")).ScreenRect();
        const platform::ui::Rect field =
            platform::ui::RectTransform::Of(*window->Owner().FindChild("MiniGameVisualisationRoot"))
                .ScreenRect();
        // Screen y grows upwards and marks the lower edge, so the header's bottom must lie at or
        // above the field's top, with half a unit allowed for rounding. A field from 0 to 1100
        // accepts a header that starts at 1099.5 or higher.
        EXPECT_GE(header.y + 0.5f, field.y + field.height);
        // Taken before the close button is pressed, while the window is still on screen.
        SavePicture(screen, "mini-game-window");

        ASSERT_TRUE(
            window->Owner().FindChild("Header/CloseButton")->GetComponent<platform::ui::Button>()->Press());
        // The closing has to run to its end here, since the next pass opens the same type of
        // window again.
        FinishAnimations();
        EXPECT_FALSE(windows_.IsWindowOpenedOfType<MiniGameWindowProvider>());
    }
    // Counted once for all sizes together, so an error during one pass is enough to fail the test.
    EXPECT_EQ(log_.Count(platform::log::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace tobrins::ui::window::minigames
