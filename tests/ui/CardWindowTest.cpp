#include "ui/window/cards/CardWindowController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "startup/roots/WindowViewTemplates.h"
#include "ui/CardPopupsFixture.h"
#include "ui/window/cards/CardProvider.h"
#include "ui/window/cards/CardSectionProvider.h"
#include "ui/window/cards/CardWindowProvider.h"

namespace tobrins::ui::window::cards {
namespace {

using tobrins::common::CardType;
using tobrins::common::RarityType;

enum class Held { Locked, NotFound, Found };

struct HeldCard {
    std::string id;
    RarityType rarity;
    Held held;
};

class CardWindowTest : public testsupport::CardPopupsTest {
protected:
    CardWindowTest() {
        InitTable(std::string(kMetaTable) +
                      "CardWindow_Title;Cards\n"
                      "CardWindow_FoundCardsTotal;Found: {0}/{1}\n"
                      "CardWindow_FoundSection;Found\n"
                      "CardWindow_NotFoundSection;Not found yet\n"
                      "CardWindow_LockedSection;Locked\n",
                  "en");
        startup::WindowViewTemplates::Register(templates_);
        Table<CardWindowProvider>();
    }

    void Hold(const std::vector<HeldCard>& cards) {
        std::vector<config::CardConfig> configs;
        for (const HeldCard& card : cards) {
            configs.push_back(Card(card.id, CardType::FirstShaftManager, card.rarity));
        }
        SetCards(std::move(configs));
        for (const HeldCard& card : cards) {
            if (card.held != Held::Locked) {
                HoldCard(card.id, card.held == Held::Found ? 1 : 0);
            }
        }
    }
    // count cards of one rarity, all found, named "card0", "card1" ...
    void HoldFound(int count) {
        std::vector<HeldCard> cards;
        for (int i = 0; i < count; ++i) {
            cards.push_back({"card" + std::to_string(i), RarityType::Common, Held::Found});
        }
        Hold(cards);
    }

    std::shared_ptr<CardWindowController> MakeController() {
        CardWindowController::Services services{windows_,
                                                cardInfo_,
                                                [] { return CardWindowController::CardTemplates{}; },
                                                mode_.CardReadOnly().CardDataChangedStream(),
                                                mode_.ElixirReadOnly().RedrawStream(),
                                                upgrades_.UpgradedCardsStream(),
                                                [this](const std::string& id) { tapped_.push_back(id); }};
        return std::make_shared<CardWindowController>(std::move(services));
    }

    // Opens the window and waits until every card view is made.
    std::shared_ptr<CardWindowController> Open() {
        auto controller = MakeController();
        controller->Show(WindowSource::HudBottom).GetResult();
        for (int frame = 0; frame < 20 && !controller->IsFilled(); ++frame) {
            RunFrames(1);
        }
        EXPECT_TRUE(controller->IsFilled());
        return controller;
    }

    static bool Visible(const CardProvider* card) {
        const platform::engine::GameObject* root =
            card != nullptr ? card->Owner().FindChild("Root") : nullptr;
        return root != nullptr && root->ActiveSelf();
    }
    static std::vector<std::string> IdsIn(const CardSectionProvider* section) {
        std::vector<std::string> ids;
        if (section == nullptr || section->Grid() == nullptr) {
            return {"<no section>"};
        }
        for (const platform::engine::GameObject* child : section->Grid()->Owner().Children()) {
            const auto* card = child->GetComponent<CardProvider>();
            ids.push_back(card != nullptr ? card->Id() : "<no card>");
        }
        return ids;
    }
    static bool Shown(const CardSectionProvider* section) {
        return section != nullptr && section->Owner().ActiveSelf();
    }
    static std::string TotalText(const CardWindowProvider& window) {
        return window.FoundCardsTotalText() != nullptr ? window.FoundCardsTotalText()->LocalizedValue()
                                                       : "<no text>";
    }

    std::vector<std::string> tapped_;
};

// Each card stands in the section of its state: the cards not locked by rarity (config order within
// a rarity), the locked ones after them; a section without cards is hidden and the total counts the
// found cards out of all cards of the config.
TEST_F(CardWindowTest, CardsStandInTheSectionsOfTheirStates) {
    struct Case {
        const char* name;
        std::vector<HeldCard> cards;
        std::vector<std::string> order;
        std::vector<std::string> found;
        std::vector<std::string> notFound;
        std::vector<std::string> locked;
        std::string total;
    };
    const std::vector<Case> cases{
        {"every state",
         {{"epic", RarityType::Epic, Held::Found},
          {"commonNotFound", RarityType::Common, Held::NotFound},
          {"rare", RarityType::Rare, Held::Found},
          {"common", RarityType::Common, Held::Found},
          {"lockedRare", RarityType::Rare, Held::Locked},
          {"lockedCommon", RarityType::Common, Held::Locked}},
         {"commonNotFound", "common", "rare", "epic", "lockedRare", "lockedCommon"},
         {"common", "rare", "epic"},
         {"commonNotFound"},
         {"lockedRare", "lockedCommon"},
         "Found: 3/6"},
        {"nothing found",
         {{"magical", RarityType::Magical, Held::NotFound},
          {"rare", RarityType::Rare, Held::NotFound},
          {"locked", RarityType::Common, Held::Locked}},
         {"rare", "magical", "locked"},
         {},
         {"rare", "magical"},
         {"locked"},
         "Found: 0/3"},
        {"everything found",
         {{"rare", RarityType::Rare, Held::Found}, {"common", RarityType::Common, Held::Found}},
         {"common", "rare"},
         {"common", "rare"},
         {},
         {},
         "Found: 2/2"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Hold(test.cards);
        auto controller = Open();
        CardWindowProvider* window = controller->Window();
        ASSERT_NE(window, nullptr);
        std::vector<std::string> order;
        for (const CardProvider* card : controller->CardProviders()) {
            order.push_back(card != nullptr ? card->Id() : "<none>");
        }
        EXPECT_EQ(order, test.order);
        EXPECT_EQ(IdsIn(window->FoundSection()), test.found);
        EXPECT_EQ(IdsIn(window->NotFoundSection()), test.notFound);
        EXPECT_EQ(IdsIn(window->LockedSection()), test.locked);
        EXPECT_EQ(Shown(window->FoundSection()), !test.found.empty());
        EXPECT_EQ(Shown(window->NotFoundSection()), !test.notFound.empty());
        EXPECT_EQ(Shown(window->LockedSection()), !test.locked.empty());
        EXPECT_EQ(TotalText(*window), test.total);
        // The laid-out places are kept: the column's and the sections' layouts are off.
        EXPECT_FALSE(window->ContentFitter()->Enabled());
        EXPECT_FALSE(window->VerticalGroup()->Enabled());
        EXPECT_FALSE(window->FoundSection()->Grid()->Enabled());
        EXPECT_FALSE(window->NotFoundSection()->Grid()->Enabled());
        EXPECT_FALSE(window->LockedSection()->Grid()->Enabled());
        window->Close(WindowCloseReason::CloseButtonClick);
        FinishAnimations();
        ASSERT_FALSE(windows_.IsWindowOpenedOfType<CardWindowProvider>());
    }
}

// The views are made over frames with only the first eight shown; then the sweep shows the cards
// near the visible part of the list and hides the others, following the scrolling.
TEST_F(CardWindowTest, TheFirstEightShowAtOnceAndTheSweepFollowsTheScrolling) {
    constexpr int kCards = 40;
    HoldFound(kCards);
    auto controller = MakeController();
    controller->Show(WindowSource::HudBottom).GetResult();
    // One view in the first frame, then ten a frame.
    EXPECT_EQ(controller->CardProviders().size(), 1u);
    RunFrames(1);
    EXPECT_EQ(controller->CardProviders().size(), 11u);
    for (int frame = 0; frame < 20 && !controller->IsFilled(); ++frame) {
        RunFrames(1);
    }
    ASSERT_TRUE(controller->IsFilled());
    const std::vector<CardProvider*>& cards = controller->CardProviders();
    ASSERT_EQ(cards.size(), static_cast<std::size_t>(kCards));
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(Visible(cards[i]), i < 8) << "card " << i << " before the sweep";
    }
    EXPECT_TRUE(controller->IsSweepRunning());

    CardWindowProvider* window = controller->Window();
    ASSERT_NE(window, nullptr);
    const auto expectSweptShown = [&](const char* where) {
        const float h = cards.front()->Height();
        int shown = 0;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const float y = cards[i]->GetTransform().Position().y;
            const bool near = y - h <= window->TopBorder() && y + h >= window->BottomBorder();
            EXPECT_EQ(Visible(cards[i]), near) << where << ": card " << i;
            shown += near ? 1 : 0;
        }
        EXPECT_GT(shown, 0) << where;
        EXPECT_LT(shown, kCards) << where;
    };
    RunFrames(60);  // whole passes at three cards a frame, after the window's opening
    expectSweptShown("at the top");
    EXPECT_TRUE(Visible(cards.front()));
    EXPECT_FALSE(Visible(cards.back()));

    window->ScrollRect()->SetVerticalNormalizedPosition(0.0f);
    RunFrames(40);
    expectSweptShown("at the bottom");
    EXPECT_FALSE(Visible(cards.front()));
    EXPECT_TRUE(Visible(cards.back()));

    // Closing stops the sweep; the window's end releases the controller.
    const std::weak_ptr<CardWindowController> held = controller;
    controller.reset();
    ASSERT_FALSE(held.expired()) << "the open window keeps its controller";
    ASSERT_NE(window->HeaderCloseButton(), nullptr);
    ASSERT_TRUE(window->HeaderCloseButton()->Press());
    if (const auto kept = held.lock()) {
        EXPECT_FALSE(kept->IsSweepRunning());
        EXPECT_TRUE(kept->CardProviders().empty());
    }
    FinishAnimations();
    EXPECT_FALSE(windows_.IsWindowOpenedOfType<CardWindowProvider>());
    EXPECT_TRUE(held.expired());
}

// Without the sweep (ten views or fewer) every view is shown once they are made, the ninth and
// tenth too; with eleven the sweep runs.
TEST_F(CardWindowTest, TenCardsOrFewerAreAllShownWithoutASweep) {
    for (const int count : {3, 10, 11}) {
        SCOPED_TRACE(std::to_string(count) + " cards");
        HoldFound(count);
        auto controller = Open();
        EXPECT_EQ(controller->IsSweepRunning(), count > 10);
        if (count <= 10) {
            for (const CardProvider* card : controller->CardProviders()) {
                EXPECT_TRUE(Visible(card)) << card->Id();
            }
        }
        controller->Window()->Close(WindowCloseReason::CloseButtonClick);
        FinishAnimations();
    }
}

// A found or not-found card opens its upgrade popup when tapped; a locked one has no handler.
TEST_F(CardWindowTest, TappingACardAsksForItsUpgradePopupUnlessItIsLocked) {
    Hold({{"found", RarityType::Common, Held::Found},
          {"notFound", RarityType::Rare, Held::NotFound},
          {"locked", RarityType::Common, Held::Locked}});
    auto controller = Open();
    for (CardProvider* card : controller->CardProviders()) {
        ASSERT_NE(card, nullptr);
        card->OnClicked();
    }
    EXPECT_EQ(tapped_, (std::vector<std::string>{"found", "notFound"}));
}

// A card upgraded while the window is open is drawn anew at once but keeps its section; a change of
// the elixir redraws the cards too.
TEST_F(CardWindowTest, ACardFoundWhileOpenChangesItsLookButKeepsItsSection) {
    Hold({{"found", RarityType::Common, Held::Found}, {"later", RarityType::Common, Held::NotFound}});
    auto controller = Open();
    CardWindowProvider* window = controller->Window();
    ASSERT_NE(window, nullptr);
    // Both are common: they are made in config order.
    CardProvider* later = controller->CardProviders().back();
    ASSERT_EQ(later->Id(), "later");
    EXPECT_FALSE(later->Owner().FindChild("Root/Found")->ActiveSelf());

    // The card is found, and then the other card is upgraded through the upgrade service.
    SetElixir(10);
    HoldCard("found", 1, 2);
    HoldCard("later", 1);
    ASSERT_FALSE(later->Owner().FindChild("Root/Found")->ActiveSelf()) << "nothing has redrawn it yet";
    ASSERT_TRUE(upgrades_.TryUpgradeCard("found"));
    EXPECT_TRUE(later->Owner().FindChild("Root/Found")->ActiveSelf()) << "the card is drawn as found";
    EXPECT_EQ(IdsIn(window->NotFoundSection()), (std::vector<std::string>{"later"}));
    EXPECT_EQ(IdsIn(window->FoundSection()), (std::vector<std::string>{"found"}));

    // A card hidden by hand is shown again by any redraw, here the elixir's.
    later->UpdateVisibility(false);
    SetElixir(50);
    EXPECT_TRUE(Visible(later));
}

}  // namespace
}  // namespace tobrins::ui::window::cards
