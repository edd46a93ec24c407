#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "UiFrameworkFixture.h"
#include "balance/CardInfoProvider.h"
#include "balance/LegendaryItemsInfoProvider.h"
#include "balance/RareItemsInfoProvider.h"
#include "common/ChestSource.h"
#include "config/ChestConfig.h"
#include "config/ChestConfigExtensions.h"
#include "config/ChestState.h"
#include "config/ChestsConfig.h"
#include "config/EventCardUnlockConfig.h"
#include "events/EventsService.h"
#include "field/Entity.h"
#include "field/EntityStateChanged.h"
#include "field/ICardsResourceProvider.h"
#include "field/unlock/ShowNewCards.h"
#include "meta/chests/ChestGrants.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/task/TaskCompletionSource.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/chestinfo/ChestInfoSources.h"
#include "ui/popup/unlock/UnlockPopupController.h"
#include "ui/popup/unlock/UnlockPopupProvider.h"
#include "userdata/CardContainer.h"

namespace tobrins::ui::testsupport {

// A stand-in card-unlock popup under the view type the flows wait on.
class FieldPopupsUnlockView : public popup::BasePopupProvider {
public:
    // Sharing the real popup's view type lets code that looks for an open card popup find this
    // view. The template key is its own, so it is built by the plain Build below.
    static constexpr std::string_view ViewType = popup::unlock::UnlockPopupProvider::ViewType;
    static constexpr std::string_view TemplateKey = "FieldPopupsUnlockView";
    static void Build(platform::engine::GameObject& root) {
        BuildFrame(root, 0.3f);
        root.AddComponent<FieldPopupsUnlockView>();
    }
};

class FieldPopupsCardInfo final : public balance::CardInfoProvider {
public:
    float CalculateParameter(::tobrins::common::CardType) const override { return 0.0f; }
    bool HasEnoughElixirsToUpgrade(const std::string&, std::int32_t) const override { return false; }
};
class FieldPopupsRareInfo final : public balance::RareItemsInfoProvider {};
class FieldPopupsLegendaryInfo final : public balance::LegendaryItemsInfoProvider {};

// Both accessors return the same container, so what a flow unlocks can be read back by the test
// through LevelOfCard.
class FieldPopupsCards final : public field::ICardsResourceProvider {
public:
    userdata::CardContainer& CardContainer() override { return cards; }
    const userdata::CardContainer& CardReadOnly() const override { return cards; }
    userdata::CardContainer cards;
};

// The popup manager over the headless frame loop, the chest service's halves and the new-card
// popups as stand-ins that write what happens into one journal, and the field's announcements.
class FieldPopupsTest : public UiFrameworkTest {
public:
    class UnlockPopup final : public popup::unlock::UnlockPopupController {
    public:
        // The base is given the fixture's members by reference, so the controller must not outlive
        // the test.
        explicit UnlockPopup(FieldPopupsTest& test)
            : UnlockPopupController(test.popups, test.cardInfo, test.rareInfo, test.legendaryInfo),
              test_(test) {}
        using UnlockPopupController::Show;
        // The ids are taken by value, so the coroutine owns them while it is suspended. For ids
        // "a" and "b" the journal gets "cards a b"; rare and legendary items are not recorded.
        platform::task::Task<> Show(std::vector<std::string> cardIds,
                                    std::vector<::tobrins::common::RareItemType>,
                                    std::vector<::tobrins::common::LegendaryItemType>) override {
            std::string entry = "cards";
            for (const auto& id : cardIds) {
                entry += " " + id;
            }
            test_.journal.push_back(entry);
            // The failure comes after the journal entry, so a test can see that the popup was
            // asked for even when it broke.
            if (test_.unlockPopupFails) {
                throw std::runtime_error("the card popup broke");
            }
            co_await test_.popups.ShowPopupOfType<FieldPopupsUnlockView>();
        }

    private:
        FieldPopupsTest& test_;
    };

    FieldPopupsTest() {
        templates_.Register(std::string(FieldPopupsUnlockView::TemplateKey), &FieldPopupsUnlockView::Build);
        Table<FieldPopupsUnlockView>();
        // Whoever asks the factory for the card popup's controller gets the recording one.
        factory.Register<popup::unlock::UnlockPopupController>(
            [this] { return std::make_shared<UnlockPopup>(*this); });
        // Each announced entity goes into the same journal as payments and popups, so a test can
        // check whether it was announced before or after them.
        subscriptions.Add(entityStateChanged.EntityChangeStream().Subscribe(
            [this](const std::shared_ptr<field::Entity>& entity) {
                journal.push_back("announced " + std::to_string(entity->Id()));
            }));
        // Only these two chests are configured, each with nothing but its id set.
        for (const char* id : {"wooden_chest", "iron_chest"}) {
            config::ChestConfig chest;
            chest.Id = id;
            chests[id] = chest;
        }
    }
    ~FieldPopupsTest() override {
        // The subscription writes to the journal, so it is ended before the popups are torn down.
        // The event id is static and outlives the fixture, so it is put back to the main one for
        // the tests that follow.
        subscriptions.Dispose();
        popups.Dispose();
        events::EventsService::SetCurrentEventId(std::string(events::EventsService::MainEventId));
    }

    // The change holds for the whole process until the destructor undoes it.
    static void EnterEvent() { events::EventsService::SetCurrentEventId("desert_1"); }

    // The new-card popups as the game shows them.
    field::unlock::ShowNewCards NewCards() {
        return [this](std::vector<std::string> cardIds) {
            return popup::unlock::UnlockPopupController::ShowAndAwaitClosed(popups, std::move(cardIds));
        };
    }

    // Builds the chest service's functions over the fixture. The flags are read when a function is
    // called, so a test may set them after handing the grants out.
    meta::chests::ChestGrants Grants() {
        meta::chests::ChestGrants grants;
        // As the game asks: an id the chests no longer hold finds one of the same kind.
        grants.Exists = [this](const std::string& id) {
            return config::ChestConfigExtensions::Get(chests, id) != nullptr;
        };
        grants.AddResources = [this](const std::string& id, ::tobrins::common::ChestSource source) {
            // A failed grant throws before anything is recorded, so neither the journal nor the
            // paid list shows a payment that did not happen.
            if (grantFails) {
                throw std::runtime_error("the chest could not be rolled");
            }
            journal.push_back("paid " + id);
            paid.emplace_back(id, source);
            meta::chests::ChestOpenData chest;
            chest.ChestConfig.Id = id;
            chest.ChestSource = source;
            return chest;
        };
        // The lambda is no coroutine, so a failure leaves the call itself and not the returned
        // task. The entry is written first and stays in the journal. Otherwise the task is pending
        // until the test completes chestClosed, which plays the player closing the chest.
        grants.ShowOpenChestPopup = [this](meta::chests::ChestOpenData chest) -> platform::task::Task<> {
            journal.push_back("chest shown " + chest.ChestConfig.Id);
            if (chestPopupFails) {
                throw std::runtime_error("the chest popup broke");
            }
            return chestClosed.Task();
        };
        return grants;
    }

    popup::chestinfo::ChestInfoSources ChestInfo() {
        popup::chestinfo::ChestInfoSources sources;
        sources.Chests = &chests;
        // The two state functions return the same default state and differ only in the prefix they
        // record. The list of states asked for thus shows whether a flow looked at the current
        // mode or at the main one.
        sources.State = [this](const std::string& id) {
            statesAsked.push_back("current " + id);
            return config::ChestState{};
        };
        sources.StateFromMainMode = [this](const std::string& id) {
            statesAsked.push_back("main " + id);
            return config::ChestState{};
        };
        sources.MagicLevelChestBonus = [] { return 0.25f; };
        return sources;
    }

    // The card's saved level; -1 locked, 0 unlocked and not found, 1 and above found.
    std::int32_t LevelOfCard(const std::string& id) {
        // Presence is checked first, so a locked card gives -1 without being looked up in the
        // container.
        return cards.cards.ContainsKey(id) ? cards.cards[id].GetLevel() : -1;
    }

    void CloseUnlockPopups() {
        // Closing takes frames to finish, so the animations are run out before the next look.
        // Asking again each time also catches a card popup that opened after the one before it
        // closed.
        while (popup::BasePopupProvider* open = popups.FirstOpenOfViewType(FieldPopupsUnlockView::ViewType)) {
            open->Close();
            FinishAnimations();
        }
    }

    // Stands before popups, which takes it in its initialiser and must be built after it.
    popup::PopupControllerFactory factory;
    popup::PopupController popups{roots_, blocker_,
                                  [this](std::string_view type) { return TemplateOf(type); }, factory};
    field::EntityStateChanged entityStateChanged;
    FieldPopupsCardInfo cardInfo;
    FieldPopupsRareInfo rareInfo;
    FieldPopupsLegendaryInfo legendaryInfo;
    FieldPopupsCards cards;
    config::EventCardUnlockConfig cardUnlock;
    config::ChestsConfig chests;
    // One list for cards, announcements, payments and chest popups, in the order they happened.
    std::vector<std::string> journal;
    std::vector<std::pair<std::string, ::tobrins::common::ChestSource>> paid;
    std::vector<std::string> statesAsked;
    // Completing it lets a flow that waits on the chest popup go on.
    platform::task::TaskCompletionSource<void> chestClosed;
    bool grantFails = false;
    bool chestPopupFails = false;
    bool unlockPopupFails = false;
    int afterRewarded = 0;
    platform::reactive::CompositeDisposable subscriptions;
};

}  // namespace tobrins::ui::testsupport
