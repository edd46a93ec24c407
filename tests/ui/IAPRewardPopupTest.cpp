/*
 * Plays in-app purchase rewards through one popup and checks that a controller opens it once and
 * never again after it has closed. ShowItems and ShowChest return tasks that stay pending while
 * their reward is on screen, so a test starts one, lets the animations finish, taps or disposes,
 * and then looks at the task. Whether the popup was reused or opened anew is told by its address
 * and by the fixture's count of shown popups.
 */
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "config/UniversalRewardType.h"
#include "platform/engine/GameObject.h"
#include "platform/numeric/BigInteger.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "startup/roots/PopupViewTemplates.h"
#include "ui/MetaViewsFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/rewards/IAPRewardPopupController.h"
#include "ui/popup/rewards/IAPRewardsPopupProvider.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/popup/rewards/UIViewTemplateProvider.h"
#include "ui/window/chest/ChestRewardWindow.h"
#include "ui/window/rewards/ChestOpenPortraitView.h"
#include "ui/window/rewards/ItemQueueRewardWindow.h"

namespace tobrins::ui::popup::rewards {
namespace {

using platform::engine::GameObject;
using platform::numeric::BigInteger;

class IAPRewardPopupTest : public testsupport::MetaViewsTest {
protected:
    IAPRewardPopupTest() {
        InitTable(
            "key;en\n"
            "ChestOpenPortraitView_Amount;{0}\n"
            "MiniGame_WorkerLevel;Lv. {0}\n"
            "Gems;Gems\n",
            "en");
        startup::PopupViewTemplates::Register(templates_);
        Table<IAPRewardsPopupProvider>();
        // Counts each popup shown, which lets a test tell a reused popup from one closed and
        // opened again.
        shows_ = popups_.PopupShowStream().Subscribe([this](std::type_index) { ++opened_; });
    }
    // The subscription goes first, so that nothing calls back into the fixture while the popups
    // are being torn down.
    ~IAPRewardPopupTest() override {
        shows_.Dispose();
        popups_.Dispose();
    }

    // A popup that is still playing its closing animation counts as not open, so the result is
    // null from the moment closing begins.
    IAPRewardsPopupProvider* Open() {
        IAPRewardsPopupProvider* popup = nullptr;
        return popups_.TryGetPopupOfType(popup) && !popup->IsClosing() ? popup : nullptr;
    }
    // The views start inactive because revealing them is the queue's work. Ownership is taken
    // through the object's own weak handle, so the pointers share it with the scene instead of
    // claiming the object a second time.
    std::vector<std::shared_ptr<GameObject>> Views(int count) {
        std::vector<std::shared_ptr<GameObject>> views;
        for (int index = 0; index < count; ++index) {
            GameObject& view = place_->CreateChild("view" + std::to_string(index));
            view.SetActive(false);
            views.push_back(view.Weak().lock());
        }
        return views;
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after a
    // failed tap still run.
    void TapQueue() {
        IAPRewardsPopupProvider* popup = Open();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->ItemQueueRewardWindow()->FullscreenButton()->Press());
        FinishAnimations();
    }

    PopupControllerFactory factory_;
    PopupController popups_{roots_, blocker_, [this](std::string_view type) { return TemplateOf(type); },
                            factory_};
    std::shared_ptr<UIViewTemplateProvider> templatesAsset_ = std::make_shared<UIViewTemplateProvider>();
    RewardViewCreator creator_{templatesAsset_,
                               std::make_shared<testsupport::MetaViewsTestSprites>(
                                   std::set<std::string, std::less<>>{"gems_icon", "worker_icon"}),
                               nullptr};
    // Holds popups_ and creator_ from above; being declared after them it is destroyed before
    // them.
    IAPRewardPopupController controller_{popups_, &creator_, &place_->GetScene()};
    platform::reactive::Disposable shows_;
    int opened_ = 0;
};

// Items and then a chest in one open popup: opened once, switched from the queue to the chest.
TEST_F(IAPRewardPopupTest, ItemsThenAChestShareOnePopup) {
    platform::task::Task<> items = controller_.ShowItems(Views(1));
    FinishAnimations();
    IAPRewardsPopupProvider* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ItemQueueRewardWindow()->Owner().ActiveSelf());
    EXPECT_FALSE(popup->ChestRewardWindow()->Owner().ActiveSelf());
    // With a single view in the queue, one tap is enough to finish the items task.
    TapQueue();
    FinishAnimations();
    ASSERT_TRUE(items.IsCompleted());
    items.GetResult();

    window::chest::ChestRewardWindow::ViewData chest;
    chest.ChestConfig.Id = "wooden_chest";
    platform::task::Task<> opening = controller_.ShowChest(chest);
    FinishAnimations();
    // The same address together with a count still at 1 shows that the chest was put into the
    // popup already open.
    EXPECT_EQ(Open(), popup);
    EXPECT_FALSE(popup->ItemQueueRewardWindow()->Owner().ActiveSelf());
    EXPECT_TRUE(popup->ChestRewardWindow()->Owner().ActiveSelf());
    EXPECT_EQ(opened_, 1);
    EXPECT_FALSE(opening.IsCompleted());

    // The chest is still waiting for the player here. Disposing has to complete its task as well
    // as close the popup, or whoever awaits the chest would wait forever.
    controller_.Dispose();
    FinishAnimations();
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
    EXPECT_TRUE(opening.IsCompleted());
    opening.GetResult();
}

// Once its popup is closed, by Dispose or by the player, a controller shows nothing more; one that
// never showed anything has nothing to close.
TEST_F(IAPRewardPopupTest, AClosedPopupIsNeverOpenedAgain) {
    controller_.Dispose();
    EXPECT_FALSE(popups_.IsAnyPopupOpen());

    for (const bool byPlayer : {false, true}) {
        SCOPED_TRACE(byPlayer ? "closed by the player" : "disposed");
        // A controller is spent once its popup has closed, so each way of closing gets its own.
        IAPRewardPopupController controller{popups_, &creator_, &place_->GetScene()};
        platform::task::Task<> first = controller.ShowItems(Views(2));
        FinishAnimations();
        ASSERT_NE(Open(), nullptr);
        if (byPlayer) {
            Open()->Close();
        } else {
            controller.Dispose();
        }
        FinishAnimations();
        EXPECT_TRUE(first.IsCompleted());
        // The count runs on across both passes, 1 after the first and 2 after the second, so it is
        // compared with its value just before the late call and not with a fixed number.
        const int opened = opened_;
        platform::task::Task<> later = controller.ShowItems(Views(1));
        // Checked before any frame runs: the refused call must come back already completed.
        EXPECT_TRUE(later.IsCompleted());
        FinishAnimations();
        EXPECT_FALSE(popups_.IsAnyPopupOpen());
        EXPECT_EQ(opened_, opened);
    }
}

// Described items become hidden portrait views that the queue reveals one per tap; a worker's
// amount is its level in the worker text.
TEST_F(IAPRewardPopupTest, DescribedItemsAreMadeIntoViewsTheQueueReveals) {
    platform::task::Task<> shown = controller_.ShowItems(std::vector<RewardItem>{
        creator_.CreateResourceItem(config::UniversalRewardType::Gem, BigInteger(250), "gems_icon", "Gems"),
        creator_.CreateWorkerItem(BigInteger(7), "worker_icon", "")});
    FinishAnimations();
    IAPRewardsPopupProvider* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The true asks for inactive children too; without it the second view, still hidden, would be
    // missing from the list.
    std::vector<window::rewards::ChestOpenPortraitView*> views =
        popup->ItemQueueRewardWindow()
            ->Owner()
            .GetComponentsInChildren<window::rewards::ChestOpenPortraitView>(true);
    ASSERT_EQ(views.size(), 2u);
    // The amount text in the table is a bare {0}, so the plus sign comes from the value put into
    // it. The worker's 7 goes through "Lv. {0}" instead and gets no plus.
    EXPECT_EQ(views[0]->Amount()->LocalizedValue(), "+250");
    EXPECT_EQ(views[0]->Name()->LocalizedValue(), "Gems");
    EXPECT_EQ(views[1]->Amount()->LocalizedValue(), "Lv. 7");
    EXPECT_TRUE(views[0]->Owner().ActiveSelf());
    EXPECT_FALSE(views[1]->Owner().ActiveSelf());
    TapQueue();
    EXPECT_TRUE(views[1]->Owner().ActiveSelf());
    // The first tap revealed the second view; this one finds nothing left to reveal and ends the
    // queue.
    TapQueue();
    FinishAnimations();
    EXPECT_TRUE(shown.IsCompleted());
}

}  // namespace
}  // namespace tobrins::ui::popup::rewards
