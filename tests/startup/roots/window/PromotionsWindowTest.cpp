/*
 * Boots the game in a window, ends two levels and drives the offer popups with clicks, checking
 * what the player would see and be paid. Game time comes from one number the fixture holds, so
 * hours and days pass by adding seconds to it. Interface changes take frames to arrive, so steps
 * wait in polling loops whose predicates often click as well as test. The mega offer's popup can
 * turn up during several of those waits, and each of them puts it off through the same helper,
 * which remembers whether it has been met.
 */
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "field/Portal.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promotions/MegaPromotionRewardState.h"
#include "promotions/PromotionsData.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/PortalSequenceTap.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "state/GlobalUserDataContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/portal/PortalActivationLogic.h"
#include "ui/popup/promotions/MegaPromotionPopupProvider.h"
#include "ui/popup/promotions/PromotionPopupProvider.h"
#include "ui/promotions/MegaPromotionBonusRewardsPoint.h"
#include "ui/promotions/PromotionView.h"
#include "ui/root/UIBlockerService.h"
#include "ui/root/UIProvider.h"
#include "ui/window/gamehud/SidebarButton.h"
#include "userdata/HardResource.h"

namespace tobrins::startup {
namespace {

using platform::engine::GameObject;
using promotions::MegaPromotionRewardState;
using ui::popup::promotions::MegaPromotionPopupProvider;
using ui::popup::promotions::PromotionPopupProvider;

// The default pack's offers as a player meets them on a phone-sized screen: the level-2 offer
// popup with its timer, the mega offer's popup and its bonus pages, the VIP offer from level 3.
class PromotionsWindowTest : public test_support::GameWindowFixture {
protected:
    // The clock starts at the real time in whole seconds and then stands still until a test adds
    // to now_. The source captures this rather than a copy of the value, so an addition is seen at
    // the next read of the server time.
    PromotionsWindowTest()
        : GameWindowFixture(720, 1280),
          now_(std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count()) {
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    }
    // The installed source points at this fixture, so an empty one replaces it before the fixture
    // goes; otherwise a later read of the time would use a destroyed object.
    ~PromotionsWindowTest() override { common::ServerTime::SetCurrentUtcSource({}); }

    ui::popup::PopupController& Popups() { return Game()->Popups().PopupController(); }
    const promotions::PromotionsData::ReadOnly& Promotions() {
        return root_->Records().UserDataContainer().PromotionsData().ReadOnly();
    }

    // Reads the balance anew on each call, so a value taken before a click can be compared with
    // one taken after it.
    platform::numeric::BigInteger Gems() {
        return root_->Records().GlobalUserDataContainer().HardResource().ReadOnly().Value();
    }

    // Waits until the interface no longer blocks input and returns false if the limit of 240 runs
    // out first. Tests assert it before they look or click, as a click made while input is blocked
    // would not play the part of a player's tap.
    bool Free() {
        return RunUntil([this] { return !Game()->Parent().Interface().UIBlockerService().IsBlocked(); }, 240);
    }

    void Look(const std::string& name) { SaveScreen(name); }

    // Walks the tree depth first and lists a parent before its children. An inactive object cuts
    // off its whole subtree, so only what is active on screen is found. Matches are appended and
    // found is never cleared, so callers pass in an empty vector.
    static void Collect(GameObject& object, const std::string& name, std::vector<GameObject*>& found) {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        if (object.Name() == name) {
            found.push_back(&object);
        }
        for (GameObject* child : object.Children()) {
            Collect(*child, name, found);
        }
    }

    // The reward points the mega popup's strip shows, in page order.
    static std::vector<ui::promotions::MegaPromotionBonusRewardsPoint*> Points(
        MegaPromotionPopupProvider& popup) {
        // A name counts only if exactly one active object bears it; with none or two of them the
        // point is left out. Callers therefore test for a size of 3 before they index, as a
        // shorter result would shift the later points forward. An entry can still be null if the
        // object lacks the component.
        std::vector<ui::promotions::MegaPromotionBonusRewardsPoint*> points;
        for (const char* name : {"Point0", "Point1", "Point2"}) {
            std::vector<GameObject*> found;
            Collect(popup.Owner(), name, found);
            if (found.size() == 1) {
                points.push_back(
                    found.front()->GetComponent<ui::promotions::MegaPromotionBonusRewardsPoint>());
            }
        }
        return points;
    }

    // Null stands for a reward that can't be claimed now: the point has no such child, or the
    // child is hidden. Callers use that both to check a closed reward and to wait for one to open.
    static platform::ui::Button* ClaimButtonOf(ui::promotions::MegaPromotionBonusRewardsPoint& point) {
        GameObject* claim = point.Owner().FindChild("ClaimButton");
        return claim != nullptr && claim->ActiveInHierarchy() ? claim->GetComponent<platform::ui::Button>()
                                                              : nullptr;
    }

    // Puts off the mega popup the player meets, after a look at its first page.
    void PutOffMega(MegaPromotionPopupProvider& popup) {
        // The flag is set before the checks because a failing ASSERT only leaves this method: the
        // next poll then goes straight to the button instead of repeating the checks. It also
        // tells the test that the popup has been met.
        if (!megaSeen_) {
            megaSeen_ = true;
            ASSERT_TRUE(Free());
            Look("mega-offer");
            const auto points = Points(popup);
            ASSERT_EQ(points.size(), 3u) << "the strip shows a page of three bonus rewards";
            // Indexes count across pages, so the first page holds 0, 1 and 2, and the test later
            // expects 3 in the first place of the second page.
            for (std::size_t i = 0; i < points.size(); ++i) {
                ASSERT_NE(points[i], nullptr);
                EXPECT_EQ(points[i]->Index(), static_cast<std::int32_t>(i)) << "the first page";
            }
            EXPECT_NE(ClaimButtonOf(*points[0]), nullptr) << "the first bonus reward is open at once";
            EXPECT_EQ(ClaimButtonOf(*points[1]), nullptr);
        }
        // Nothing here waits for the popup to close. The callers poll again and go on once it is
        // no longer found.
        ASSERT_NE(popup.LaterButton(), nullptr);
        Click(*popup.LaterButton());
    }

    // Ends the level through its portal and taps through what follows, as the player would, until
    // the next level is shown.
    bool NextLevel() {
        // The subscription is made before the portal is activated, so a level shown at any moment
        // after that is noticed. The handler writes to this local variable by reference.
        bool shown = false;
        platform::reactive::Disposable watch =
            Game()->Portal().PortalActivationLogic().NewLevelShowedStream().Subscribe(
                [&shown](std::int32_t) { shown = true; });
        // A newly made portal is handed in, so the test needn't find one on the field or fill it
        // first.
        Game()->Portal().PortalActivationLogic().OnPortalActivation(std::make_shared<field::Portal>());
        // The predicate makes at most one click per poll and then reports whether the next level
        // was shown. The mega popup comes before the sequence's own taps. A tap marked "offer" is
        // skipped, so that the offer popup stays open for AwaitOffer to find.
        const bool done = RunUntil(
            [this, &shown] {
                MegaPromotionPopupProvider* mega = nullptr;
                if (Popups().TryGetPopupOfType(mega)) {
                    PutOffMega(*mega);
                } else if (const test_support::PortalSequenceTap tap =
                               test_support::NextPortalSequenceTap(*Game());
                           tap.button != nullptr && tap.popup != "offer") {
                    Click(*tap.button);
                }
                // The next level's offers pop up while the way there ends.
                return shown;
            },
            3000);
        // Ends the subscription while shown still exists; a handler called after the return would
        // write to a dead local.
        watch.Dispose();
        return done;
    }

    // The same walk as Collect, with the same cut at inactive objects, but it matches by component
    // instead of name.
    static void Sidebars(GameObject& object, std::vector<ui::window::gamehud::SidebarButton*>& found) {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        if (auto* button = object.GetComponent<ui::window::gamehud::SidebarButton>(); button != nullptr) {
            found.push_back(button);
        }
        for (GameObject* child : object.Children()) {
            Sidebars(*child, found);
        }
    }

    // The HUD's sidebar button that shows the icon.
    static platform::ui::Button* SidebarButtonOf(const std::string& icon) {
        // Without a window root the list stays empty and the result is null, so a caller can
        // simply poll until the HUD is there.
        GameObject* root = ProjectContext::Instance()->Interface().UIProvider().WindowRoot();
        std::vector<ui::window::gamehud::SidebarButton*> found;
        if (root != nullptr) {
            Sidebars(*root, found);
        }
        // The first button whose sprite key contains the text wins, so icon may be just a part of
        // the key. Buttons without an image or a sprite are passed over.
        for (ui::window::gamehud::SidebarButton* button : found) {
            const platform::ui::Image* image = button->Icon();
            if (image != nullptr && image->GetSprite().has_value() &&
                image->GetSprite()->key.find(icon) != std::string::npos) {
                return button->Button();
            }
        }
        return nullptr;
    }

    // Waits for the offer popup of a promotion, with its offer placed.
    PromotionPopupProvider* AwaitOffer(const std::string& promotionId) {
        // Several promotions share this popup type, so finding the popup isn't enough: its view
        // must be there and carry the wanted id.
        PromotionPopupProvider* popup = nullptr;
        RunUntil(
            [&] {
                // A mega popup in the way is put off first, and that poll counts as not ready even
                // if the offer is there too.
                MegaPromotionPopupProvider* mega = nullptr;
                if (Popups().TryGetPopupOfType(mega)) {
                    PutOffMega(*mega);
                    return false;
                }
                return Popups().TryGetPopupOfType(popup) && popup->View() != nullptr &&
                       popup->View()->Id() == promotionId;
            },
            600);
        // The wait's result isn't used. The condition is tested again instead, because after a
        // timeout popup may still point at a popup without a view or with another promotion, and
        // that must come back as null.
        return popup != nullptr && popup->View() != nullptr && popup->View()->Id() == promotionId ? popup
                                                                                                  : nullptr;
    }

    // Seconds since the epoch, handed out as the server's current time. Adding 3600 moves the game
    // an hour ahead without waiting.
    std::int64_t now_;
    // Shared by NextLevel, AwaitOffer and the test, as the popup may first appear in any of their
    // waits.
    bool megaSeen_ = false;
};

TEST_F(PromotionsWindowTest, TheLevelTwoOfferTheMegaOfferAndItsBonusPagesAndTheVipOffer) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    ASSERT_TRUE(Free());

    ASSERT_TRUE(NextLevel());
    // The starter pack pops up with the time it has left in its title.
    PromotionPopupProvider* offer = AwaitOffer("starter_pack");
    ASSERT_NE(offer, nullptr) << "the level-2 offer pops up";
    ASSERT_TRUE(Free());
    std::vector<GameObject*> titles;
    // The walk lists parents first, so the front entry is the first active title in tree order.
    Collect(offer->Owner(), "Title", titles);
    ASSERT_FALSE(titles.empty());
    const auto* title = titles.front()->GetComponent<platform::ui::Text>();
    ASSERT_NE(title, nullptr);
    const std::string before = title->GetText();
    EXPECT_NE(before.find("1d"), std::string::npos) << "a day's offer shows the day it has left: " << before;
    Look("starter-offer");
    // The clock hasn't moved since the fixture was made, so the text read above shows the offer's
    // time before this hour is taken off. The frames that follow give the title time to be
    // redrawn; it must be read before the popup is closed.
    now_ += 3600;
    RunFrames(90);
    EXPECT_NE(title->GetText(), before) << "the timer runs";
    ASSERT_NE(offer->LaterButton(), nullptr);
    Click(*offer->LaterButton());
    ASSERT_TRUE(
        RunUntil([&] { return !Popups().IsPopupOpenedOfViewType(PromotionPopupProvider::ViewType); }, 240));

    // The mega offer opens once the way to the level has ended and no other popup is open; put
    // off, its bonus rewards open one after another and the strip pages on as they are claimed.
    ASSERT_TRUE(RunUntil(
        [this] {
            // Covers both cases: the mega popup was already put off in an earlier wait, or it
            // opens only now. Testing just for no open popup would pass too early, before the
            // offer had appeared.
            MegaPromotionPopupProvider* shown = nullptr;
            if (Popups().TryGetPopupOfType(shown)) {
                PutOffMega(*shown);
            }
            return megaSeen_ && !Popups().IsAnyPopupOpen();
        },
        1200))
        << "the mega offer's popup opened";
    // Putting the popup off must not end the promotion, since the rest of the test claims its
    // rewards.
    ASSERT_TRUE(Promotions().ActiveMegaPromotions().contains("mega_miner"));
    // With the hour added before, the clock is now 25 hours past its start. The second reward had
    // no claim button at the first look, and its claim below gets no further step of the clock.
    now_ += 24 * 3600;
    RunFrames(120);
    MegaPromotionPopupProvider* mega = nullptr;
    // The HUD's button of the mega offer opens its popup again.
    platform::ui::Button* hudButton = nullptr;
    // The assignment inside the predicate keeps the button found by the last poll, which is the
    // one clicked next.
    ASSERT_TRUE(
        RunUntil([&] { return (hudButton = SidebarButtonOf("mega_promotion_icon")) != nullptr; }, 120))
        << "the HUD shows the mega offer's button";
    Click(*hudButton);
    ASSERT_TRUE(RunUntil([&] { return Popups().TryGetPopupOfType(mega); }, 240));
    ASSERT_TRUE(Free());
    for (int claim = 0; claim < 3; ++claim) {
        // The line waits while two rewards wait to be claimed: the third opens an hour after the
        // first claim.
        if (claim == 2) {
            // Two hours, 7200 seconds, go well past the one hour the third reward needs.
            now_ += 2 * 3600;
        }
        platform::ui::Button* button = nullptr;
        ASSERT_TRUE(RunUntil(
            [&] {
                // The points are collected again on each poll, so no pointer is kept from before
                // the strip changed. The claim number doubles as the place on the strip, which
                // works because the first page must stay until its third reward is claimed.
                const auto points = Points(*mega);
                button = points.size() == 3u ? ClaimButtonOf(*points[claim]) : nullptr;
                return button != nullptr;
            },
            600))
            << "bonus reward " << claim << " is open";
        // Taken before the click, so that the payment can be told as a difference: a balance of 50
        // must become 70 after the first claim.
        const platform::numeric::BigInteger gems = Gems();
        Click(*button);
        // The claimed reward is paid and shown; the player taps its popup away.
        ASSERT_TRUE(RunUntil(
            [&] {
                // One poll makes at most one tap, and the wait ends only when both reward popups
                // are gone and the mega popup is found again. That lookup also refreshes mega,
                // which the next round and the checks after the loop use.
                if (const test_support::PortalSequenceTap tap = test_support::NextPortalSequenceTap(*Game());
                    tap.button != nullptr && tap.popup != "offer") {
                    Click(*tap.button);
                } else if (Popups().IsPopupOpenedOfViewType("ChestOpenPopupProvider")) {
                    // A chest pays out at the player's taps.
                    Click({static_cast<float>(window->PixelWidth()) / 2.0f,
                           static_cast<float>(window->PixelHeight()) / 3.0f});
                }
                return !Popups().IsPopupOpenedOfViewType("IAPRewardsPopupProvider") &&
                       !Popups().IsPopupOpenedOfViewType("ChestOpenPopupProvider") &&
                       Popups().TryGetPopupOfType(mega);
            },
            600));
        if (claim == 0) {
            EXPECT_EQ(Gems(), gems + platform::numeric::BigInteger(20))
                << "the first bonus reward pays 20 gems";
        }
        ASSERT_TRUE(Free());
        RunFrames(30);
    }
    // Indexes 0, 1 and 2 have been claimed, so the page that follows starts at 3.
    const auto next = Points(*mega);
    ASSERT_EQ(next.size(), 3u);
    EXPECT_EQ(next[0]->Index(), 3) << "the strip turns to the second page";
    Look("mega-offer-second-page");
    Click(*mega->LaterButton());
    // The next level's portal is activated only after the last popup has gone, so the mega popup
    // isn't mistaken for part of that sequence.
    ASSERT_TRUE(RunUntil([&] { return !Popups().IsAnyPopupOpen(); }, 240));

    // The VIP offer comes with the third level.
    ASSERT_TRUE(NextLevel());
    PromotionPopupProvider* vip = AwaitOffer("vip_subscription");
    ASSERT_NE(vip, nullptr) << "the VIP offer pops up";
    ASSERT_TRUE(Free());
    Look("vip-offer");
}

}  // namespace
}  // namespace tobrins::startup
