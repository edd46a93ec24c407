/*
 * Exercises the card info popup by asking the real model service for a card and then reading the
 * popup that the popup controller ends up holding. The fixture puts one card, miner, into the
 * config, registers the popup's template and points the service at its card and global data. Both
 * tests go through Show, which first runs the opening animations out, so the checks see a settled
 * layout, and a null result means that no such popup opened.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogLevel.h"
#include "ui/CardPopupsFixture.h"
#include "ui/popup/panels/InfoPanel.h"
#include "ui/popup/promotions/PromotionCardInfoPopupProvider.h"
#include "ui/popup/promotions/PromotionRewardModelService.h"
#include "userdata/MechanicsData.h"

namespace tobrins::ui::popup::promotions {
namespace {

using tobrins::common::CardType;
using tobrins::common::RarityType;

// The info popup of an offer's card cell, over the player's cards.
class PromotionCardInfoPopupTest : public testsupport::CardPopupsTest {
protected:
    PromotionCardInfoPopupTest() {
        SetCards({Card("miner", CardType::FirstShaftManager, RarityType::Common)});
        templates_.Register(std::string(PromotionCardInfoPopupProvider::TemplateKey),
                            &PromotionCardInfoPopupProvider::Build);
        Table<PromotionCardInfoPopupProvider>();
    }

    // The popup for the card, or none.
    PromotionCardInfoPopupProvider* Show(const std::string& cardId) {
        service_.ShowCardInfoPopup(cardId);
        FinishAnimations();
        PromotionCardInfoPopupProvider* popup = nullptr;
        return popups_.TryGetPopupOfType(popup) ? popup : nullptr;
    }
    // A part under a switched-off parent counts as hidden. A path that finds nothing does too, so
    // only a case expecting true proves the path.
    static bool IsShown(PromotionCardInfoPopupProvider& popup, const char* path) {
        const platform::engine::GameObject* part = popup.Parameter()->Owner().FindChild(path);
        return part != nullptr && part->ActiveInHierarchy();
    }

    // The lambda runs at once, inside the initializer. The service receives addresses of inherited
    // members, which are built before it and destroyed after it.
    PromotionRewardModelService service_{popups_, [this] {
                                             PromotionRewardModelService::Sources sources;
                                             sources.Cards = &cardInfo_;
                                             sources.Mechanics = &global_;
                                             return sources;
                                         }()};
};

TEST_F(PromotionCardInfoPopupTest, TheCrystalsOfTheNextUpgradeShowForAFoundCardOnceTheMagicLevelIsOpen) {
    struct Case {
        const char* name;
        std::int32_t level;
        bool magicLevelLocked;
        bool parameterShown;
        bool rewardShown;
    };
    // The reward part needs a found card, an open magic level and a level below the top, so only
    // the first case shows it.
    const Case cases[] = {
        {"found, magic level open", 2, false, true, true},
        {"found, magic level locked", 2, true, true, false},
        {"at the highest level", 5, false, true, false},
        {"not found yet", 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level and lock are set before the popup opens, because nothing refreshes it afterwards.
        HoldCard("miner", c.level);
        global_.MechanicsData().ReadWrite().IsMagicLevelLocked.SetValue(c.magicLevelLocked);
        PromotionCardInfoPopupProvider* popup = Show("miner");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Info()->LevelLabel()->TokenValue(),
                  c.level == 0 ? panels::InfoPanel::NotFoundToken : panels::InfoPanel::LevelToken);
        EXPECT_EQ(IsShown(*popup, "Root"), c.parameterShown);
        EXPECT_EQ(IsShown(*popup, "Root/RewardRoot"), c.rewardShown);
        // Closed here so that the next Show cannot find this popup.
        popups_.CloseAllPopups();
        FinishAnimations();
    }
}

TEST_F(PromotionCardInfoPopupTest, ACardTheConfigLacksOpensNothing) {
    EXPECT_EQ(Show("unknown"), nullptr);
    EXPECT_TRUE(
        log_.Contains("the card \"unknown\" is not in the cards config", platform::log::LogLevel::Error));
    // The null above rules out this popup type only; this rules out any other.
    EXPECT_FALSE(popups_.IsAnyPopupOpen());
}

}  // namespace
}  // namespace tobrins::ui::popup::promotions
