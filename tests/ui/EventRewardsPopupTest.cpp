/*
 * Plays the event rewards popup with simulated presses and checks which pages come up, in which
 * order, and that the popup closes afterwards. A test builds stages from hidden scene objects and
 * shows them through a controller; Page then tells which part of the popup is active, Tap presses
 * the button of that page, and PlayThrough repeats this until the popup closes. The failure tests
 * use the same helpers to check that a broken or interrupted sequence leaves no popup open.
 */
#include "ui/popup/eventrewards/EventRewardsPopupController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "UiFrameworkFixture.h"
#include "common/ISpriteProvider.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogLevel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "startup/roots/PopupViewTemplates.h"
#include "ui/popup/eventrewards/ChestRewardStage.h"
#include "ui/popup/eventrewards/EventRewardPopupProvider.h"
#include "ui/popup/eventrewards/EventRewardsInfo.h"
#include "ui/popup/eventrewards/RewardStage.h"
#include "ui/window/chest/ChestRewardWindow.h"
#include "ui/window/rewards/BonusRewardSummaryView.h"
#include "ui/window/rewards/ItemQueueRewardWindow.h"

namespace tobrins::ui::popup::eventrewards {
namespace {

using platform::engine::GameObject;

// Knows the picture for placement 2 only, so that placement 3 covers the case without one.
class RewardsPopupTestSprites final : public tobrins::common::ISpriteProvider {
public:
    bool HasSprite(std::string_view name) const override { return names.count(std::string(name)) != 0; }
    std::optional<platform::assets::Sprite> GetSpriteByKey(std::string_view name) const override {
        if (!HasSprite(name)) {
            return std::nullopt;
        }
        platform::assets::Sprite sprite;
        sprite.key = std::string(name);
        return sprite;
    }
    std::set<std::string, std::less<>> names{"EventPlacement_Big_2"};
};

// A stage of a kind the popup does not know.
class RewardsPopupTestOddStage final : public IRewardStage {};

// Fails on its second page.
class RewardsPopupTestFailing final : public EventRewardsPopupController {
public:
    // An empty sprite source is enough, because the sequence fails on its second item page, before
    // a rank page could ask for a picture.
    explicit RewardsPopupTestFailing(PopupController& popups) : EventRewardsPopupController(popups, {}) {}
    // The body is a coroutine, so the exception is kept in the task and comes out where the
    // sequence awaits the page, not at the call.
    platform::task::Task<> ShowRewardStage(EventRewardPopupProvider& popup,
                                           const IRewardStage& stage) override {
        // The count runs over the object's whole life, so one controller fails once, and each
        // sequence that should fail needs a new object.
        if (++pages_ == 2) {
            throw std::runtime_error("a broken page");
        }
        co_await EventRewardsPopupController::ShowRewardStage(popup, stage);
    }

private:
    int pages_ = 0;
};

class EventRewardsPopupTest : public testsupport::UiFrameworkTest {
public:
    EventRewardsPopupTest() {
        InitTable(
            "key;en\nSimpleText;{0}\nEventRewardPopup_Rank;Place {0}\nEventRewardPopup_MagicLevel;Magic "
            "level {0}\n"
            "EventRewardPopup_MagicBonus;+{0}%\n",
            "en");
        // Registered before a popup opens, because the popup controller looks its views up by type
        // through TemplateOf.
        startup::PopupViewTemplates::Register(templates_);
        Table<EventRewardPopupProvider>();
        place_ = &scenes_->PersistentScene().CreateGameObject("Place");
    }
    // Disposes the popups while the sprites, the factory and the base fixture they were built from
    // still exist.
    ~EventRewardsPopupTest() override { popups.Dispose(); }

    // Builds a stage from new, inactive objects under place_. The running number made_ keeps their
    // names distinct across all stages of a test.
    std::shared_ptr<RewardStage> Items(int count) {
        auto stage = std::make_shared<RewardStage>();
        for (int index = 0; index < count; ++index) {
            GameObject& view = place_->CreateChild("item" + std::to_string(made_++));
            view.SetActive(false);
            // The stage shares ownership of the object, obtained through the object's own weak
            // handle.
            stage->Objects.push_back(view.Weak().lock());
        }
        return stage;
    }
    // Bonus rewards are plain lists of objects, so only the list is kept and the stage around it
    // is dropped.
    std::vector<std::shared_ptr<GameObject>> BonusItems(int count) { return Items(count)->Objects; }

    // A popup that is still animating shut counts as closed, so PlayThrough stops as soon as
    // closing begins. To check that it is really gone, the tests ask IsAnyPopupOpen after the
    // animations.
    EventRewardPopupProvider* Open() const {
        auto* popup = dynamic_cast<EventRewardPopupProvider*>(
            popups.FirstOpenOfViewType(EventRewardPopupProvider::ViewType));
        return popup != nullptr && !popup->IsClosing() ? popup : nullptr;
    }
    // What the open popup shows now.
    std::string Page() const {
        // The order decides when several parts are active: the summary and the rank page win over
        // the item and chest windows. A null summary or rank object counts as not shown.
        EventRewardPopupProvider* popup = Open();
        if (popup == nullptr) {
            return "closed";
        }
        if (popup->BonusObject() != nullptr && popup->BonusObject()->ActiveSelf()) {
            return "bonus";
        }
        if (popup->RankObject() != nullptr && popup->RankObject()->ActiveSelf()) {
            return "rank";
        }
        if (popup->ItemQueueRewardWindow()->Owner().ActiveSelf()) {
            return "items";
        }
        if (popup->ChestRewardWindow()->Owner().ActiveSelf()) {
            return "chest";
        }
        return "none";
    }
    // One press wherever the page takes it, then time for the moves.
    void Tap() {
        EventRewardPopupProvider* popup = Open();
        ASSERT_NE(popup, nullptr);
        // A chest page, or no page at all, gets no press, just the frames at the end, so the
        // sequence can move on by itself.
        const std::string page = Page();
        if (page == "rank") {
            ASSERT_TRUE(popup->GetLeaderRewardsButton()->Press());
        } else if (page == "items") {
            ASSERT_TRUE(popup->ItemQueueRewardWindow()->FullscreenButton()->Press());
        } else if (page == "bonus") {
            // The summary cannot be skipped: its continue button comes after a pause.
            RunFrames(120);
            ASSERT_TRUE(popup->BonusSummaryView()->ContinueButton()->Press());
        }
        RunFrames(90);
    }
    // The pages the sequence goes through until the popup closes, one press each.
    std::vector<std::string> PlayThrough(int maxPresses = 20) {
        // A page is recorded only when it differs from the one before, so two item stages in a row
        // appear as a single "items". The limit on presses turns a sequence that never closes into
        // a failed comparison instead of an endless loop.
        std::vector<std::string> pages;
        // The opening has to finish before the first page can be read.
        FinishAnimations();
        for (int press = 0; press < maxPresses && Open() != nullptr; ++press) {
            const std::string page = Page();
            if (pages.empty() || pages.back() != page) {
                pages.push_back(page);
            }
            Tap();
        }
        return pages;
    }

    // Taken for one showing and dropped at once, as the claim does.
    void ShowAndDrop(EventRewardsInfo info) {
        // The temporary pointer is gone when the statement ends, so the running sequence has to
        // keep the controller alive by itself.
        std::make_shared<EventRewardsPopupController>(popups, [this] {
            return sprites;
        })->Show(std::move(info));
    }

    // Handed to popups, so it has to be declared before it.
    PopupControllerFactory factory;
    PopupController popups{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                           factory};
    std::shared_ptr<RewardsPopupTestSprites> sprites = std::make_shared<RewardsPopupTestSprites>();
    GameObject* place_ = nullptr;
    int made_ = 0;
};

TEST_F(EventRewardsPopupTest, TheEventsEndShowsKeysBonusRankThenCrownsAndCloses) {
    struct Case {
        const char* name;
        int keyItems;
        int crownItems;
        int keyBonus;
        int crownBonus;
        float magicBonus;
        std::vector<std::string> pages;
    };
    // The full order is key items, key bonus, rank, crown items, crown bonus. The rank page
    // belongs to the crowns: it is missing in the second row, which has none. A summary needs both
    // bonus items and a magic bonus above zero, so the last row shows none despite two bonus items
    // on each side.
    const std::vector<Case> cases{
        {"keys and crowns with bonuses", 2, 1, 1, 1, 0.25f, {"items", "bonus", "rank", "items", "bonus"}},
        {"only keys: no rank page", 2, 0, 1, 0, 0.25f, {"items", "bonus"}},
        {"crowns without keys: the rank comes first", 0, 1, 0, 1, 0.25f, {"rank", "items", "bonus"}},
        {"no magic bonus: no summaries", 1, 1, 2, 2, 0.0f, {"items", "rank", "items"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EventRewardsInfo info;
        // Without items the list stays empty; a stage holding no objects would be a different
        // input.
        if (test.keyItems > 0) {
            info.KeyRewards.push_back(Items(test.keyItems));
        }
        if (test.crownItems > 0) {
            info.CrownRewards.push_back(Items(test.crownItems));
        }
        info.KeyRewardsBonus = BonusItems(test.keyBonus);
        info.CrownRewardsBonus = BonusItems(test.crownBonus);
        info.MagicBonus = test.magicBonus;
        info.MagicLevel = 4;
        info.Rating = 17;
        info.Placement = 2;
        ShowAndDrop(info);
        EXPECT_EQ(PlayThrough(), test.pages);
        EXPECT_EQ(Open(), nullptr);
        // Open already gives null while the popup is closing, so the closing is finished here
        // before the next row shows its own.
        FinishAnimations();
    }
}

TEST_F(EventRewardsPopupTest, TheRankPageShowsThePlaceAndTheBracketsPictureOrNone) {
    // The sprite set has a picture for 2 and none for 3. The text shows Rating in both cases, so
    // it reads "Place 17" and never the placement.
    for (const int placement : {2, 3}) {
        SCOPED_TRACE(placement);
        EventRewardsInfo info;
        info.CrownRewards.push_back(Items(1));
        info.Rating = 17;
        info.Placement = placement;
        ShowAndDrop(info);
        FinishAnimations();
        EventRewardPopupProvider* popup = Open();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(Page(), "rank");
        EXPECT_EQ(popup->RankText()->Owner().GetComponent<platform::ui::Text>()->GetText(), "Place 17");
        EXPECT_EQ(popup->RankImage()->Owner().ActiveSelf(), placement == 2);
        if (placement == 2) {
            EXPECT_EQ(popup->RankImage()->SpriteKey(), "EventPlacement_Big_2");
        }
        // Plays on to the end, so that the second placement starts without an open popup.
        PlayThrough();
    }
}

TEST_F(EventRewardsPopupTest, TheBonusSummaryShowsTheMagicLevelAndTheBonusInWholePercent) {
    EventRewardsInfo info;
    // With no items set, the summary is the first page and can be checked without a press.
    info.KeyRewardsBonus = BonusItems(1);
    info.MagicLevel = 6;
    // This is 12.5 percent, and the page must show 12, not 13.
    info.MagicBonus = 0.125f;
    ShowAndDrop(info);
    FinishAnimations();
    EventRewardPopupProvider* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Page(), "bonus");
    EXPECT_EQ(popup->MagicLevelText()->Owner().GetComponent<platform::ui::Text>()->GetText(),
              "Magic level 6");
    EXPECT_EQ(popup->MagicBonusText()->Owner().GetComponent<platform::ui::Text>()->GetText(), "+12%");
    // The general click button has to stay off here, as the summary ends through its own continue
    // button.
    EXPECT_FALSE(popup->ClickButton()->Owner().ActiveSelf());
    PlayThrough();
    EXPECT_EQ(Open(), nullptr);
}

TEST_F(EventRewardsPopupTest, AnUnknownStageIsLoggedAndSkippedAndTheAwaitableFormClosesAtTheEnd) {
    // The test owns this controller for the whole showing, unlike the one in ShowAndDrop.
    EventRewardsPopupController controller(popups, {});
    // The unknown stage comes first, so the items page proves that the sequence goes on after
    // skipping it.
    EventRewardsPopupController::Stages stages{std::make_shared<RewardsPopupTestOddStage>(), Items(1)};
    platform::task::Task<> shown = controller.Show(stages);
    EXPECT_EQ(PlayThrough(), std::vector<std::string>{"items"});
    EXPECT_TRUE(log_.Contains("Unexpected reward type", platform::log::LogLevel::Error));
    FinishAnimations();
    ASSERT_TRUE(shown.IsCompleted());
    // Rethrows a stored failure, so this line proves that a skipped stage is not reported to the
    // caller as an error.
    shown.GetResult();
    EXPECT_FALSE(popups.IsAnyPopupOpen());
}

TEST_F(EventRewardsPopupTest, AFailureInTheSequenceClosesThePopupAndIsLogged) {
    EventRewardsInfo info;
    info.KeyRewards = {Items(1), Items(1)};
    // If the sequence went on after the failure, this stage would add a rank page to the recorded
    // list.
    info.CrownRewards.push_back(Items(1));
    std::make_shared<RewardsPopupTestFailing>(popups)->Show(info);
    // The first page shows; the second fails.
    EXPECT_EQ(PlayThrough(), std::vector<std::string>{"items"});
    EXPECT_FALSE(popups.IsAnyPopupOpen());
    EXPECT_TRUE(log_.Contains("The rewards sequence failed", platform::log::LogLevel::Error));

    // The awaitable form closes the popup too and hands the failure to its caller.
    RewardsPopupTestFailing awaited(popups);
    // The new object counts its pages from zero, so the second item stage fails here as well.
    platform::task::Task<> shown = awaited.Show(EventRewardsPopupController::Stages{Items(1), Items(1)});
    PlayThrough();
    FinishAnimations();
    EXPECT_FALSE(popups.IsAnyPopupOpen());
    ASSERT_TRUE(shown.IsCompleted());
    // The task completes in spite of the failure and gives the exception out only when its result
    // is read.
    EXPECT_THROW(shown.GetResult(), std::runtime_error);
}

TEST_F(EventRewardsPopupTest, AChestPageCutShortByItsWindowsEndClosesThePopup) {
    EventRewardsInfo info;
    auto chest = std::make_shared<ChestRewardStage>();
    chest->Rewards.ChestConfig.Id = "event_chest";
    info.KeyRewards.push_back(chest);
    // Never reached: once the chest window is gone the popup closes, with no press, instead of
    // going on to these items.
    info.KeyRewards.push_back(Items(1));
    ShowAndDrop(info);
    FinishAnimations();
    EventRewardPopupProvider* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Page(), "chest");
    // Destroys just the chest window, not the popup, which has to notice that the page it waits
    // for is gone.
    platform::engine::Destroy(popup->ChestRewardWindow()->Owner());
    FinishAnimations();
    EXPECT_FALSE(popups.IsAnyPopupOpen());
}

}  // namespace
}  // namespace tobrins::ui::popup::eventrewards
