#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../MemoryRecordProxy.h"
#include "MiniGameViewsFixture.h"
#include "balance/IStorageMiniGameFormulaInfo.h"
#include "balance/IUniversalRewardFormulaInfo.h"
#include "balance/MiniGameData.h"
#include "meta/StorageMiniGameConfig.h"
#include "meta/minigames/StorageMiniGameBundle.h"
#include "minigames/storage/StorageMiniGame.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/window/minigames/MiniGameJettonsSection.h"
#include "ui/window/minigames/storage/StorageFieldElementView.h"
#include "ui/window/minigames/storage/StorageMiniGameVisualisation.h"
#include "ui/window/minigames/storage/StorageMiniGameVisualisationFactory.h"
#include "userdata/IJettonsResourceProvider.h"
#include "userdata/JettonResource.h"

namespace tobrins::ui::window::minigames {
namespace {

using platform::numeric::BigInteger;

// All three accessors hand out the same resource, so a jetton spent through one of them is seen
// through the others and through the public field the test reads.
class StoragePlayJettons final : public userdata::IJettonsResourceProvider {
public:
    userdata::JettonResource& JettonResource() override { return jettons; }
    const userdata::JettonResource& JettonReadOnly() const override { return jettons; }
    const userdata::JettonResource& JettonsCountOfMainMode() const override { return jettons; }
    userdata::JettonResource jettons;
};

// One object serves both formula interfaces, so it can be passed for both services of the game. It
// reads formulas as plain numbers, which makes each prize's value and weight visible in the
// fixture's configuration.
class StoragePlayFormulas final : public balance::IStorageMiniGameFormulaInfo,
                                  public balance::IUniversalRewardFormulaInfo {
public:
    // Every weight is its formula read as a number; the ultimate prize never drops.
    ChanceFunction ParseUltimatePrizeDropChance(const std::string&) const override {
        return [](float, float) { return 0.0f; };
    }
    ChanceFunction ParseDropChance(const std::string& formula) const override {
        // The text is parsed once and the returned function repeats the result, whatever its two
        // arguments are. "1" becomes a weight of 1; std::stof throws for a text that does not
        // start with a number.
        const float weight = std::stof(formula);
        return [weight](float, float) { return weight; };
    }
    std::function<BigInteger()> ParseResourceValueFormula(const std::string& formula) const override {
        // "350" becomes a function that returns 350. The value has to fit an int, because
        // std::stoi throws beyond that range.
        const BigInteger value(std::stoi(formula));
        return [value] { return value; };
    }
    std::function<std::int32_t()> ParseWorkerLevelFormula(const std::string&) const override {
        // The formula text is ignored: a worker is level 1 here.
        return [] { return 1; };
    }
};

// Value and weight stay texts in the configuration and become numbers when the game has them
// parsed. The pair "350" and "1" stands for 350 units at weight 1.
meta::StorageMiniGameRewardConfig StoragePlayPrize(std::int32_t type, config::UniversalRewardType kind,
                                                   const char* value, const char* weight) {
    meta::StorageMiniGameRewardConfig prize;
    prize.TypeNumber = type;
    prize.RewardType = kind;
    prize.ValueFormula = value;
    prize.DropChanceFormula = weight;
    return prize;
}

// The storage game played in its drawn field, in a window of its own: the crates appear, a tap on
// one spends a jetton and reveals the prize it paid.
class StorageMiniGamePlay : public testsupport::MiniGameViewsTest {
protected:
    // The numbers make a tap predictable. The ultimate prize has a drop chance of 0 and there is a
    // single basic prize, so a crate pays 350 gems. With 3 jettons and a cost of 1, one tap leaves
    // 2.
    StorageMiniGamePlay() {
        config_.Columns = 4;
        config_.Rows = 3;
        config_.Cost = 1;
        config_.MaxHistoryLength = 10;
        config_.UltimatePrizeDropFormula = "0";
        config_.UltimatePrizes = {StoragePlayPrize(1, config::UniversalRewardType::Elixir, "50", "1")};
        config_.BasicPrizes = {StoragePlayPrize(2, config::UniversalRewardType::Gem, "350", "1")};
        jettons_.jettons.SetValue(BigInteger(3));
        // The bundle keeps its default template name, and Draw depends on that name being among
        // the loaded templates.
        bundle_ = std::make_shared<meta::minigames::StorageMiniGameBundle>();
    }

    // The services point into the fixture, so the game must not outlive it. The tests hold the
    // game in a local variable, which is destroyed before the fixture.
    std::unique_ptr<::tobrins::minigames::storage::StorageMiniGame> MakeGame() {
        ::tobrins::minigames::storage::StorageMiniGameServices services;
        services.MiniGameRecord = &record_;
        services.Config = &config_;
        services.Jettons = &jettons_;
        services.StorageFormulas = &formulas_;
        services.RewardFormulas = &formulas_;
        // Paid gems are summed up in gems_, which lets the test see the payout without any user
        // data behind it.
        services.Prizes.GiveGems = [this](const BigInteger& amount) { gems_ += amount; };
        // A constant draw keeps the runs repeatable.
        services.Random = [] { return 0.25; };
        // Key and argument are simply joined, so no string table is needed: "key" with "5" gives
        // "key5".
        services.Localise = [](std::string_view key, const std::string& argument) {
            return std::string(key) + argument;
        };
        return std::make_unique<::tobrins::minigames::storage::StorageMiniGame>(std::move(services));
    }

    // The storage game drawn as the host does it: through the factory, from the pack's bundle.
    storage::StorageMiniGameVisualisation& Draw() {
        // The bundle and the redraw signal are given as functions, so the factory asks the fixture
        // for them when it needs them.
        storage::StorageMiniGameVisualisationFactory factory(
            {templates_, [this] { return bundle_; }, [this] { return redraw_.AsObservable(); }, nullptr});
        auto* drawn = factory.InstantiateStorageVisualisation(frame_->GetTransform());
        EXPECT_NE(drawn, nullptr);
        ui::common::ViewSkin::Apply(*frame_);
        // The factory returns a more general type, while the tests need the members of the
        // concrete view.
        return *dynamic_cast<storage::StorageMiniGameVisualisation*>(drawn);
    }

    ui::testsupport::MemoryRecordProxy<balance::MiniGameData> record_;
    meta::StorageMiniGameConfig config_;
    StoragePlayJettons jettons_;
    StoragePlayFormulas formulas_;
    std::shared_ptr<meta::minigames::StorageMiniGameBundle> bundle_;
    // Tells the drawn field that the jettons changed. Its observer count shows how many redraws
    // are subscribed.
    platform::reactive::Subject<platform::reactive::Unit> redraw_;
    BigInteger gems_{0};
};

TEST_F(StorageMiniGamePlay, TheDrawnFieldAppearsAndATapSpendsAJettonAndRevealsItsPrize) {
    // Covers the whole play, including creation and drawing, because the log is checked for errors
    // and missing pictures at the end.
    platform::log::ScopedLogCapture log;
    Start({720, 1280});
    auto game = MakeGame();
    platform::task::Task<> created = game->New();
    driver_->RunFrames(2);
    ASSERT_TRUE(created.IsCompleted());
    storage::StorageMiniGameVisualisation& visualisation = Draw();
    game->SetVisualiser(visualisation);
    platform::task::Task<> shown = game->Visualise(visualisation);
    // The crates appear over a number of frames. The task must have succeeded by the end of them,
    // otherwise the alpha checks below would look at crates still on their way in.
    driver_->RunFrames(120);
    ASSERT_EQ(shown.Status(), platform::task::TaskStatus::Succeeded);

    // Twelve closed crates in their grid, each shown.
    ASSERT_EQ(visualisation.Elements().size(), 4u);
    // The view is indexed by column and then row, so [1][2] is the same cell as {1, 2} in the
    // game's data further down.
    storage::StorageFieldElementView& tapped = *visualisation.Elements()[1][2];
    for (const auto& column : visualisation.Elements()) {
        ASSERT_EQ(column.size(), 3u);
        for (storage::StorageFieldElementView* crate : column) {
            EXPECT_TRUE(crate->NotOpenedImage()->ActiveInHierarchy());
            EXPECT_FLOAT_EQ(crate->CanvasGroup()->Alpha(), 1.0f);
        }
    }

    // The tap goes to the middle of the closed picture on screen, x + width / 2 and y + height /
    // 2, and so takes the way of a player's click instead of calling the crate directly.
    const platform::ui::Rect at = platform::ui::RectTransform::Of(*tapped.NotOpenedImage()).ScreenRect();
    const platform::testing::ActionResult click =
        driver_->ClickAt({at.x + at.width / 2.0f, at.y + at.height / 2.0f});
    EXPECT_TRUE(click) << click;
    driver_->RunFrames(180);

    // The tap is checked on each side: 3 - 1 = 2 jettons left, 350 gems paid, the cell open in the
    // game's data, and the closed picture gone from the view.
    EXPECT_EQ(jettons_.jettons.Value(), BigInteger(2));
    EXPECT_EQ(gems_, BigInteger(350));
    EXPECT_TRUE(game->Data().Field.IsOpen({1, 2}));
    EXPECT_FALSE(tapped.NotOpenedImage()->ActiveInHierarchy());
    // Redrawn once the reveal is over: the prize with its glow stays in place of the crate.
    EXPECT_TRUE(tapped.GivenEffect()->ActiveInHierarchy());
    const auto* prize = tapped.RewardRoot()->Owner()->GetComponentInChildren<platform::ui::Image>();
    ASSERT_NE(prize, nullptr);
    ASSERT_TRUE(prize->GetSprite().has_value());
    // The other crates stay closed.
    EXPECT_TRUE(visualisation.Elements()[0][0]->NotOpenedImage()->ActiveInHierarchy());

    auto offscreen = platform::backend::OffscreenRenderer::Create(720, 1280);
    ASSERT_NE(offscreen, nullptr);
    offscreen->Draw({&driver_->ActiveScene()});
    ASSERT_TRUE(offscreen->SaveScreenshot(std::filesystem::current_path() / "storage-mini-game-tapped.png"));
    EXPECT_FALSE(log.Contains("placeholder")) << "a picture the game names is not in the pack";
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace tobrins::ui::window::minigames

namespace tobrins::ui::window::minigames {
namespace {

// Each time the field is drawn again (a new field, the window opened again) its jettons redraw
// takes the place of the one before: a change of the jettons redraws the field once.
// A pack without the storage bundle, or a bundle naming no template, draws nothing and says so.
TEST_F(StorageMiniGamePlay, AMissingBundleOrTemplateDrawsNothing) {
    Start({720, 1280});
    // Opened after the start, so the exact error count below belongs to the two factories alone.
    platform::log::ScopedLogCapture log;
    storage::StorageMiniGameVisualisationFactory none({templates_, [] { return nullptr; }, {}, nullptr});
    EXPECT_EQ(none.InstantiateStorageVisualisation(frame_->GetTransform()), nullptr);
    // This bundle exists but names a template that is not there, which is a different way to fail
    // than having no bundle.
    auto renamed = std::make_shared<meta::minigames::StorageMiniGameBundle>();
    renamed->StorageMiniGameVisualisation = "NoSuchTemplate";
    storage::StorageMiniGameVisualisationFactory unknown(
        {templates_, [renamed] { return renamed; }, {}, nullptr});
    EXPECT_EQ(unknown.InstantiateStorageVisualisation(frame_->GetTransform()), nullptr);
    // One error for each failed factory call, and no half-built view may remain under the frame.
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), 2u);
    EXPECT_TRUE(frame_->Children().empty());
}

// The same view is visualised three times in a row, as when a window is opened again, and then a
// single redraw signal is sent.
TEST_F(StorageMiniGamePlay, AFieldDrawnAgainRedrawsOncePerJettonsChange) {
    Start({720, 1280});
    auto game = MakeGame();
    platform::task::Task<> created = game->New();
    driver_->RunFrames(2);
    storage::StorageMiniGameVisualisation& visualisation = Draw();
    game->SetVisualiser(visualisation);
    for (int visit = 0; visit < 3; ++visit) {
        platform::task::Task<> shown = game->Visualise(visualisation);
        driver_->RunFrames(90);
        ASSERT_EQ(shown.Status(), platform::task::TaskStatus::Succeeded);
        // The count must still be 1 on the third visit. If each visit added its subscription to
        // the earlier ones, it would be 3.
        EXPECT_EQ(redraw_.ObserverCount(), 1u);
    }
    // The redraw follows the state: an element the game opened shows open after the next change.
    storage::StorageFieldElementView& crate = *visualisation.Elements()[0][0];
    ASSERT_TRUE(crate.NotOpenedImage()->ActiveInHierarchy());
    // The game's state is changed first and the signal sent afterwards, since the redraw reads the
    // state. No frames run before the check, so the crate must be redrawn within OnNext.
    game->OpenElementAt({0, 0});
    redraw_.OnNext(platform::reactive::Unit{});
    EXPECT_FALSE(crate.NotOpenedImage()->ActiveInHierarchy());
}

}  // namespace
}  // namespace tobrins::ui::window::minigames
