#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "balance/CardViewModel.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "ui/window/WindowCloseReason.h"
#include "ui/window/WindowSource.h"
#include "ui/window/cards/CardProviderTemplate.h"

namespace tobrins::balance {
class CardInfoProvider;
}
namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::ui::window {
class WindowController;
}

namespace tobrins::ui::window::cards {

class CardProvider;
class CardSectionProvider;
class CardWindowProvider;

// Opens the cards window and fills it: every card of the cards config in three sections (found,
// not found, locked), the count of cards found, and the upgrade popup of a found or not-found card
// that is tapped. The card views are made over several frames, only the first eight of them shown
// at once; once they are laid out, a rolling sweep shows only the cards near the visible part of
// the list. Cards stay in the section they were made in until the window is opened again.
//
// The window keeps its controller; the caller may drop it once Show has started.
class CardWindowController : public std::enable_shared_from_this<CardWindowController> {
public:
    // Views made while fewer than this many are shown already are shown at once: the first eight.
    static constexpr std::int32_t MaxVisibleCardsCount = 7;
    // The sweep runs only for more card views than this.
    static constexpr std::size_t SweepMinimumCards = 10;
    // A list moving slower than this counts as at rest.
    static constexpr float RestVelocity = 1.0f;

    // The card view's template and the sprites it draws with.
    struct CardTemplates {
        CardProviderTemplate card;
        std::shared_ptr<const tobrins::common::ISpriteProvider> sprites;
    };

    struct Services {
        WindowController& windows;
        balance::CardInfoProvider& cardInfo;
        // The shared view templates as loaded when the window opens.
        std::function<CardTemplates()> templates;
        // The card records' data changes; subscribing adds a handler, disposing removes it.
        platform::reactive::Observable<platform::reactive::Unit> cardDataChanged;
        platform::reactive::Observable<platform::reactive::Unit> elixirRedraw;
        platform::reactive::Observable<std::string> upgradedCards;
        // Opens the card upgrade popup on a card; not awaited.
        std::function<void(const std::string&)> showCardUpgrade;
    };

    explicit CardWindowController(Services services);
    virtual ~CardWindowController();
    CardWindowController(const CardWindowController&) = delete;
    CardWindowController& operator=(const CardWindowController&) = delete;

    // Completes once the window is open and its card views are being made; a failure on the way
    // ends it with that failure.
    virtual platform::task::Task<> Show(WindowSource source);

    void OnCardProviderClicked(const std::string& cardId);
    void OnCardUpgradeSuccess(const std::string& upgradedCardId);
    // Draws every card view again from the records.
    void OnUpgradeSuccess();
    void OnClose(WindowCloseReason reason);
    // A card view in the section of the model's state; none for no model or a state without one.
    CardProvider* InstantiateCard(const balance::CardViewModel* model, const CardTemplates& templates,
                                  bool disabled);

    // The cards not locked by rarity, then the locked ones by unlock level; each stable.
    static std::vector<balance::CardViewModel> CreationOrder(std::vector<balance::CardViewModel> all);

    CardWindowProvider* Window() const;
    // The views made, in the order they were made (none where a card had no view).
    const std::vector<CardProvider*>& CardProviders() const { return cardProvidersList_; }
    // The card views have all been made and the layouts switched off.
    bool IsFilled() const { return isFilled_; }
    bool IsSweepRunning() const { return visibility_.IsValid() && !visibility_.IsCompleted(); }

protected:
    // For test doubles that answer Show themselves.
    CardWindowController();

private:
    struct CardEntry {
        CardProvider* view = nullptr;
        std::weak_ptr<platform::engine::GameObject> object;
    };

    platform::task::Task<> CreateCards(std::vector<balance::CardViewModel> order, CardTemplates templates);
    platform::task::Task<> CardVisibilityUpdater();
    CardProvider* LiveCard(const CardEntry& entry) const;
    CardSectionProvider* SectionFor(userdata::LockingState state) const;

    std::optional<Services> services_;
    std::map<std::string, CardEntry> cards_;
    std::vector<CardProvider*> cardProvidersList_;
    std::vector<CardEntry> cardEntries_;
    CardWindowProvider* cardWindowProvider_ = nullptr;
    std::weak_ptr<platform::engine::GameObject> windowObject_;
    platform::reactive::Disposable cardDataChanged_;
    platform::task::Task<> creation_;
    platform::task::Task<> visibility_;
    bool isFilled_ = false;
};

}  // namespace tobrins::ui::window::cards
